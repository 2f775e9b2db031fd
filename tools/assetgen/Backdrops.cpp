/*
 * Paints the table backgrounds pixel by pixel from hashed value noise, with no random state, so a
 * design gives the same picture on each run and with any thread count. For each pixel, Shade picks
 * the design's colours and scales them by a brightness factor built from noise, vignette and
 * pattern lines. DrawBackdrop packs the results straight into cairo's memory. The two public
 * functions spread whole pictures over threads, one index per task.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// Mixes a lattice point and seed into 32 bits. The arithmetic is unsigned, so overflow wraps and
// negative coordinates are valid.
uint32_t HashInt(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
// The low 16 bits scaled to 0 to 1, both ends included.
double Lattice(int x, int y, uint32_t seed) {
    return (HashInt(x, y, seed) & 0xffff) / 65535.0;
}
// Eases t so that its slope is zero at 0 and 1; without this, creases would show along the noise
// cells. 0.25 becomes 0.156.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Value noise in [0, 1] with a cell of `cell` pixels.
double Noise(double x, double y, double cell, uint32_t seed) {
    x /= cell;
    y /= cell;
    // floor, not a plain cast, keeps the fraction within 0 to 1 for negative coordinates too.
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = Smooth(x - xi), fy = Smooth(y - yi);
    double a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
    double c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

// Sums octaves of noise, each with half the strength and half the cell of the one before. Dividing
// by the summed strengths (1.75 for three octaves) brings the result back to 0 to 1.
double Fbm(double x, double y, double cell, int octaves, uint32_t seed) {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise(x, y, cell, seed + o * 101);
        norm += amp;
        amp *= 0.5;
        cell *= 0.5;
    }
    return sum / norm;
}

struct Felt {
    Rgb base;
};

// Clamps before the cast, because converting an out-of-range double to uint8_t is undefined.
uint8_t Channel(double v) {
    v = std::round(v * 255.0);
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// One backdrop pixel; everything stays within a few percent of the base so cards read well on top.
Rgb Shade(int design, double x, double y, double size) {
    double u = x / size - 0.5, v = y / size - 0.5;
    // 1.0 at the centre, falling to 1 - 0.55 * 0.5 = 0.725 in the corners.
    double vignette = 1.0 - 0.55 * (u * u + v * v);  // lighter in the middle, darker to the edges
    switch (design) {
        case 0:
        case 1:
        case 4: {
            static const Rgb bases[] = {Hex(0x2C6A47), Hex(0x24507A), Hex(0x2C6A47), Hex(0x2C6A47),
                                        Hex(0x6B2230)};
            Rgb b = bases[design];
            double mottle = Fbm(x, y, 180, 3, 7 + design) - 0.5;
            double fibre = Fbm(x, y, 3.0, 2, 31 + design) - 0.5;
            double k = vignette * (1 + 0.10 * mottle + 0.07 * fibre);
            return {b.r * k, b.g * k, b.b * k};
        }
        case 2: {
            // Planks running across, with grain rings and a faint seam between boards.
            Rgb b = Hex(0x6E4B33);
            double plank = 120;
            int board = static_cast<int>(std::floor(y / plank));
            double within = y - board * plank;
            // Shifts the noise by up to 1000 px per board, so the grain does not run on from one
            // plank into the next.
            double offset = Lattice(board, 0, 99) * 1000;
            double warp = Fbm(x + offset, y, 260, 3, 5 + board) * 14;
            double grain = 0.5 + 0.5 * std::sin((within + warp) * 0.32 + Fbm(x + offset, y, 60, 2, 17) * 6);
            // Stretched along the plank: a noise cell covers 24 px in x but 1.5 px in y.
            double fine = Fbm(x * 0.25 + offset, y * 4, 6, 2, 23) - 0.5;
            double tone = 1 + (Lattice(board, 1, 77) - 0.5) * 0.10;
            double seam = within < 2.5 ? 0.78 : within < 4 ? 0.9 : 1.0;
            double k = vignette * tone * seam * (0.93 + 0.07 * grain + 0.06 * fine);
            return {b.r * k, b.g * k, b.b * k};
        }
        case 3: {
            Rgb a = Hex(0x34495E), c = Hex(0x1E2B38);
            // Diagonal blend: 0.5 at the centre, and pinned to 0 or 1 near the top left and bottom
            // right corners.
            double t = std::clamp((u + v) * 0.7 + 0.5, 0.0, 1.0);
            Rgb m = Mix(a, c, t);
            double grainy = Fbm(x, y, 4, 2, 41) - 0.5;
            double k = vignette * (1 + 0.04 * grainy);
            return {m.r * k, m.g * k, m.b * k};
        }
        default: {
            // Teal dusk with a faint quilted diamond pattern.
            Rgb a = Hex(0x2A7073), c = Hex(0x173E4C);
            double r = std::sqrt(u * u + v * v) * 1.5;
            Rgb m = Mix(a, c, std::clamp(r, 0.0, 1.0));
            double q = 90;
            // Distance to the nearest diagonal line, the lines being 90 px apart in x + y and in x
            // - y. The 4000 keeps x - y positive, since fabs would otherwise mirror the pattern
            // about the main diagonal.
            double du = std::fabs(std::fmod(std::fabs(x + y), q) - q / 2),
                   dv = std::fabs(std::fmod(std::fabs(x - y + 4000), q) - q / 2);
            double line = std::min(du, dv) < 1.2 ? 0.965 : 1.0;
            double grainy = Fbm(x, y, 4, 2, 43) - 0.5;
            double k = line * (1 + 0.035 * grainy);
            return {m.r * k, m.g * k, m.b * k};
        }
    }
}

Surface DrawBackdrop(int design) {
    const int n = kBackdropSize;
    Surface s = MakeSurface(n, n, false);
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards.
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < n; ++x) {
            Rgb c = Shade(design, x, y, n);
            // Cairo's 32-bit pixels are native-endian words, so shifting works on either byte
            // order.
            row[x] =
                0xff000000u | (uint32_t(Channel(c.r)) << 16) | (uint32_t(Channel(c.g)) << 8) | Channel(c.b);
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

}  // namespace

std::vector<Surface> DrawBackdrops(int threads) {
    std::vector<Surface> out(kBackdropCount);
    // The vector has its full size beforehand and each task fills its own slot, so no lock is
    // needed.
    ParallelFor(kBackdropCount, threads, [&](int i) { out[i] = DrawBackdrop(i); });
    return out;
}

void WriteBackdrops(const std::vector<Surface>& backdrops, const std::filesystem::path& out, int threads) {
    ParallelFor(static_cast<int>(backdrops.size()), threads,
                [&](int i) { WritePng(backdrops[i], out / kBackdropFolder / (BackdropName(i) + ".png")); });
}

}  // namespace assetgen
