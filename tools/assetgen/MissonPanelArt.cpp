// The missions screen's own pictures: the row card, the box behind the activity totals, the prize-frame
// bubble and the marker of a chest that can be opened. Its chests are the prize screen's (ChestArt.cpp).
#include <cmath>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// A red dot with a white exclamation mark, over a soft gold glow.
Surface Marker() {
    Surface s = MakeSurface(128, 128);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    SoftDot(cr, 64, 64, 62, Hex(0xFFE27A), 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, 64, 64, 40, 0, 2 * M_PI);
    SetRadialGradient(cr, 56, 54, 4, 44, Hex(0xFF6A5C), Hex(0xC81E1E));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 58, 36, 12, 36, 6);
    cairo_arc(cr, 64, 86, 7, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    return s;
}

// The missions button: a clipboard with two ticked lines on a blue disc with a gold rim.
Surface Button() {
    Surface s = MakeSurface(400, 400);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    cairo_arc(cr, 200, 200, 180, 0, 2 * M_PI);
    SetRadialGradient(cr, 170, 150, 20, 190, Hex(0x5DA9F0), Hex(0x1F5FA8));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFD24A));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 120, 95, 160, 210, 18);
    SetColor(cr, Hex(0xFFF8EA));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 160, 78, 80, 40, 10);
    SetColor(cr, Hex(0xC08A12));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double y : {160.0, 230.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 140, y);
        cairo_line_to(cr, 155, y + 15);
        cairo_line_to(cr, 180, y - 12);
        SetColor(cr, Hex(0x2F8A3A));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 195, y + 2);
        cairo_line_to(cr, 260, y + 2);
        SetColor(cr, Hex(0x9C8466));
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    return s;
}

// A soft gold ring that breathes behind the button.
Surface ButtonGlow() {
    Surface s = MakeSurface(400, 400);
    Context c = MakeContext(s);
    SoftDot(c.get(), 200, 200, 198, Hex(0xFFE27A), 0.8);
    return s;
}

}  // namespace

Surface RimmedCard(int w, int h, double radius, Rgb top, Rgb bottom, Rgb rim, double rimWidth) {
    Surface s = MakeSurface(w, h);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    const double inset = rimWidth / 2 + 2;
    cairo_new_path(cr);
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    SetLinearGradient(cr, 0, inset, 0, h - inset, top, bottom);
    cairo_fill_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
    // A thin highlight under the top rim.
    cairo_new_path(cr);
    RoundedRect(cr, inset + rimWidth, inset + rimWidth, w - 2 * (inset + rimWidth),
                h - 2 * (inset + rimWidth), radius - rimWidth);
    SetColor(cr, Hex(0xFFFFFF), 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return s;
}

void WriteMissonPanelAtlas(const std::filesystem::path& out) {
    Atlas atlas(kMissonPanelAtlas);
    // Cream rows on the beige panel, a deep teal box for the totals, a warm white bubble with a gold rim.
    atlas.Add(missonpanel::kRowBg, RimmedCard(128, 128, 28, Hex(0xFFF8EA), Hex(0xF1E2C4), Hex(0xD7B67E), 4),
              {40, 40, 40, 40});
    atlas.Add(missonpanel::kHeaderBg,
              RimmedCard(160, 160, 40, Hex(0x2F7F86), Hex(0x1D5159), Hex(0xFFD24A), 6), {56, 56, 56, 56});
    atlas.Add(missonpanel::kBubble, RimmedCard(128, 128, 34, Hex(0xFFFDF6), Hex(0xFBEFD2), Hex(0xE0A830), 6),
              {44, 44, 44, 44});
    atlas.Add(missonpanel::kMarker, Marker());
    atlas.Add(missonpanel::kButton, Button());
    atlas.Add(missonpanel::kButtonGlow, ButtonGlow());
    atlas.Write(out);
}

}  // namespace assetgen
