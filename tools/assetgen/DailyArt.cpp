// The daily challenge's pictures: day cells, crown, medals, chest marks, tip bubble, month arrows and the
// daily screen's buttons.
#include <cmath>
#include <functional>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

constexpr int kCell = 240;  // a day cell, 120 units at two pixels a unit

Surface DayBackground(Rgb top, Rgb bottom, Rgb rim) {
    return Draw(kCell, kCell, [=](cairo_t* cr) {
        // The tile runs from 10 to 230. Its 5 px rim is centred on that edge and so stays well
        // inside the picture.
        RoundedRect(cr, 10, 10, kCell - 20, kCell - 20, 34);
        SetLinearGradient(cr, 0, 10, 0, kCell - 10, top, bottom);
        cairo_fill_preserve(cr);
        Stroke(cr, rim, 5);
    });
}

Surface DayFill() {
    // Filled bottom to top: half for one draw mode, whole for both.
    return Draw(kCell, kCell, [](cairo_t* cr) {
        // Inset 4 px more than the day tile, so the tile's rim, which ends 12.5 px in, stays
        // visible around the fill. The picture itself holds the whole fill; no half is drawn here.
        RoundedRect(cr, 14, 14, kCell - 28, kCell - 28, 30);
        SetLinearGradient(cr, 0, 14, 0, kCell - 14, Hex(0x7FD36B), Hex(0x2E9F4A));
        cairo_fill(cr);
    });
}

Surface DayEmpty() {
    return Draw(kCell, kCell, [](cairo_t* cr) {
        // Same outline as DayBackground, but just a faint black veil, so the colour beneath shows
        // through.
        RoundedRect(cr, 10, 10, kCell - 20, kCell - 20, 34);
        SetColor(cr, Hex(0x000000), 0.12);
        cairo_fill(cr);
    });
}

Surface DayRing() {
    // Filled, so the selected day's white number reads on it.
    return Draw(kCell, kCell, [](cairo_t* cr) {
        // The wide stroke below is centred on this edge and reaches from 1 to 15 px in. A larger
        // tile or a thicker stroke would be cut off at the picture's border.
        RoundedRect(cr, 8, 8, kCell - 16, kCell - 16, 36);
        SetLinearGradient(cr, 0, 8, 0, kCell - 8, Hex(0xFFA23A), Hex(0xE0641A));
        cairo_fill(cr);
        // Filling used up the path, so the outline is laid again for each stroke.
        RoundedRect(cr, 8, 8, kCell - 16, kCell - 16, 36);
        Stroke(cr, Hex(0xFFD23F), 14);
        RoundedRect(cr, 8, 8, kCell - 16, kCell - 16, 36);
        // Narrower than the stroke under it: 4 of 14 px, which leaves 5 px of gold on both sides
        // of the pale line.
        Stroke(cr, Hex(0xFFF6C8), 4);
    });
}

// Leaves a closed path for the caller to fill and stroke. Everything is a share of w: for w = 170
// around (120, 126) the crown spans x = 35 to 205 and y from about 73 to 179, with the middle
// point highest.
void CrownPath(cairo_t* cr, double cx, double cy, double w) {
    const double h = w * 0.62, x = cx - w / 2, y = cy - h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + h * 0.18);
    cairo_line_to(cr, x + w * 0.27, y + h * 0.55);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_line_to(cr, x + w * 0.73, y + h * 0.55);
    cairo_line_to(cr, x + w, y + h * 0.18);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
}

Surface Crown() {
    return Draw(kCell, kCell, [](cairo_t* cr) {
        SoftDot(cr, 120, 120, 116, Hex(0xFFE27A), 0.45);
        CrownPath(cr, 120, 126, 170);
        // The gradient's ends are fixed and follow the crown's height by hand; moving or resizing
        // the crown means changing them too.
        SetLinearGradient(cr, 0, 70, 0, 180, Hex(0xFFE978), Hex(0xE09A12));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x8A5A06), 7);
        // Exactly as wide as the crown, and drawn over its base so that it hides the lower outline
        // between the sides.
        cairo_rectangle(cr, 35, 160, 170, 20);
        SetColor(cr, Hex(0xC97F0A));
        cairo_fill(cr);
        for (double x : {68.0, 120.0, 172.0}) {
            cairo_arc(cr, x, 140, 11, 0, 2 * M_PI);
            // The exact comparison is sound, as x is the very literal from the list and has not
            // been calculated. It picks out the middle jewel.
            SetColor(cr, x == 120.0 ? Hex(0xE8323C) : Hex(0x2F8FE8));
            cairo_fill(cr);
        }
    });
}

