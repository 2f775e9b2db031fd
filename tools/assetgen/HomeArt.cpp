// The home page and the screens around it: the home backdrop and logo, the page's and the start box's
// icons, the five rules illustrations (drawn with the real card faces) and the page dots.
#include "tools/assetgen/HomeArt.h"

#include <cmath>
#include <string>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/CardSet.h"

namespace assetgen {
namespace {

const Rgb kInk = Hex(0x3A2616), kGold = Hex(0xF2C230), kWhite = Hex(0xFFFFFF);

// Strokes the path built so far in white and clears it, so each call ends one group of strokes.
// Colour, width and round ends stay set on the context afterwards.
void Line(cairo_t* cr, double width) {
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Picks the drawing by name; each branch lays its badge first and the symbol over it. A name that
// matches no branch returns the surface with nothing drawn, so a new entry in home::IconNames()
// needs a branch here.
Surface Icon(const std::string& name) {
    Surface s = MakeSurface(128, 128);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    if (name == home::kIconMissions) {
        IconBadge(cr, Hex(0x4C8BD9));
        RoundedRect(cr, 38, 30, 52, 70, 8);
        Line(cr, 7);
        // Three list rows 16 units apart, at y = 50, 66 and 82, each a tick and a dash. All go
        // into one path, and the stroke after the loop draws them together.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 48, 50 + i * 16);
            cairo_line_to(cr, 52, 55 + i * 16);
            cairo_line_to(cr, 60, 45 + i * 16);
            cairo_move_to(cr, 66, 50 + i * 16);
            cairo_line_to(cr, 80, 50 + i * 16);
        }
        Line(cr, 5);
    } else if (name == home::kIconDaily) {
        IconBadge(cr, Hex(0xE0663A));
        RoundedRect(cr, 32, 38, 64, 56, 8);
        Line(cr, 7);
        // The calendar's header line and its two rings. The rings run from y = 30 to 44, across
        // the page's top edge at 38.
        cairo_move_to(cr, 32, 54);
        cairo_line_to(cr, 96, 54);
        cairo_move_to(cr, 48, 30);
        cairo_line_to(cr, 48, 44);
        cairo_move_to(cr, 80, 30);
        cairo_line_to(cr, 80, 44);
        Line(cr, 7);
        // The start angle of -M_PI / 2 points the star upwards. Its centre, y = 74, is midway
        // between the header line at 54 and the bottom edge at 94.
        Star(cr, 64, 74, 14, 6, 5, -M_PI / 2);
        SetColor(cr, kWhite);
        cairo_fill(cr);
    } else if (name == home::kIconCardStyles) {
        IconBadge(cr, Hex(0x9B59B6));
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // The origin moves to a pivot below the cards before turning, so they spread like a
            // held hand, by -0.35, 0 and 0.35 radians. Save and restore keep one card's turn out
            // of the next.
            cairo_translate(cr, 64, 96);
            cairo_rotate(cr, (i - 1) * 0.35);
            RoundedRect(cr, -18, -62, 36, 50, 6);
            SetColor(cr, i == 1 ? kWhite : Hex(0xE8D8F0));
            cairo_fill_preserve(cr);
            SetColor(cr, Darker(Hex(0x9B59B6), 0.4));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    } else if (name == home::kIconWinningDeal) {
        IconBadge(cr, Hex(0x2E9E5B));
        // A trophy cup.
        cairo_move_to(cr, 42, 34);
        cairo_line_to(cr, 86, 34);
        cairo_curve_to(cr, 86, 70, 72, 76, 64, 76);
        cairo_curve_to(cr, 56, 76, 42, 70, 42, 34);
        cairo_close_path(cr);
        SetColor(cr, kGold);
        cairo_fill_preserve(cr);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Stem and foot are filled as one path. The stem starts at y = 76, where the cup ends, and
        // reaches the foot at 88.
        cairo_rectangle(cr, 60, 76, 8, 12);
        RoundedRect(cr, 46, 88, 36, 10, 3);
        SetColor(cr, kGold);
        cairo_fill(cr);
    } else if (name == home::kIconSettings) {
        IconBadge(cr, Hex(0x6D7B8A));
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 64, 64);
            cairo_rotate(cr, i * M_PI / 4);
            // One tooth, reaching from 38 down to 24 units from the centre. The disc of radius 26
            // drawn next overlaps its root, so no gap shows.
            cairo_rectangle(cr, -7, -38, 14, 14);
            SetColor(cr, kWhite);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_arc(cr, 64, 64, 26, 0, 2 * M_PI);
        SetColor(cr, kWhite);
        cairo_fill(cr);
        cairo_arc(cr, 64, 64, 11, 0, 2 * M_PI);
        // The badge's own colour makes the hub look like a hole; change both together.
        SetColor(cr, Hex(0x6D7B8A));
        cairo_fill(cr);
    } else if (name == home::kIconVideo) {
        IconBadge(cr, Hex(0xE04A4A));
        RoundedRect(cr, 30, 42, 54, 44, 8);
        SetColor(cr, kWhite);
        cairo_fill(cr);
        cairo_move_to(cr, 84, 56);
        cairo_line_to(cr, 100, 46);
        cairo_line_to(cr, 100, 82);
        cairo_line_to(cr, 84, 72);
        cairo_close_path(cr);
        // Uses the white still set from the camera body. The lens begins at x = 84, the body's
        // right edge (30 + 54).
        cairo_fill(cr);
    } else if (name == home::kIconNewGame) {
        IconBadge(cr, Hex(0x2E9E5B));
        cairo_move_to(cr, 64, 34);
        cairo_line_to(cr, 64, 94);
        cairo_move_to(cr, 34, 64);
        cairo_line_to(cr, 94, 64);
        Line(cr, 14);
    } else if (name == home::kIconReplay) {
        IconBadge(cr, Hex(0x4C8BD9));
        // Sweeps 1.8 pi, or 324 degrees, and leaves a gap of 36 degrees at the top. The arrowhead
        // below sits on the arc's starting end, so moving the start angle means moving those three
        // points.
        cairo_arc(cr, 64, 66, 28, -M_PI * 0.35, M_PI * 1.45);
        Line(cr, 10);
        cairo_move_to(cr, 74, 26);
        cairo_line_to(cr, 92, 42);
        cairo_line_to(cr, 70, 50);
        cairo_close_path(cr);
        SetColor(cr, kWhite);
        cairo_fill(cr);
    } else if (name == home::kIconHome) {
        IconBadge(cr, Hex(0xE0A030));
        cairo_move_to(cr, 30, 64);
        cairo_line_to(cr, 64, 34);
        cairo_line_to(cr, 98, 64);
        Line(cr, 9);
        cairo_move_to(cr, 42, 60);
        cairo_line_to(cr, 42, 94);
        cairo_line_to(cr, 86, 94);
        cairo_line_to(cr, 86, 60);
        Line(cr, 9);
        // The door ends at y = 94 (72 + 22), on the floor line of the walls.
        RoundedRect(cr, 56, 72, 16, 22, 3);
        SetColor(cr, kWhite);
        cairo_fill(cr);
    }
    return s;
}

// A warm room: a papered wall, a wooden floor and a window of light behind the dog's corner.
Surface Backdrop() {
    // Painted from back to front: wall, stripes, glow, floor, boards, skirting. Wall and floor
    // meet at y = 470, a number repeated in several calls below that must change together.
    Surface s = MakeSurface(720, 720, false);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    SetLinearGradient(cr, 0, 0, 0, 470, Hex(0x7FC3A8), Hex(0x4E9E84));
    cairo_rectangle(cr, 0, 0, 720, 470);
    cairo_fill(cr);
    for (int x = 0; x < 720; x += 48) {
        cairo_rectangle(cr, x, 0, 20, 470);
        SetColor(cr, kWhite, 0.06);
        cairo_fill(cr);
    }
    // The glow reaches down to y = 490 (230 + 260), past the wall's end. The floor is painted
    // after it and covers the spill.
    SoftDot(cr, 360, 230, 260, Hex(0xFFF3C8), 0.35);
    SetLinearGradient(cr, 0, 470, 0, 720, Hex(0xB9804A), Hex(0x8A5A30));
    cairo_rectangle(cr, 0, 470, 720, 250);
    cairo_fill(cr);
    // Board lines fall at y = 500, 544, 588, 632 and 676.
    for (int y = 500; y < 720; y += 44) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 720, y);
        SetColor(cr, Hex(0x6E4524), 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The skirting spans y = 462 to 476 and hides the seam between wall and floor.
    cairo_rectangle(cr, 0, 462, 720, 14);
    SetColor(cr, Hex(0xF2E6D0));
    cairo_fill(cr);
    return s;
}

// The outline is stroked before the fill, and the path is kept between them. The fill then covers
// the inner half of the 18 unit stroke, leaving 9 units of ink outside the letters.
Surface Logo() {
    Surface s = MakeSurface(720, 300);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    CenteredTextPath(cr, "Solitaire", Font::SerifBold, 150, 360, 130);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 18);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetLinearGradient(cr, 0, 60, 0, 200, Hex(0xFFE27A), Hex(0xE09A1A));
    cairo_fill(cr);
    // A paw print under the title: the dog's mark.
    const double px = 360, py = 250;
    cairo_arc(cr, px, py + 6, 20, 0, 2 * M_PI);
    for (int i = 0; i < 4; ++i) {
        // The four toes spread evenly about 1.5 pi, which is straight up because y grows
        // downwards. At a distance of 34 with radius 9 they clear the pad of radius 20 by 5 units.
        const double a = M_PI * (1.15 + i * 0.233);
        // Without a new sub-path cairo would join each toe to the previous circle with a line, and
        // the fill would include it.
        cairo_new_sub_path(cr);
        cairo_arc(cr, px + 34 * std::cos(a), py + 6 + 34 * std::sin(a), 9, 0, 2 * M_PI);
    }
    SetColor(cr, kWhite);
    cairo_fill(cr);
    return s;
}

