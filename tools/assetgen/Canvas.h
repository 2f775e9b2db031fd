#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Small helpers over cairo: owned surfaces, colours, rounded shapes, text from the Debian fonts, PNG output.
namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // toward white
Rgb Darker(Rgb c, double t);   // toward black

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Surface MakeSurface(int w, int h, bool alpha = true);
Context MakeContext(const Surface& s);
// A transparent w x h picture painted by the function.
Surface Draw(int w, int h, const std::function<void(cairo_t*)>& paint);
int Width(const Surface& s);
int Height(const Surface& s);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Two-colour gradients set as the source, ready to fill or paint.
void SetLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to);
void SetRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1, Rgb from, Rgb to);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// An ellipse round (cx, cy), turned by angle radians, added to the path as a closed sub-path.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
// Strokes the path with round joins and caps.
void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
// A soft round glow: radial gradient from the colour at the centre to transparent at the radius.
void SoftDot(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// The ground of a 128 x 128 icon: a round coloured badge with a darker rim; leaves white round lines 8 px
// wide as the source and pen for the icon's line art.
void IconBadge(cairo_t* cr, Rgb fill);

enum class Font { SansBold, SerifBold, Sans, Serif };
// Loads the font files once; call before any thread draws text.
void LoadFonts();
void ReleaseFonts();

// Draws text whose ink box is centred on (cx, cy); xScale narrows wide texts such as "10".
void CenteredText(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
                  double xScale = 1.0);
// Draws text starting at x, its ink box centred vertically on cy.
void LeftText(cairo_t* cr, const std::string& text, Font font, double size, double x, double cy);
// The same text as a path (for outlines and glows), not filled.
void CenteredTextPath(cairo_t* cr, const std::string& text, Font font, double size, double cx, double cy,
                      double xScale = 1.0);

void WritePng(const Surface& s, const std::filesystem::path& path);
// Copies src scaled to fit w x h at (x, y) with good filtering.
void Blit(cairo_t* cr, const Surface& src, double x, double y, double w, double h, double alpha = 1.0);

// Deterministic pseudo-random numbers (the same on every machine and run).
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    uint64_t Next();
    double Unit();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t state_;
};

}  // namespace assetgen