// Takes 0 to 2 and does not check it, so a further medal needs a further colour here.
Rgb MedalColor(int medal) {
    static const Rgb colors[] = {Hex(0xD08A4A), Hex(0xC9D2DC), Hex(0xFFCF3A)};
    return colors[medal];
}

Surface Medal(int medal, bool earned) {
    return Draw(200, 240, [=](cairo_t* cr) {
        // An unearned medal never looks its colour up. Both states share one geometry, so
        // exchanging them does not move the medal.
        const Rgb metal = earned ? MedalColor(medal) : Hex(0x8F877C);
        // Ribbon.
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            // side mirrors each ribbon about x = 100: the left one starts between 42 and 90, the
            // right one between 110 and 158.
            cairo_move_to(cr, 100 + side * 10, 20);
            cairo_line_to(cr, 100 + side * 58, 20);
            cairo_line_to(cr, 100 + side * 30, 120);
            cairo_line_to(cr, 100 + side * 0, 110);
            cairo_close_path(cr);
            SetColor(cr, earned ? (side < 0 ? Hex(0xD8343C) : Hex(0x2F6FD0)) : Hex(0x6E6A64));
            cairo_fill(cr);
        }
        // The disc comes after the ribbons and hides their lower ends: it starts at y = 78, while
        // they reach down to 120.
        cairo_arc(cr, 100, 150, 72, 0, 2 * M_PI);
        // Centred up and left of the disc's own centre at (100, 150), so the light seems to fall
        // from that side.
        SetRadialGradient(cr, 80, 125, 10, 80, Lighter(metal, 0.45), Darker(metal, 0.2));
        cairo_fill_preserve(cr);
        Stroke(cr, Darker(metal, 0.45), 7);
        cairo_arc(cr, 100, 150, 52, 0, 2 * M_PI);
        Stroke(cr, Lighter(metal, 0.3), 4);
        // The start angle of minus a quarter turn makes a point of the star face up.
        Star(cr, 100, 150, 36, 15, 5, -M_PI / 2);
        SetColor(cr, earned ? Lighter(metal, 0.6) : Hex(0xB1AAA0));
        cairo_fill(cr);
        if (!earned) {
            // The veil dims the disc and its star, not the ribbons.
            cairo_arc(cr, 100, 150, 72, 0, 2 * M_PI);
            SetColor(cr, Hex(0x000000), 0.18);
            cairo_fill(cr);
        }
    });
}

Surface Arrow(bool right) {
    return Draw(160, 160, [=](cairo_t* cr) {
        cairo_arc(cr, 80, 80, 70, 0, 2 * M_PI);
        SetLinearGradient(cr, 0, 10, 0, 150, Hex(0xFFB547), Hex(0xE07A12));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x8F4A08), 6);
        // Mirrors the chevron about x = 80: its ends and tip lie at 62 and 102 for right, at 98
        // and 58 for left.
        const double d = right ? 1 : -1;
        cairo_move_to(cr, 80 - d * 18, 44);
        cairo_line_to(cr, 80 + d * 22, 80);
        cairo_line_to(cr, 80 - d * 18, 116);
        Stroke(cr, Hex(0xFFFFFF), 16);
    });
}

Surface Mark(bool solved) {
    return Draw(120, 120, [=](cairo_t* cr) {
        cairo_arc(cr, 60, 60, 54, 0, 2 * M_PI);
        SetColor(cr, solved ? Hex(0x17B146) : Hex(0xE23A3A));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xFFFFFF), 6);
        // Either branch leaves an open path without painting it; the shared stroke at the end
        // draws the tick or the cross.
        if (solved) {
            cairo_move_to(cr, 32, 62);
            cairo_line_to(cr, 52, 82);
            cairo_line_to(cr, 88, 40);
        } else {
            cairo_move_to(cr, 38, 38);
            cairo_line_to(cr, 82, 82);
            // A second move keeps the cross's two bars apart within one path.
            cairo_move_to(cr, 82, 38);
            cairo_line_to(cr, 38, 82);
        }
        Stroke(cr, Hex(0xFFFFFF), 13);
    });
}

