#pragma once
#include <cairo.h>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

inline const Rgb kRedInk = Hex(0xCC1F2D);
inline const Rgb kBlackInk = Hex(0x1B1D24);
inline Rgb SuitInk(int suit) {
    return suit % 2 == 0 ? kRedInk : kBlackInk;
}

// Adds the outline of a suit symbol of the given height centred on (cx, cy); the caller fills or strokes.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double height, bool upsideDown = false);
void FillSuit(cairo_t* cr, int suit, double cx, double cy, double height, Rgb color, bool upsideDown = false);

}  // namespace assetgen
