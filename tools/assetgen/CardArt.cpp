/*
 * Draws the card pictures: faces, backs, the corner rank and suit pieces, and the overlays laid on
 * cards. A face starts as paper with an edge, is clipped inside that edge, gets its corner index,
 * and then an ace, pips or a court panel depending on rank. Court styles share one recipe: clip to
 * the panel, paint a ground, fill in a Look, let the figure code draw the bust, and frame the
 * panel once the clip is lifted. Suits count from 1 to 4 and courts are ranks 11 to 13; the colour
 * tables are indexed on that basis. Random decoration is seeded from suit and rank, so a card
 * looks the same each time it is drawn.
 */
#include "tools/assetgen/CardArt.h"

#include <cmath>
#include <string>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Figure.h"
#include "tools/assetgen/Suits.h"

namespace assetgen {
namespace {

constexpr double W = kCardWidthPx, H = kCardHeightPx, kCorner = 16;
const Rgb kPaper = Hex(0xFDFCF9);
const Rgb kEdge = Hex(0xBDB7AE);

// The outline lies 1 px inside the surface so that the 2 px edge line fits whole. A larger inset
// also shrinks the radius, keeping the corners concentric: inset 1 starts at 2 px with radius 15.
void CardShape(cairo_t* cr, double inset = 0) {
    RoundedRect(cr, 1 + inset, 1 + inset, W - 2 - 2 * inset, H - 2 - 2 * inset, kCorner - inset);
}

void PaperAndEdge(cairo_t* cr) {
    cairo_new_path(cr);
    CardShape(cr);
    SetColor(cr, kPaper);
    // Keeps the path so that the edge follows exactly the shape just filled.
    cairo_fill_preserve(cr);
    SetColor(cr, kEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Rank top left, suit top right: the part that shows when cards are fanned. Both stay above
// kIndexBottomPx, so the narrowest strip a long column leaves (six face-down cards under a full run, in
// portrait) still shows them whole.
void CornerIndex(cairo_t* cr, int suit, int rank) {
    constexpr double mid = kIndexBottomPx / 2.0 + 1;
    SetColor(cr, SuitInk(suit));
    std::string text = RankLetter(rank);
    // A two-character rank is narrowed to keep it clear of the suit mark beside it.
    double xScale = text.size() > 1 ? 0.78 : 1.0;
    CenteredText(cr, text, Font::SansBold, 60, 46, mid, xScale);
    FillSuit(cr, suit, 162, mid, 40, SuitInk(suit));
}

struct Pip {
    double x, y;
};

// Lays pips out in up to three columns, with heights given as fractions from the top row (0, at y
// = 105) to the bottom row (1, at y = 231). Ranks outside 2 to 10 place nothing.
void Pips(cairo_t* cr, int suit, int rank) {
    const double left = 58, mid = 100, right = 142, top = 105, bottom = 231;
    auto Y = [&](double t) { return top + (bottom - top) * t; };
    std::vector<Pip> pips;
    auto Column = [&](double x, std::initializer_list<double> ts) {
        for (double t : ts) pips.push_back({x, Y(t)});
    };
    switch (rank) {
        case 2:
            Column(mid, {0, 1});
            break;
        case 3:
            Column(mid, {0, 0.5, 1});
            break;
        case 4:
            Column(left, {0, 1});
            Column(right, {0, 1});
            break;
        case 5:
            Column(left, {0, 1});
            Column(right, {0, 1});
            Column(mid, {0.5});
            break;
        case 6:
            Column(left, {0, 0.5, 1});
            Column(right, {0, 0.5, 1});
            break;
        case 7:
            Column(left, {0, 0.5, 1});
            Column(right, {0, 0.5, 1});
            // A quarter of the way down is y = 136.5, midway between the first two side rows at
            // 105 and 168.
            Column(mid, {0.25});
            break;
        case 8:
            Column(left, {0, 0.5, 1});
            Column(right, {0, 0.5, 1});
            Column(mid, {0.25, 0.75});
            break;
        case 9:
            Column(left, {0, 1.0 / 3, 2.0 / 3, 1});
            Column(right, {0, 1.0 / 3, 2.0 / 3, 1});
            Column(mid, {0.5});
            break;
        case 10:
            Column(left, {0, 1.0 / 3, 2.0 / 3, 1});
            Column(right, {0, 1.0 / 3, 2.0 / 3, 1});
            // One sixth is y = 126, midway between side rows at 105 and 147; five sixths mirrors
            // it at the bottom.
            Column(mid, {1.0 / 6, 5.0 / 6});
            break;
        default:
            break;
    }
    // Nines and tens have rows 42 px apart instead of 63, so their pips are smaller.
    double size = rank >= 9 ? 32 : 37;
    // The last argument is true for pips below y = 174.3. The threshold sits a little under the
    // middle so that a centre pip at 168 counts with the upper ones.
    for (auto& p : pips) FillSuit(cr, suit, p.x, p.y, size, SuitInk(suit), p.y > Y(0.55));
}

void Ace(cairo_t* cr, int suit) {
    if (suit == 3) {
        // The ace of spades carries the deck's ornament.
        cairo_new_path(cr);
        cairo_arc(cr, 100, 166, 62, 0, 2 * M_PI);
        SetColor(cr, kBlackInk, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The stroke above emptied the path, so this ring starts afresh, while the colour carries
        // over.
        cairo_arc(cr, 100, 166, 55, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        FillSuit(cr, suit, 100, 164, 86, kBlackInk);
        return;
    }
    FillSuit(cr, suit, 100, 166, 104, SuitInk(suit));
}

// ---- court styles -------------------------------------------------------------------------------------

constexpr double PX = 14, PY = 82, PW = 172, PH = 162;  // the picture panel below the index

// Each suit's court has its own hair colours, so the four kings of a style are four people.
Rgb HairFor(int suit, int rank) {
    static const uint32_t hair[3][4] = {
        {0x5A3A22, 0x2B2B2B, 0xB5651D, 0xD9B44A},  // jacks
        {0xC58B2B, 0x3D2C22, 0x8B2E16, 0x1F1A17},  // queens
        {0x8C8C8C, 0xE3E3E3, 0x6B4226, 0x3A3A3A},  // kings
    };
    return Hex(hair[rank - 11][(suit - 1) % 4]);
}

Look ClassicLook(int suit, int rank) {
    Look l;
    // Swaps the two robe colours whenever suit or rank changes by one, so neighbouring courts
    // differ. Suit 1 with rank 11 sums to 12, which is even, and wears red.
    bool alt = (suit + rank) % 2 == 0;
    l.robe = alt ? Hex(0xB3202C) : Hex(0x2B4A9B);
    l.robe2 = alt ? Hex(0x2B4A9B) : Hex(0xB3202C);
    l.trim = Hex(0xF1C232);
    l.metal = Hex(0xF1C232);
    l.jewel = Hex(0xC8202E);
    l.hair = HairFor(suit, rank);
    return l;
}

// A clip can only shrink until it is restored, so callers wrap this in cairo_save and
// cairo_restore.
void PanelClip(cairo_t* cr, double radius = 10) {
    cairo_new_path(cr);
    RoundedRect(cr, PX, PY, PW, PH, radius);
    cairo_clip(cr);
}

// Two heads, the lower turned round, as on a traditional deck.
void DoubleHeaded(cairo_t* cr, int rank, int suit, const Look& look, double r, Rgb divider) {
    double cx = PX + PW / 2, cy = PY + PH / 2;
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            // Turns the drawing about the panel's centre, so the same top-half code below lands in
            // the bottom half. The bust's origin at (96, 114.4) becomes (104, 211.6).
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, M_PI);
            cairo_translate(cr, -cx, -cy);
        }
        cairo_new_path(cr);
        // Set after the turn, so the clip turns too. The save and restore in each pass matter: the
        // two clips together would leave nothing to draw in.
        cairo_rectangle(cr, PX, PY, PW, PH / 2);
        cairo_clip(cr);
        cairo_translate(cr, cx - 4, PY + PH * 0.2);
        DrawBust(cr, rank, suit, look, r);
        cairo_restore(cr);
    }
    // Drawn after both halves so that it covers the seam where they meet.
    cairo_new_path(cr);
    cairo_move_to(cr, PX, cy);
    cairo_line_to(cr, PX + PW, cy);
    SetColor(cr, divider);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Puts the bust's origin 4 px left of the panel's middle, as DoubleHeaded does, at the given
// height.
void SingleBust(cairo_t* cr, int rank, int suit, const Look& look, double r, double headY) {
    cairo_save(cr);
    cairo_translate(cr, PX + PW / 2 - 4, headY);
    DrawBust(cr, rank, suit, look, r);
    cairo_restore(cr);
}

// Called once the panel clip has been restored; inside the clip, the outer half of the line would
// be cut away.
void PanelFrame(cairo_t* cr, Rgb c, double width, double inset = 0, double radius = 10) {
    cairo_new_path(cr);
    RoundedRect(cr, PX + inset, PY + inset, PW - 2 * inset, PH - 2 * inset, radius);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void StyleClassic(cairo_t* cr, int suit, int rank) {
    cairo_save(cr);
    PanelClip(cr);
    SetColor(cr, Hex(0xFBF1D8));
    cairo_paint(cr);
    DoubleHeaded(cr, rank, suit, ClassicLook(suit, rank), 15, SuitInk(suit));
    cairo_restore(cr);
    PanelFrame(cr, SuitInk(suit), 2.5);
}

void Laurel(cairo_t* cr, double cx, double cy, double radius, Rgb c) {
    for (int side : {-1, 1}) {
        for (int i = 0; i < 9; ++i) {
            // Angles start 0.35 rad either side of straight down and climb to 2.43, so the two
            // branches nearly meet at the bottom and leave a wider opening at the top.
            double a = M_PI / 2 + side * (0.35 + i * 0.26);
            double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a + side * 1.1);
            cairo_scale(cr, 9, 4);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            // Restored before the fill, so the leaf keeps its stretched shape while later drawing
            // uses the normal scale.
            cairo_restore(cr);
            SetColor(cr, c);
            cairo_fill(cr);
        }
    }
}

void StyleMonogram(cairo_t* cr, int suit, int rank) {
    cairo_save(cr);
    PanelClip(cr);
    Rgb top = IsRed(suit) ? Hex(0x5A1420) : Hex(0x1C2B4F);
    SetLinearGradient(cr, 0, PY, 0, PY + PH, top, Darker(top, 0.35));
    cairo_paint(cr);
    Rgb gold = Hex(0xE9C46A);
    Laurel(cr, 100, PY + 92, 62, Hex(0xB89443));
    SetColor(cr, gold);
    CenteredText(cr, RankLetter(rank), Font::SerifBold, 96, 100, PY + 92);
    Look l;
    l.mode = Look::Mode::Flat;
    l.metal = gold;
    l.trim = Hex(0xFFF1C9);
    l.robe2 = Hex(0xC9A24A);
    l.jewel = IsRed(suit) ? Hex(0xE23C4A) : Hex(0x5AA9E6);
    cairo_save(cr);
    // Rank 11 has its headwear set 14 px further left than the other two.
    cairo_translate(cr, rank == 11 ? 86 : 100, PY + 30);
    DrawHeadwear(cr, rank, l, 17);
    cairo_restore(cr);
    FillSuit(cr, suit, 100, PY + 146, 18, Hex(0xFFF1C9));
    cairo_restore(cr);
    PanelFrame(cr, gold, 2.5, 0);
    // A second, thinner frame 5 px further in, its radius reduced to suit.
    PanelFrame(cr, gold, 1, 5, 7);
}

void StyleDeco(cairo_t* cr, int suit, int rank) {
    Rgb gold = Hex(0xD9B25F);
    cairo_save(cr);
    PanelClip(cr, 4);
    SetColor(cr, Hex(0x141518));
    cairo_paint(cr);
    // Sunburst rising behind the figure.
    double ox = 100, oy = PY + PH + 10;
    // Rays start every 10 degrees and are 5 wide, so rays and gaps are equal. They are 300 px
    // long, more than the 192 px to the furthest panel corner, and the clip trims them.
    for (int i = 0; i < 18; ++i) {
        double a0 = M_PI + i * M_PI / 18, a1 = a0 + M_PI / 36;
        cairo_move_to(cr, ox, oy);
        cairo_line_to(cr, ox + 300 * std::cos(a0), oy + 300 * std::sin(a0));
        cairo_line_to(cr, ox + 300 * std::cos(a1), oy + 300 * std::sin(a1));
        cairo_close_path(cr);
    }
    SetColor(cr, gold, 0.16);
    // One fill for the whole sunburst, so the translucent gold stays even where rays meet at the
    // centre.
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        // Each arc is stroked on its own; in a shared path, cairo would join it to the end of the
        // previous one with a line.
        cairo_new_path(cr);
        cairo_arc(cr, ox, oy, 60 + k * 16, M_PI, 2 * M_PI);
        SetColor(cr, gold, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    Look l;
    l.mode = Look::Mode::LineArt;
    l.ink = gold;
    l.line = 1.1;
    SingleBust(cr, rank, suit, l, 21, PY + 66);
    cairo_restore(cr);
    // Stepped corners.
    cairo_new_path(cr);
    RoundedRect(cr, PX, PY, PW, PH, 4);
    SetColor(cr, gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int cxs : {0, 1})
        for (int cys : {0, 1}) {
            double x = cxs ? PX + PW - 6 : PX + 6, y = cys ? PY + PH - 6 : PY + 6;
            // Signs that point from each corner into the panel, so one set of strokes serves all
            // four. At the top left the long bracket runs (20, 106), (20, 88), (38, 88), with a
            // smaller one nested 6 px inside.
            double dx = cxs ? -1 : 1, dy = cys ? -1 : 1;
            cairo_move_to(cr, x, y + dy * 18);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + dx * 18, y);
            cairo_move_to(cr, x + dx * 6, y + dy * 12);
            cairo_line_to(cr, x + dx * 6, y + dy * 6);
            cairo_line_to(cr, x + dx * 12, y + dy * 6);
        }
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void StyleFlat(cairo_t* cr, int suit, int rank) {
    // Both tables hold one entry per suit and are read with suit - 1, so a suit outside 1 to 4
    // would read past them.
    const Rgb bg[] = {Hex(0xD8EFE4), Hex(0xFCE3D8), Hex(0xE3E0F5), Hex(0xFFEFC7)};
    const Rgb robe[] = {Hex(0x2F8F83), Hex(0xE76F51), Hex(0x6D5FB5), Hex(0xE9A23B)};
    cairo_save(cr);
    PanelClip(cr, 14);
    SetColor(cr, bg[suit - 1]);
    cairo_paint(cr);
    cairo_new_path(cr);
    // A paler disc behind the head separates the figure from the ground.
    cairo_arc(cr, 100, PY + 70, 56, 0, 2 * M_PI);
    SetColor(cr, Lighter(bg[suit - 1], 0.55));
    cairo_fill(cr);
    Look l;
    l.mode = Look::Mode::Flat;
    l.robe = robe[suit - 1];
    l.robe2 = Darker(robe[suit - 1], 0.25);
    l.trim = Hex(0xFFFFFF);
    l.metal = Hex(0xF4C542);
    l.jewel = Hex(0xE63946);
    l.skin = Hex(0xF3C9A5);
    l.hair = HairFor(suit, rank);
    SingleBust(cr, rank, suit, l, 20, PY + 66);
    cairo_restore(cr);
}

void StyleWoodcut(cairo_t* cr, int suit, int rank) {
    Rgb ink = Hex(0x2A2522), tone = IsRed(suit) ? Hex(0xB23A2E) : Hex(0x2F5D62), cream = Hex(0xF3E6C9);
    cairo_save(cr);
    PanelClip(cr, 6);
    SetColor(cr, cream);
    cairo_paint(cr);
    // Engraved hatching.
    for (int i = -20; i < 40; ++i) {
        cairo_move_to(cr, PX + i * 9, PY);
        cairo_line_to(cr, PX + i * 9 - PH, PY + PH);
    }
    SetColor(cr, tone, 0.12);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // An arched niche behind the portrait, as on an old print.
    cairo_new_path(cr);
    cairo_move_to(cr, PX + 22, PY + PH);
    cairo_line_to(cr, PX + 22, PY + 70);
    // Radius 64 about x = 100 meets the niche's sides at 36 and 164, so the arch joins them
    // without a step.
    cairo_arc(cr, 100, PY + 70, PW / 2 - 22, M_PI, 2 * M_PI);
    cairo_line_to(cr, PX + PW - 22, PY + PH);
    cairo_close_path(cr);
    SetColor(cr, Lighter(cream, 0.5));
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Look l;
    l.ink = ink;
    l.line = 2.4;
    l.robe = tone;
    l.robe2 = cream;
    l.trim = Hex(0xD8A946);
    l.metal = Hex(0xD8A946);
    l.jewel = tone;
    l.skin = Hex(0xF8EBD6);
    l.hair = Hex(0x8C7B6B);
    SingleBust(cr, rank, suit, l, 21, PY + 66);
    cairo_restore(cr);
    PanelFrame(cr, ink, 3, 0, 6);
}

void StyleBotanical(cairo_t* cr, int suit, int rank) {
    cairo_save(cr);
    PanelClip(cr, 10);
    SetColor(cr, Hex(0xF4F1E4));
    cairo_paint(cr);
    // Leafy sprays climbing the sides.
    Rng rng(static_cast<uint64_t>(suit * 31 + rank));
    for (int side : {-1, 1}) {
        for (int i = 0; i < 14; ++i) {
            double t = i / 13.0;
            // Climbs from y = 236 to 94, while the sine draws the spray up to 10 px inward at
            // mid-height.
            double x = 100 + side * (72 - 10 * std::sin(t * M_PI)), y = PY + PH - 8 - t * (PH - 20);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * (0.6 + rng.Range(-0.25, 0.25)) - M_PI / 2 * side * 0.2);
            cairo_scale(cr, 11, 5);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColor(cr, i % 2 ? Hex(0x6A994E) : Hex(0x386641));
            cairo_fill(cr);
        }
        for (int i = 0; i < 3; ++i) {
            double y = PY + 30 + i * 48;
            cairo_new_path(cr);
            cairo_arc(cr, 100 + side * 64, y, 5, 0, 2 * M_PI);
            SetColor(cr, IsRed(suit) ? Hex(0xE56B6F) : Hex(0xF2CC8F));
            cairo_fill(cr);
        }
    }
    // The portrait medallion.
    cairo_save(cr);
    cairo_translate(cr, 100, PY + PH / 2);
    // Makes an ellipse 112 px wide and 148 high about the panel's centre, leaving the sprays
    // visible at the sides.
    cairo_scale(cr, 56, 74);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0xE9EDC9));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Look l;
    l.ink = Hex(0x354F52);
    l.line = 1.4;
    l.robe = IsRed(suit) ? Hex(0xB5485A) : Hex(0x52796F);
    l.robe2 = Hex(0xF2E8CF);
    l.trim = Hex(0xA7C957);
    l.metal = Hex(0xE9C46A);
    l.jewel = Hex(0xBC4749);
    l.hair = HairFor(suit, rank);
    SingleBust(cr, rank, suit, l, 17, PY + 64);
    cairo_restore(cr);
    SetColor(cr, Hex(0x386641));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    PanelFrame(cr, Hex(0x386641), 2, 0, 10);
}

void StyleNeon(cairo_t* cr, int suit, int rank) {
    Rgb neon = IsRed(suit) ? Hex(0xFF4FA3) : Hex(0x3FE0FF);
    cairo_save(cr);
    PanelClip(cr, 12);
    SetRadialGradient(cr, 100, PY + 70, 10, 130, Hex(0x211747), Hex(0x0A081A));
    cairo_paint(cr);
    // A faint perspective grid on the floor.
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, 100 + i * 8, PY + 118);
        cairo_line_to(cr, 100 + i * 40, PY + PH);
    }
    for (int k = 0; k < 4; ++k) {
        // The gaps grow by 8 px each time (10, 18, 26), so the rows spread as they come nearer.
        double y = PY + 120 + k * k * 4 + k * 6;
        cairo_move_to(cr, PX, y);
        cairo_line_to(cr, PX + PW, y);
    }
    SetColor(cr, Hex(0x9B5DE5), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Look l;
    l.mode = Look::Mode::LineArt;
    l.glow = true;
    l.ink = neon;
    l.line = 1.2;
    SingleBust(cr, rank, suit, l, 20, PY + 64);
    cairo_restore(cr);
    PanelFrame(cr, neon, 5, 2, 12);
    // A thin pale line over the broad coloured one reads as a lit tube.
    PanelFrame(cr, Lighter(neon, 0.6), 1.5, 2, 12);
}

void StyleStainedGlass(cairo_t* cr, int suit, int rank) {
    const Rgb glass[] = {Hex(0x1D4E89), Hex(0x00798C), Hex(0xD1495B),
                         Hex(0xEDAE49), Hex(0x6A4C93), Hex(0x30638E)};
    cairo_save(cr);
    PanelClip(cr, 8);
    // Jittered triangles, each its own pane.
    Rng rng(static_cast<uint64_t>(1000 + suit * 13 + rank));
    const int cols = 6, rows = 6;
    double pts[rows + 1][cols + 1][2];
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            bool edge = i == 0 || j == 0 || i == cols || j == rows;
            // Border points stay put so that the glass fills the panel to its edge. Inner ones
            // move at most 9 px on a grid of about 28.7 x 27, so neighbouring points keep their
            // order.
            pts[j][i][0] = PX + PW * i / cols + (edge ? 0 : rng.Range(-9, 9));
            pts[j][i][1] = PY + PH * j / rows + (edge ? 0 : rng.Range(-9, 9));
        }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            for (int t = 0; t < 2; ++t) {
                // The first call after cairo_new_path has no current point, so its line_to acts as
                // a move_to.
                auto P = [&](int jj, int ii) { cairo_line_to(cr, pts[jj][ii][0], pts[jj][ii][1]); };
                cairo_new_path(cr);
                // Splits the cell along one diagonal. Both triangles take their corners from pts,
                // so neighbouring panes meet without gaps.
                if (t == 0) {
                    P(j, i);
                    P(j, i + 1);
                    P(j + 1, i);
                } else {
                    P(j, i + 1);
                    P(j + 1, i + 1);
                    P(j + 1, i);
                }
                cairo_close_path(cr);
                Rgb c = glass[rng.Next() % 6];
                SetColor(cr, Lighter(c, 0.55 + 0.2 * rng.Unit()));
                cairo_fill_preserve(cr);
                SetColor(cr, Hex(0x22252B));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
    Look l;
    l.ink = Hex(0x141414);
    l.line = 2.8;
    l.robe = IsRed(suit) ? Hex(0xC1121F) : Hex(0x1D4E89);
    l.robe2 = Hex(0xEDAE49);
    l.trim = Hex(0x6A4C93);
    l.metal = Hex(0xF6BD60);
    l.jewel = Hex(0x00A6A6);
    l.skin = Hex(0xF7DEC5);
    l.hair = HairFor(suit, rank);
    DoubleHeaded(cr, rank, suit, l, 15, Hex(0x141414));
    cairo_restore(cr);
    PanelFrame(cr, Hex(0x22252B), 4, 0, 8);
}

// Adds a paw to the path in unit coordinates scaled by s: one flattened pad and four toes fanned
// around straight up. It does not fill, so a caller can collect many paws and paint them together.
void Paw(cairo_t* cr, double cx, double cy, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    // The inner save limits the flattening to the large pad; the toes stay round.
    cairo_scale(cr, 1.0, 0.85);
    cairo_arc(cr, 0, 0.35, 0.42, 0, 2 * M_PI);
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) {
        // Centres the four toes on the upward direction, at 0.275 and 0.825 rad to either side.
        double a = -M_PI / 2 + (i - 1.5) * 0.55;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.62 * std::cos(a), 0.1 + 0.62 * std::sin(a), 0.18, 0, 2 * M_PI);
    }
    cairo_restore(cr);
}

