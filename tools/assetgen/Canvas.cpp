/*
 * Wraps cairo and FreeType for the rest of the generator: owning handles, colour arithmetic, shape
 * paths, gradients, text, PNG output and a seeded random generator. Shape helpers such as
 * RoundedRect, Ellipse and Star just add to the current path, leaving the caller to fill, stroke
 * or clip it. Text relies on font faces held in file-level arrays, so LoadFonts must run before
 * drawing text and ReleaseFonts after the last cairo object is gone. Failures to create a surface,
 * load a font or write a file are thrown as runtime errors.
 */
#include "tools/assetgen/Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

namespace assetgen {

// Takes 0xRRGGBB: 0x2C6A47 gives r = 44/255, about 0.17.
Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}
// t is not clamped, so values outside 0 to 1 go beyond the two colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) {
    return Mix(c, {1, 1, 1}, t);
}
Rgb Darker(Rgb c, double t) {
    return Mix(c, {0, 0, 0}, t);
}

Surface MakeSurface(int w, int h, bool alpha) {
    Surface s(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h));
    // Cairo reports failure through an error surface, not a null pointer, so the status has to be
    // asked for.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo surface failed");
    return s;
}

Context MakeContext(const Surface& s) {
    Context c(cairo_create(s.get()));
    cairo_set_antialias(c.get(), CAIRO_ANTIALIAS_BEST);
    return c;
}

int Width(const Surface& s) {
    return cairo_image_surface_get_width(s.get());
}
int Height(const Surface& s) {
    return cairo_image_surface_get_height(s.get());
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {
// Takes over g: the pattern is released here and the caller must not use it again.
void SetGradient(cairo_t* cr, cairo_pattern_t* g, Rgb from, Rgb to) {
    cairo_pattern_add_color_stop_rgb(g, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(g, 1, to.r, to.g, to.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);  // the context keeps its own reference
}
}  // namespace

void SetLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to) {
    SetGradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), from, to);
}

// Both circles share a centre. Inside r0 the colour stays at from, and beyond r1 it stays at to.
void SetRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1, Rgb from, Rgb to) {
    SetGradient(cr, cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), from, to);
}

Surface Draw(int w, int h, const std::function<void(cairo_t*)>& paint) {
    Surface s = MakeSurface(w, h);
    Context c = MakeContext(s);
    paint(c.get());
    return s;
}

// Draws a unit circle under a scaled matrix. The matrix is restored before any stroke, so the
// outline keeps an even width. Neither radius may be zero, as cairo rejects a matrix that cannot
// be inverted.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, or the corner arcs would overlap: a 40 x 20 box
    // asked for 16 gets 10.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Expects an empty path, since the fill would also cover whatever was left in it. The middle stop
// drops to 45% strength at 40% of the radius, giving a bright core and a long faint edge.
void SoftDot(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, as y grows downward, and alternates outer and inner corners; five
        // points give ten corners 36 degrees apart.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

namespace {
FT_Library gLibrary = nullptr;
FT_Face gFaces[4] = {};
cairo_font_face_t* gCairoFaces[4] = {};
// Indexed by the Font enum, so the order here must match its declaration.
const char* kFontFiles[4] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
};

void SetFont(cairo_t* cr, Font font, double size) {
    // Before LoadFonts the entry is null, and cairo would then quietly fall back to its default
    // font.
    cairo_set_font_face(cr, gCairoFaces[static_cast<int>(font)]);
    cairo_set_font_size(cr, size);
    // Unhinted outlines: the same shapes whatever the machine's font settings.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

void PlaceText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
               double xScale) {
    SetFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, xScale, 1);
    // Cancels the ink box's own offset: a bearing of 3 and a width of 40 start the pen at -23, so
    // the ink spans -20 to 20. Scaling about that centre keeps narrowed text centred.
    cairo_move_to(cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
}
}  // namespace

void LoadFonts() {
    if (gLibrary) return;
    if (FT_Init_FreeType(&gLibrary)) throw std::runtime_error("FreeType init failed");
    for (int i = 0; i < 4; ++i) {
        if (FT_New_Face(gLibrary, kFontFiles[i], 0, &gFaces[i]))
            throw std::runtime_error(std::string("missing font ") + kFontFiles[i] + " (fonts-dejavu-core)");
        gCairoFaces[i] = cairo_ft_font_face_create_for_ft_face(gFaces[i], FT_LOAD_NO_HINTING);
    }
}

void ReleaseFonts() {
    for (int i = 0; i < 4; ++i) {
        if (gCairoFaces[i]) cairo_font_face_destroy(gCairoFaces[i]);
        gCairoFaces[i] = nullptr;
    }
    // Drops cairo's caches, which may still hold references to the font faces. It belongs between
    // destroying the cairo faces and closing the FreeType ones, and needs all other cairo objects
    // to be gone.
    cairo_debug_reset_static_data();
    for (int i = 0; i < 4; ++i) {
        if (gFaces[i]) FT_Done_Face(gFaces[i]);
        gFaces[i] = nullptr;
    }
    if (gLibrary) FT_Done_FreeType(gLibrary);
    gLibrary = nullptr;
}

void CenteredText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
                  double xScale) {
    // Clears leftovers that the fill would otherwise paint as well.
    cairo_new_path(cr);
    PlaceText(cr, text, font, size, cx, cy, xScale);
    cairo_fill(cr);
}

void LeftText(cairo_t* cr, const std::string& text, Font font, double size, double x, double cy) {
    SetFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Turns the left edge into a centre: x = 10 and an ink width of 50 give 35, so the ink starts
    // exactly at 10.
    CenteredText(cr, text, font, size, x + e.width / 2, cy);
}

void CenteredTextPath(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
                      double xScale) {
    PlaceText(cr, text, font, size, cx, cy, xScale);
}

void WritePng(const Surface& s, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_flush(s.get());
    if (cairo_surface_write_to_png(s.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

void Blit(cairo_t* cr, const Surface& src, double x, double y, double w, double h, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / Width(src), h / Height(src));
    cairo_set_source_surface(cr, src.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

uint64_t Rng::Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, and multiplies by 2^-53; the
    // largest result is just below 1.
    return (Next() >> 11) * (1.0 / 9007199254740992.0);
}

void IconBadge(cairo_t* cr, Rgb fill) {
    // Radius 58 plus half of the 4 px rim reaches 60, leaving 4 px clear around the badge.
    cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
    SetLinearGradient(cr, 0, 6, 0, 122, Lighter(fill, 0.25), fill);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(fill, 0.3));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace assetgen
