// The in-game menu bar's and top bar's pictures: bar backgrounds, round buttons and their white line
// icons, the prop marks, the speech bubble, the dog-food bar and piles, the prop-received burst and the
// frames of the undo prompt "chehui".
#include <cmath>
#include <functional>
#include <stdexcept>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// Shared by the drawing functions below; colours used in a single picture are written where they
// are used.
const Rgb kWhite = Hex(0xFFFFFF), kInk = Hex(0x3A2616), kGold = Hex(0xF2C230);

// A bar strip: dark wood-brown glass with a light rim, rounded at every corner (sliced).
void BarStrip(cairo_t* cr, double side, Rgb top, Rgb bottom) {
    // The 2-pixel inset leaves room for the outer half of the 3-wide rim. A corner ends at 2 + 36
    // = 38 pixels, inside the 40-pixel slice borders given in WriteMenuAtlas, so stretching the
    // strip does not bend the corners. Keep inset plus radius at or below the border.
    RoundedRect(cr, 2, 2, side - 4, side - 4, 36);
    SetLinearGradient(cr, 0, 0, 0, side, top, bottom);
    cairo_fill_preserve(cr);
    Stroke(cr, kWhite, 3, 0.35);
}

// Draws a dark circle 3 pixels low as a shadow, then the gradient disc over it, so the shadow
// shows as a crescent below. With side 150 the radius is 71 and the shadow ends at 75 + 3 + 71 =
// 149, still inside the picture. A larger offset or radius would be cut off at the edge.
void Disc(cairo_t* cr, double side, Rgb top, Rgb bottom) {
    const double r = side / 2 - 4;
    cairo_new_path(cr);
    cairo_arc(cr, side / 2, side / 2 + 3, r, 0, 2 * M_PI);
    SetColor(cr, Hex(0x000000), 0.25);
    cairo_fill(cr);
    cairo_arc(cr, side / 2, side / 2, r, 0, 2 * M_PI);
    SetLinearGradient(cr, 0, 4, 0, side - 4, top, bottom);
    cairo_fill_preserve(cr);
    Stroke(cr, kWhite, 4, 0.6);
}

// Gathers eight teeth and a disc in one path, fills them as a single white shape, then cuts out
// the hub. A tooth reaches from 0.6 r to 1.1 r and the disc to 0.78 r, so they overlap and no gap
// shows at the root.
void Gear(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // Saving and restoring covers the transform but not the path, so the turned rectangle
        // stays in the path while the next tooth starts again from an unrotated state.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -r * 0.22, -r * 1.1, r * 0.44, r * 0.5);
        cairo_restore(cr);
    }
    // Without a new sub-path cairo would join the last tooth to the start of the circle with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * M_PI);
    // The hub is erased to transparent, so whatever lies under the icon shows through it. This
    // also wipes anything drawn there earlier on the same surface. The operator goes back to OVER
    // because later drawing on this context would otherwise erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A counter-clockwise arc from the bottom, round the right side and over the top to the upper
