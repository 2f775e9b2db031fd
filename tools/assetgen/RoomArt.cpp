// The room list and the collection map: room thumbnails (each room's floor seen from above), the tile
// frames and buttons, and one picture for every item of the item table.
#include <cmath>
#include <string>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// One room's colours as RoomFloor uses them. A tiled floor takes its pattern from floor alone, so
// seam shows only where tiles is false.
struct RoomLook {
    Rgb floor, seam, wall, rug;
    bool tiles;  // square tiles instead of planks
};
// Warm oak, sky tiles, mint planks, sand stone, rose parquet.
const RoomLook kLooks[] = {
    {Hex(0xC98E55), Hex(0xA56E3C), Hex(0xF3DDB8), Hex(0xD9534F), false},
    {Hex(0xA9CFE8), Hex(0x86B3D1), Hex(0xE6F1F8), Hex(0xF2B544), true},
    {Hex(0xA8D5A2), Hex(0x84B77D), Hex(0xEAF5E3), Hex(0x7A5BA8), false},
    {Hex(0xD9CBB0), Hex(0xBBA98A), Hex(0xF5EEDF), Hex(0x3F8FB0), true},
    {Hex(0xE7B6B8), Hex(0xC98E92), Hex(0xFBE9EA), Hex(0x5AA469), false},
};

Surface Card(int w, int h, double radius, Rgb top, Rgb bottom, Rgb rim, double rimWidth, double alpha = 1) {
    Surface s = MakeSurface(w, h);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    // Cairo centres a stroke on its path, so half the rim falls outside it. A rimWidth of 4 gives
    // an inset of 4, which puts the rim's outer edge 2 pixels from the surface's edge.
    const double inset = rimWidth / 2 + 2;
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    // The rim's inner half overlaps the fill. Fading the finished group once keeps the opacity
    // even; fading the fill and the rim one by one would leave a denser band where they overlap.
    cairo_push_group(cr);
    SetLinearGradient(cr, 0, inset, 0, h - inset, top, bottom);
    cairo_fill_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    return s;
}

// A frame only: transparent inside.
Surface Frame(int w, int h, double radius, Rgb rim, double width) {
    Surface s = MakeSurface(w, h);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    RoundedRect(cr, width / 2 + 1, width / 2 + 1, w - width - 2, h - width - 2, radius);
    Stroke(cr, rim, width);
    RoundedRect(cr, width + 3, width + 3, w - 2 * width - 6, h - 2 * width - 6, radius - width / 2);
    Stroke(cr, Lighter(rim, 0.5), 3, 0.8);
    return s;
}

Surface Arrow(bool left) {
    Surface s = MakeSurface(128, 128);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    IconBadge(cr, Hex(0xE8A33A));
    // Mirrors the x offsets about the centre at 64: the right arrow has its tip at 80 and its ends
    // at 52, the left one 48 and 76.
    const double d = left ? -1 : 1;
    cairo_move_to(cr, 64 - 12 * d, 36);
    cairo_line_to(cr, 64 + 16 * d, 64);
    cairo_line_to(cr, 64 - 12 * d, 92);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    return s;
}

Surface Pencil() {
    Surface s = MakeSurface(128, 128);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    IconBadge(cr, Hex(0x4C8BD9));
    // The pencil is built upright about the origin, then turned as one piece. With y pointing
    // down, a positive angle turns clockwise, so the tip at (0, 38) ends up at the lower left,
    // near (37, 91).
    cairo_save(cr);
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, M_PI / 4);
    RoundedRect(cr, -10, -38, 20, 56, 4);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_move_to(cr, -10, 20);
    cairo_line_to(cr, 10, 20);
    cairo_line_to(cr, 0, 38);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFE0A8));
    cairo_fill(cr);
    cairo_restore(cr);
    return s;
}

// A room's floor at thumbnail size. The clip must be set before RoomFloor, which paints the full
// rectangle from corner to corner and would otherwise square off the rounded corners.
Surface Thumb(int room) {
    return Draw(440, 260, [room](cairo_t* cr) {
        RoundedRect(cr, 2, 2, 436, 256, 26);
        cairo_clip(cr);
        RoomFloor(cr, room, 440, 260);
    });
}

