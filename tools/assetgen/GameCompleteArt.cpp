// The game-complete screen's own pictures: the result panel, the win ribbon behind the title, the crown of
// the best score and the mark of a finished daily deal.
#include <cmath>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// A warm cream card with a gold rim; nine-slice with its corners inside the border.
Surface Panel() {
    Surface s = MakeSurface(192, 192);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    RoundedRect(cr, 6, 6, 180, 180, 44);
    SetLinearGradient(cr, 0, 6, 0, 186, Hex(0xFFF9EC), Hex(0xF3E1BC));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xD9A63A));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    return s;
}

// A red ribbon with folded ends; the title is written over it by the screen.
Surface Ribbon() {
    Surface s = MakeSurface(760, 170);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    for (int side : {-1, 1}) {
        const double x = side < 0 ? 10 : 750;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x + side * -120, 60);
        cairo_line_to(cr, x + side * -120, 150);
        cairo_line_to(cr, x, 150);
        cairo_line_to(cr, x + side * -40, 105);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xA7281F));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    RoundedRect(cr, 90, 30, 580, 100, 18);
    SetLinearGradient(cr, 0, 30, 0, 130, Hex(0xF0584A), Hex(0xC8322A));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFD24A));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (double x : {130.0, 630.0}) {
        cairo_new_path(cr);
        Star(cr, x, 80, 22, 10, 5, -M_PI / 2);
        SetColor(cr, Hex(0xFFE27A));
        cairo_fill(cr);
    }
    return s;
}

// A gold crown with three jewels.
Surface Crown() {
    Surface s = MakeSurface(160, 160);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 120);
    cairo_line_to(cr, 14, 46);
    cairo_line_to(cr, 52, 82);
    cairo_line_to(cr, 80, 30);
    cairo_line_to(cr, 108, 82);
    cairo_line_to(cr, 146, 46);
    cairo_line_to(cr, 140, 120);
    cairo_close_path(cr);
    SetLinearGradient(cr, 0, 30, 0, 120, Hex(0xFFE27A), Hex(0xD99A1E));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x9C6A10));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 18, 118, 124, 20, 6);
    SetColor(cr, Hex(0xC08A12));
    cairo_fill(cr);
    const Rgb jewels[] = {Hex(0x2F8AD8), Hex(0xE04848), Hex(0x2F8A3A)};
    const double xs[] = {44, 80, 116};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, xs[i], 104, 8, 0, 2 * M_PI);
        SetColor(cr, jewels[i]);
        cairo_fill(cr);
    }
    return s;
}

// A green disc with a white tick: a daily deal of the date is finished.
Surface Mark() {
    Surface s = MakeSurface(128, 128);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_new_path(cr);
    cairo_arc(cr, 64, 64, 56, 0, 2 * M_PI);
    SetRadialGradient(cr, 54, 50, 6, 60, Hex(0x6CCB5F), Hex(0x2F8A3A));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 38, 66);
    cairo_line_to(cr, 56, 84);
    cairo_line_to(cr, 92, 46);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    return s;
}

}  // namespace

void WriteGameCompleteAtlas(const std::filesystem::path& out) {
    Atlas atlas(kGameCompleteAtlas);
    atlas.Add(gamecomplete::kPanel, Panel(), {60, 60, 60, 60});
    atlas.Add(gamecomplete::kRibbon, Ribbon());
    atlas.Add(gamecomplete::kCrown, Crown());
    atlas.Add(gamecomplete::kMark, Mark());
    atlas.Write(out);
}

}  // namespace assetgen
