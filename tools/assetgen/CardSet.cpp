/*
 * Draws the whole deck once into memory, then packs those pictures into three atlases. Draw must
 * finish before Face, StyleFan or WriteCardAtlases is used, since they only read the faces and
 * backs it fills. Number cards exist in style 0 alone, and Face hides that by redirecting lookups.
 * Atlases receive extra references to the deck's surfaces, so one picture can sit in several
 * atlases without being drawn again.
 */
#include "tools/assetgen/CardSet.h"

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Parallel.h"

namespace assetgen {

// Adds a cairo reference for the new Surface to own, so both handles show the same pixels and
// painting through one changes the other.
Surface Share(const Surface& s) {
    return Surface(cairo_surface_reference(s.get()));
}

void CardSet::Draw(int threads) {
    struct Job {
        int style, suit, rank;  // rank 0: the back of `style`
    };
    std::vector<Job> jobs;
    // Style 0 gets every rank, while later styles start at 11 and leave their slots for ranks 1 to
    // 10 unfilled.
    for (int style = 0; style < kStyleCount; ++style)
        for (int suit = 1; suit <= kSuitCount; ++suit)
            for (int rank = style == 0 ? 1 : 11; rank <= kRankCount; ++rank)
                jobs.push_back({style, suit, rank});
    for (int back = 0; back < kBackCount; ++back) jobs.push_back({back, 0, 0});
    // Jobs run in any order without a lock because each one writes a different slot.
    ParallelFor(static_cast<int>(jobs.size()), threads, [&](int i) {
        const Job& j = jobs[i];
        if (j.rank == 0)
            backs[j.style] = DrawCardBack(j.style);
        else
            faces[j.style][j.suit - 1][j.rank - 1] = DrawCardFace(j.suit, j.rank, j.style);
    });
}

// Suit and rank count from 1 and are not range-checked. Face(3, 2, 7) reads faces[0][1][6], but
// Face(3, 2, 12) reads faces[3][1][11].
const Surface& CardSet::Face(int style, int suit, int rank) const {
    return faces[rank <= 10 ? 0 : style][suit - 1][rank - 1];
}

// The style pickers' sample: the jack, queen and king of a style fanned out in a card-sized frame.
Surface StyleFan(const CardSet& cards, int style) {
    Surface s = MakeSurface(kCardWidthPx, kCardHeightPx);
    Context c = MakeContext(s);
    const int suits[3] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        cairo_save(c.get());
        cairo_translate(c.get(), kCardWidthPx / 2.0, kCardHeightPx * 0.9);
        // Turns by -0.18, 0 and 0.18 radians around a pivot near the bottom centre, so the cards
        // spread at the top. The king is painted last and lies on top.
        cairo_rotate(c.get(), (i - 1) * 0.18);
        const double scale = 0.6, w = kCardWidthPx * scale, h = kCardHeightPx * scale;
        Blit(c.get(), cards.Face(style, suits[i], 11 + i), -w / 2 + (i - 1) * 6, -h - 8, w, h);
        cairo_restore(c.get());
    }
    return s;
}

void WriteCardAtlases(const CardSet& cards, const std::filesystem::path& out, int threads) {
    // Each branch builds and writes its own Atlas, so the threads share only the finished cards.
    ParallelFor(3, threads, [&](int which) {
        if (which == 0) {
            Atlas atlas(kCardsAtlas);
            for (int suit = 1; suit <= kSuitCount; ++suit)
                for (int rank = 1; rank <= kRankCount; ++rank)
                    atlas.Add(CardFaceName(suit, rank, 0), Share(cards.Face(0, suit, rank)));
            atlas.Add(CardBackName(0), Share(cards.backs[0]));
            atlas.Add(cardpart::kLock, DrawLockOverlay());
            atlas.Add(cardpart::kDogFood, DrawDogFoodMarker());
            atlas.Add(cardpart::kGlow, DrawCardGlow());
            for (int suit = 1; suit <= kSuitCount; ++suit) {
                atlas.Add(SuitMarkName(suit), DrawSuitMark(suit));
                // Styles 0 to 4 become the suffixes -s1 to -s5, all pointing at the one mark added
                // above.
                for (int style = 0; style <= 4; ++style)
                    atlas.Alias(SuitMarkName(suit) + "-s" + std::to_string(style + 1), SuitMarkName(suit));
            }
            for (int suit : {1, 2})
                for (int rank = 1; rank <= kRankCount; ++rank) {
                    // Style -1 gives the name the picture is stored under; the styled names are
                    // aliases to it.
                    atlas.Add(RankNumberName(suit, rank, -1), DrawRankNumber(suit, rank));
                    for (int style = 0; style <= 4; ++style)
                        atlas.Alias(RankNumberName(suit, rank, style), RankNumberName(suit, rank, -1));
                }
            atlas.Write(out);
        } else if (which == 1) {
            Atlas atlas(kCourtAtlas);
            for (int style = 1; style < kStyleCount; ++style)
                for (int suit = 1; suit <= kSuitCount; ++suit)
                    for (int rank = 11; rank <= kRankCount; ++rank)
                        atlas.Add(CardFaceName(suit, rank, style), Share(cards.Face(style, suit, rank)));
            for (int back = 0; back < kBackCount; ++back)
                atlas.Add(CardBackName(back), Share(cards.backs[back]));
            atlas.Write(out);
        } else {
            Atlas atlas(kPreviewAtlas);
            for (int back = 0; back < kBackCount; ++back)
                atlas.Add(CardBackName(back), Share(cards.backs[back]));
            for (int style = 0; style < kStyleCount; ++style)
                atlas.Add(StyleName(style), StyleFan(cards, style));
            const auto shapes = WinShapeNames();
            // Shape names are indexed from 0, but DrawWinStill is passed numbers from 1.
            for (size_t i = 0; i < shapes.size(); ++i)
                atlas.Add(shapes[i], DrawWinStill(cards, static_cast<int>(i) + 1));
            atlas.Write(out);
        }
    });
}

}  // namespace assetgen