void StylePuppy(cairo_t* cr, int suit, int rank) {
    const Rgb bg[] = {Hex(0xDDEFFB), Hex(0xFFE1E8), Hex(0xE4F3DA), Hex(0xFFF0D1)};
    const Rgb fur[] = {Hex(0x5B5B66), Hex(0xD9A066), Hex(0x3A3A40), Hex(0xC98F5A)};
    cairo_save(cr);
    PanelClip(cr, 16);
    SetColor(cr, bg[suit - 1]);
    cairo_paint(cr);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            // Odd rows move by 23 px, half the 46 px step, and the tilt alternates so that the
            // prints look scattered.
            Paw(cr, PX + 20 + i * 46 + (j % 2) * 23, PY + 16 + j * 36, 9, (i + j) % 2 ? 0.4 : -0.3);
            SetColor(cr, Darker(bg[suit - 1], 0.08));
            cairo_fill(cr);
        }
    Look l;
    l.dog = true;
    l.ink = Hex(0x2B2B33);
    l.line = 1.5;
    l.fur = fur[suit - 1];
    l.fur2 = suit == 3 ? Hex(0xE8E8EC) : Hex(0xFBF0E0);
    l.robe = IsRed(suit) ? Hex(0xE5484D) : Hex(0x3E7CB1);
    l.robe2 = Hex(0xFFFFFF);
    l.trim = Hex(0xFFC145);
    l.metal = Hex(0xFFC145);
    l.jewel = Hex(0x7AC74F);
    SingleBust(cr, rank, suit, l, 22, PY + 70);
    cairo_restore(cr);
    PanelFrame(cr, IsRed(suit) ? Hex(0xE5484D) : Hex(0x3E7CB1), 2.5, 0, 16);
}

