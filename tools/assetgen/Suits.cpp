/*
 * Builds the four suit symbols as cairo paths and fills them on request. SuitPath moves, scales
 * and turns the context, then runs one of the unit-box shape functions, so these need no size or
 * position of their own. FillSuit wraps it for the plain one-colour case.
 */
#include "tools/assetgen/Suits.h"

#include <cmath>

namespace assetgen {
namespace {
// Shapes in a unit box centred on the origin, y down, about one unit tall.
void Heart(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.47);
    cairo_curve_to(cr, -0.14, 0.30, -0.52, 0.10, -0.52, -0.17);
    cairo_curve_to(cr, -0.52, -0.38, -0.38, -0.50, -0.25, -0.50);
    cairo_curve_to(cr, -0.12, -0.50, -0.03, -0.42, 0, -0.29);
    cairo_curve_to(cr, 0.03, -0.42, 0.12, -0.50, 0.25, -0.50);
    cairo_curve_to(cr, 0.38, -0.50, 0.52, -0.38, 0.52, -0.17);
    cairo_curve_to(cr, 0.52, 0.10, 0.14, 0.30, 0, 0.47);
    cairo_close_path(cr);
}
void Diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.30, 0.25, -0.15, 0.40, 0);
    cairo_curve_to(cr, 0.25, 0.15, 0.12, 0.30, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.30, -0.25, 0.15, -0.40, 0);
    cairo_curve_to(cr, -0.25, -0.15, -0.12, -0.30, 0, -0.5);
    cairo_close_path(cr);
}
// Shared by spade and club. It starts at a top that lies inside the body, so the two overlap and
// leave no gap.
void Stem(cairo_t* cr, double top) {
    cairo_move_to(cr, 0.035, top);
    cairo_curve_to(cr, 0.05, 0.36, 0.12, 0.45, 0.22, 0.50);
    cairo_line_to(cr, -0.22, 0.50);
    cairo_curve_to(cr, -0.12, 0.45, -0.05, 0.36, -0.035, top);
    cairo_close_path(cr);
}
void Spade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.50);
    cairo_curve_to(cr, 0.10, -0.33, 0.52, -0.14, 0.52, 0.09);
    cairo_curve_to(cr, 0.52, 0.27, 0.39, 0.37, 0.26, 0.37);
    cairo_curve_to(cr, 0.14, 0.37, 0.05, 0.30, 0.0, 0.22);
    cairo_curve_to(cr, -0.05, 0.30, -0.14, 0.37, -0.26, 0.37);
    cairo_curve_to(cr, -0.39, 0.37, -0.52, 0.27, -0.52, 0.09);
    cairo_curve_to(cr, -0.52, -0.14, -0.10, -0.33, 0, -0.50);
    cairo_close_path(cr);
    Stem(cr, 0.15);
}
void Club(cairo_t* cr) {
    const double r = 0.235;
    // Each circle opens its own subpath; otherwise cairo_arc would join it to the previous one
    // with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.265, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.265, 0.085, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.265, 0.085, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0.02, 0.13, 0, 2 * M_PI);
    Stem(cr, 0.05);
}
}  // namespace

void SuitPath(cairo_t* cr, int suit, double cx, double cy, double height, bool upsideDown) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Height must not be zero, as a zero scale puts the context into an error state.
    cairo_scale(cr, height, height);
    if (upsideDown) cairo_rotate(cr, M_PI);
    switch (suit) {
        case 1:
            Club(cr);
            break;
        case 2:
            Heart(cr);
            break;
        case 3:
            Spade(cr);
            break;
        default:
            Diamond(cr);
            break;
    }
    // Restoring drops the transform but keeps the path, whose points were already mapped when
    // added.
    cairo_restore(cr);
}

void FillSuit(cairo_t* cr, int suit, double cx, double cy, double height, Rgb color, bool upsideDown) {
    cairo_new_path(cr);
    SuitPath(cr, suit, cx, cy, height, upsideDown);
    // The overlapping parts of club and spade run the same way round, so winding fills their
    // union; even-odd would punch holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, color);
    cairo_fill(cr);
}

}  // namespace assetgen
