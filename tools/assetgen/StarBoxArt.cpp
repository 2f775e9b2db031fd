// The star box: a violet chest with gold bands and a star on its lock, closed, opening and open; the prize
// card frame, the coin face of a coin slot, a white spark for its effects and the light behind it.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

constexpr int kW = 480, kH = 420;
const Rgb kBody = Hex(0x6A3FB5), kBodyDark = Hex(0x3B1F72), kGold = Hex(0xFFD34E), kGoldDark = Hex(0xC48A16);

void GoldBand(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, std::min(w, h) / 3);
    SetLinearGradient(cr, 0, y, 0, y + h, kGold, kGoldDark);
    cairo_fill_preserve(cr);
    Stroke(cr, Darker(kGoldDark, 0.35), 3);
}

void StarMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    Star(cr, cx, cy, r, r * 0.45, 5, -M_PI / 2);
    SetLinearGradient(cr, 0, cy - r, 0, cy + r, Hex(0xFFF4B0), kGold);
    cairo_fill_preserve(cr);
    Stroke(cr, Darker(kGoldDark, 0.3), 4);
}

// The lower box from y = top to the bottom edge, with its bands and lock.
void Body(cairo_t* cr, double top) {
    const double x = 70, w = kW - 140, bottom = kH - 20;
    cairo_new_path(cr);
    RoundedRect(cr, x, top, w, bottom - top, 26);
    SetLinearGradient(cr, 0, top, 0, bottom, kBody, kBodyDark);
    cairo_fill_preserve(cr);
    Stroke(cr, Darker(kBodyDark, 0.4), 8);
    GoldBand(cr, x + 40, top, 34, bottom - top);
    GoldBand(cr, x + w - 74, top, 34, bottom - top);
    GoldBand(cr, x - 4, top - 4, w + 8, 26);
}

// The lid: its lower edge at y = hinge, lifted by `open` (0 shut, 0.35 ajar).
void Lid(cairo_t* cr, double hinge, double open) {
    const double x = 60, w = kW - 120;
    const double h = 110 * (1 - open) + 36 * open;
    const double top = hinge - h;
    cairo_new_path(cr);
    RoundedRect(cr, x, top, w, h, 40 * (1 - open) + 12);
    SetLinearGradient(cr, 0, top, 0, hinge, Lighter(kBody, 0.15), kBody);
    cairo_fill_preserve(cr);
    Stroke(cr, Darker(kBodyDark, 0.4), 8);
    GoldBand(cr, x + 50, top, 34, h);
    GoldBand(cr, x + w - 84, top, 34, h);
}

// The lid thrown back: its dark inside stands up behind the box from the hinge.
void OpenLid(cairo_t* cr, double hinge) {
    const double x = 80, w = kW - 160, top = hinge - 150;
    cairo_new_path(cr);
    RoundedRect(cr, x, top, w, hinge - top + 10, 30);
    SetLinearGradient(cr, 0, top, 0, hinge, Darker(kBodyDark, 0.2), Darker(kBodyDark, 0.5));
    cairo_fill_preserve(cr);
    Stroke(cr, Darker(kBodyDark, 0.6), 8);
    GoldBand(cr, x - 4, top - 4, w + 8, 22);
}

Surface Box(int stage) {
    return Draw(kW, kH, [stage](cairo_t* cr) {
        const double hinge = 200;
        // Light spills out of the opening box, over the lid's inside once it is open.
        if (stage == 1) SoftDot(cr, kW / 2.0, hinge - 10, 150, Hex(0xFFF0A0), 0.7);
        if (stage == 2) {
            OpenLid(cr, hinge);
            Body(cr, hinge);
            SoftDot(cr, kW / 2.0, hinge - 20, 200, Hex(0xFFF0A0), 0.9);
            SetColor(cr, Hex(0xFFF6C8), 0.9);
            cairo_new_path(cr);
            Ellipse(cr, kW / 2.0, hinge + 6, 150, 18);
            cairo_fill(cr);
        } else {
            Body(cr, hinge);
            Lid(cr, hinge - (stage == 1 ? 40 : 0), stage == 1 ? 0.35 : 0);
        }
        StarMark(cr, kW / 2.0, stage == 0 ? hinge + 10 : hinge + 80, stage == 0 ? 58 : 50);
    });
}

Surface CardFrame() {
    return Draw(kCardWidthPx, kCardHeightPx, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundedRect(cr, 6, 6, kCardWidthPx - 12, kCardHeightPx - 12, 22);
        SetLinearGradient(cr, 0, 0, 0, kCardHeightPx, Hex(0xFFFDF4), Hex(0xF3E2B8));
        cairo_fill_preserve(cr);
        Stroke(cr, kGoldDark, 8);
        cairo_new_path(cr);
        RoundedRect(cr, 20, 20, kCardWidthPx - 40, kCardHeightPx - 40, 14);
        Stroke(cr, kGold, 3, 0.8);
    });
}

void Coin(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy + r * 0.18, r, r * 0.92);
    SetColor(cr, kGoldDark);
    cairo_fill(cr);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r, r * 0.92);
    SetRadialGradient(cr, cx - r / 3, cy - r / 3, 2, r * 1.2, Hex(0xFFF1A8), kGold);
    cairo_fill_preserve(cr);
    Stroke(cr, Darker(kGoldDark, 0.3), 4);
    StarMark(cr, cx, cy, r * 0.5);
}

Surface Coins() {
    return Draw(180, 150, [](cairo_t* cr) {
        Coin(cr, 60, 95, 46);
        Coin(cr, 122, 92, 46);
        Coin(cr, 90, 58, 48);
    });
}

Surface Spark() {
    return Draw(64, 64, [](cairo_t* cr) {
        SoftDot(cr, 32, 32, 30, Hex(0xFFFFFF), 0.6);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_new_path(cr);
        Star(cr, 32, 32, 28, 6, 4);
        cairo_fill(cr);
    });
}

Surface Rays() {
    constexpr int size = 512;
    return Draw(size, size, [](cairo_t* cr) {
        const double c = size / 2.0;
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            cairo_new_path(cr);
            cairo_move_to(cr, c, c);
            cairo_arc(cr, c, c, c, a - 0.11, a + 0.11);
            cairo_close_path(cr);
            SetRadialGradient(cr, c, c, 10, c, Hex(0xFFF0A0), Hex(0xFFD34E));
            cairo_fill(cr);
        }
        // Fade the rays out toward the edge.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, c);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.85);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_set_source(cr, fade);
        cairo_paint(cr);
        cairo_pattern_destroy(fade);
    });
}

}  // namespace

void WriteStarBoxAtlas(const std::filesystem::path& out) {
    Atlas atlas(kStarBoxAtlas);
    atlas.Add(starbox::kClosed, Box(0));
    atlas.Add(starbox::kOpening, Box(1));
    atlas.Add(starbox::kOpen, Box(2));
    atlas.Add(starbox::kCard, CardFrame());
    atlas.Add(starbox::kCoins, Coins());
    atlas.Add(starbox::kSpark, Spark());
    atlas.Add(starbox::kRays, Rays());
    atlas.Write(out);
}

}  // namespace assetgen