void CourtPanel(cairo_t* cr, int suit, int rank, int style) {
    switch (style) {
        case 1:
            StyleMonogram(cr, suit, rank);
            break;
        case 2:
            StyleDeco(cr, suit, rank);
            break;
        case 3:
            StyleFlat(cr, suit, rank);
            break;
        case 4:
            StyleWoodcut(cr, suit, rank);
            break;
        case 5:
            StyleBotanical(cr, suit, rank);
            break;
        case 6:
            StyleNeon(cr, suit, rank);
            break;
        case 7:
            StyleStainedGlass(cr, suit, rank);
            break;
        case 8:
            StylePuppy(cr, suit, rank);
            break;
        // Style 0 and any number without its own case give the classic court.
        default:
            StyleClassic(cr, suit, rank);
            break;
    }
}

// ---- backs --------------------------------------------------------------------------------------------

struct BackDesign {
    // base is the ground and medallion colour, ink the pattern and line colour.
    Rgb base, ink;
};

// Draws one of nine patterns over the given rectangle. Many run past its sides, so the caller must
// have set a clip and must start with an empty path. The 1.6 px line set first holds unless a case
// chooses its own.
void BackPattern(cairo_t* cr, int index, double x0, double y0, double w, double h, Rgb base, Rgb ink) {
    double cx = x0 + w / 2, cy = y0 + h / 2;
    cairo_set_line_width(cr, 1.6);
    switch (index) {
        case 0:  // diamond lattice
            for (int i = -30; i < 30; ++i) {
                cairo_move_to(cr, x0 + i * 14, y0);
                // Each line moves sideways by the full height, so both sets run at 45 degrees and
                // cross as diamonds. Starting at i = -30 fills the left side, where lines enter
                // from outside.
                cairo_line_to(cr, x0 + i * 14 + h, y0 + h);
                cairo_move_to(cr, x0 + i * 14, y0);
                cairo_line_to(cr, x0 + i * 14 - h, y0 + h);
            }
            SetColor(cr, ink, 0.55);
            cairo_stroke(cr);
            break;
        case 1:  // rings on a grid
            for (int j = 0; j < 14; ++j)
                for (int i = 0; i < 11; ++i) {
                    // Lifts the pen, as each ring would otherwise be tied to the last one by a
                    // line.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x0 + i * 18 + (j % 2) * 9, y0 + j * 18, 7, 0, 2 * M_PI);
                }
            SetColor(cr, ink, 0.6);
            cairo_stroke(cr);
            break;
        case 2:  // concentric rings
            for (int k = 1; k < 20; ++k) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy, k * 8, 0, 2 * M_PI);
            }
            SetColor(cr, ink, 0.45);
            cairo_stroke(cr);
            break;
        case 3:  // stars
            for (int j = 0; j < 9; ++j)
                for (int i = 0; i < 7; ++i) {
                    Star(cr, x0 + 12 + i * 26 + (j % 2) * 13, y0 + 12 + j * 28, 7, 3, 5);
                }
            SetColor(cr, ink, 0.8);
            cairo_fill(cr);
            break;
        case 4:  // fans
            for (int j = 0; j < 10; ++j)
                for (int i = -1; i < 8; ++i) {
                    double fx = x0 + i * 28 + (j % 2) * 14, fy = y0 + j * 24;
                    // Largest first: ink at 15 px, opaque base at 10, ink at 5. The middle one
                    // cuts the fan into bands, so the order matters and each needs its own fill.
                    for (int k = 3; k >= 1; --k) {
                        cairo_new_path(cr);
                        cairo_arc(cr, fx, fy + 14, k * 5, M_PI, 2 * M_PI);
                        cairo_close_path(cr);
                        SetColor(cr, k % 2 ? ink : base, k % 2 ? 0.55 : 1.0);
                        cairo_fill(cr);
                    }
                }
            break;
        case 5:  // chevrons
            for (int j = -1; j < 22; ++j) {
                for (int i = 0; i < 10; ++i) {
                    double x = x0 + i * 22, y = y0 + j * 12;
                    cairo_move_to(cr, x, y + 8);
                    cairo_line_to(cr, x + 11, y);
                    cairo_line_to(cr, x + 22, y + 8);
                }
            }
            SetColor(cr, ink, 0.55);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case 6:  // waves
            for (int j = 0; j < 26; ++j) {
                double y = y0 + j * 10;
                cairo_move_to(cr, x0, y);
                for (int i = 0; i < 12; ++i) {
                    double x = x0 + i * 18;
                    // Each piece leaves and arrives with the same slope, so the twelve join into
                    // one smooth wave.
                    cairo_curve_to(cr, x + 6, y - 6, x + 12, y + 6, x + 18, y);
                }
            }
            SetColor(cr, ink, 0.5);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 7:  // nested rhombi
            for (int k = 1; k < 14; ++k) {
                double s = k * 12;
                // Each rhombus is a quarter taller than wide; the first reaches 12 px sideways and
                // 15 px up and down.
                cairo_move_to(cr, cx, cy - s * 1.25);
                cairo_line_to(cr, cx + s, cy);
                cairo_line_to(cr, cx, cy + s * 1.25);
                cairo_line_to(cr, cx - s, cy);
                cairo_close_path(cr);
            }
            SetColor(cr, ink, 0.75);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            break;
        default:  // paw prints for the pet lovers
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 5; ++i)
                    Paw(cr, x0 + 18 + i * 38 + (j % 2) * 19, y0 + 16 + j * 31, 9, (i + j) % 2 ? 0.35 : -0.35);
            SetColor(cr, ink, 0.55);
            cairo_fill(cr);
            break;
    }
}

}  // namespace