// The item pictures, 192 x 192, drawn as small flat objects.
void Bowl(cairo_t* cr, Rgb bowl, Rgb food) {
    // The food goes down first as a full ellipse from y 86 to 138; the bowl drawn last hides its
    // front half, so the food seems to lie inside.
    Ellipse(cr, 96, 112, 70, 26);
    SetColor(cr, food);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        Ellipse(cr, 50 + i * 15, 104 - (i % 2) * 8, 10, 7);
        SetColor(cr, Darker(food, 0.15 * (i % 3)));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 22, 112);
    cairo_curve_to(cr, 30, 170, 162, 170, 170, 112);
    cairo_close_path(cr);
    SetLinearGradient(cr, 0, 112, 0, 160, bowl, Darker(bowl, 0.3));
    cairo_fill(cr);
}

void DogHead(cairo_t* cr, Rgb fur, Rgb muzzle, Rgb ear, bool cheeks) {
    // The ears come before the head so that its ellipse covers their inner corners. side, -1 or 1,
    // mirrors the x offsets about 96.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 96 + side * 30, 70);
        cairo_line_to(cr, 96 + side * 58, 24);
        cairo_line_to(cr, 96 + side * 64, 88);
        cairo_close_path(cr);
        SetColor(cr, ear);
        cairo_fill(cr);
    }
    Ellipse(cr, 96, 100, 60, 56);
    SetColor(cr, fur);
    cairo_fill(cr);
    Ellipse(cr, 96, 126, 34, 26);
    SetColor(cr, muzzle);
    cairo_fill(cr);
    // A shiba's white cheeks reach up to its eyes.
    for (double side : {-1.0, 1.0}) {
        if (!cheeks) break;
        // Filled with the muzzle colour that is still set, so a colour change between the muzzle
        // and this loop would recolour the cheeks.
        Ellipse(cr, 96 + side * 30, 118, 20, 22);
        cairo_fill(cr);
    }
    Ellipse(cr, 96, 114, 11, 8);
    SetColor(cr, Hex(0x2B1B12));
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, 96 + side * 24, 90, 7, 8);
        cairo_fill(cr);
    }
    RoundedRect(cr, 56, 150, 80, 14, 7);
    SetColor(cr, Hex(0xD03A2F));
    cairo_fill(cr);
}

