/*
 * Draws the card table's atlas and the interface pictures, and writes them out. WriteScenery
 * spreads the work over parallel jobs: one builds the whole atlas from TablePictures, the others
 * each draw one entry of UiPictures. DrawUiPicture picks the drawing by name and hands names it
 * does not know to DrawCardSkinPicture, which throws when nothing matches. Canvas gives each
 * picture its own surface and context, so colours and line widths left behind by one helper reach
 * only later steps of the same picture. Nine-slice borders travel with the Picture and end up in
 * the atlas or in a JSON sidecar.
 */
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Figure.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/Scenery.h"
#include "tools/assetgen/Suits.h"

namespace assetgen {
namespace {

// Held as doubles so that halves such as CW / 2 are not cut to whole pixels.
constexpr double CW = kCardWidthPx, CH = kCardHeightPx;
const Rgb kWhite{1, 1, 1};
const Rgb kGold = Hex(0xFFD23F);

// A finished drawing and its nine-slice border in pixels. Four zeros mean that no part is kept
// from stretching.
struct Picture {
    Surface surface;
    std::array<int, 4> border{0, 0, 0, 0};
};

// Runs the draw callback at once, before returning, on a fresh surface of w by h pixels. The
// callback may therefore capture locals of its caller.
Picture Canvas(int w, int h, const std::function<void(cairo_t*)>& draw,
               std::array<int, 4> border = {0, 0, 0, 0}) {
    Surface s = MakeSurface(w, h);
    Context c = MakeContext(s);
    draw(c.get());
    return {std::move(s), border};
}

// ---- piles ----

void PileOutline(cairo_t* cr) {
    // The 3 pixel line is centred on an edge inset by 3, so it reaches to 1.5 pixels from the
    // border and is not cut off.
    RoundedRect(cr, 3, 3, CW - 6, CH - 6, 15);
    SetColor(cr, Hex(0x000000), 0.14);
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite, 0.38);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Draws in the source colour the caller has set. It leaves the line width and round caps changed
// in the context.
void RecycleArrow(cairo_t* cr, double cx, double cy, double radius, double width) {
    // From -54 to 225 degrees, clockwise on screen because y points down. The 81 degree gap is
    // left at the top, and the arc ends at the upper left.
    const double a0 = -M_PI * 0.30, a1 = M_PI * 1.25;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, a0, a1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The head points on round the circle, the way the stock turns back.
    double ex = cx + radius * std::cos(a1), ey = cy + radius * std::sin(a1);
    // (tx, ty) is the direction of travel at the arc's end and (nx, ny) points outwards from the
    // centre. With width 12 the tip lies 22.8 ahead of the end, and the base reaches 16.8 to
    // either side of it.
    double tx = -std::sin(a1), ty = std::cos(a1), nx = std::cos(a1), ny = std::sin(a1);
    cairo_move_to(cr, ex + tx * width * 1.9, ey + ty * width * 1.9);
    cairo_line_to(cr, ex + nx * width * 1.4, ey + ny * width * 1.4);
    cairo_line_to(cr, ex - nx * width * 1.4, ey - ny * width * 1.4);
    cairo_close_path(cr);
    cairo_fill(cr);
}

Rgb SuitGlow(int suit) {
    static const Rgb glows[] = {Hex(0x7BE0A0), Hex(0xFF6B7A), Hex(0x7FB8FF), Hex(0xFFB347)};
    // Suits count from 1, so suit 1 takes the first colour and suit 4 the last. A suit below 1
    // must not be passed, as the index would be negative.
    return glows[(suit - 1) % 4];
}

Picture LandingBurst(int suit) {
    return Canvas(320, 320, [suit](cairo_t* cr) {
        Rgb c = SuitGlow(suit);
        SoftDot(cr, 160, 160, 150, c, 0.55);
        // Twelve spikes 30 degrees apart, each with its base at radius 40 and its point at 150.
        // They gather in one path, so the single fill below gives them all the same opacity.
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            cairo_move_to(cr, 160 + 40 * std::cos(a - 0.05), 160 + 40 * std::sin(a - 0.05));
            cairo_line_to(cr, 160 + 150 * std::cos(a), 160 + 150 * std::sin(a));
            cairo_line_to(cr, 160 + 40 * std::cos(a + 0.05), 160 + 40 * std::sin(a + 0.05));
            cairo_close_path(cr);
        }
        SetColor(cr, Lighter(c, 0.5), 0.55);
        cairo_fill(cr);
        // The fill has emptied the path, so the ring starts without a line from the last spike.
        cairo_arc(cr, 160, 160, 112, 0, 2 * M_PI);
        SetColor(cr, Lighter(c, 0.7), 0.8);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // Drawn last so that the symbol stays on top of the glow, the spikes and the ring.
        FillSuit(cr, suit, 160, 160, 70, kWhite);
    });
}

Picture Spark() {
    return Canvas(64, 64, [](cairo_t* cr) {
        SoftDot(cr, 32, 32, 30, kWhite, 0.6);
        Star(cr, 32, 32, 30, 5, 4);
        SetColor(cr, kWhite, 0.95);
        cairo_fill(cr);
    });
}

Picture WandStar() {
    return Canvas(96, 96, [](cairo_t* cr) {
        SoftDot(cr, 48, 48, 46, kGold, 0.55);
        Star(cr, 48, 48, 34, 14, 5);
        SetColor(cr, kGold);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xFFFFFF), 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

// All coordinates are on a 256 unit grid that is scaled to the asked size: 128 halves everything,
// line widths included. The outer save holds that scale, the inner one the tilt of the rod.
void WandShape(cairo_t* cr, double size) {
    // A black wand with white ends held at an angle, a star at its tip.
    double s = size / 256.0;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    cairo_save(cr);
    cairo_translate(cr, 110, 150);
    // A quarter-pi turn sends the rod's upper end (0, -100) to about (181, 79), just beneath the
    // star centred at (190, 66).
    cairo_rotate(cr, M_PI / 4);
    RoundedRect(cr, -12, -100, 24, 200, 10);
    SetColor(cr, Hex(0x1E1E28));
    cairo_fill(cr);
    RoundedRect(cr, -12, -100, 24, 38, 10);
    SetColor(cr, Hex(0xF4F4F8));
    cairo_fill(cr);
    // The lower end takes the same near-white, which is still the current source.
    RoundedRect(cr, -12, 80, 24, 20, 8);
    cairo_fill(cr);
    // A faint streak of light along the black part; it runs from -40 to 70 and so stays clear of
    // both white ends.
    cairo_rectangle(cr, -6, -40, 4, 110);
    SetColor(cr, kWhite, 0.25);
    cairo_fill(cr);
    // Undoes the tilt only. The star and the sparkles are placed on the upright grid.
    cairo_restore(cr);
    SoftDot(cr, 190, 66, 66, kGold, 0.5);
    Star(cr, 190, 66, 46, 19, 5, 0.2);
    SetColor(cr, kGold);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFF6C8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (auto [x, y, r] : {std::array<double, 3>{232, 130, 10}, {130, 30, 8}, {238, 20, 7}}) {
        Star(cr, x, y, r, r * 0.35, 4);
        SetColor(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Pairs each atlas name with its drawing. WriteScenery adds them to the atlas in this order.
std::vector<std::pair<std::string, Picture>> TablePictures() {
    std::vector<std::pair<std::string, Picture>> list;
    list.push_back({table::kPileBg, Canvas(CW, CH, [](cairo_t* cr) { PileOutline(cr); })});
    list.push_back({table::kTableauMark, Canvas(CW, CH, [](cairo_t* cr) {
                        // An empty column takes a king: a faint crown says so.
                        Look l;
                        l.mode = Look::Mode::LineArt;
                        l.ink = kWhite;
                        l.line = 2.2;
                        // The crown is drawn opaque into a group and then painted once at 0.4.
                        // Drawn directly with a transparent ink, its lines would show brighter
                        // wherever they cross. Popping the group also undoes the translate, so the
                        // paint lands unshifted.
                        cairo_push_group(cr);
                        cairo_translate(cr, CW / 2, CH / 2 - 10);
                        DrawHeadwear(cr, 13, l, 52);
                        cairo_pop_group_to_source(cr);
                        cairo_paint_with_alpha(cr, 0.4);
                    })});
    list.push_back({table::kFoundationMark, Canvas(CW, CH, [](cairo_t* cr) {
                        SetColor(cr, kWhite, 0.35);
                        CenteredText(cr, "A", Font::SerifBold, 120, CW / 2, CH / 2);
                    })});
    list.push_back({table::kStockMark, Canvas(CW, CH, [](cairo_t* cr) {
                        // RecycleArrow sets no colour itself, so this must come first.
                        SetColor(cr, kWhite, 0.45);
                        RecycleArrow(cr, CW / 2, CH / 2, 46, 12);
                    })});
    for (int suit = 1; suit <= kSuitCount; ++suit)
        list.push_back({table::FoundationSuit(suit), Canvas(120, 120, [suit](cairo_t* cr) {
                            // FillSuit takes no opacity, so the opaque symbol goes into a group
                            // that is then painted at 0.38.
                            cairo_push_group(cr);
                            FillSuit(cr, suit, 60, 60, 104, kWhite);
                            cairo_pop_group_to_source(cr);
                            cairo_paint_with_alpha(cr, 0.38);
                        })});
    // In table:: the name LandingBurst gives the atlas entry's name; the plain one draws the
    // picture.
    for (int suit = 1; suit <= kSuitCount; ++suit)
        list.push_back({table::LandingBurst(suit), LandingBurst(suit)});
    list.push_back({table::kSpark, Spark()});
    // Nine-slice highlight: a bright rounded frame with a soft outer glow, stretched around the hinted run.
    list.push_back({table::kHintFrame, Canvas(120, 120,
                                              [](cairo_t* cr) {
                                                  // Glow rings from the outside in. Opacity grows from
                                                  // 0.04 at k = 12 to about 0.086 at k = 1, and
                                                  // neighbouring 2 pixel lines overlap by half. The
                                                  // outermost ring lies at 2 and is 116 wide, which
                                                  // just fits the 120 pixel surface.
                                                  for (int k = 12; k >= 1; --k) {
                                                      cairo_new_path(cr);
                                                      RoundedRect(cr, 14 - k, 14 - k, 92 + 2 * k, 92 + 2 * k,
                                                                  18 + k);
                                                      SetColor(cr, kGold, 0.04 + 0.05 * (12 - k) / 12.0);
                                                      cairo_set_line_width(cr, 2);
                                                      cairo_stroke(cr);
                                                  }
                                                  cairo_new_path(cr);
                                                  // The corner curve ends at 14 + 18 = 32, and so does
                                                  // that of each glow ring, since (14 - k) + (18 + k)
                                                  // is also 32. The 40 pixel border therefore holds
                                                  // whole corners, and only straight edges are
                                                  // stretched.
                                                  RoundedRect(cr, 14, 14, 92, 92, 18);
                                                  SetColor(cr, kGold);
                                                  cairo_set_line_width(cr, 7);
                                                  cairo_stroke(cr);
                                              },
                                              {40, 40, 40, 40})});
    list.push_back({table::kWand, Canvas(256, 256, [](cairo_t* cr) { WandShape(cr, 256); })});
    list.push_back({table::kWandStar, WandStar()});
    // One flat colour, so a tiny picture can be stretched to any size without showing it.
    list.push_back({table::kDim, Canvas(16, 16,
                                        [](cairo_t* cr) {
                                            SetColor(cr, Hex(0x000000));
                                            cairo_paint(cr);
                                        },
                                        {4, 4, 4, 4})});
    // The surface is 36 pixels larger than a card, leaving an 18 pixel margin on each side for the
    // soft edge.
    list.push_back({table::kDragShadow, Canvas(CW + 36, CH + 36, [](cairo_t* cr) {
                        // Ten stacked rectangles of opacity 0.035. The outer rim is covered by one
                        // of them, the card's own area by all ten, which adds up to 1 - 0.965^10,
                        // about 0.30. The steps between give the falloff.
                        for (int k = 18; k >= 0; k -= 2) {
                            cairo_new_path(cr);
                            RoundedRect(cr, 18 - k, 18 - k, CW + 2 * k, CH + 2 * k, 16 + k);
                            SetColor(cr, Hex(0x000000), 0.035);
                            cairo_fill(cr);
                        }
                    })});
    return list;
}

// ---- interface pictures (Texture/UI, one layout unit per pixel) ----

void Bulb(cairo_t* cr, double s) {
    cairo_new_path(cr);
    // From 144 to 396 degrees, from the lower left over the top to the lower right. The two lines
    // after it narrow to the neck, and closing the path draws the other flank.
    cairo_arc(cr, 64 * s, 54 * s, 34 * s, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, 80 * s, 96 * s);
    cairo_line_to(cr, 48 * s, 96 * s);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFD54A));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xC98A00));
    cairo_set_line_width(cr, 4 * s);
    cairo_stroke(cr);
    // Three screw-thread bands, each 6 high and 8 apart, with tops at 100, 108 and 116.
    for (int i = 0; i < 3; ++i) {
        RoundedRect(cr, 46 * s, (100 + i * 8) * s, 36 * s, 6 * s, 3 * s);
        SetColor(cr, Hex(0x8A8F99));
        cairo_fill(cr);
    }
    // The glare on the glass is a stroke on top, so it has to follow the bulb's fill.
    cairo_move_to(cr, 54 * s, 50 * s);
    cairo_curve_to(cr, 54 * s, 38 * s, 60 * s, 32 * s, 70 * s, 32 * s);
    SetColor(cr, kWhite, 0.85);
    cairo_set_line_width(cr, 5 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void UndoArrow(cairo_t* cr) {
    cairo_new_path(cr);
    // Runs anticlockwise on screen from the bottom, round the right side and over the top, to the
    // upper left. Plain cairo_arc would take the other way round between the same two angles.
    cairo_arc_negative(cr, 68, 70, 34, M_PI * 0.5, -M_PI * 0.75);
    SetColor(cr, Hex(0x2E86DE));
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The arc's end, about (44, 46). The head is set by hand around it, with its tip at about (20,
    // 60), down and to the left, the way the arc is running.
    double a = -M_PI * 0.75, ex = 68 + 34 * std::cos(a), ey = 70 + 34 * std::sin(a);
    cairo_move_to(cr, ex - 24, ey + 14);
    cairo_line_to(cr, ex + 10, ey - 22);
    cairo_line_to(cr, ex + 16, ey + 22);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Every size is a fraction of r, so the same coin serves for the icon at radius 56 and for the
// medal at 34. The rim line reaches 1.05 r, which is 58.8 for the icon and stays inside its 64
// pixel half width.
void Coin(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gradient runs from the upper left to the lower right corner, so the light seems to come
    // from the upper left.
    SetLinearGradient(cr, cx - r, cy - r, cx + r, cy + r, Hex(0xFFE059), Hex(0xDB940D));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xA86B00));
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFF1B0), 0.7);
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    Star(cr, cx, cy, r * 0.45, r * 0.2, 5);
    SetColor(cr, Hex(0xFFF6D5));
    cairo_fill(cr);
}

// Painted from back to front: the bowl hides the lower part of the bones, and the rim covers the
// bowl's upper edge. Changing the order would put the bones in front.
void DogBowl(cairo_t* cr) {
    cairo_new_path(cr);
    BonePath(cr, 50, 52, 56, -0.5);
    BonePath(cr, 80, 50, 56, 0.45);
    SetColor(cr, Hex(0xFFF3DC));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xB7835A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 66);
    cairo_line_to(cr, 114, 66);
    cairo_curve_to(cr, 110, 100, 96, 110, 64, 110);
    cairo_curve_to(cr, 32, 110, 18, 100, 14, 66);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xE4572E));
    cairo_fill(cr);
    RoundedRect(cr, 8, 60, 112, 12, 6);
    SetColor(cr, Hex(0xF17C55));
    cairo_fill(cr);
}