Surface DrawCardFace(int suit, int rank, int style) {
    Surface s = MakeSurface(kCardWidthPx, kCardHeightPx);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    PaperAndEdge(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    // The edge line covers the outer 2 px and this clip begins right there, so no artwork can
    // paint over it.
    CardShape(cr, 1);
    cairo_clip(cr);
    CornerIndex(cr, suit, rank);
    if (rank == 1)
        Ace(cr, suit);
    else if (rank <= 10)
        Pips(cr, suit, rank);
    else
        CourtPanel(cr, suit, rank, style);
    cairo_restore(cr);
    return s;
}

Surface DrawCardBack(int index) {
    // The order must match the cases of BackPattern, as one index picks both colours and pattern.
    static const BackDesign designs[kBackCount] = {
        {Hex(0x1F4E9C), Hex(0x9CC3F5)}, {Hex(0xA4161A), Hex(0xF5B3B3)}, {Hex(0x1E6B47), Hex(0xA8E0C2)},
        {Hex(0x14213D), Hex(0xFCA311)}, {Hex(0x4A2C6B), Hex(0xD9C2F0)}, {Hex(0xD9622B), Hex(0xFFE0C2)},
        {Hex(0x0F6E73), Hex(0xA6E3E9)}, {Hex(0x1A1A1A), Hex(0xD4AF37)}, {Hex(0xE56B8C), Hex(0xFFF0F4)},
    };
    // Indices past the end wrap round to the first designs.
    const BackDesign& d = designs[index % kBackCount];
    Surface s = MakeSurface(kCardWidthPx, kCardHeightPx);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    PaperAndEdge(cr);
    const double m = 9;
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRect(cr, m, m, W - 2 * m, H - 2 * m, kCorner - 6);
    // Keeps the path, so the gradient fill below covers exactly the clipped area. The 9 px margin
    // stays paper white.
    cairo_clip_preserve(cr);
    SetRadialGradient(cr, W / 2, H / 2, 10, 170, Lighter(d.base, 0.12), Darker(d.base, 0.18));
    cairo_fill(cr);
    cairo_new_path(cr);
    BackPattern(cr, index % kBackCount, m, m, W - 2 * m, H - 2 * m, d.base, d.ink);
    cairo_new_path(cr);
    // A medallion in the middle keeps every back recognisable at a glance.
    cairo_arc(cr, W / 2, H / 2, 30, 0, 2 * M_PI);
    SetColor(cr, d.base);
    cairo_fill_preserve(cr);
    SetColor(cr, d.ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The medallion's suit follows the index in turn: index 0 shows suit 1, and index 5 shows suit
    // 2.
    FillSuit(cr, 1 + index % 4, W / 2, H / 2, 30, d.ink);
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRect(cr, m + 5, m + 5, W - 2 * m - 10, H - 2 * m - 10, kCorner - 9);
    SetColor(cr, d.ink, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return s;
}

Surface DrawRankNumber(int suit, int rank) {
    Surface s = MakeSurface(72, 80);
    Context c = MakeContext(s);
    std::string text = RankLetter(rank);
    SetColor(c.get(), SuitInk(suit));
    // Centred on the 72 x 80 canvas; a two-character rank is squeezed to 72% of its width to fit.
    CenteredText(c.get(), text, Font::SansBold, 74, 36, 40, text.size() > 1 ? 0.72 : 1.0);
    return s;
}

Surface DrawSuitMark(int suit) {
    Surface s = MakeSurface(64, 64);
    Context c = MakeContext(s);
    FillSuit(c.get(), suit, 32, 32, 56, SuitInk(suit));
    return s;
}

// All measures are fractions of size, so the lock scales as a whole. The shackle is drawn first
// and its ends stop at the body's top edge, where the body covers the lower half of the line's
// thickness or more.
void Padlock(cairo_t* cr, double cx, double cy, double size, Rgb body, Rgb shackle) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - size * 0.12, size * 0.28, M_PI, 2 * M_PI);
    SetColor(cr, shackle);
    cairo_set_line_width(cr, size * 0.11);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, cx - size * 0.42, cy - size * 0.12, size * 0.84, size * 0.62, size * 0.1);
    SetColor(cr, body);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + size * 0.13, size * 0.08, 0, 2 * M_PI);
    // The slot starts at the circle's centre and overlaps it, so both fill as one keyhole.
    cairo_rectangle(cr, cx - size * 0.035, cy + size * 0.13, size * 0.07, size * 0.2);
    SetColor(cr, Darker(body, 0.6));
    cairo_fill(cr);
}

