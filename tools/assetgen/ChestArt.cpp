// The prize screen's chests: a gold, a silver and a wooden chest, each closed, opening and open.
#include <cmath>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// Shared by the whole set of chest pictures, so one stage can replace another without the chest
// shifting. Most x values are taken from the centre line at kW / 2 = 320.
constexpr int kW = 640, kH = 560;

// body and bodyDark are the two ends of the box's gradient, as band and bandDark are for the
// metal. Outlines and shadows are darkened from the dark tones, so changing one of those moves the
// edges too.
struct ChestLook {
    Rgb body, bodyDark, band, bandDark, lock;
};

// Any look other than 0 and 1 gets the wood colours. Chest draws the plank seams for look 2 alone,
// so a fourth look needs a case here as well as a decision there.
ChestLook Look(int look) {
    switch (look) {
        case 0:  // gold: red lacquer with gold bands
            return {Hex(0xD2342F), Hex(0x8E1A1D), Hex(0xFFD24A), Hex(0xC08A12), Hex(0xFFF0A0)};
        case 1:  // silver: slate blue with silver bands
            return {Hex(0x4F74A8), Hex(0x2C4468), Hex(0xE3E8EF), Hex(0x98A3B3), Hex(0xFFFFFF)};
        default:  // wood: planks with iron bands
            return {Hex(0xB57A3C), Hex(0x7A4A1E), Hex(0x6F747C), Hex(0x41454C), Hex(0xD9DDE2)};
    }
}

// Stroking uses up the current path, so this comes last, after a fill that preserved it.
void Outline(cairo_t* cr, Rgb c, double width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A metal band: upright ones shade across, lying ones down.
void Band(cairo_t* cr, const ChestLook& l, double x, double y, double w, double h, bool upright) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    if (upright)
        SetLinearGradient(cr, x, 0, x + w, 0, l.band, l.bandDark);
    else
        SetLinearGradient(cr, 0, y, 0, y + h, l.band, l.bandDark);
    cairo_fill_preserve(cr);
    Outline(cr, Darker(l.bandDark, 0.3), 4);
}

// The lower box, from y = top to the bottom of the picture.
void Body(cairo_t* cr, const ChestLook& l, double top, bool wood) {
    // The box runs from x = 90 to 550, evenly about the centre line.
    const double x = 90, w = kW - 180, bottom = 520;
    cairo_new_path(cr);
    RoundedRect(cr, x, top, w, bottom - top, 24);
    SetLinearGradient(cr, 0, top, 0, bottom, l.body, l.bodyDark);
    cairo_fill_preserve(cr);
    Outline(cr, Darker(l.bodyDark, 0.4), 8);
    if (wood)
        for (int i = 1; i < 3; ++i) {
            // Two seams make three planks. With top at 300 they lie at about y = 373 and 447.
            const double y = top + (bottom - top) * i / 3.0;
            cairo_move_to(cr, x + 8, y);
            cairo_line_to(cr, x + w - 8, y);
            Outline(cr, Darker(l.bodyDark, 0.2), 4);
        }
    // Drawn after the seams so the metal covers them. The bands start at x = 150 and 450, which
    // leaves 60 px between each band and its end of the box.
    for (double bx : {x + 60, x + w - 100}) Band(cr, l, bx, top, 40, bottom - top, true);
    Band(cr, l, x, bottom - 34, w, 34, false);
}

// The domed lid whose lower edge runs along y = base.
void Lid(cairo_t* cr, const ChestLook& l, double base, bool wood) {
    // The lid is 20 px wider than the box and so overhangs it by 10 px on either side.
    const double x = 80, w = kW - 160, height = 130;
    cairo_new_path(cr);
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - height * 0.45);
    // The control points lie 1.1 heights up, but the curve does not reach them: its crest is about
    // 0.94 of the height, or 122 px above base.
    cairo_curve_to(cr, x, base - height * 1.1, x + w, base - height * 1.1, x + w, base - height * 0.45);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    SetLinearGradient(cr, 0, base - height, 0, base, Lighter(l.body, 0.15), l.body);
    cairo_fill_preserve(cr);
    Outline(cr, Darker(l.bodyDark, 0.4), 8);
    if (wood) {
        cairo_move_to(cr, x + 8, base - height * 0.45);
        cairo_line_to(cr, x + w - 8, base - height * 0.45);
        Outline(cr, Darker(l.bodyDark, 0.2), 4);
    }
    // At a band's outer edge the dome is about 105 px high, so bands of 104 px just stay under the
    // curve. Taller bands, or bands set further out, would poke through the lid.
    for (double bx : {x + 70, x + w - 110}) Band(cr, l, bx, base - height * 0.8, 40, height * 0.8, true);
    Band(cr, l, x, base - 26, w, 26, false);
}

