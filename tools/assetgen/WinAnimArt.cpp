// The win animation's skip button: a fast-forward mark on a dark pill, no words (the tip beside it says
// what it does in the player's language); and the spark of a firework card's burst.
#include <cmath>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {

namespace {

void Chevron(cairo_t* cr, double x, double cy, double w, double h) {
    cairo_move_to(cr, x, cy - h / 2);
    cairo_line_to(cr, x + w, cy);
    cairo_line_to(cr, x, cy + h / 2);
    cairo_close_path(cr);
}

// A white glint with a soft halo and four thin rays: the burst's particles tint it.
void WriteSpark(const std::filesystem::path& out) {
    constexpr int size = 64;
    constexpr double c = size / 2.0;
    Surface s = MakeSurface(size, size);
    Context context = MakeContext(s);
    cairo_t* cr = context.get();
    SoftDot(cr, c, c, c - 1, Hex(0xFFFFFF), 0.8);
    SetColor(cr, Hex(0xFFFFFF));
    Star(cr, c, c, c - 3, 5, 4);
    cairo_fill(cr);
    SoftDot(cr, c, c, 18, Hex(0xFFFFFF), 1.0);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_arc(cr, c, c, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    WritePng(s, out / kUiFolder / (std::string(kWinSparkPicture) + ".png"));
}

}  // namespace

void WriteWinAnimPictures(const std::filesystem::path& out) {
    constexpr int w = 200, h = 110;
    Surface s = MakeSurface(w, h);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2.0);
    SetLinearGradient(cr, 0, 4, 0, h - 4, Hex(0x4A4F5A), Hex(0x23262D));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetColor(cr, Hex(0xFFFFFF), 0.85);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xFFFFFF));
    Chevron(cr, 58, h / 2.0, 40, 48);
    cairo_fill(cr);
    Chevron(cr, 98, h / 2.0, 40, 48);
    cairo_fill(cr);
    cairo_rectangle(cr, 140, h / 2.0 - 24, 8, 48);
    cairo_fill(cr);
    WritePng(s, out / kUiFolder / (std::string(kWinSkipPicture) + ".png"));
    WriteSpark(out);
}

}  // namespace assetgen
