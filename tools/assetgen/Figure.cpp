/*
 * Draws the court figures of the playing cards, and their headwear alone, as layers of cairo
 * shapes measured in head radii from the head's centre. DrawBust mirrors the even suits, then
 * works from back to front: the held object, the robe, the head, the headwear. Later layers cover
 * earlier ones when shapes are filled, so the order of calls is part of the picture. Most shapes
 * go through Paint, which turns the current path into a fill, an outlined fill or bare strokes by
 * look.mode. Each helper leaves the path empty, because the next one starts adding points straight
 * away.
 */
#include "tools/assetgen/Figure.h"

#include <cmath>
#include <functional>

#include "tools/assetgen/Suits.h"

namespace assetgen {
namespace {

// Fills the current path the way the look asks, then clears it.
void Paint(cairo_t* cr, const Look& look, Rgb fill, double r, double alpha = 1.0) {
    // The width scales with the figure: a line of 1.6 at r = 50 gives 8 units, so small and large
    // figures keep the same proportions.
    double lw = look.line * r / 10.0;
    switch (look.mode) {
        case Look::Mode::Flat:
            SetColor(cr, fill, alpha);
            cairo_fill(cr);
            break;
        case Look::Mode::Outlined:
            SetColor(cr, fill, alpha);
            // The path must survive the fill, since the outline is stroked along the same points.
            cairo_fill_preserve(cr);
            SetColor(cr, look.ink);
            cairo_set_line_width(cr, lw);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            break;
        // Line art ignores fill and alpha. Nothing is covered here, so the outlines of lower
        // layers stay visible through upper ones.
        case Look::Mode::LineArt:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The halo is built from wide and faint to narrow and strong, all on one preserved
            // path. With the glow on, the core line takes a lighter ink so that it stands out from
            // its halo.
            if (look.glow) {
                SetColor(cr, look.ink, 0.18);
                cairo_set_line_width(cr, lw * 4.5);
                cairo_stroke_preserve(cr);
                SetColor(cr, look.ink, 0.35);
                cairo_set_line_width(cr, lw * 2.2);
                cairo_stroke_preserve(cr);
                SetColor(cr, Lighter(look.ink, 0.6));
            } else {
                SetColor(cr, look.ink);
            }
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            break;
    }
}

// y grows downwards, so the crown lies at negative y above the head centre. The outline climbs to
// four tips, the outer pair at -1.7r and the inner pair at -2.0r.
void Crown(cairo_t* cr, const Look& look, double r) {
    // Band across the brow, five points, a jewel on each point.
    double y0 = -0.78 * r, y1 = -1.12 * r, top = -2.05 * r, w = 0.98 * r;
    cairo_move_to(cr, -w, y0);
    cairo_line_to(cr, -w * 1.06, top + 0.35 * r);
    cairo_line_to(cr, -w * 0.52, y1 - 0.3 * r);
    cairo_line_to(cr, -w * 0.26, top + 0.05 * r);
    cairo_line_to(cr, 0, y1 - 0.35 * r);
    cairo_line_to(cr, w * 0.26, top + 0.05 * r);
    cairo_line_to(cr, w * 0.52, y1 - 0.3 * r);
    cairo_line_to(cr, w * 1.06, top + 0.35 * r);
    cairo_line_to(cr, w, y0);
    cairo_close_path(cr);
    Paint(cr, look, look.metal, r);
    cairo_rectangle(cr, -w, y1, 2 * w, y0 - y1);
    Paint(cr, look, Darker(look.metal, 0.12), r);
    for (double x : {-w * 1.06, -w * 0.26, w * 0.26, w * 1.06}) {
        // The exact comparison works because both sides use the same expressions as the list
        // above. Change the 0.26 factor in all of these places together, or the inner jewels drop
        // to the outer height.
        double y = (x == -w * 0.26 || x == w * 0.26) ? top + 0.05 * r : top + 0.35 * r;
        Ellipse(cr, x, y, 0.13 * r, 0.13 * r);
        Paint(cr, look, look.trim, r);
    }
    Ellipse(cr, 0, (y0 + y1) / 2, 0.16 * r, 0.12 * r);
    Paint(cr, look, look.jewel, r);
}

// Three arches in one closed path. The last curve bows upwards, so the lower edge follows the brow
// and does not cut straight across it.
void Tiara(cairo_t* cr, const Look& look, double r) {
    double y0 = -0.80 * r, w = 0.92 * r;
    cairo_move_to(cr, -w, y0);
    cairo_curve_to(cr, -w, -1.3 * r, -0.55 * r, -1.25 * r, -0.42 * r, -1.15 * r);
    cairo_curve_to(cr, -0.3 * r, -1.6 * r, 0.3 * r, -1.6 * r, 0.42 * r, -1.15 * r);
    cairo_curve_to(cr, 0.55 * r, -1.25 * r, w, -1.3 * r, w, y0);
    cairo_curve_to(cr, 0.5 * r, -0.95 * r, -0.5 * r, -0.95 * r, -w, y0);
    cairo_close_path(cr);
    Paint(cr, look, look.metal, r);
    for (double x : {-0.62, 0.0, 0.62}) {
        // Heights are in head radii and seat each jewel on its arch. The middle arch peaks near
        // -1.49r, and a jewel at -1.62r with radius 0.14r reaches down to -1.48r.
        double y = x == 0.0 ? -1.62 : -1.32;
        Ellipse(cr, x * r, y * r, 0.14 * r, 0.14 * r);
        Paint(cr, look, x == 0.0 ? look.jewel : look.trim, r);
    }
}

// Painted as feather, beret, then band, so the metal band lies over the beret's lower edge.
void Cap(cairo_t* cr, const Look& look, double r) {
    // A soft beret tilted to one side with a long feather.
    cairo_move_to(cr, 1.12 * r, -1.55 * r);
    cairo_curve_to(cr, 1.9 * r, -2.5 * r, 2.3 * r, -2.2 * r, 2.1 * r, -1.6 * r);
    cairo_curve_to(cr, 1.8 * r, -1.9 * r, 1.4 * r, -1.7 * r, 1.12 * r, -1.55 * r);
    cairo_close_path(cr);
    Paint(cr, look, look.trim, r);
    cairo_move_to(cr, -1.05 * r, -0.72 * r);
    cairo_curve_to(cr, -1.3 * r, -1.7 * r, 0.2 * r, -2.0 * r, 1.25 * r, -1.45 * r);
    cairo_curve_to(cr, 1.3 * r, -1.0 * r, 1.0 * r, -0.75 * r, 0.95 * r, -0.72 * r);
    cairo_curve_to(cr, 0.3 * r, -0.92 * r, -0.4 * r, -0.92 * r, -1.05 * r, -0.72 * r);
    cairo_close_path(cr);
    Paint(cr, look, look.robe2, r);
    cairo_move_to(cr, -1.0 * r, -0.72 * r);
    cairo_curve_to(cr, -0.4 * r, -0.95 * r, 0.35 * r, -0.95 * r, 0.98 * r, -0.72 * r);
    cairo_line_to(cr, 0.98 * r, -0.55 * r);
    cairo_curve_to(cr, 0.35 * r, -0.78 * r, -0.4 * r, -0.78 * r, -1.0 * r, -0.55 * r);
    cairo_close_path(cr);
    Paint(cr, look, look.metal, r);
}

// Layers run from the robe to the inner V, the lapels, the king's collar and last the suit mark,
// which must stay on top to be readable.
void Robe(cairo_t* cr, const Look& look, int rank, int suit, double r) {
    // Shoulders and chest, reaching well below so the caller's clip cuts them.
    cairo_move_to(cr, -4.0 * r, 6.0 * r);
    cairo_curve_to(cr, -3.9 * r, 3.5 * r, -3.6 * r, 2.5 * r, -3.1 * r, 1.95 * r);
    cairo_curve_to(cr, -2.6 * r, 1.4 * r, -1.2 * r, 1.3 * r, -0.55 * r, 1.2 * r);
    cairo_line_to(cr, 0.55 * r, 1.2 * r);
    cairo_curve_to(cr, 1.2 * r, 1.3 * r, 2.6 * r, 1.4 * r, 3.1 * r, 1.95 * r);
    cairo_curve_to(cr, 3.6 * r, 2.5 * r, 3.9 * r, 3.5 * r, 4.0 * r, 6.0 * r);
    cairo_close_path(cr);
    Paint(cr, look, look.robe, r);
    // The inner garment in the second colour, a V down the chest.
    cairo_move_to(cr, -0.9 * r, 1.3 * r);
    cairo_line_to(cr, 0, 3.6 * r);
    cairo_line_to(cr, 0.9 * r, 1.3 * r);
    cairo_close_path(cr);
    Paint(cr, look, look.robe2, r);
    // Trimmed lapels.
    for (int side : {-1, 1}) {
        // Multiplying x by side mirrors the lapel. Its inner edge follows the V painted above and
        // both lapels meet at the V's tip, (0, 3.6r), so moving the V means moving these points
        // too.
        cairo_move_to(cr, side * 0.9 * r, 1.28 * r);
        cairo_line_to(cr, side * 1.35 * r, 1.38 * r);
        cairo_line_to(cr, side * 0.12 * r, 4.3 * r);
        cairo_line_to(cr, 0, 3.6 * r);
        cairo_close_path(cr);
        Paint(cr, look, look.trim, r);
    }
    if (rank == 13) {
        // Ermine collar for the king.
        cairo_move_to(cr, -2.3 * r, 1.95 * r);
        cairo_curve_to(cr, -1.2 * r, 1.2 * r, 1.2 * r, 1.2 * r, 2.3 * r, 1.95 * r);
        cairo_curve_to(cr, 1.2 * r, 1.65 * r, -1.2 * r, 1.65 * r, -2.3 * r, 1.95 * r);
        cairo_close_path(cr);
        Paint(cr, look, Hex(0xF7F3EA), r);
    }
    // The suit on the chest, on a white badge so it reads on any robe.
    cairo_new_path(cr);
    // Line art has no badge, so the mark is drawn larger, 0.95r against 0.78r, and the return
    // skips the filled version below.
    if (look.mode == Look::Mode::LineArt) {
        SuitPath(cr, suit, 0, 2.55 * r, 0.95 * r);
        Paint(cr, look, look.ink, r);
        return;
    }
    cairo_arc(cr, 0, 2.55 * r, 0.62 * r, 0, 2 * M_PI);
    Paint(cr, look, Hex(0xFFFDF7), r);
    cairo_new_path(cr);
    SuitPath(cr, suit, 0, 2.55 * r, 0.78 * r);
    // Filled directly and not through Paint, so the mark keeps its suit colour and gets no outline
    // in either filled mode.
    SetColor(cr, SuitInk(suit));
    cairo_fill(cr);
}

// DrawBust calls this after Robe, so the queen's long hair falls over the shoulders while the
// face, painted later, still covers it.
void HumanHead(cairo_t* cr, const Look& look, int rank, double r) {
    if (rank == 12) {
        // Long hair behind the head, falling to the shoulders.
        cairo_move_to(cr, -1.0 * r, -0.3 * r);
        cairo_curve_to(cr, -1.45 * r, 0.8 * r, -1.5 * r, 1.6 * r, -1.2 * r, 2.0 * r);
        cairo_line_to(cr, 1.2 * r, 2.0 * r);
        cairo_curve_to(cr, 1.5 * r, 1.6 * r, 1.45 * r, 0.8 * r, 1.0 * r, -0.3 * r);
        cairo_close_path(cr);
        Paint(cr, look, look.hair, r);
    }
    // The neck runs from 0.6r to 1.35r. The face hides its top, and its foot overlaps the robe's
    // neckline at 1.2r so no gap shows.
    cairo_rectangle(cr, -0.36 * r, 0.6 * r, 0.72 * r, 0.75 * r);
    Paint(cr, look, Darker(look.skin, 0.06), r);
    Ellipse(cr, 0, 0, 0.84 * r, r);
    Paint(cr, look, look.skin, r);
    // Hair line over the brow.
    cairo_move_to(cr, -0.86 * r, -0.1 * r);
    cairo_curve_to(cr, -0.9 * r, -0.9 * r, 0.9 * r, -0.9 * r, 0.86 * r, -0.1 * r);
    cairo_curve_to(cr, 0.6 * r, -0.55 * r, -0.6 * r, -0.55 * r, -0.86 * r, -0.1 * r);
    cairo_close_path(cr);
    Paint(cr, look, look.hair, r);
    if (rank == 13) {
        // Beard and moustache.
        cairo_move_to(cr, -0.8 * r, 0.2 * r);
        cairo_curve_to(cr, -0.8 * r, 1.2 * r, -0.3 * r, 1.55 * r, 0, 1.6 * r);
        cairo_curve_to(cr, 0.3 * r, 1.55 * r, 0.8 * r, 1.2 * r, 0.8 * r, 0.2 * r);
        cairo_curve_to(cr, 0.55 * r, 0.55 * r, 0.3 * r, 0.42 * r, 0, 0.42 * r);
        cairo_curve_to(cr, -0.3 * r, 0.42 * r, -0.55 * r, 0.55 * r, -0.8 * r, 0.2 * r);
        cairo_close_path(cr);
        Paint(cr, look, look.hair, r);
    }
    Rgb featureInk = look.mode == Look::Mode::LineArt ? look.ink : Hex(0x2A211C);
    // In the filled modes eyes and cheeks are plain fills, because an outline would swamp shapes
    // this small. Line art leaves the cheeks out.
    if (look.mode != Look::Mode::LineArt) {
        for (int side : {-1, 1}) {
            Ellipse(cr, side * 0.32 * r, -0.02 * r, 0.09 * r, 0.11 * r);
            SetColor(cr, featureInk);
            cairo_fill(cr);
            Ellipse(cr, side * 0.5 * r, 0.35 * r, 0.14 * r, 0.09 * r);
            SetColor(cr, Hex(0xE8A0A0), 0.55);
            cairo_fill(cr);
        }
    } else {
        for (int side : {-1, 1}) {
            // Smaller than the filled eyes because the stroke adds its own width. With a line of
            // 1.6 the half width is 0.08r, more than the 0.05r radius, so the ring closes into a
            // dot.
            Ellipse(cr, side * 0.32 * r, -0.02 * r, 0.05 * r, 0.06 * r);
            Paint(cr, look, look.ink, r);
        }
    }
    // The king's beard already covers this spot, its upper edge being at 0.42r in the middle, so
    // he gets no mouth.
    if (rank != 13) {
        cairo_move_to(cr, -0.22 * r, 0.48 * r);
        cairo_curve_to(cr, -0.1 * r, 0.6 * r, 0.1 * r, 0.6 * r, 0.22 * r, 0.48 * r);
        if (look.mode == Look::Mode::LineArt)
            Paint(cr, look, look.ink, r);
        else {
            // The mouth is an open curve, which Paint would fill as a closed shape in the filled
            // modes, so it is stroked here.
            SetColor(cr, rank == 12 ? Hex(0xC0392B) : featureInk);
            cairo_set_line_width(cr, 0.09 * r);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

// The counterpart of HumanHead for look.dog, with the same centre and nearly the same size, so the
// same robe and headwear fit both.
void DogHead(cairo_t* cr, const Look& look, int rank, double r) {
    // Floppy ears first, then the head, muzzle, eyes and nose.
    for (int side : {-1, 1}) {
        Ellipse(cr, side * 0.95 * r, 0.35 * r, 0.38 * r, 0.8 * r, side * -0.35);
        Paint(cr, look, Darker(look.fur, 0.35), r);
    }
    Ellipse(cr, 0, 0, 0.98 * r, 0.92 * r);
    Paint(cr, look, look.fur, r);
    Ellipse(cr, 0, 0.48 * r, 0.55 * r, 0.42 * r);
    Paint(cr, look, look.fur2, r);
    // Painted before the eyes, as it is centred almost on the left one and would hide it
    // otherwise.
    if (rank == 13) {
        // A patch over one eye marks the king.
        Ellipse(cr, -0.36 * r, -0.08 * r, 0.27 * r, 0.3 * r);
        Paint(cr, look, Darker(look.fur, 0.35), r);
    }
    Rgb eye = look.mode == Look::Mode::LineArt ? look.ink : Hex(0x221A16);
    for (int side : {-1, 1}) {
        Ellipse(cr, side * 0.36 * r, -0.05 * r, 0.12 * r, 0.14 * r);
        // Eyes, nose and tongue are solid fills in every mode, line art included.
        SetColor(cr, eye);
        cairo_fill(cr);
        // The highlight's shift of 0.04r is not multiplied by side, so both eyes catch the light
        // from the same direction.
        Ellipse(cr, side * 0.36 * r + 0.04 * r, -0.1 * r, 0.04 * r, 0.04 * r);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
    Ellipse(cr, 0, 0.3 * r, 0.17 * r, 0.12 * r);
    SetColor(cr, eye);
    cairo_fill(cr);
    // Both halves of the mouth meet at (0, 0.42r), the lower edge of the nose: 0.3r + 0.12r.
    cairo_move_to(cr, -0.2 * r, 0.6 * r);
    cairo_curve_to(cr, -0.1 * r, 0.7 * r, 0, 0.66 * r, 0, 0.42 * r);
    cairo_curve_to(cr, 0, 0.66 * r, 0.1 * r, 0.7 * r, 0.2 * r, 0.6 * r);
    SetColor(cr, eye);
    cairo_set_line_width(cr, 0.06 * r);
    cairo_stroke(cr);
    if (rank == 11) {
        // The jack sticks out his tongue.
        Ellipse(cr, 0.05 * r, 0.78 * r, 0.1 * r, 0.13 * r);
        SetColor(cr, Hex(0xE86A7A));
        cairo_fill(cr);
    }
}

// Blade, guard and grip share the centre line x = 2.28r. DrawBust paints the robe afterwards, so
// in the filled modes the blade rises from behind the shoulder.
void Sword(cairo_t* cr, const Look& look, double r) {
    cairo_move_to(cr, 2.28 * r, -1.9 * r);
    cairo_line_to(cr, 2.48 * r, -1.6 * r);
    cairo_line_to(cr, 2.48 * r, 3.0 * r);
    cairo_line_to(cr, 2.08 * r, 3.0 * r);
    cairo_line_to(cr, 2.08 * r, -1.6 * r);
    cairo_close_path(cr);
    Paint(cr, look, Hex(0xD5DAE1), r);
    cairo_rectangle(cr, 1.75 * r, 3.0 * r, 1.06 * r, 0.22 * r);
    Paint(cr, look, look.metal, r);
    cairo_rectangle(cr, 2.17 * r, 3.22 * r, 0.22 * r, 0.9 * r);
    Paint(cr, look, Hex(0x6B4226), r);
}

// Like the sword, this is painted before the robe. Any rank other than 12 or 13 takes the last
// branch.
void Sceptre(cairo_t* cr, const Look& look, int rank, double r) {
    if (rank == 13) {
        // A sceptre with an orb at the king's side.
        cairo_rectangle(cr, 2.25 * r, -1.0 * r, 0.22 * r, 7 * r);
        Paint(cr, look, look.metal, r);
        Ellipse(cr, 2.36 * r, -1.2 * r, 0.34 * r, 0.34 * r);
        Paint(cr, look, look.jewel, r);
        Star(cr, 2.36 * r, -1.75 * r, 0.26 * r, 0.1 * r, 4);
        Paint(cr, look, look.metal, r);
    } else if (rank == 12) {
        // A flower held up by the queen.
        cairo_move_to(cr, -2.3 * r, 4.0 * r);
        cairo_curve_to(cr, -2.5 * r, 2.5 * r, -2.1 * r, 1.0 * r, -2.3 * r, -0.2 * r);
        // The stem is an open curve, so it is stroked directly; Paint would fill the area between
        // the curve and its chord.
        SetColor(cr, look.mode == Look::Mode::LineArt ? look.ink : Hex(0x3E8E41));
        cairo_set_line_width(cr, 0.14 * r);
        cairo_stroke(cr);
        // Petal centres lie 72 degrees apart on a ring of 0.3r. The stem ends at the foot of this
        // ring, where the petals cover it, and the heart is painted last over their inner edges.
        for (int i = 0; i < 5; ++i) {
            double a = i * 2 * M_PI / 5;
            Ellipse(cr, -2.3 * r + 0.3 * r * std::cos(a), -0.5 * r + 0.3 * r * std::sin(a), 0.22 * r,
                    0.22 * r);
            Paint(cr, look, look.jewel, r);
        }
        Ellipse(cr, -2.3 * r, -0.5 * r, 0.16 * r, 0.16 * r);
        Paint(cr, look, look.metal, r);
    } else {
        // A halberd over the jack's shoulder.
        cairo_rectangle(cr, 2.3 * r, -1.3 * r, 0.18 * r, 7 * r);
        Paint(cr, look, Hex(0x8A5A2B), r);
        cairo_move_to(cr, 2.39 * r, -2.1 * r);
        cairo_line_to(cr, 2.62 * r, -1.3 * r);
        cairo_line_to(cr, 2.16 * r, -1.3 * r);
        cairo_close_path(cr);
        Paint(cr, look, Hex(0xC9CED6), r);
        // The axe blade starts at x = 2.48r, the right edge of the shaft (2.3r + 0.18r).
        cairo_move_to(cr, 2.48 * r, -1.15 * r);
        cairo_curve_to(cr, 3.2 * r, -1.1 * r, 3.2 * r, -0.2 * r, 2.48 * r, -0.25 * r);
        cairo_close_path(cr);
        Paint(cr, look, Hex(0xC9CED6), r);
    }
}

// The king's crown, the queen's tiara or the jack's cap, sitting on a head at the origin.
void Headwear(cairo_t* cr, int rank, const Look& look, double r) {
    // Ranks are not checked: whatever is neither 13 nor 12 gets the cap.
    if (rank == 13)
        Crown(cr, look, r);
    else if (rank == 12)
        Tiara(cr, look, r);
    else
        Cap(cr, look, r);
}

}  // namespace

// The pieces are drawn for a head at the origin, so they are moved down to centre them. The crown
// spans about -2.0r to -0.78r, and its middle, -1.39r, lands close to zero.
void DrawHeadwear(cairo_t* cr, int rank, const Look& look, double r) {
    cairo_save(cr);
    cairo_translate(cr, 0, 1.4 * r);
    Headwear(cr, rank, look, r);
    cairo_restore(cr);
}

void DrawBust(cairo_t* cr, int rank, int suit, const Look& look, double r) {
    cairo_save(cr);
    // Drops any path the caller left behind, which the first Paint would otherwise draw along with
    // its own shape.
    cairo_new_path(cr);
    // Red courts face the other way and the red kings carry a sword.
    if (suit % 2 == 0) cairo_scale(cr, -1, 1);
    // Tests the same parity as the mirroring above, so a sword is always on the mirrored side.
    // Jacks and queens of every suit go to Sceptre.
    if (rank == 13 && suit % 2 == 0)
        Sword(cr, look, r);
    else
        Sceptre(cr, look, rank, r);
    Robe(cr, look, rank, suit, r);
    if (look.dog)
        DogHead(cr, look, rank, r);
    else
        HumanHead(cr, look, rank, r);
    // Last, so that its lower edge covers the top of the hair or fur.
    Headwear(cr, rank, look, r);
    // Undoes the mirroring, which would otherwise carry over into the caller's next drawing.
    cairo_restore(cr);
}

}  // namespace assetgen