// Both states share one surface size and centre, so a dot does not shift when one picture replaces
// the other.
Surface PageDot(bool on) {
    Surface s = MakeSurface(40, 40);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    cairo_arc(cr, 20, 20, on ? 15 : 11, 0, 2 * M_PI);
    SetColor(cr, on ? Hex(0xF29A2E) : Hex(0xD8CCB8));
    cairo_fill_preserve(cr);
    SetColor(cr, kInk, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return s;
}

// One card face at its reference size, turned about its centre.
void Card(cairo_t* cr, const CardSet& cards, int suit, int rank, double x, double y, double angle = 0) {
    // x and y give the top left corner of the unturned card. For (150, 70) the centre goes to
    // (200, 134), and the face is placed from (-50, -64) so that it turns about its middle.
    cairo_save(cr);
    cairo_translate(cr, x + 50, y + 64);
    cairo_rotate(cr, angle);
    Blit(cr, cards.Face(0, suit, rank), -50, -64, 100, 128);
    cairo_restore(cr);
}

// Needs at least one entry in cards.backs. Takes the same corner position as Card but cannot turn.
void Back(cairo_t* cr, const CardSet& cards, double x, double y) {
    Blit(cr, cards.backs[0], x, y, 100, 128);
}

// Both control points sit 40 above the middle height, so a level arrow still arches: from y = 200
// to 200 it peaks at 170. The end is marked by a disc, filled in the gold set for the stroke.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, (y0 + y1) / 2 - 40, x1, (y0 + y1) / 2 - 40, x1, y1);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, x1, y1, 12, 0, 2 * M_PI);
    cairo_fill(cr);
}

