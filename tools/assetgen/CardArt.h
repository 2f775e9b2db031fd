#pragma once
#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Card pictures at 2x the reference card (200 x 256 px).
Surface DrawCardFace(int suit, int rank, int style);
Surface DrawCardBack(int index);
Surface DrawRankNumber(int suit, int rank);
Surface DrawSuitMark(int suit);
Surface DrawLockOverlay();
Surface DrawDogFoodMarker();
Surface DrawCardGlow();

// Shared with other pictures: the dog-food bone and the padlock.
void BonePath(cairo_t* cr, double cx, double cy, double length, double angle);
void Padlock(cairo_t* cr, double cx, double cy, double size, Rgb body, Rgb shackle);

}  // namespace assetgen
