#pragma once
#include <cairo.h>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// How a court figure is rendered: filled with an ink outline, flat, or as line art only.
struct Look {
    enum class Mode { Outlined, Flat, LineArt } mode = Mode::Outlined;
    Rgb ink = Hex(0x1B1D24);  // outline, or the line colour of line art
    double line = 1.6;        // outline width in figure units of the head radius / 10
    bool glow = false;        // line art with a soft halo (neon)
    Rgb skin = Hex(0xF6D7B8);
    Rgb hair = Hex(0x6B4226);
    Rgb robe = Hex(0xB3202C);
    Rgb robe2 = Hex(0x27408B);
    Rgb trim = Hex(0xE8B83A);
    Rgb metal = Hex(0xF2C230);
    Rgb jewel = Hex(0xC8202E);
    bool dog = false;  // the pet game's puppy royals
    Rgb fur = Hex(0xD9A066);
    Rgb fur2 = Hex(0xF7E7D0);
};

// Draws a head-and-shoulders court figure with its head centred at the origin; r is the head radius.
// rank 11 jack, 12 queen, 13 king; the suit's mark sits on the chest.
void DrawBust(cairo_t* cr, int rank, int suit, const Look& look, double r);
// The headwear alone (crown, tiara or cap) centred at the origin, about 2r wide.
void DrawHeadwear(cairo_t* cr, int rank, const Look& look, double r);

}  // namespace assetgen