// Picks the picture by exact name. A name that matches no branch still yields a picture, holding
// just the soft glow, so a new item needs its own branch here to be seen.
Surface Item(const std::string& name) {
    return Draw(192, 192, [&name](cairo_t* cr) {
        SoftDot(cr, 96, 100, 90, Hex(0xFFF3D6), 0.7);
        if (name == "Pet_Corgi") {
            DogHead(cr, Hex(0xD98A3D), Hex(0xFFF1DC), Hex(0xB86A28), false);
        } else if (name == "Pet_Shiba") {
            DogHead(cr, Hex(0xD8672A), Hex(0xFFF6E6), Hex(0xA94C1C), true);
        } else if (name == "Carpet_Round" || name == "Carpet_Striped") {
            const bool round = name == "Carpet_Round";
            if (round)
                Ellipse(cr, 96, 100, 80, 62);
            else
                RoundedRect(cr, 20, 44, 152, 112, 10);
            SetColor(cr, round ? Hex(0xD9534F) : Hex(0x3F8FB0));
            cairo_fill(cr);
            for (int i = 0; i < 3; ++i) {
                if (round)
                    Ellipse(cr, 96, 100, 60 - i * 18, 46 - i * 14);
                else
                    RoundedRect(cr, 34 + i * 38, 44, 18, 112, 2);
                SetColor(cr, Hex(0xFFF3D6), 0.8);
                if (round)
                    Stroke(cr, Hex(0xFFF3D6), 6, 0.8);
                else
                    cairo_fill(cr);
            }
        } else if (name == "Furniture_DogBed") {
            Ellipse(cr, 96, 104, 80, 60);
            SetColor(cr, Hex(0x7A5BA8));
            cairo_fill(cr);
            Ellipse(cr, 96, 108, 56, 40);
            SetColor(cr, Hex(0xE9DDF5));
            cairo_fill(cr);
        } else if (name == "Furniture_Sofa") {
            RoundedRect(cr, 20, 60, 152, 90, 22);
            SetColor(cr, Hex(0x2F7F86));
            cairo_fill(cr);
            for (int i = 0; i < 2; ++i) {
                RoundedRect(cr, 40 + i * 58, 80, 54, 54, 12);
                SetColor(cr, Hex(0x58A9B0));
                cairo_fill(cr);
            }
        } else if (name == "Furniture_SideTable" || name == "Furniture_Lamp") {
            const bool lamp = name == "Furniture_Lamp";
            Ellipse(cr, 96, 150, 46, 12);
            SetColor(cr, Hex(0x7B5034));
            cairo_fill(cr);
            RoundedRect(cr, 88, lamp ? 70 : 90, 16, lamp ? 80 : 60, 4);
            cairo_fill(cr);
            // Both branches leave a path and a colour behind for the one fill after them.
            if (lamp) {
                cairo_move_to(cr, 60, 84);
                cairo_line_to(cr, 132, 84);
                cairo_line_to(cr, 116, 30);
                cairo_line_to(cr, 76, 30);
                cairo_close_path(cr);
                SetColor(cr, Hex(0xF2C230));
            } else {
                Ellipse(cr, 96, 88, 64, 18);
                SetColor(cr, Hex(0xA8744C));
            }
            cairo_fill(cr);
        } else if (name == "Wall_Painting") {
            RoundedRect(cr, 30, 36, 132, 116, 6);
            SetColor(cr, Hex(0xC08A12));
            cairo_fill(cr);
            cairo_rectangle(cr, 44, 50, 104, 88);
            SetLinearGradient(cr, 0, 50, 0, 138, Hex(0x9FD3F0), Hex(0xBFE6A8));
            cairo_fill(cr);
            cairo_arc(cr, 120, 76, 12, 0, 2 * M_PI);
            SetColor(cr, Hex(0xFFE27A));
            cairo_fill(cr);
        } else if (name == "Window_Arched") {
            cairo_move_to(cr, 46, 160);
            cairo_line_to(cr, 46, 80);
            // The arc runs over the top, since angles grow clockwise with y pointing down. It
            // starts at x 96 - 50 = 46, where the left side ends, so no stray joining line
            // appears.
            cairo_arc(cr, 96, 80, 50, M_PI, 2 * M_PI);
            cairo_line_to(cr, 146, 160);
            cairo_close_path(cr);
            SetLinearGradient(cr, 0, 30, 0, 160, Hex(0x8FC9F0), Hex(0xD6EEFA));
            cairo_fill_preserve(cr);
            Stroke(cr, Hex(0xFFFFFF), 10);
            cairo_move_to(cr, 96, 30);
            cairo_line_to(cr, 96, 160);
            cairo_move_to(cr, 46, 100);
            cairo_line_to(cr, 146, 100);
            Stroke(cr, Hex(0xFFFFFF), 8);
        } else if (name == "Food_Biscuit") {
            cairo_save(cr);
            cairo_translate(cr, 96, 100);
            cairo_rotate(cr, -0.5);
            // Four knobs at the corners of the bar drawn after them. The bar takes their colour,
            // so the overlaps vanish into one shape.
            for (double side : {-1.0, 1.0}) {
                for (double end : {-1.0, 1.0}) {
                    cairo_arc(cr, side * 48, end * 14, 20, 0, 2 * M_PI);
                    SetColor(cr, Hex(0xD9A25E));
                    cairo_fill(cr);
                }
            }
            cairo_rectangle(cr, -48, -18, 96, 36);
            cairo_fill(cr);
            cairo_restore(cr);
        } else if (name == "Food_Bowl") {
            Bowl(cr, Hex(0xD03A2F), Hex(0xB9773E));
        } else if (name == "Food_Steak") {
            Ellipse(cr, 96, 104, 70, 50, -0.3);
            SetColor(cr, Hex(0xB5483C));
            cairo_fill(cr);
            Ellipse(cr, 96, 104, 50, 32, -0.3);
            SetColor(cr, Hex(0xD86A5B));
            cairo_fill(cr);
            Ellipse(cr, 126, 92, 12, 10);
            SetColor(cr, Hex(0xFFF1DC));
            cairo_fill(cr);
        } else if (name == "Cleaning_Soap") {
            RoundedRect(cr, 36, 70, 120, 72, 26);
            SetLinearGradient(cr, 0, 70, 0, 142, Hex(0xFFD1E6), Hex(0xF29AC2));
            cairo_fill(cr);
            for (int i = 0; i < 3; ++i) {
                cairo_arc(cr, 60 + i * 34, 54 - (i % 2) * 12, 12 + i * 2, 0, 2 * M_PI);
                Stroke(cr, Hex(0x8FC9F0), 4);
            }
        } else if (name == "Cleaning_Shampoo") {
            RoundedRect(cr, 64, 56, 64, 104, 16);
            SetLinearGradient(cr, 64, 0, 128, 0, Hex(0x6FC3E0), Hex(0x3F8FB0));
            cairo_fill(cr);
            RoundedRect(cr, 82, 30, 28, 30, 6);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
            RoundedRect(cr, 74, 90, 44, 36, 8);
            cairo_fill(cr);
        }
    });
}