// The plate reaches from 44 px above cy to 48 px below it, and the keyhole is placed from the same
// cy, so moving cy moves the whole lock.
void Lock(cairo_t* cr, const ChestLook& l, double cy) {
    cairo_new_path(cr);
    RoundedRect(cr, kW / 2.0 - 40, cy - 44, 80, 92, 16);
    SetLinearGradient(cr, 0, cy - 44, 0, cy + 48, l.lock, l.bandDark);
    cairo_fill_preserve(cr);
    Outline(cr, Darker(l.bandDark, 0.4), 5);
    cairo_new_path(cr);
    cairo_arc(cr, kW / 2.0, cy - 4, 12, 0, 2 * M_PI);
    // Starts a new subpath, so no line joins the round hole to the slot; both are then filled
    // together.
    cairo_move_to(cr, kW / 2.0 - 6, cy);
    cairo_line_to(cr, kW / 2.0 + 6, cy);
    cairo_line_to(cr, kW / 2.0 + 4, cy + 26);
    cairo_line_to(cr, kW / 2.0 - 4, cy + 26);
    cairo_close_path(cr);
    SetColor(cr, Darker(l.bandDark, 0.5));
    cairo_fill(cr);
}

// Warm light rising out of the box.
void Light(cairo_t* cr, double y, double strength) {
    for (int i = 0; i < 9; ++i) {
        // Minus a quarter turn points up, since y grows downwards. The nine beams lean from -0.8
        // to 0.8 radians, about 46 degrees to either side, and their feet spread from x = 260 to
        // 380.
        const double a = -M_PI / 2 + (i - 4) * 0.2;
        cairo_new_path(cr);
        cairo_move_to(cr, kW / 2.0 - 60 + i * 15, y);
        cairo_line_to(cr, kW / 2.0 + std::cos(a - 0.05) * 420, y + std::sin(a - 0.05) * 420);
        cairo_line_to(cr, kW / 2.0 + std::cos(a + 0.05) * 420, y + std::sin(a + 0.05) * 420);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y - 380);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.7, 0.75 * strength);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.96, 0.7, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this gives up just the one made
        // here; without it each beam would leak a pattern.
        cairo_pattern_destroy(g);
    }
    SoftDot(cr, kW / 2.0, y, 200, Hex(0xFFF3B0), 0.9 * strength);
}