void Medal(cairo_t* cr) {
    // Mirrors one ribbon for both sides. The inner lower corner crosses the middle, to x = 70 for
    // the left ribbon and 58 for the right, so the two overlap and the red one, drawn second, lies
    // on top.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 64 + side * 8, 10);
        cairo_line_to(cr, 64 + side * 34, 10);
        cairo_line_to(cr, 64 + side * 14, 64);
        cairo_line_to(cr, 64 - side * 6, 64);
        cairo_close_path(cr);
        SetColor(cr, side < 0 ? Hex(0x2E86DE) : Hex(0xE74C3C));
        cairo_fill(cr);
    }
    // The coin's top edge is at 82 - 34 = 48, so it covers the ribbon ends at y = 64 and must be
    // drawn after them.
    Coin(cr, 64, 82, 34);
}

// Stacks three capsules: a dark base, the coloured face and a gloss strip. For h = 96 the base
// spans y 6 to 94 and the face 2 to 88, so 6 pixels of the base show below as a raised edge.
void Pill(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    RoundedRect(cr, 2, 6, w - 4, h - 8, (h - 8) / 2);
    SetColor(cr, Darker(bottom, 0.3));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 10, (h - 10) / 2);
    SetLinearGradient(cr, 0, 2, 0, h - 8, top, bottom);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The gloss's radius is half its height (0.16 against 0.32), which gives it fully round ends
    // as well.
    RoundedRect(cr, 14, 8, w - 28, (h - 10) * 0.32, (h - 10) * 0.16);
    SetColor(cr, kWhite, 0.22);
    cairo_fill(cr);
}