// The puppy from above, its nose toward the top: tan fur, cream muzzle, red collar. 160 x 160.
struct PuppyPose {
    double bodyLength = 46, bodyWidth = 26;  // half sizes of the back
    double headY = -52;                      // head centre above the body's centre
    double frontLegs = 0, hindLegs = 0;      // stride: + forward, - back (front legs, hind legs)
    double spread = 1;                       // legs out to the side (lying)
    bool hideHind = false;                   // sitting: hind legs under the body
    bool curled = false;                     // asleep in a ring
    double headTurn = 0;                     // radians
    double tail = 0.3;                       // radians of the tail's wag
};

void Puppy(cairo_t* cr, const PuppyPose& p) {
    const Rgb fur = Hex(0xD9A066), dark = Hex(0xB97F45), cream = Hex(0xFFF1DC), collar = Hex(0xD03A2F);
    // Moves the origin to the body's centre and leaves it there, so each call needs a fresh
    // transform. The centre sits below the middle of the 160-pixel frame to make room for the
    // head: at the default headY of -52 the nose's far edge is at y 92 - 52 - 27 = 13.
    cairo_translate(cr, 80, 92);
    // A curled puppy is a drawing of its own and returns early, so the other fields of the pose
    // have no effect on it.
    if (p.curled) {
        cairo_arc(cr, 0, -8, 44, 0, 2 * M_PI);
        SetColor(cr, fur);
        cairo_fill(cr);
        cairo_arc(cr, 0, -8, 44, 0.3, 2.3);
        Stroke(cr, dark, 10);
        Ellipse(cr, -12, -22, 20, 17);
        SetColor(cr, Lighter(fur, 0.15));
        cairo_fill(cr);
        Ellipse(cr, -20, -12, 9, 6);
        SetColor(cr, cream);
        cairo_fill(cr);
        return;
    }
    // Tail, legs, body, collar, head.
    cairo_save(cr);
    cairo_translate(cr, 0, p.bodyLength - 4);
    cairo_rotate(cr, p.tail);
    RoundedRect(cr, -5, 0, 10, 26, 5);
    SetColor(cr, dark);
    cairo_fill(cr);
    cairo_restore(cr);
    for (double side : {-1.0, 1.0}) {
        // side places the leg and also flips the stride, so a pair moves in opposite directions.
        // With a half length of 46 and frontLegs 6, the right leg is at y -31.3, further forward,
        // and the left at -19.3.
        Ellipse(cr, side * (p.bodyWidth - 2) * p.spread, -p.bodyLength * 0.55 - p.frontLegs * side, 7, 12);
        SetColor(cr, dark);
        cairo_fill(cr);
        if (!p.hideHind) {
            Ellipse(cr, side * (p.bodyWidth - 2) * p.spread, p.bodyLength * 0.6 + p.hindLegs * side, 8, 12);
            cairo_fill(cr);
        }
    }
    Ellipse(cr, 0, 0, p.bodyWidth, p.bodyLength);
    SetLinearGradient(cr, -p.bodyWidth, 0, p.bodyWidth, 0, fur, Lighter(fur, 0.2));
    cairo_fill(cr);
    Ellipse(cr, 0, 4, p.bodyWidth * 0.45, p.bodyLength * 0.6);
    SetColor(cr, dark, 0.35);
    cairo_fill(cr);
    // Everything from the collar to the nose is drawn about the head's centre, so headTurn swings
    // the parts together and headY moves them as one.
    cairo_save(cr);
    cairo_translate(cr, 0, p.headY);
    cairo_rotate(cr, p.headTurn);
    RoundedRect(cr, -20, 14, 40, 9, 4);
    SetColor(cr, collar);
    cairo_fill(cr);
    // The gold tag of the dog figure's collar.
    cairo_arc(cr, 0, 24, 4.5, 0, 2 * M_PI);
    SetColor(cr, Hex(0xF2C230));
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 10, -8);
        cairo_line_to(cr, side * 26, -22);
        cairo_line_to(cr, side * 22, 4);
        cairo_close_path(cr);
        SetColor(cr, dark);
        cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, 21, 0, 2 * M_PI);
    SetColor(cr, fur);
    cairo_fill(cr);
    Ellipse(cr, 0, -17, 10, 9);
    SetColor(cr, cream);
    cairo_fill(cr);
    Ellipse(cr, 0, -24, 4, 3);
    SetColor(cr, Hex(0x2B1B12));
    cairo_fill(cr);
    cairo_restore(cr);
}