Surface SmallChest() {
    return Draw(200, 180, [](cairo_t* cr) {
        RoundedRect(cr, 20, 70, 160, 95, 14);
        SetLinearGradient(cr, 0, 70, 0, 165, Hex(0xC88A44), Hex(0x7A4A1E));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x4A2A10), 6);
        // The lid is 4 px wider than the box on either side and ends at y = 78, below the box's
        // top edge at 70, so it covers that edge.
        cairo_move_to(cr, 16, 78);
        cairo_curve_to(cr, 20, 10, 180, 10, 184, 78);
        cairo_close_path(cr);
        SetLinearGradient(cr, 0, 20, 0, 78, Hex(0xE0A35A), Hex(0xB0702E));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x4A2A10), 6);
        // Centred on x = 100 and laid across the lid's lower edge, so it has to come after both
        // parts.
        cairo_rectangle(cr, 86, 60, 28, 36);
        SetColor(cr, Hex(0xFFD24A));
        cairo_fill(cr);
    });
}

Surface ReadyMark() {
    return Draw(200, 200, [](cairo_t* cr) {
        SoftDot(cr, 100, 100, 98, Hex(0xFFE27A), 0.75);
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5;
            // Each ray starts as a point 40 px from the centre and widens to 96 px. The ten rays
            // stand 36 degrees apart and are collected in one path for a single fill.
            cairo_move_to(cr, 100 + 40 * std::cos(a), 100 + 40 * std::sin(a));
            cairo_line_to(cr, 100 + 96 * std::cos(a + 0.08), 100 + 96 * std::sin(a + 0.08));
            cairo_line_to(cr, 100 + 96 * std::cos(a - 0.08), 100 + 96 * std::sin(a - 0.08));
            cairo_close_path(cr);
        }
        SetColor(cr, Hex(0xFFF3B0), 0.7);
        cairo_fill(cr);
    });
}

Surface TakenMark() {
    return Draw(200, 180, [](cairo_t* cr) {
        // The same box as in SmallChest, so the taken chest stays in place when it replaces the
        // other.
        RoundedRect(cr, 20, 70, 160, 95, 14);
        SetColor(cr, Hex(0x8E8A84));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x55524E), 6);
        cairo_move_to(cr, 40, 60);
        cairo_curve_to(cr, 40, 0, 190, 10, 196, 40);
        Stroke(cr, Hex(0x55524E), 10);
        // The disc overlaps the box's lower right corner and ends at x = 188 and y = 168, inside
        // the 200 x 180 picture.
        cairo_arc(cr, 150, 130, 38, 0, 2 * M_PI);
        SetColor(cr, Hex(0x17B146));
        cairo_fill(cr);
        cairo_move_to(cr, 132, 130);
        cairo_line_to(cr, 146, 144);
        cairo_line_to(cr, 170, 116);
        Stroke(cr, Hex(0xFFFFFF), 9);
    });
}

Surface TipBubble() {
    // Nine-slice: the pointer sits in the top border's middle, towards the medal above the tip.
    return Draw(200, 160, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundedRect(cr, 8, 28, 184, 124, 30);
        // The pointer joins the bubble's path with its base on the top edge at y = 28, so one fill
        // paints both without a seam.
        cairo_move_to(cr, 80, 28);
        cairo_line_to(cr, 100, 6);
        cairo_line_to(cr, 120, 28);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xFFF8E6));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xB0793A), 5);
    });
}

// The glyph is drawn over the finished disc, in the disc's own 200 px space with its centre at
// (100, 100). The lambda keeps its own copy of the function.
Surface RoundButton(Rgb face, const std::function<void(cairo_t*)>& glyph) {
    return Draw(200, 200, [=](cairo_t* cr) {
        cairo_arc(cr, 100, 100, 90, 0, 2 * M_PI);
        SetLinearGradient(cr, 0, 10, 0, 190, Lighter(face, 0.25), Darker(face, 0.15));
        cairo_fill_preserve(cr);
        Stroke(cr, Darker(face, 0.5), 7);
        glyph(cr);
    });
}