// left, 225 degrees in all, with a filled triangle as its head. The head is measured in line
// widths, so it keeps its proportion to the stroke when the radius changes.
void Arrow(cairo_t* cr, double cx, double cy, double r, Rgb c, double width) {
    cairo_new_path(cr);
    cairo_arc_negative(cr, cx, cy, r, M_PI * 0.5, -M_PI * 0.75);
    Stroke(cr, c, width);
    // The point where the arc ends. For centre (52, 54) and radius 26 it is about (33.6, 35.6),
    // and the three corners of the head are set around it.
    const double a = -M_PI * 0.75, ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
    cairo_move_to(cr, ex - width * 1.5, ey + width * 0.9);
    cairo_line_to(cr, ex + width * 0.6, ey - width * 1.4);
    cairo_line_to(cr, ex + width, ey + width * 1.4);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

// White line art on a 96-pixel square.
void Icon(cairo_t* cr, const std::string& name) {
    // The names are matched exactly against the list in WriteMenuAtlas, so a name added there
    // needs a branch here too.
    if (name == "Menu-Icon-Start") {
        // A new deal: a card with a plus.
        RoundedRect(cr, 22, 14, 44, 62, 8);
        Stroke(cr, kWhite, 7);
        cairo_move_to(cr, 66, 60);
        cairo_line_to(cr, 66, 86);
        cairo_move_to(cr, 53, 73);
        cairo_line_to(cr, 79, 73);
        Stroke(cr, kWhite, 8);
    } else if (name == "Menu-Icon-Pause") {
        RoundedRect(cr, 26, 20, 16, 56, 6);
        RoundedRect(cr, 54, 20, 16, 56, 6);
        SetColor(cr, kWhite);
        cairo_fill(cr);
    } else if (name == "Menu-Icon-Settings") {
        Gear(cr, 48, 48, 32);
    } else if (name == "Menu-Icon-Skin") {
        // A card back with a diamond pattern.
        RoundedRect(cr, 24, 12, 48, 72, 8);
        SetColor(cr, kWhite);
        cairo_fill(cr);
        // A diamond is 18 tall and the step is 18, so the three touch tip to tip from y 22 to y
        // 76, within the card's 12 to 84.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 48, 22 + i * 18);
            cairo_line_to(cr, 58, 31 + i * 18);
            cairo_line_to(cr, 48, 40 + i * 18);
            cairo_line_to(cr, 38, 31 + i * 18);
            cairo_close_path(cr);
        }
        SetColor(cr, Hex(0xD2342F));
        cairo_fill(cr);
    } else if (name == "Menu-Icon-Quit") {
        // A door with an arrow leaving it.
        RoundedRect(cr, 18, 16, 36, 64, 4);
        Stroke(cr, kWhite, 7);
        // The shaft starts at x 44, inside the door that ends at x 54, so the arrow crosses the
        // frame on its way out.
        cairo_move_to(cr, 44, 48);
        cairo_line_to(cr, 82, 48);
        cairo_move_to(cr, 70, 36);
        cairo_line_to(cr, 82, 48);
        cairo_line_to(cr, 70, 60);
        Stroke(cr, kWhite, 8);
    } else if (name == "Menu-Icon-Video") {
        RoundedRect(cr, 10, 24, 56, 48, 10);
        SetColor(cr, kWhite);
        cairo_fill(cr);
        cairo_move_to(cr, 66, 42);
        cairo_line_to(cr, 88, 28);
        cairo_line_to(cr, 88, 68);
        cairo_line_to(cr, 66, 54);
        cairo_close_path(cr);
        // The camera's lens still uses the white set for the body, since cairo_fill clears the
        // path but keeps the source. The blue play sign has to come after both, or the body would
        // cover it.
        cairo_fill(cr);
        cairo_move_to(cr, 30, 36);
        cairo_line_to(cr, 50, 48);
        cairo_line_to(cr, 30, 60);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x2F7FD8));
        cairo_fill(cr);
    } else if (name == "Menu-Icon-Auto") {
        // Cards flying home: two chevrons up.
        for (int i = 0; i < 2; ++i) {
            // The first chevron has its tip at y 44 and the second at y 20, both in one path so
            // that a single stroke draws them.
            cairo_move_to(cr, 22, 58 - i * 24 + 12);
            cairo_line_to(cr, 48, 32 - i * 24 + 12);
            cairo_line_to(cr, 74, 58 - i * 24 + 12);
        }
        Stroke(cr, kWhite, 10);
    } else if (name == "Menu-Icon-Undo-Off") {
        Arrow(cr, 52, 54, 26, Hex(0x9AA2AD), 11);
    } else if (name == "Menu-Icon-Score") {
        Star(cr, 48, 50, 40, 17, 5, -M_PI / 2);
        SetColor(cr, kGold);
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xB07A10), 4);
    } else if (name == "Menu-Icon-Time") {
        cairo_arc(cr, 48, 48, 36, 0, 2 * M_PI);
        SetColor(cr, kWhite);
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x5A6470), 5);
        // Two separate lines from the centre: the long hand points to twelve and the short one to
        // about four.
        cairo_move_to(cr, 48, 48);
        cairo_line_to(cr, 48, 24);
        cairo_move_to(cr, 48, 48);
        cairo_line_to(cr, 66, 58);
        Stroke(cr, Hex(0x3A414A), 6);
    } else if (name == "Menu-Icon-Moves") {
        // Two cards, one moving onto the other.
        RoundedRect(cr, 14, 26, 40, 56, 6);
        SetColor(cr, kWhite);
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x5A6470), 4);
        // The second card is drawn around its own origin and turned by 0.3 radians, about 17
        // degrees clockwise. Coming later, it covers part of the first card.
        cairo_save(cr);
        cairo_translate(cr, 60, 44);
        cairo_rotate(cr, 0.3);
        RoundedRect(cr, -20, -30, 40, 56, 6);
        SetColor(cr, Hex(0xE8F1FF));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x2F7FD8), 4);
        cairo_restore(cr);
    } else {
        // An unknown name raises an error instead of leaving an empty picture in the atlas.
        throw std::runtime_error("no menu icon " + name);
    }
}