Surface PuppyFrame(const PuppyPose& p) {
    return Draw(160, 160, [&p](cairo_t* cr) { Puppy(cr, p); });
}

}  // namespace

// Paints from back to front into the rectangle from (0, 0) to (w, h), with the layout set as
// shares of w and h. Floor lines and tiles can run past the rectangle, so the caller's surface or
// clip has to cut them.
void RoomFloor(cairo_t* cr, int room, double w, double h) {
    // A room number outside 0 to 4 falls back to the first look. The 5 has to follow the length of
    // kLooks.
    const RoomLook& look = kLooks[room >= 0 && room < 5 ? room : 0];
    const double wall = h * 0.22;
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, look.floor);
    cairo_fill(cr);
    // Planks run across; tiles make a grid of their own tint.
    const double step = h / 8;
    // The bound of w + h covers both uses of i, tile columns across w and plank rows down h, and
    // overshoots each. At 440 by 260 the step is 32.5 and i reaches 21, while 14 columns fill the
    // width.
    for (int i = 0; i * step < w + h; ++i) {
        if (look.tiles) {
            for (int j = 0; j * step < h; ++j) {
                if ((i + j) % 2) continue;
                cairo_rectangle(cr, i * step, wall + j * step, step, step);
                SetColor(cr, Lighter(look.floor, 0.15));
                cairo_fill(cr);
            }
        } else {
            cairo_move_to(cr, 0, wall + i * step);
            cairo_line_to(cr, w, wall + i * step);
            Stroke(cr, look.seam, 2);
            // Odd rows start half a plank in, so the joints are staggered: for w 720 they fall at
            // 0, 240 and 480 in even rows and at 120, 360 and 600 in odd ones.
            for (double x = (i % 2) * w / 6; x < w; x += w / 3) {
                cairo_move_to(cr, x, wall + i * step);
                cairo_line_to(cr, x, wall + (i + 1) * step);
                Stroke(cr, look.seam, 2);
            }
        }
    }
    // The back wall with a skirting board.
    cairo_rectangle(cr, 0, 0, w, wall);
    // Painted after the floor, so it also hides the upper half of the first plank seam, which is
    // centred on the wall's lower edge.
    SetLinearGradient(cr, 0, 0, 0, wall, Lighter(look.wall, 0.3), look.wall);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, wall - h * 0.025, w, h * 0.025);
    SetColor(cr, Darker(look.wall, 0.35));
    cairo_fill(cr);
    // A rug in the middle of the floor.
    Ellipse(cr, w * 0.5, wall + (h - wall) * 0.55, w * 0.22, (h - wall) * 0.24);
    SetColor(cr, look.rug, 0.85);
    cairo_fill(cr);
    Ellipse(cr, w * 0.5, wall + (h - wall) * 0.55, w * 0.17, (h - wall) * 0.17);
    Stroke(cr, Lighter(look.rug, 0.5), std::max(2.0, h / 90));
}