Surface DrawLockOverlay() {
    Surface s = MakeSurface(kCardWidthPx, kCardHeightPx);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    CardShape(cr);
    // Translucent, so the card under the overlay still shows through, darkened.
    SetColor(cr, Hex(0x10131A), 0.55);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, W / 2, H / 2, 46, 0, 2 * M_PI);
    SetColor(cr, Hex(0x000000), 0.35);
    cairo_fill(cr);
    Padlock(cr, W / 2, H / 2, 64, Hex(0xF2C14E), Hex(0xE8E8E8));
    return s;
}

// Adds a bone to the path without filling it. With length 40 the knobs have radius 6.4 and centres
// 13.6 px from the middle, so the tips end exactly 20 px out.
void BonePath(cairo_t* cr, double cx, double cy, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    double half = length / 2, knob = length * 0.16, shaft = length * 0.12;
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -half + knob, -shaft, length - 2 * knob, 2 * shaft);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, sx * (half - knob), sy * knob * 0.9, knob, 0, 2 * M_PI);
        }
    cairo_restore(cr);
}

Surface DrawDogFoodMarker() {
    Surface s = MakeSurface(64, 64);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    cairo_arc(cr, 32, 32, 29, 0, 2 * M_PI);
    SetColor(cr, Hex(0xF08A24));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The bone is 40 px long on a disc 58 px across, so it stays inside the disc at any angle.
    BonePath(cr, 32, 32, 40, -0.6);
    SetColor(cr, Hex(0xFFF6E5));
    cairo_fill(cr);
    return s;
}

// The surface is 18 px larger than the card on each side, so it must be placed 18 px up and left
// of the card to line up.
Surface DrawCardGlow() {
    const int pad = 18;
    Surface s = MakeSurface(kCardWidthPx + 2 * pad, kCardHeightPx + 2 * pad);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    // Works inward from the outermost outline. Lines are 2 px wide but 1 px apart, so they overlap
    // and blend, while the opacity rises from 0.06 at the rim to about 0.15 beside the card.
    for (int k = pad; k >= 1; k -= 1) {
        cairo_new_path(cr);
        RoundedRect(cr, pad - k, pad - k, W + 2 * k, H + 2 * k, kCorner + k);
        double t = 1.0 - double(k) / pad;
        SetColor(cr, Hex(0xFFE27A), 0.06 + 0.10 * t * t);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // The bright outline is centred 2 px outside the card and 4 px wide, so it touches the card's
    // edge without covering it.
    RoundedRect(cr, pad - 2, pad - 2, W + 4, H + 4, kCorner + 2);
    SetColor(cr, Hex(0xFFD23F), 0.95);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return s;
}

}  // namespace assetgen
