// The pet dog figure: a seated puppy drawn in every frame of every pose (tools/assetgen/DogPoses.h).
#include <cmath>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/DogPoses.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// Drawn on a 512-unit square and written at 384 px, so every pose fits one atlas.
constexpr int kDrawn = 512, kSide = 384;
const Rgb kFur = Hex(0xD9A066), kFurLight = Hex(0xF7E7D0), kFurDark = Hex(0x9C6A3A), kInk = Hex(0x3A2616);

// Fills and then outlines the current path, which is used up afterwards. Parts meant to have no
// outline, such as the belly patch, are filled directly instead.
void Fill(cairo_t* cr, Rgb c) {
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

double Rad(double degrees) {
    return degrees * M_PI / 180;
}

void Tail(cairo_t* cr, double swing) {
    cairo_save(cr);
    // The origin is the tail's root, so swing, in degrees, turns it about that point. Body is
    // drawn later and its haunch hides the root.
    cairo_translate(cr, 330, 400);
    cairo_rotate(cr, Rad(swing));
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 60, -10, 90, -60, 80, -120);
    cairo_curve_to(cr, 70, -90, 40, -40, 0, -30);
    cairo_close_path(cr);
    Fill(cr, kFurDark);
    cairo_restore(cr);
}

// The parts overlap from back to front, so their order matters.
void Body(cairo_t* cr, bool pawUp) {
    Ellipse(cr, 300, 410, 95, 70);  // haunch
    Fill(cr, kFur);
    Ellipse(cr, 250, 360, 105, 120);  // chest and belly
    Fill(cr, kFur);
    Ellipse(cr, 245, 380, 55, 80);
    SetColor(cr, kFurLight);
    cairo_fill(cr);
    // Front legs; a raised paw waves beside the head.
    RoundedRect(cr, 190, 380, 44, 100, 20);
    Fill(cr, kFur);
    if (pawUp) {
        cairo_save(cr);
        cairo_translate(cr, 300, 330);
        // The leg is drawn hanging down from a shoulder at (300, 330) and then swung by -140
        // degrees, which brings its end to about (371, 246), up beside the head.
        cairo_rotate(cr, Rad(-140));
        RoundedRect(cr, -22, 0, 44, 110, 20);
        Fill(cr, kFur);
        cairo_restore(cr);
    } else {
        RoundedRect(cr, 262, 380, 44, 100, 20);
        Fill(cr, kFur);
    }
    Ellipse(cr, 212, 482, 34, 18);
    Fill(cr, kFurLight);
    // A raised paw has left the ground, so its foot is left out.
    if (!pawUp) {
        Ellipse(cr, 284, 482, 34, 18);
        Fill(cr, kFurLight);
    }
    Ellipse(cr, 360, 478, 40, 18);  // hind paw
    Fill(cr, kFurLight);
    // Red collar with a gold tag.
    cairo_save(cr);
    cairo_new_path(cr);
    // Head is painted after this and overlaps the collar's upper edge.
    RoundedRect(cr, 170, 258, 160, 26, 12);
    Fill(cr, Hex(0xD2342F));
    Ellipse(cr, 250, 298, 16, 16);
    Fill(cr, Hex(0xF2C230));
    cairo_restore(cr);
}