// Paints from back to front, so the order of the calls decides what hides what. Stage 2 is open,
// stage 1 opening, and any other value closed.
Surface Chest(int look, int stage) {
    const ChestLook l = Look(look);
    const bool wood = look == 2;
    Surface s = MakeSurface(kW, kH);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    // ground shadow
    cairo_save(cr);
    cairo_translate(cr, kW / 2.0, 528);
    // Flattens the circle of radius 250 into an ellipse 500 px wide and 70 px high. The path keeps
    // its shape after the restore, which comes before the fill so that the later parts are not
    // squashed.
    cairo_scale(cr, 1, 0.14);
    cairo_arc(cr, 0, 0, 250, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0x000000), 0.3);
    cairo_fill(cr);
    // The y of the box's top edge; the lid, the light and the lock are placed from it.
    const double rim = 300;
    if (stage == 2) {
        // the lid thrown back: its inside shows behind the open box
        cairo_new_path(cr);
        // Drawn before Body, so the box stands in front of the lid and hides the part of the glow
        // below its rim.
        RoundedRect(cr, 80, rim - 190, kW - 160, 150, 30);
        SetLinearGradient(cr, 0, rim - 190, 0, rim - 40, Darker(l.bodyDark, 0.3), l.bodyDark);
        cairo_fill_preserve(cr);
        Outline(cr, Darker(l.bodyDark, 0.5), 8);
        cairo_new_path(cr);
        cairo_rectangle(cr, 80, rim - 66, kW - 160, 26);
        SetColor(cr, l.bandDark);
        cairo_fill(cr);
        Light(cr, rim, 1.0);
    }
    Body(cr, l, rim, wood);
    if (stage == 2) {
        // the dark inside and the gleam of the prize
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, kW / 2.0, rim + 4);
        // The mouth becomes 440 px wide and reaches from about y = 256 to 352. In the middle it
        // bridges the gap between the lid's lip, which ends at 260, and the box's edge at 300.
        cairo_scale(cr, 1, 0.22);
        cairo_arc(cr, 0, 0, 220, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Darker(l.bodyDark, 0.6));
        cairo_fill(cr);
        SoftDot(cr, kW / 2.0, rim, 150, Hex(0xFFE680), 0.9);
        Lock(cr, l, rim + 70);
    } else if (stage == 1) {
        // lid lifted and tilted, light through the gap
        Light(cr, rim - 6, 0.55);
        cairo_save(cr);
        cairo_translate(cr, kW / 2.0, rim - 40);
        // The two translations make the lid turn about (320, 260) instead of the picture's corner.
        // The tilt of about 3.4 degrees leaves a gap of some 16 px at the left end and 44 px at
        // the right.
        cairo_rotate(cr, -0.06);
        cairo_translate(cr, -kW / 2.0, -(rim - 40));
        Lid(cr, l, rim - 30, wood);
        cairo_restore(cr);
        // Placed after the restore, so the lock stays upright on the box while the lid tilts.
        Lock(cr, l, rim + 20);
    } else {
        // The lid's edge lies 4 px below the rim, enough to cover the box's 8 px outline, which is
        // centred on the rim.
        Lid(cr, l, rim + 4, wood);
        Lock(cr, l, rim + 10);
    }
    return s;
}

// The soft dot ends 2 px inside the 64 px square, so its edge is not cut off.
Surface Spark() {
    Surface s = MakeSurface(64, 64);
    Context c = MakeContext(s);
    SoftDot(c.get(), 32, 32, 30, Hex(0xFFF2A8), 0.8);
    Star(c.get(), 32, 32, 28, 6, 4);
    SetColor(c.get(), Hex(0xFFFFFF));
    cairo_fill(c.get());
    return s;
}

Surface Glow() {
    Surface s = MakeSurface(512, 512);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    for (int i = 0; i < 16; ++i) {
        // Sixteen beams stand 22.5 degrees apart and are about 11.5 degrees wide, so gaps and
        // beams are nearly equal.
        const double a = i * M_PI / 8;
        cairo_new_path(cr);
        cairo_move_to(cr, 256, 256);
        cairo_line_to(cr, 256 + std::cos(a - 0.1) * 256, 256 + std::sin(a - 0.1) * 256);
        cairo_line_to(cr, 256 + std::cos(a + 0.1) * 256, 256 + std::sin(a + 0.1) * 256);
        cairo_close_path(cr);
        // The fade reaches zero at radius 256, just where the beams and the picture end, so no
        // hard edge shows.
        cairo_pattern_t* g = cairo_pattern_create_radial(256, 256, 20, 256, 256, 256);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.93, 0.55, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.93, 0.55, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    SoftDot(cr, 256, 256, 180, Hex(0xFFF0B0), 0.7);
    return s;
}

}  // namespace

// The stage numbers passed to ChestName and to Chest must keep the same meaning, or a picture
// lands under another stage's name.
void WriteOpenBoxAtlas(const std::filesystem::path& out) {
    Atlas atlas(kOpenBoxAtlas);
    for (int look = 0; look < openbox::kChestCount; ++look)
        for (int stage = 0; stage < 3; ++stage)
            atlas.Add(openbox::ChestName(look, stage), Chest(look, stage));
    atlas.Add(openbox::kSpark, Spark());
    atlas.Add(openbox::kGlow, Glow());
    atlas.Write(out);
}

}  // namespace assetgen