// Draws the round badge for a 56-pixel square, then calls sign on the same context so that the
// symbol lies on top. Radius 25 plus half of the 4-wide rim reaches 27 of the 28 pixels available.
void Mark(cairo_t* cr, Rgb fill, const std::function<void(cairo_t*)>& sign) {
    cairo_arc(cr, 28, 28, 25, 0, 2 * M_PI);
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, kWhite, 4);
    sign(cr);
}

void Bubble(cairo_t* cr) {
    // Rounded box with its tail at the left middle, towards the dog.
    cairo_new_path(cr);
    RoundedRect(cr, 18, 4, 116, 112, 34);
    cairo_move_to(cr, 20, 48);
    cairo_line_to(cr, 2, 60);
    cairo_line_to(cr, 20, 72);
    cairo_close_path(cr);
    SetColor(cr, kWhite);
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0xC8965A), 4);
}

// The index i sets both the turn and the colour, so a piece looks the same in every pile that
// contains it.
void Kibble(cairo_t* cr, double x, double y, int i) {
    static const uint32_t colours[] = {0xB5652B, 0x8E4A1E, 0xD2883F};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.9);
    cairo_scale(cr, 1, 0.75);
    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
    // The squash is undone before the outline is drawn. The path keeps its oval shape, while the
    // pen stays equally wide all the way round.
    cairo_restore(cr);
    SetColor(cr, Hex(colours[i % 3]));
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 2.5);
}

// A bowl with n pieces of kibble heaped on it (1 to 10).
void FoodPile(cairo_t* cr, int n) {
    // Centres in the order in which the pile grows: n = 3 takes the first three, and a larger pile
    // adds to the smaller one without moving it. The table has ten entries, so n must not exceed
    // 10.
    static const double spots[10][2] = {{80, 62}, {62, 66},  {98, 66}, {71, 52}, {89, 52},
                                        {46, 68}, {114, 68}, {80, 40}, {60, 44}, {100, 44}};
    for (int i = 0; i < n; ++i) Kibble(cr, spots[i][0], spots[i][1], i);
    // The bowl comes after the kibble so that it hides whatever hangs below its rim at y 70, which
    // makes the pieces seem to sit inside.
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 70);
    cairo_line_to(cr, 138, 70);
    cairo_curve_to(cr, 132, 104, 112, 114, 80, 114);
    cairo_curve_to(cr, 48, 114, 28, 104, 22, 70);
    cairo_close_path(cr);
    SetLinearGradient(cr, 0, 70, 0, 114, Hex(0x4FA3E8), Hex(0x2060A8));
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 4);
}

