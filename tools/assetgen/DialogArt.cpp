// The in-game dialogs' choice icons: white line art on a coloured disc, like the card panel's bottom bar.
#include <cmath>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// The icons use fixed coordinates around (64, 64), so changing this would not scale them.
constexpr int kSize = 128;

// The badge's lines, a little bolder for the dialogs' larger buttons.
void Disc(cairo_t* cr, Rgb fill) {
    IconBadge(cr, fill);
    // Set after the badge so that the icons' strokes take this width. Resume and Replay set no
    // colour of their own and draw with the one the badge leaves.
    cairo_set_line_width(cr, 9);
}

void Resume(cairo_t* cr) {
    Disc(cr, Hex(0x3FA34D));
    // The triangle's centre of mass is at about x = 65, so it looks centred though its box leans
    // right.
    cairo_move_to(cr, 50, 36);
    cairo_line_to(cr, 94, 64);
    cairo_line_to(cr, 50, 92);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Home(cairo_t* cr) {
    Disc(cr, Hex(0x2F7FD8));
    HouseIcon(cr);
}

void Replay(cairo_t* cr) {
    Disc(cr, Hex(0xE08A1E));
    // Runs clockwise from -54 to 261 degrees, which leaves a gap of 45 degrees before the arrow
    // head.
    cairo_arc(cr, 64, 66, 26, -0.3 * M_PI, 1.45 * M_PI);
    cairo_stroke(cr);
    // The arrow head at the open end of the turn.
    const double a = -0.3 * M_PI, x = 64 + 26 * std::cos(a), y = 66 + 26 * std::sin(a);
    cairo_move_to(cr, x + 14, y - 2);
    cairo_line_to(cr, x - 2, y - 14);
    cairo_line_to(cr, x - 4, y + 8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void NewGame(cairo_t* cr) {
    Disc(cr, Hex(0x8E5BC7));
    // The second card lies over the first and becomes the front one.
    for (double angle : {-0.28, 0.22}) {
        cairo_save(cr);
        cairo_translate(cr, 64, 70);
        cairo_rotate(cr, angle);
        RoundedRect(cr, -18, -30, 36, 52, 6);
        SetColor(cr, Rgb{1, 1, 1});
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x5B3A86));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // A plus on the front card.
    SetColor(cr, Hex(0x8E5BC7));
    // The plus is drawn in the disc's purple, so it looks cut out of the white card.
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, 70, 52);
    cairo_line_to(cr, 70, 80);
    cairo_move_to(cr, 56, 66);
    cairo_line_to(cr, 84, 66);
    cairo_stroke(cr);
}

void Setting(cairo_t* cr) {
    Disc(cr, Hex(0x6F7A86));
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * M_PI / teeth;
        // Spokes from radius 22 to 36; the hub of radius 24 then covers their inner ends.
        cairo_move_to(cr, 64 + 22 * std::cos(a), 64 + 22 * std::sin(a));
        cairo_line_to(cr, 64 + 36 * std::cos(a), 64 + 36 * std::sin(a));
    }
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_arc(cr, 64, 64, 24, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 64, 64, 10, 0, 2 * M_PI);
    // The hole is painted in the disc's colour, not cut, so the two values must stay equal.
    SetColor(cr, Hex(0x6F7A86));
    cairo_fill(cr);
}

}  // namespace

void WriteDialogIcons(const std::filesystem::path& out) {
    using Draw = void (*)(cairo_t*);
    const std::pair<const char*, Draw> icons[] = {
        {dialog::kResume, Resume},   {dialog::kHome, Home},       {dialog::kReplay, Replay},
        {dialog::kNewGame, NewGame}, {dialog::kSetting, Setting},
    };
    std::filesystem::create_directories(out / kUiFolder);
    for (const auto& [name, draw] : icons) {
        Surface s = MakeSurface(kSize, kSize);
        // The temporary context lives until the end of this statement, so it is gone before the
        // picture is written.
        draw(MakeContext(s).get());
        WritePng(s, out / kUiFolder / (std::string(name) + ".png"));
    }
}

}  // namespace assetgen