Surface HelpButton() {
    return RoundButton(Hex(0x3D8FE0), [](cairo_t* cr) {
        SetColor(cr, Hex(0xFFFFFF));
        CenteredText(cr, "?", Font::SansBold, 120, 100, 100);
    });
}

Surface CardsButton() {
    return RoundButton(Hex(0x9A57D6), [](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 100, 112);
            // The cards fan out by -0.32, 0 and 0.32 radians, about 18 degrees, around a point
            // near their lower edge. Later cards lie over earlier ones.
            cairo_rotate(cr, (i - 1) * 0.32);
            RoundedRect(cr, -30, -70, 60, 88, 9);
            SetColor(cr, i == 1 ? Hex(0xFFFFFF) : Hex(0xF0E6FF));
            cairo_fill_preserve(cr);
            Stroke(cr, Hex(0x4B2A70), 4);
            cairo_restore(cr);
        }
        // Drawn after the restore and after the last card, so the letter is upright and no card
        // covers it.
        SetColor(cr, Hex(0xD8343C));
        CenteredText(cr, "A", Font::SerifBold, 40, 100, 72);
    });
}

Surface LandingGlow() {
    return Draw(320, 320, [](cairo_t* cr) {
        SoftDot(cr, 160, 160, 156, Hex(0xFFE27A), 0.85);
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            cairo_move_to(cr, 160 + 30 * std::cos(a - 0.04), 160 + 30 * std::sin(a - 0.04));
            // Here the rays taper outwards, from a foot 30 px from the centre to a point at 156
            // px, where the soft dot ends as well.
            cairo_line_to(cr, 160 + 156 * std::cos(a), 160 + 156 * std::sin(a));
            cairo_line_to(cr, 160 + 30 * std::cos(a + 0.04), 160 + 30 * std::sin(a + 0.04));
            cairo_close_path(cr);
        }
        SetColor(cr, Hex(0xFFFFFF), 0.6);
        cairo_fill(cr);
    });
}

}  // namespace

// Pairs each name with its picture, and writes the atlas once the last one is added. A medal goes
// in twice, earned and unearned, under separate names.
void WriteDailyAtlas(const std::filesystem::path& out) {
    Atlas atlas(kDailyAtlas);
    for (int medal = 0; medal < daily::kMedalCount; ++medal) {
        atlas.Add(daily::MedalName(medal, true), Medal(medal, true));
        atlas.Add(daily::MedalName(medal, false), Medal(medal, false));
    }
    atlas.Add(daily::kCrown, Crown());
    atlas.Add(daily::kDayFill, DayFill());
    // The two kinds of day differ in their colours alone, so they line up in the same grid.
    atlas.Add(daily::kDayBefore, DayBackground(Hex(0xFFF4DA), Hex(0xF1D9A6), Hex(0xC99A55)));
    atlas.Add(daily::kDayAfter, DayBackground(Hex(0xE9E1D2), Hex(0xD6CBB6), Hex(0xB9AB92)));
    atlas.Add(daily::kDayEmpty, DayEmpty());
    atlas.Add(daily::kDayRing, DayRing());
    atlas.Add(daily::kArrowLeft, Arrow(false));
    atlas.Add(daily::kArrowRight, Arrow(true));
    atlas.Add(daily::kSolved, Mark(true));
    atlas.Add(daily::kUnsolved, Mark(false));
    atlas.Add(daily::kChest, SmallChest());
    atlas.Add(daily::kChestReady, ReadyMark());
    atlas.Add(daily::kChestTaken, TakenMark());
    // The 60 px borders keep the round corners out of the stretched parts: they end 38 px in from
    // the sides and the bottom and 58 px from the top. A larger radius would need wider borders.
    atlas.Add(daily::kTip, TipBubble(), {60, 60, 60, 60});
    atlas.Add(daily::kHelpButton, HelpButton());
    atlas.Add(daily::kCardsButton, CardsButton());
    atlas.Add(daily::kLandingGlow, LandingGlow());
    atlas.Write(out);
}

}  // namespace assetgen