// Twelve rays, 30 degrees apart, fade out towards the edge, with a soft glow over their meeting
// point and six small stars on top. The stars sit at 0.7 of the half side: for 256 that is about
// 90 plus their radius of 14, well inside 128.
void Burst(cairo_t* cr, double side) {
    const double c = side / 2;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + std::cos(a - 0.12) * c, c + std::sin(a - 0.12) * c);
        cairo_line_to(cr, c + std::cos(a + 0.12) * c, c + std::sin(a + 0.12) * c);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 10, c, c, c);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.45, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.45, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to its source, so this gives up just the one from
        // the create call; without it every ray would leak a pattern.
        cairo_pattern_destroy(g);
    }
    SoftDot(cr, c, c, c * 0.55, Hex(0xFFF3B0), 0.9);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.4;
        Star(cr, c + std::cos(a) * c * 0.7, c + std::sin(a) * c * 0.7, 14, 5, 4);
        SetColor(cr, kWhite);
        cairo_fill(cr);
    }
}

// The undo prompt: the undo arrow swelling in a gold glow, frame 1 to 3.
void Chehui(cairo_t* cr, int frame) {
    // Frame 1 is scaled by 1.12 and frame 3 by 1.36. The glow is drawn before the transform, so
    // its size comes from its own formula and is not scaled a second time.
    const double grow = 1 + 0.12 * frame;
    SoftDot(cr, 64, 64, 40 + 12 * frame, kGold, 0.45 + 0.15 * frame);
    // Moving to the centre, scaling and turning, then moving back makes the arrow grow and turn
    // about (64, 64) rather than the corner. The turn is counter-clockwise, the way the arrow
    // points.
    cairo_translate(cr, 64, 64);
    cairo_scale(cr, grow, grow);
    cairo_rotate(cr, -0.18 * frame);
    cairo_translate(cr, -64, -64);
    Arrow(cr, 68, 70, 30, Hex(0x2E86DE), 13);
}

}  // namespace