// The five rules pages: the goal, building down in alternate colours, kings to empty piles, the stock
// and the foundations from ace to king.
Surface RulePicture(const CardSet& cards, int page) {
    // Every page gets the same green table with a gold rim, then its own cards. Within a page
    // later cards lie on top, so the order of the Card calls is the order of the pile.
    Surface s = MakeSurface(640, 400);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    RoundedRect(cr, 4, 4, 632, 392, 28);
    SetRadialGradient(cr, 320, 180, 40, 420, Hex(0x2F8A4E), Hex(0x1D5E33));
    cairo_fill_preserve(cr);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    switch (page) {
        case 0:  // four full foundations: the goal
            for (int suit = 1; suit <= 4; ++suit) {
                // Cards start at x = 60, 196, 332 and 468. The star's x is always 50 more, the
                // middle of a card.
                Card(cr, cards, suit, 13, 60 + (suit - 1) * 136, 136);
                Star(cr, 110 + (suit - 1) * 136, 90, 22, 9, 5, -M_PI / 2);
                SetColor(cr, kGold);
                cairo_fill(cr);
            }
            break;
        case 1:  // a red six onto a black seven
            Card(cr, cards, 3, 7, 150, 70);
            // Placed 48 lower than the seven, so the seven's top stays visible as in a fanned
            // pile.
            Card(cr, cards, 2, 6, 150, 118);
            Card(cr, cards, 4, 6, 400, 200, 0.12);
            Arrow(cr, 450, 200, 210, 200);
            break;
        case 2:  // a king into an empty pile
            // The empty place has a card's size, 100 by 128. The arrow ends at x = 170, its
            // middle.
            RoundedRect(cr, 120, 130, 100, 128, 10);
            SetColor(cr, kWhite, 0.35);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            Card(cr, cards, 2, 13, 420, 130, -0.1);
            Arrow(cr, 470, 140, 170, 150);
            break;
        case 3:  // the stock turns cards onto the waste
            Back(cr, cards, 110, 130);
            // A shift of 4 units each way makes the two backs read as a stack.
            Back(cr, cards, 114, 126);
            Card(cr, cards, 1, 9, 300, 130);
            Card(cr, cards, 4, 3, 330, 130);
            Card(cr, cards, 3, 11, 360, 130);
            Arrow(cr, 160, 130, 360, 120);
            break;
        default:  // foundations build up by suit from the ace
            for (int rank = 1; rank <= 4; ++rank)
                Card(cr, cards, 2, rank, 120 + (rank - 1) * 4, 136 - (rank - 1) * 4);
            // The next card of the same suit waits beside the pile of ace to four, which climbs 4
            // units right and up per card.
            Card(cr, cards, 2, 5, 420, 150, 0.15);
            Arrow(cr, 470, 150, 190, 120);
            break;
    }
    return s;
}

}  // namespace

// The card set must already hold its faces and first back, since the rules pictures copy them.
// Everything is written as a separate PNG under the UI folder of out.
void WriteHomeArt(const CardSet& cards, const std::filesystem::path& out) {
    const auto dir = out / kUiFolder;
    for (const std::string& name : home::IconNames()) WritePng(Icon(name), dir / (name + ".png"));
    WritePng(Backdrop(), dir / (std::string(home::kBackdrop) + ".png"));
    WritePng(Logo(), dir / (std::string(home::kLogo) + ".png"));
    WritePng(PageDot(true), dir / (std::string(home::kPageDotOn) + ".png"));
    WritePng(PageDot(false), dir / (std::string(home::kPageDotOff) + ".png"));
    // RulePicture has cases for pages 0 to 3 and draws any other page as the foundations, so
    // raising kRulePages past 5 without a new case repeats that picture.
    for (int page = 0; page < home::kRulePages; ++page)
        WritePng(RulePicture(cards, page), dir / (home::RulePictureName(page) + ".png"));
}

}  // namespace assetgen