void WriteRoomListAtlas(const std::filesystem::path& out) {
    Atlas atlas(kRoomListAtlas);
    for (int room = 0; room < roomlist::kRoomCount; ++room) atlas.Add(roomlist::ThumbName(room), Thumb(room));
    atlas.Add(roomlist::kEdit, Pencil());
    // The four numbers are nine-slice borders, and each must be at least as deep as the rounded
    // corner. Here the path starts at 6 and the radius is 30, so the corner ends at 36, inside the
    // border of 40.
    atlas.Add(roomlist::kInUse, Frame(128, 128, 30, Hex(0xF2C230), 10), {40, 40, 40, 40});
    atlas.Add(roomlist::kPlate, Card(96, 64, 20, Hex(0x4A3322), Hex(0x2E1F14), Hex(0x2E1F14), 2, 0.8),
              {28, 28, 28, 28});
    atlas.Add(roomlist::kLockCover, Card(128, 128, 30, Hex(0x23262E), Hex(0x14161B), Hex(0x14161B), 2, 0.78),
              {40, 40, 40, 40});
    atlas.Add(roomlist::kMapTile, Card(128, 128, 28, Hex(0xFFF8EA), Hex(0xF1E2C4), Hex(0xD7B67E), 4),
              {40, 40, 40, 40});
    atlas.Add(roomlist::kMapSelect, Frame(128, 128, 28, Hex(0x3CB371), 9), {40, 40, 40, 40});
    atlas.Add(roomlist::kMapDetail, Card(160, 160, 36, Hex(0xFFFDF6), Hex(0xFBEFD2), Hex(0xE0A830), 6),
              {52, 52, 52, 52});
    atlas.Add(roomlist::kArrowLeft, Arrow(true));
    atlas.Add(roomlist::kArrowRight, Arrow(false));
    atlas.Write(out);
}

void WritePetRoomAtlas(const std::filesystem::path& out) {
    Atlas atlas(kPetRoomAtlas, 1);
    for (int room = 0; room < roomlist::kRoomCount; ++room)
        atlas.Add(petroom::FloorName(room),
                  Draw(720, 720, [room](cairo_t* cr) { RoomFloor(cr, room, 720, 720); }));
    // The atlas entry keeps the full name, while Item gets it without its first five characters. A
    // name shorter than five would make substr throw.
    for (const auto& name : petroom::FurnitureNames()) atlas.Add(name, Item(name.substr(5)));
    // Fields not set below keep PuppyPose's defaults, so idle1 is the plain pose.
    PuppyPose walk1, walk2, run1, run2, sit, lie, sleep, dig1, dig2, pounce, idle1, idle2;
    // The two walk poses have opposite signs, so switching between them swaps the leading legs and
    // swings the tail across.
    walk1.frontLegs = 6, walk1.hindLegs = -6, walk1.tail = 0.25;
    walk2.frontLegs = -6, walk2.hindLegs = 6, walk2.tail = -0.25;
    run1.bodyLength = 50, run1.frontLegs = 12, run1.hindLegs = 12, run1.tail = 0.1;
    run2.bodyLength = 42, run2.frontLegs = -8, run2.hindLegs = -8, run2.tail = -0.1;
    sit.bodyLength = 34, sit.headY = -44, sit.hideHind = true, sit.tail = 0.6;
    lie.bodyLength = 50, lie.spread = 1.35, lie.tail = 0.9;
    sleep.curled = true;
    dig1.frontLegs = 12, dig1.headY = -48, dig1.tail = 0.5;
    dig2.frontLegs = -12, dig2.headY = -48, dig2.tail = -0.5;
    // With headY at -60 the nose's far edge comes to y 92 - 60 - 27 = 5, so little room is left
    // before the frame would cut it.
    pounce.bodyLength = 52, pounce.headY = -60, pounce.frontLegs = 0, pounce.spread = 1.25, pounce.tail = 0.0;
    idle2.headTurn = 0.35, idle2.tail = -0.3;
    const std::pair<const char*, PuppyPose*> frames[] = {
        {"Walk-1", &walk1}, {"Walk-2", &walk2},  {"Run-1", &run1},   {"Run-2", &run2},
        {"Sit", &sit},      {"Lie", &lie},       {"Sleep", &sleep},  {"Dig-1", &dig1},
        {"Dig-2", &dig2},   {"Pounce", &pounce}, {"Idle-1", &idle1}, {"Idle-2", &idle2}};
    // The table points at the poses above, so they must live through this loop. The first entry is
    // added as Puppy-Walk-1.
    for (const auto& [name, pose] : frames) atlas.Add(std::string("Puppy-") + name, PuppyFrame(*pose));
    atlas.Write(out);
}

void WriteBackpackImgAtlas(const std::filesystem::path& out) {
    Atlas atlas(kBackpackImgAtlas);
    for (const auto& name : BackpackImgNames()) atlas.Add(name, Item(name));
    atlas.Write(out);
}

}  // namespace assetgen