void WriteMenuAtlas(const std::filesystem::path& out) {
    Atlas atlas(menu::kAtlas, 1);
    atlas.Add("Menu-Bar-Bg",
              Draw(96, 96, [](cairo_t* cr) { BarStrip(cr, 96, Hex(0x3B2A1E), Hex(0x1E140D)); }),
              {40, 40, 40, 40});
    atlas.Add("Menu-Top-Bg",
              Draw(96, 96, [](cairo_t* cr) { BarStrip(cr, 96, Hex(0x24303C), Hex(0x121A22)); }),
              {40, 40, 40, 40});
    atlas.Add("Menu-Button",
              Draw(150, 150, [](cairo_t* cr) { Disc(cr, 150, Hex(0xFFB74D), Hex(0xE0731C)); }));
    for (const char* name : {"Menu-Icon-Start", "Menu-Icon-Pause", "Menu-Icon-Settings", "Menu-Icon-Skin",
                             "Menu-Icon-Quit", "Menu-Icon-Video", "Menu-Icon-Auto", "Menu-Icon-Undo-Off",
                             "Menu-Icon-Score", "Menu-Icon-Time", "Menu-Icon-Moves"})
        atlas.Add(name, Draw(96, 96, [name](cairo_t* cr) { Icon(cr, name); }));
    atlas.Add("Menu-Mark-Count", Draw(56, 56, [](cairo_t* cr) { Mark(cr, Hex(0xE53935), [](cairo_t*) {}); }));
    atlas.Add("Menu-Mark-Add", Draw(56, 56, [](cairo_t* cr) {
                  Mark(cr, Hex(0x43A047), [](cairo_t* c) {
                      cairo_move_to(c, 28, 14);
                      cairo_line_to(c, 28, 42);
                      cairo_move_to(c, 14, 28);
                      cairo_line_to(c, 42, 28);
                      Stroke(c, kWhite, 7);
                  });
              }));
    atlas.Add("Menu-Mark-Ban", Draw(56, 56, [](cairo_t* cr) {
                  Mark(cr, Hex(0x6D747E), [](cairo_t* c) {
                      cairo_arc(c, 28, 28, 14, 0, 2 * M_PI);
                      cairo_move_to(c, 18, 38);
                      // The slash is about 28 long, the same as the ring's diameter, so its ends
                      // meet the ring.
                      cairo_line_to(c, 38, 18);
                      Stroke(c, Hex(0xFF5A52), 5);
                  });
              }));
    atlas.Add("Menu-Mark-Infinite", Draw(56, 56, [](cairo_t* cr) {
                  Mark(cr, Hex(0x8E44AD), [](cairo_t* c) {
                      // Both loops pass through the centre, and the handles there lie on common
                      // lines, so the strokes cross without a kink.
                      cairo_move_to(c, 28, 28);
                      cairo_curve_to(c, 20, 16, 10, 20, 10, 28);
                      cairo_curve_to(c, 10, 36, 20, 40, 28, 28);
                      cairo_curve_to(c, 36, 16, 46, 20, 46, 28);
                      cairo_curve_to(c, 46, 36, 36, 40, 28, 28);
                      Stroke(c, kWhite, 5);
                  });
              }));
    atlas.Add("Menu-Bubble", Draw(136, 120, Bubble), {44, 40, 40, 40});
    atlas.Add("Menu-Food-Bar",
              Draw(64, 32,
                   [](cairo_t* cr) {
                       RoundedRect(cr, 1, 1, 62, 30, 15);
                       SetColor(cr, Hex(0x1A1008), 0.7);
                       cairo_fill_preserve(cr);
                       Stroke(cr, Hex(0xF2C230), 2, 0.8);
                   }),
              {16, 14, 16, 14});
    // Same canvas as the bar but inset by 3 instead of 1, so the fill stays within the bar's rim
    // when both are laid out at the same size.
    atlas.Add("Menu-Food-Fill",
              Draw(64, 32,
                   [](cairo_t* cr) {
                       RoundedRect(cr, 3, 3, 58, 26, 13);
                       SetLinearGradient(cr, 0, 3, 0, 29, Hex(0xFFC35A), Hex(0xE0731C));
                       cairo_fill(cr);
                   }),
              {14, 12, 14, 12});
    atlas.Add("Menu-Food-Glow", Draw(128, 64, [](cairo_t* cr) {
                  // Stretches the round dot sideways into an oval 120 wide and 60 high, centred at
                  // (64, 32).
                  cairo_scale(cr, 2, 1);
                  SoftDot(cr, 32, 32, 30, Hex(0xFFE27A), 0.8);
              }));
    atlas.Add("Menu-Burst", Draw(256, 256, [](cairo_t* cr) { Burst(cr, 256); }));
    atlas.Add("Menu-Pop",
              Draw(96, 64,
                   [](cairo_t* cr) {
                       RoundedRect(cr, 2, 2, 92, 60, 20);
                       SetColor(cr, Hex(0x1E140D), 0.88);
                       cairo_fill_preserve(cr);
                       Stroke(cr, kGold, 3);
                   }),
              {28, 24, 28, 24});
    // Numbers are padded to two digits, giving Menu-FoodPile-01 up to Menu-FoodPile-10. The count
    // is bound by the ten spots in FoodPile.
    for (int i = 1; i <= menu::kFoodPileCount; ++i)
        atlas.Add((i < 10 ? "Menu-FoodPile-0" : "Menu-FoodPile-") + std::to_string(i),
                  Draw(160, 120, [i](cairo_t* cr) { FoodPile(cr, i); }));
    // The zero is part of the fixed prefix, so this naming gives two digits for frames 1 to 9.
    for (int i = 1; i <= menu::kUndoClipFrames; ++i)
        atlas.Add("Menu-Chehui-0" + std::to_string(i), Draw(128, 128, [i](cairo_t* cr) { Chehui(cr, i); }));
    atlas.Write(out);
}

}  // namespace assetgen