// The 5 pixel frame is centred on an edge inset by 3, so it stays half a pixel inside the surface.
// Alpha applies to fill and frame alike.
void Panel(cairo_t* cr, double w, double h, Rgb fill, Rgb frame, double radius, double alpha = 1.0) {
    RoundedRect(cr, 3, 3, w - 6, h - 6, radius);
    SetColor(cr, fill, alpha);
    cairo_fill_preserve(cr);
    SetColor(cr, frame, alpha);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void Digit(cairo_t* cr, char c) {
    std::string t(1, c);
    // Centred on (32, 44), the middle of the 64 by 88 picture.
    CenteredTextPath(cr, t, Font::SansBold, 84, 32, 44);
    SetColor(cr, Hex(0x5A3300));
    cairo_set_line_width(cr, 8);
    // Round joins keep the thick outline from growing spikes at sharp corners of the glyph.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first and the fill covers its inner half. That leaves 4 of the 8 pixels
    // outside the glyph, which keeps its full weight. The path has to be preserved for the fill.
    cairo_stroke_preserve(cr);
    SetLinearGradient(cr, 0, 10, 0, 80, Hex(0xFFF299), Hex(0xFFB31A));
    cairo_fill(cr);
}

// The loading screen's title: a fan of three cards over the game's name.
void LoadingLogo(cairo_t* cr) {
    const double angles[] = {-0.45, 0.0, 0.45};
    const int suits[] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // All three cards turn about one pivot at (320, 230). Each lies 40 to 200 units above it,
        // so turning by about 26 degrees to either side spreads them into a fan. Later cards
        // overlap earlier ones.
        cairo_translate(cr, 320, 230);
        cairo_rotate(cr, angles[i]);
        RoundedRect(cr, -62, -200, 124, 160, 14);
        SetColor(cr, Hex(0xFFFDF6));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xB8A37A));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Hearts, spades and diamonds from left to right, which SuitInk colours red, black, red.
        FillSuit(cr, suits[i], -30, -168, 34, SuitInk(suits[i]));
        cairo_restore(cr);
    }
    // Drawn after the cards so that the title stays readable where it crosses them. As with Digit,
    // the fill hides the inner half of the outline.
    CenteredTextPath(cr, "Solitaire", Font::SerifBold, 116, 320, 300);
    SetColor(cr, Hex(0x3A2200));
    cairo_set_line_width(cr, 12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetLinearGradient(cr, 0, 250, 0, 350, Hex(0xFFF4B0), Hex(0xE3A524));
    cairo_fill(cr);
}