void Head(cairo_t* cr, const dog::Frame& f) {
    cairo_save(cr);
    // From here the coordinates count from the middle of the head, so the tilt turns ears, eyes
    // and mouth together.
    cairo_translate(cr, 250, 175);
    cairo_rotate(cr, Rad(f.headTilt));
    for (int side : {-1, 1}) {
        const double lift = f.earLift;
        // As the lift goes from 0 to 1 the ear moves from y = 10 up to -60 and 10 px inwards, and
        // its half height shrinks from 78 to 58. The skull is painted over the inner part.
        Ellipse(cr, side * (95 - 10 * lift), 10 - 70 * lift, 36, 78 - 20 * lift, side * (-0.35 + 0.5 * lift));
        Fill(cr, kFurDark);
    }
    Ellipse(cr, 0, 0, 100, 92);
    Fill(cr, kFur);
    Ellipse(cr, 0, 48, 56, 42);
    SetColor(cr, kFurLight);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        if (f.eyesClosed) {
            cairo_new_path(cr);
            // With y growing downwards this range is the upper part of the circle, so a closed eye
            // is an arch.
            cairo_arc(cr, side * 36, 0, 14, M_PI * 1.1, M_PI * 1.9);
            SetColor(cr, kInk);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        } else {
            Ellipse(cr, side * 36, -5, 13, 15);
            SetColor(cr, kInk);
            cairo_fill(cr);
            // The glint is shifted right in both eyes and not mirrored, as if from one light.
            Ellipse(cr, side * 36 + 4, -10, 4.5, 4.5);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
        }
    }
    if (f.worried)
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            // The inner end is 8 px higher than the outer one, which gives the worried look.
            cairo_move_to(cr, side * 18, -30);
            cairo_line_to(cr, side * 52, -22);
            SetColor(cr, kInk);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
    Ellipse(cr, 0, 30, 18, 13);
    SetColor(cr, kInk);
    cairo_fill(cr);
    if (f.mouthOpen) {
        cairo_new_path(cr);
        cairo_move_to(cr, -26, 52);
        cairo_curve_to(cr, -20, 90, 20, 90, 26, 52);
        cairo_close_path(cr);
        Fill(cr, Hex(0x7A2430));
        // The tongue reaches y = 96, past the mouth's lower edge at about 80, so it hangs out.
        Ellipse(cr, 0, 80, 13, 16);
        SetColor(cr, Hex(0xE86A7A));
        cairo_fill(cr);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, -20, 60);
        // The two curves meet at (0, 42), right at the nose's lower edge.
        cairo_curve_to(cr, -10, 70, 0, 66, 0, 42);
        cairo_curve_to(cr, 0, 66, 10, 70, 20, 60);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Each frame gets a fresh surface and context, so the transforms below need no undoing.
Surface DrawFrame(const dog::Frame& f) {
    Surface s = MakeSurface(kSide, kSide);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    // One drawing unit becomes 0.75 px, so the 7 unit outlines end up a little over 5 px wide.
    cairo_scale(cr, double(kSide) / kDrawn, double(kSide) / kDrawn);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A soft shadow stays on the ground while the dog hops.
    Ellipse(cr, 270, 494, 150 - 30 * f.bodyLift, 16);
    SetColor(cr, Hex(0x000000), 0.18);
    cairo_fill(cr);
    if (f.lying) {
        // The cushion, then the dog settled low into it.
        Ellipse(cr, 260, 440, 220, 70);
        Fill(cr, Hex(0x8E5BB5));
        Ellipse(cr, 260, 425, 190, 45);
        SetColor(cr, Hex(0xA97BCC));
        cairo_fill(cr);
        cairo_translate(cr, 0, 150);
        // Heights are first squeezed to 0.72 and then moved down by 150: the head's centre goes
        // from y = 175 to 276. Swapping the two calls would give another position.
        cairo_scale(cr, 1, 0.72);
    }
    // Comes after the shadow and the cushion, so those stay on the ground while the dog rises by
    // up to 60 units at a lift of 1.
    cairo_translate(cr, 0, -60 * f.bodyLift);
    Tail(cr, f.tail);
    Body(cr, f.pawUp);
    Head(cr, f);
    return s;
}

}  // namespace

void WriteDogAtlas(const std::filesystem::path& out) {
    Atlas atlas(kDogAtlas);
    // The name is made from the pose and the frame's index, so reordering the frames of a pose
    // changes which name a picture gets.
    for (const auto& pose : dog::Poses())
        for (size_t i = 0; i < pose.frames.size(); ++i)
            atlas.Add(dog::FrameName(pose, i), DrawFrame(pose.frames[i]));
    atlas.Write(out);
}

}  // namespace assetgen
