// The options screens' pictures under Texture/UI: the switch, the rank medal and the row icons.
#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {

namespace {

// Draws one picture on a fresh surface and writes it as its own PNG in the UI folder. The callback
// runs before this returns, so callers may capture by reference.
void Draw(const std::filesystem::path& out, const std::string& name, int w, int h,
          const std::function<void(cairo_t*)>& draw) {
    Surface s = MakeSurface(w, h);
    Context c = MakeContext(s);
    draw(c.get());
    WritePng(s, out / kUiFolder / (name + ".png"));
}

// The track is 72 high with radius 36, so its ends are half circles centred at x 40 and x 110. The
// knob sits on one of those centres, and its radius of 30 leaves an even 6-pixel margin around it.
void Switch(cairo_t* cr, bool on) {
    RoundedRect(cr, 4, 4, 142, 72, 36);
    SetLinearGradient(cr, 0, 4, 0, 76, on ? Hex(0x8BE06A) : Hex(0xC9C2B8),
                      on ? Hex(0x3FA34D) : Hex(0x9A9187));
    cairo_fill(cr);
    const double x = on ? 110 : 40;
    cairo_arc(cr, x, 40, 30, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x000000), 0.18);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A round badge in the colour with a white symbol drawn by the caller's strokes and fills.
void Badge(cairo_t* cr, Rgb fill) {
    cairo_arc(cr, 48, 48, 44, 0, 2 * M_PI);
    SetLinearGradient(cr, 0, 4, 0, 92, Lighter(fill, 0.25), fill);
    cairo_fill(cr);
    // The white source, the 7-wide pen and the round ends stay set on the context after Badge
    // returns. RowIcon's branches draw with them, so Badge has to come first and a branch changes
    // just what differs.
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Fills with the current source, which is the white left by Badge in the calls below.
void Card(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, 5);
    cairo_fill(cr);
}

// Draws the badge and then the symbol for the given name. The final branch takes any name not
// matched above, so a new row icon without its own branch comes out as the spanner.
void RowIcon(cairo_t* cr, const std::string& name) {
    if (name == "UI-Row-Music") {
        Badge(cr, Hex(0xD0554B));
        cairo_move_to(cr, 40, 66);
        cairo_line_to(cr, 40, 28);
        cairo_line_to(cr, 66, 22);
        cairo_line_to(cr, 66, 60);
        cairo_stroke(cr);
        // Cairo joins the two circles with a line, but the closing edge runs back along it, so the
        // fill shows just the two note heads.
        cairo_arc(cr, 33, 67, 9, 0, 2 * M_PI);
        cairo_arc(cr, 59, 61, 9, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (name == "UI-Row-Sound") {
        Badge(cr, Hex(0xE08A1E));
        cairo_move_to(cr, 24, 40);
        cairo_line_to(cr, 36, 40);
        cairo_line_to(cr, 52, 26);
        cairo_line_to(cr, 52, 70);
        cairo_line_to(cr, 36, 56);
        cairo_line_to(cr, 24, 56);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The two sound waves are stroked one at a time; in a single path the end of the first
        // would be joined to the start of the second.
        cairo_arc(cr, 56, 48, 14, -0.9, 0.9);
        cairo_stroke(cr);
        cairo_arc(cr, 56, 48, 26, -0.9, 0.9);
        cairo_stroke(cr);
    } else if (name == "UI-Row-Collection") {
        Badge(cr, Hex(0x3FA34D));
        Card(cr, 26, 22, 30, 42);
        Card(cr, 42, 34, 30, 42);
        // The cards are white, so the tick takes the badge's own colour to look cut out of the
        // front card.
        SetColor(cr, Hex(0x3FA34D));
        cairo_move_to(cr, 50, 56);
        cairo_line_to(cr, 57, 63);
        cairo_line_to(cr, 67, 48);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    } else if (name == "UI-Row-DrawCount") {
        Badge(cr, Hex(0x2F7FD8));
        // The cards step 14 right and 4 down. The last covers x 50 to 78 and y 32 to 72, so its
        // centre is (64, 52), where the digit goes.
        for (int i = 0; i < 3; ++i) Card(cr, 22 + i * 14, 24 + i * 4, 28, 40);
        SetColor(cr, Hex(0x2F7FD8));
        CenteredText(cr, "3", Font::SansBold, 22, 64, 52);
    } else if (name == "UI-Row-LeftHand") {
        Badge(cr, Hex(0x8E5BC7));
        RoundedRect(cr, 30, 40, 34, 34, 10);
        cairo_fill(cr);
        for (int i = 0; i < 4; ++i) {
            // The outer two fingers start 6 lower than the middle ones. All four reach below y 40,
            // where the palm begins, so hand and fingers join up.
            RoundedRect(cr, 34 + i * 8, 20 + (i == 0 || i == 3 ? 6 : 0), 7, 26, 3.5);
            cairo_fill(cr);
        }
        RoundedRect(cr, 62, 44, 14, 8, 4);
        cairo_fill(cr);
    } else if (name == "UI-Row-FlopLift") {
        Badge(cr, Hex(0xC24E8C));
        Card(cr, 24, 34, 28, 40);
        Card(cr, 46, 20, 28, 40);
        cairo_move_to(cr, 60, 74);
        cairo_line_to(cr, 60, 66);
        cairo_stroke(cr);
    } else if (name == "UI-Row-Orientation") {
        Badge(cr, Hex(0x12897D));
        RoundedRect(cr, 24, 32, 32, 46, 5);
        cairo_stroke(cr);
        RoundedRect(cr, 44, 22, 30, 20, 4);
        cairo_fill(cr);
    } else if (name == "UI-Row-Language") {
        Badge(cr, Hex(0x2F7FD8));
        cairo_arc(cr, 48, 48, 26, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_scale(cr, 0.45, 1);
        // The globe's meridian is a circle squeezed to 0.45 of its width. Dividing 48 by 0.45
        // cancels the scale for the centre, which lands at x 48 again. The stroke waits until
        // after the restore so that the pen is not squeezed as well.
        cairo_arc(cr, 48 / 0.45, 48, 26, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, 22, 48);
        cairo_line_to(cr, 74, 48);
        cairo_stroke(cr);
    } else if (name == "UI-Row-Statistics") {
        Badge(cr, Hex(0x3FA34D));
        for (int i = 0; i < 3; ++i) {
            const double h = 16 + i * 12;
            // The bars are 16, 28 and 40 high, and starting at 72 - h puts them all on the same
            // base line.
            cairo_rectangle(cr, 26 + i * 16, 72 - h, 11, h);
        }
        cairo_fill(cr);
    } else if (name == "UI-Row-Scores") {
        Badge(cr, Hex(0xE0A21E));
        Star(cr, 48, 48, 28, 12, 5, -M_PI / 2);
        cairo_fill(cr);
    } else if (name == "UI-Row-Rules") {
        Badge(cr, Hex(0x8A6A4A));
        RoundedRect(cr, 28, 22, 40, 52, 5);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 36, 36 + i * 12);
            cairo_line_to(cr, 60, 36 + i * 12);
        }
        // Set after the page outline has been stroked, so the outline keeps Badge's 7-wide pen and
        // the text lines are thinner.
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else if (name == "UI-Row-Privacy") {
        Badge(cr, Hex(0x5C6BC0));
        cairo_move_to(cr, 48, 20);
        cairo_line_to(cr, 72, 30);
        cairo_curve_to(cr, 72, 54, 62, 68, 48, 76);
        // Mirrors the previous curve about x 48, so both sides of the shield need changing
        // together.
        cairo_curve_to(cr, 34, 68, 24, 54, 24, 30);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (name == "UI-Row-Backdrop") {
        Badge(cr, Hex(0x1E7A4C));
        RoundedRect(cr, 22, 28, 52, 40, 6);
        cairo_stroke(cr);
        cairo_move_to(cr, 28, 62);
        cairo_line_to(cr, 42, 46);
        cairo_line_to(cr, 52, 56);
        cairo_line_to(cr, 58, 50);
        cairo_line_to(cr, 68, 62);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {  // UI-Row-Developer: a spanner
        Badge(cr, Hex(0x546E7A));
        cairo_move_to(cr, 30, 66);
        cairo_line_to(cr, 56, 40);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        // The spanner's head, centred about 8 pixels from the handle's end with a radius of 13, so
        // the two overlap.
        cairo_arc(cr, 62, 34, 13, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The two ribbons are drawn first and the disc last. The disc starts at y 26 and the ribbons end
// at y 40, so it hides their lower ends and the place where they cross.
void RankMedal(cairo_t* cr) {
    cairo_move_to(cr, 30, 0);
    cairo_line_to(cr, 46, 40);
    cairo_line_to(cr, 62, 40);
    cairo_line_to(cr, 48, 0);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xD0554B));
    cairo_fill(cr);
    cairo_move_to(cr, 82, 0);
    cairo_line_to(cr, 66, 40);
    cairo_line_to(cr, 50, 40);
    cairo_line_to(cr, 64, 0);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x2F7FD8));
    cairo_fill(cr);
    cairo_arc(cr, 56, 66, 40, 0, 2 * M_PI);
    SetLinearGradient(cr, 0, 26, 0, 106, Hex(0xFFE08A), Hex(0xD99A1E));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xA86A12));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, 56, 66, 30, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFF4C8), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void WriteOptionPictures(const std::filesystem::path& out) {
    Draw(out, "UI-Switch-On", 150, 80, [](cairo_t* cr) { Switch(cr, true); });
    Draw(out, "UI-Switch-Off", 150, 80, [](cairo_t* cr) { Switch(cr, false); });
    Draw(out, "UI-Icon-RankMedal", 112, 110, RankMedal);
    // The names come from the shared list, and the same string serves as file name and as the key
    // that RowIcon matches.
    for (const std::string& name : OptionRowIconNames())
        Draw(out, name, 96, 96, [&name](cairo_t* cr) { RowIcon(cr, name); });
}

}  // namespace assetgen
