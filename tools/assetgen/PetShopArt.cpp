// The dog-food ladder's and the card-style shop's own pictures: the ladder's rows and level badges, the
// collected mark, the next prize's frame, the prize lock and the vertical level bar; the shop's tile
// frame, lock cover and price tag. Prize icons, coins, ticks and page dots are the shared ones.
#include <cmath>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// A round level badge: a disc with a rim and a paw print faint behind the number the row writes on it.
Surface LevelBadge(Rgb inner, Rgb outer, Rgb rim, Rgb paw, double pawAlpha) {
    Surface s = MakeSurface(248, 248);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    cairo_arc(cr, 124, 124, 112, 0, 2 * M_PI);
    SetRadialGradient(cr, 100, 90, 10, 120, inner, outer);
    cairo_fill_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    SetColor(cr, paw, pawAlpha);
    cairo_new_path(cr);
    Ellipse(cr, 124, 150, 46, 38);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI * (1.18 + 0.21 * i);
        cairo_new_path(cr);
        Ellipse(cr, 124 + 78 * std::cos(a), 150 + 78 * std::sin(a), 18, 24, a + M_PI / 2);
        cairo_fill(cr);
    }
    return s;
}

// The collected mark: a green rosette with a white tick.
Surface Collected() {
    Surface s = MakeSurface(192, 192);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    Star(cr, 96, 96, 92, 78, 16);
    SetColor(cr, Hex(0x1F7A3A));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 96, 96, 70, 0, 2 * M_PI);
    SetRadialGradient(cr, 80, 74, 8, 72, Hex(0x6FD46B), Hex(0x2E9E47));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 98);
    cairo_line_to(cr, 86, 124);
    cairo_line_to(cr, 134, 70);
    Stroke(cr, Hex(0xFFFFFF), 20);
    return s;
}

// The next prize's frame: a gold rim with a soft glow inside, nine-slice.
Surface NextFrame() {
    Surface s = MakeSurface(160, 160);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    RoundedRect(cr, 8, 8, 144, 144, 36);
    SetRadialGradient(cr, 80, 80, 10, 90, Hex(0xFFF6C8), Hex(0xFFE08A));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xF0A818));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 18, 18, 124, 124, 28);
    SetColor(cr, Hex(0xFFFFFF), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return s;
}

// The lock over a later level's prize: a grey veil with a padlock.
Surface PrizeLock() {
    Surface s = MakeSurface(240, 240);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    RoundedRect(cr, 6, 6, 228, 228, 40);
    SetColor(cr, Hex(0x3A3A44), 0.55);
    cairo_fill(cr);
    Padlock(cr, 120, 124, 130, Hex(0xC9CDD6), Hex(0x8D929E));
    return s;
}

// The vertical level bar's groove and fill (nine-slice, rounded ends top and bottom).
Surface BarPart(Rgb left, Rgb right, Rgb rim) {
    Surface s = MakeSurface(72, 144);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    RoundedRect(cr, 4, 4, 64, 136, 32);
    SetLinearGradient(cr, 4, 0, 68, 0, left, right);
    cairo_fill_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return s;
}

// The shop's tile frame: a cream card with a gold rim and an inner line.
Surface TileFrame() {
    Surface s = RimmedCard(160, 160, 30, Hex(0xFFFBF0), Hex(0xF3E3C0), Hex(0xD29A2A), 8);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    RoundedRect(cr, 16, 16, 128, 128, 20);
    SetColor(cr, Hex(0xE8C77A), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return s;
}

// A card-shaped cover for a style not owned yet: a dark plum veil, a diagonal weave and a padlock.
Surface LockCover() {
    Surface s = MakeSurface(200, 256);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    RoundedRect(cr, 2, 2, 196, 252, 16);
    SetLinearGradient(cr, 0, 0, 0, 256, Hex(0x5B4A6E), Hex(0x2E2440));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    SetColor(cr, Hex(0xFFFFFF), 0.07);
    cairo_set_line_width(cr, 10);
    for (int x = -256; x < 200; x += 34) {
        cairo_move_to(cr, x, 256);
        cairo_line_to(cr, x + 256, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Padlock(cr, 100, 132, 110, Hex(0xF2C14E), Hex(0xB9892A));
    return s;
}

// The price tag: a gold pill with a darker rim, nine-slice.
Surface PriceTag() {
    return RimmedCard(160, 96, 40, Hex(0xFFE48A), Hex(0xF5B942), Hex(0xB97A14), 6);
}

}  // namespace

void WritePetShopAtlas(const std::filesystem::path& out) {
    Atlas atlas(kPetShopAtlas);
    atlas.Add(petshop::kRowLocked, RimmedCard(128, 128, 28, Hex(0xECE8E2), Hex(0xD6D0C8), Hex(0xB3AA9E), 4),
              {40, 40, 40, 40});
    atlas.Add(petshop::kRowUnlocked, RimmedCard(128, 128, 28, Hex(0xFFF4D6), Hex(0xFFE2A0), Hex(0xE0A830), 5),
              {40, 40, 40, 40});
    atlas.Add(petshop::kLevelLocked,
              LevelBadge(Hex(0xB8B6B2), Hex(0x8A8782), Hex(0x6E6A64), Hex(0xFFFFFF), 0.18));
    atlas.Add(petshop::kLevelUnlocked,
              LevelBadge(Hex(0xFFE98F), Hex(0xF2B233), Hex(0xB97A14), Hex(0xFFFFFF), 0.35));
    atlas.Add(petshop::kCollected, Collected());
    atlas.Add(petshop::kNextFrame, NextFrame(), {50, 50, 50, 50});
    atlas.Add(petshop::kPrizeLock, PrizeLock());
    atlas.Add(petshop::kLevelBarTrack, BarPart(Hex(0x3C3046), Hex(0x55455F), Hex(0x2A2030)), {0, 34, 0, 34});
    atlas.Add(petshop::kLevelBarFill, BarPart(Hex(0xFFD24A), Hex(0xF09A18), Hex(0xC47A10)), {0, 34, 0, 34});
    atlas.Add(petshop::kTileFrame, TileFrame(), {48, 48, 48, 48});
    atlas.Add(petshop::kLockCover, LockCover());
    atlas.Add(petshop::kPriceTag, PriceTag(), {46, 46, 46, 46});
    atlas.Write(out);
}

}  // namespace assetgen