void Tab(cairo_t* cr, Rgb top, Rgb bottom) {
    // Fixed to the 200 by 96 surface of both tab pictures. The corners end at 3 + 30 = 33, inside
    // their 40 pixel border.
    RoundedRect(cr, 3, 3, 194, 90, 30);
    SetLinearGradient(cr, 0, 3, 0, 93, top, bottom);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(bottom, 0.25));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Sizes are fractions of s. The white set for the ring is still the source when the tick mark is
// stroked.
void Tick(cairo_t* cr, double s) {
    cairo_arc(cr, s / 2, s / 2, s * 0.44, 0, 2 * M_PI);
    SetColor(cr, Hex(0x2EAD4B));
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    cairo_move_to(cr, s * 0.28, s * 0.52);
    cairo_line_to(cr, s * 0.44, s * 0.68);
    cairo_line_to(cr, s * 0.73, s * 0.35);
    cairo_set_line_width(cr, s * 0.11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

// Sets neither colour nor line width and uses what the context holds; in BarIcon that is the state
// after IconBadge. It stands outside the unnamed namespace, which is closed before it and reopened
// after, so it has external linkage.
void HouseIcon(cairo_t* cr) {
    cairo_move_to(cr, 30, 62);
    cairo_line_to(cr, 64, 32);
    cairo_line_to(cr, 98, 62);
    cairo_stroke(cr);
    cairo_move_to(cr, 40, 56);
    cairo_line_to(cr, 40, 94);
    cairo_line_to(cr, 88, 94);
    cairo_line_to(cr, 88, 56);
    cairo_stroke(cr);
    RoundedRect(cr, 56, 70, 16, 24, 3);
    cairo_fill(cr);
}

namespace {

// Each branch paints its badge first and then strokes or fills the symbol without choosing a
// colour of its own. A name that matches no branch gets the house, so it raises no error.
void BarIcon(cairo_t* cr, const std::string& name) {
    if (name == "UI-Icon-Start") {
        IconBadge(cr, Hex(0x3FA34D));
        cairo_move_to(cr, 50, 36);
        cairo_line_to(cr, 92, 64);
        cairo_line_to(cr, 50, 92);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (name == "UI-Icon-Store") {
        IconBadge(cr, Hex(0xE08A1E));
        RoundedRect(cr, 36, 52, 56, 44, 6);
        cairo_stroke(cr);
        // From pi to 2 pi is the upper half circle, as y points down; it forms the handle above
        // the bag.
        cairo_arc(cr, 64, 52, 14, M_PI, 2 * M_PI);
        cairo_stroke(cr);
    } else if (name == "UI-Icon-Map") {
        IconBadge(cr, Hex(0x2F7FD8));
        cairo_move_to(cr, 32, 42);
        cairo_line_to(cr, 52, 34);
        cairo_line_to(cr, 76, 44);
        cairo_line_to(cr, 96, 36);
        cairo_line_to(cr, 96, 86);
        cairo_line_to(cr, 76, 94);
        cairo_line_to(cr, 52, 84);
        cairo_line_to(cr, 32, 92);
        cairo_close_path(cr);
        // The folds join the outline's path as separate lines, so one stroke draws them all at the
        // same width.
        cairo_move_to(cr, 52, 34);
        cairo_line_to(cr, 52, 84);
        cairo_move_to(cr, 76, 44);
        cairo_line_to(cr, 76, 94);
        cairo_stroke(cr);
    } else if (name == "UI-Icon-Backpack") {
        IconBadge(cr, Hex(0x8E5BC7));
        RoundedRect(cr, 38, 42, 52, 56, 14);
        cairo_stroke(cr);
        cairo_arc(cr, 64, 42, 12, M_PI, 2 * M_PI);
        cairo_stroke(cr);
        cairo_move_to(cr, 46, 70);
        cairo_line_to(cr, 82, 70);
        cairo_stroke(cr);
    } else {
        IconBadge(cr, Hex(0xD0554B));
        HouseIcon(cr);
    }
}

// Second half of the lookup by name, reached from DrawUiPicture. The order of the tests matters:
// the tick and the lock also begin with UI-Icon-, so they must come before the prefix test, which
// would otherwise draw them as a house.
Picture DrawCardSkinPicture(const std::string& name) {
    if (name == "UI-Tab-On")
        return Canvas(200, 96, [](cairo_t* cr) { Tab(cr, Hex(0xFFC15E), Hex(0xF08A24)); }, {40, 40, 40, 40});
    if (name == "UI-Tab-Off")
        return Canvas(200, 96, [](cairo_t* cr) { Tab(cr, Hex(0xF1E6D2), Hex(0xD9C7A7)); }, {40, 40, 40, 40});
    if (name == "UI-Icon-Tick") return Canvas(64, 64, [](cairo_t* cr) { Tick(cr, 64); });
    if (name == "UI-Icon-Lock")
        return Canvas(96, 96, [](cairo_t* cr) { Padlock(cr, 48, 50, 80, Hex(0xF2C14E), Hex(0xE8E8E8)); });
    if (name == "UI-Bar-Bg")
        return Canvas(64, 28,
                      [](cairo_t* cr) {
                          // Radius 13 is half of the 26 pixel height, giving round ends that
                          // finish at 1 + 13 = 14, the larger border value.
                          RoundedRect(cr, 1, 1, 62, 26, 13);
                          SetColor(cr, Hex(0x5C4630), 0.55);
                          cairo_fill(cr);
                      },
                      {14, 12, 14, 12});
    if (name == "UI-Bar-Fill")
        return Canvas(64, 28, [](cairo_t* cr) {
            // Square ends over the full width, inset by 2 pixels at top and bottom; it carries no
            // border, unlike the bar's background.
            cairo_rectangle(cr, 0, 2, 64, 24);
            SetLinearGradient(cr, 0, 2, 0, 26, Hex(0x9BE37A), Hex(0x3FA34D));
            cairo_fill(cr);
        });
    if (name.rfind("UI-Icon-", 0) == 0) return Canvas(128, 128, [name](cairo_t* cr) { BarIcon(cr, name); });
    if (name == "UI-Guide-Spot")
        return Canvas(150, 150, [](cairo_t* cr) {
            // The guide's dark veil with a round hole; the page's mask pieces carry the same veil outwards.
            SetColor(cr, Hex(0x000000), 0.7);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            cairo_arc(cr, 75, 75, 73, 0, 2 * M_PI);
            cairo_fill(cr);
            // Back to normal painting, or the gold ring would be taken out of the veil instead of
            // drawn on it.
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            // Radius 71 with a 4 pixel line covers 69 to 73, so the ring's outer edge meets the
            // edge of the circle cut at 73.
            cairo_arc(cr, 75, 75, 71, 0, 2 * M_PI);
            SetColor(cr, kGold, 0.9);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        });
    if (name == "UI-Guide-Finger")
        return Canvas(160, 160, [](cairo_t* cr) {
            // A pointing hand whose fingertip is at the upper right corner, pointing there.
            cairo_translate(cr, 80, 80);
            // The finger is drawn pointing straight up about the centre. The turn of 45 degrees
            // moves its tip from (0, -78) to about (135, 25) on the surface.
            cairo_rotate(cr, M_PI / 4);
            RoundedRect(cr, -17, -78, 34, 90, 17);
            // The hand starts at -4 while the finger reaches down to 12, so they overlap and the
            // fill shows no gap.
            RoundedRect(cr, -34, -4, 68, 70, 24);
            SetColor(cr, kWhite);
            cairo_fill_preserve(cr);
            SetColor(cr, Hex(0x4A3A2A));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        });
    // Reached only by names without the UI-Icon- prefix, since those were all answered above.
    throw std::runtime_error("no drawing for " + name);
}

// First half of the lookup by name. Icons drawn here must be matched here: left to the fallback, a
// name such as UI-Icon-Coin would hit its prefix test and come out as a house.
Picture DrawUiPicture(const std::string& name) {
    if (name == "UI-Icon-Wand") return Canvas(128, 128, [](cairo_t* cr) { WandShape(cr, 128); });
    if (name == "UI-Icon-Hint") return Canvas(128, 128, [](cairo_t* cr) { Bulb(cr, 1.0); });
    if (name == "UI-Icon-Undo") return Canvas(128, 128, [](cairo_t* cr) { UndoArrow(cr); });
    if (name == "UI-Icon-Coin") return Canvas(128, 128, [](cairo_t* cr) { Coin(cr, 64, 64, 56); });
    if (name == "UI-Icon-DogFood") return Canvas(128, 128, [](cairo_t* cr) { DogBowl(cr); });
    if (name == "UI-Icon-Medal") return Canvas(128, 128, [](cairo_t* cr) { Medal(cr); });
    if (name == "UI-Badge-Dot")
        return Canvas(40, 40, [](cairo_t* cr) {
            cairo_arc(cr, 20, 20, 17, 0, 2 * M_PI);
            SetColor(cr, Hex(0xE53935));
            cairo_fill_preserve(cr);
            SetColor(cr, kWhite);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        });
    if (name == "UI-Button-Green")
        return Canvas(240, 96, [](cairo_t* cr) { Pill(cr, 240, 96, Hex(0x7ED957), Hex(0x3FA34D)); },
                      {44, 44, 44, 44});
    if (name == "UI-Button-Blue")
        return Canvas(240, 96, [](cairo_t* cr) { Pill(cr, 240, 96, Hex(0x6EC1FF), Hex(0x2F7FD8)); },
                      {44, 44, 44, 44});
    if (name == "UI-Button-Grey")
        return Canvas(240, 96, [](cairo_t* cr) { Pill(cr, 240, 96, Hex(0xD5D9DF), Hex(0x9AA2AD)); },
                      {44, 44, 44, 44});
    if (name == "UI-Button-Close")
        return Canvas(96, 96, [](cairo_t* cr) {
            cairo_arc(cr, 48, 48, 42, 0, 2 * M_PI);
            SetColor(cr, Hex(0xE5534B));
            cairo_fill_preserve(cr);
            SetColor(cr, kWhite);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            // Two separate lines in one path; the second move_to keeps them from being joined. The
            // white of the ring is still the source.
            cairo_move_to(cr, 32, 32);
            cairo_line_to(cr, 64, 64);
            cairo_move_to(cr, 64, 32);
            cairo_line_to(cr, 32, 64);
            cairo_set_line_width(cr, 9);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        });
    if (name == "UI-Box-MessageBox")
        return Canvas(192, 192,
                      [](cairo_t* cr) {
                          Panel(cr, 192, 192, Hex(0xFFF8EC), Hex(0xC8965A), 40);
                          cairo_new_path(cr);
                          // A thin second frame inside the first. Its corners end at 14 + 30 = 44
                          // and the panel's at 3 + 40 = 43, both within the 64 pixel border.
                          RoundedRect(cr, 14, 14, 164, 164, 30);
                          SetColor(cr, Hex(0xE8C99A));
                          cairo_set_line_width(cr, 2);
                          cairo_stroke(cr);
                      },
                      {64, 64, 64, 64});
    // The simulated ads' frame: a dark slate panel with a dashed amber edge, so it never passes for a
    // real advert; and the "AD" badge, its letters drawn as strokes.
    if (name == "UI-Ad-Frame")
        return Canvas(192, 192,
                      [](cairo_t* cr) {
                          Panel(cr, 192, 192, Hex(0x1F2833), Hex(0x0B0F14), 40);
                          cairo_new_path(cr);
                          RoundedRect(cr, 16, 16, 160, 160, 28);
                          // 14 pixels drawn, then 10 left out, repeated round the frame.
                          const double dash[] = {14, 10};
                          cairo_set_dash(cr, dash, 2, 0);
                          SetColor(cr, Hex(0xFFB300));
                          cairo_set_line_width(cr, 5);
                          cairo_stroke(cr);
                          // Cairo keeps the dash pattern in the context, so it is cleared for
                          // whatever is drawn next.
                          cairo_set_dash(cr, nullptr, 0, 0);
                      },
                      {64, 64, 64, 64});
    if (name == "UI-Ad-Badge")
        return Canvas(140, 84, [](cairo_t* cr) {
            RoundedRect(cr, 3, 3, 134, 78, 18);
            SetColor(cr, Hex(0xFFB300));
            cairo_fill_preserve(cr);
            SetColor(cr, Hex(0x5A3E00));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 10);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            SetColor(cr, Hex(0x1F2833));
            // A
            cairo_move_to(cr, 26, 64);
            cairo_line_to(cr, 46, 20);
            cairo_line_to(cr, 66, 64);
            cairo_move_to(cr, 34, 49);
            cairo_line_to(cr, 58, 49);
            cairo_stroke(cr);
            // D
            cairo_move_to(cr, 80, 20);
            cairo_line_to(cr, 80, 64);
            cairo_line_to(cr, 94, 64);
            // Goes from the bottom of the bowl through its rightmost point to the top; plain
            // cairo_arc would bulge to the left. Closing the path then adds the upper edge back to
            // the stem.
            cairo_arc_negative(cr, 94, 42, 22, M_PI / 2, -M_PI / 2);
            cairo_close_path(cr);
            cairo_stroke(cr);
        });
    if (name == "UI-Box-Toast")
        return Canvas(160, 80,
                      [](cairo_t* cr) {
                          // Radius 38 is half of the 76 pixel height, so the ends are half
                          // circles, finishing at 2 + 38 = 40 as the border expects.
                          RoundedRect(cr, 2, 2, 156, 76, 38);
                          SetColor(cr, Hex(0x15181D), 0.82);
                          cairo_fill(cr);
                      },
                      {40, 38, 40, 38});
    if (name == "UI-Box-Tooltip")
        return Canvas(128, 96,
                      [](cairo_t* cr) {
                          RoundedRect(cr, 2, 2, 124, 92, 22);
                          SetColor(cr, Hex(0x263238), 0.92);
                          cairo_fill_preserve(cr);
                          SetColor(cr, Hex(0xFFD23F));
                          cairo_set_line_width(cr, 3);
                          cairo_stroke(cr);
                      },
                      {30, 30, 30, 30});
    if (name == "UI-Box-TipBox-Bg")
        return Canvas(160, 160, [](cairo_t* cr) { Panel(cr, 160, 160, Hex(0xFFFDF7), Hex(0xE0CFAF), 32); },
                      {48, 48, 48, 48});
    if (name == "UI-Box-MenuBox-Bg")
        return Canvas(160, 160,
                      [](cairo_t* cr) { Panel(cr, 160, 160, Hex(0x1F2A33), Hex(0x3C4E5C), 32, 0.92); },
                      {48, 48, 48, 48});
    if (name == "UI-Curtain")
        return Canvas(540, 960, [](cairo_t* cr) {
            // The farthest corners are about 568 from the gradient's centre, within its radius of
            // 640, so the shade still changes right up to the edges.
            SetRadialGradient(cr, 270, 460, 40, 640, Hex(0x337352), Hex(0x123324));
            cairo_paint(cr);
            // Four symbols 70 apart, centred on x = 270: they land at 165, 235, 305 and 375. Light
            // colours replace SuitInk here, whose black would hardly show on the dark green.
            for (int suit = 1; suit <= 4; ++suit)
                FillSuit(cr, suit, 270 + (suit - 2.5) * 70, 480, 54,
                         suit % 2 == 0 ? Hex(0xF2545B) : Hex(0xF5F5F0));
        });
    if (name == "UI-Loading-Bg")
        return Canvas(256, 256, [](cairo_t* cr) {
            SetRadialGradient(cr, 128, 112, 8, 190, Hex(0x2F7A52), Hex(0x0E2A1D));
            cairo_paint(cr);
        });
    if (name == "UI-Loading-Logo") return Canvas(640, 400, [](cairo_t* cr) { LoadingLogo(cr); });
    if (name == "UI-Progress-Track")
        return Canvas(120, 40,
                      [](cairo_t* cr) {
                          // The track and its fill share one size and border, so both stretch
                          // alike. The fill is inset by 5 instead of 2 and leaves the track's gold
                          // rim uncovered when laid over it.
                          RoundedRect(cr, 2, 2, 116, 36, 18);
                          SetColor(cr, Hex(0x081B12), 0.75);
                          cairo_fill_preserve(cr);
                          SetColor(cr, Hex(0xE8C66A), 0.9);
                          cairo_set_line_width(cr, 3);
                          cairo_stroke(cr);
                      },
                      {20, 16, 20, 16});
    if (name == "UI-Progress-Fill")
        return Canvas(120, 40,
                      [](cairo_t* cr) {
                          RoundedRect(cr, 5, 5, 110, 30, 15);
                          SetLinearGradient(cr, 0, 5, 0, 35, Hex(0xFFF0A0), Hex(0xE09A1E));
                          cairo_fill(cr);
                          RoundedRect(cr, 12, 8, 96, 8, 4);
                          SetColor(cr, kWhite, 0.35);
                          cairo_fill(cr);
                      },
                      {20, 16, 20, 16});
    // True only when the name begins with the prefix. The last character alone is drawn, so
    // UI-Num-7 gives a 7.
    if (name.rfind("UI-Num-", 0) == 0) {
        char c = name.back();
        return Canvas(64, 88, [c](cairo_t* cr) { Digit(cr, c); });
    }
    return DrawCardSkinPicture(name);
}

// Writes the nine-slice data beside the picture under the same name: a/b.png gets a/b.json. The
// four numbers keep the order of the array, so {40, 38, 40, 38} is written as [40, 38, 40, 38].
void WriteSidecar(const std::filesystem::path& png, const std::array<int, 4>& border) {
    std::filesystem::path side = png;
    side.replace_extension(".json");
    std::ofstream out(side, std::ios::binary);
    out << "{\"pixelsPerUnit\": 1, \"border\": [" << border[0] << ", " << border[1] << ", " << border[2]
        << ", " << border[3] << "]}\n";
}

}  // namespace

void WriteScenery(const std::filesystem::path& out, int threads) {
    auto ui = UiPictures();
    // One job for each interface picture and one more, with the last index, for the whole table
    // atlas. The jobs share only the list and the output folder, and they do not change the list.
    ParallelFor(static_cast<int>(ui.size()) + 1, threads, [&](int i) {
        if (i == static_cast<int>(ui.size())) {
            Atlas atlas(kTableAtlas);
            // The loop keeps the returned list alive until it ends, so the surfaces can be moved
            // out of it instead of copied.
            for (auto& [name, pic] : TablePictures()) atlas.Add(name, std::move(pic.surface), pic.border);
            atlas.Write(out);
            return;
        }
        Picture pic = DrawUiPicture(ui[i].name);
        std::filesystem::path png = out / kUiFolder / (ui[i].name + ".png");
        WritePng(pic.surface, png);
        // The list's flag decides, not the border: a flagged picture without a border gets a
        // sidecar with four zeros, and a border without the flag is not written.
        if (ui[i].nineSlice) WriteSidecar(png, pic.border);
    });
}

}  // namespace assetgen
