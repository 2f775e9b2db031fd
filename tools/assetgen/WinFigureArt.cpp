// The win figures' card sheets, and the picker's stills of the figures: the figures draw their cards as
// regions of one sheet, which the game swaps for the front style in use; each still is a moment of its
// figure's clip, read from the figure's own files so the two never drift apart.
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/tween/Ease.h"
#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/CardSet.h"

namespace assetgen {

namespace {

using Json = nlohmann::json;

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(in);
}

double Eased(const std::string& name, double t) {
    if (name.empty()) return t;
    const auto ease = platform::EaseFromName(name);
    if (!ease) throw std::runtime_error("win figure clip: unknown easing " + name);
    return platform::EaseValue(*ease, static_cast<float>(t));
}

// A track's value at a time, as the game's clip player gives it: a key's easing shapes the way to the next.
double ValueAt(const Json& keys, double time, double fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front()[0].get<double>()) return keys.front()[1].get<double>();
    for (size_t i = 1; i < keys.size(); ++i) {
        const Json& a = keys[i - 1];
        const Json& b = keys[i];
        const double ta = a[0].get<double>(), tb = b[0].get<double>();
        if (time >= tb) continue;
        if (tb <= ta) return a[1].get<double>();
        const std::string ease = a.size() > 2 ? a[2].get<std::string>() : "";
        const double va = a[1].get<double>(), vb = b[1].get<double>();
        return va + (vb - va) * Eased(ease, (time - ta) / (tb - ta));
    }
    return keys.back()[1].get<double>();
}

struct PlacedCard {
    int face;            // index into WinFigureFaces()
    double x, y, angle;  // layout units, y up; degrees counter-clockwise
};

// The figure's cards at a moment of its clip, in drawing order.
std::vector<PlacedCard> FigureAt(int figure, double time) {
    const std::filesystem::path assets = KLONDIKE_ASSETS_DIR;
    const std::string name = "CardAni" + std::to_string(figure);
    const Json tree = ReadJson(assets / "EndAction" / (name + ".json"));
    const Json clip = ReadJson(assets / "Anim" / "EndAction" / (name + "_animation.json"));
    std::vector<PlacedCard> cards;
    for (const Json& child : tree.at("children")) {
        const Json& rect = child.at("rect");
        const Json at = rect.value("anchoredPosition", Json::array({0, 0}));
        const Json& region = child.at("components").at(0).at("region");
        const int column = static_cast<int>(std::lround(region[0].get<double>() * kWinFigureColumns));
        const int row = static_cast<int>(std::lround(region[1].get<double>() * kWinFigureRows));
        PlacedCard card{row * kWinFigureColumns + column, at[0].get<double>(), at[1].get<double>(), 0};
        for (const Json& track : clip.at("tracks")) {
            if (track.at("path") != child.at("name")) continue;
            const std::string property = track.at("property");
            if (property == "anchoredPosition.x") card.x = ValueAt(track.at("keys"), time, card.x);
            if (property == "anchoredPosition.y") card.y = ValueAt(track.at("keys"), time, card.y);
            if (property == "localEulerAngles.z") card.angle = ValueAt(track.at("keys"), time, card.angle);
        }
        cards.push_back(card);
    }
    return cards;
}

// Each figure's still: a moment when its cards are spread out, framed to fit, over the figure's colour.
Surface DrawStill(const CardSet& cards, int figure) {
    constexpr int w = 400, h = 300;
    constexpr double moments[] = {2.0, 1.6, 1.6, 1.5};
    const Rgb sky[] = {Hex(0x1E5C3A), Hex(0x1C3F73), Hex(0x5B2A6E), Hex(0x7A3B12)};
    const std::vector<PlacedCard> placed = FigureAt(figure, moments[figure - 1]);
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const PlacedCard& c : placed) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    // Room for a turned card round the outermost centres.
    const double reach = std::hypot(kCardWidthPx, kCardHeightPx) / 2;
    const double scale = std::min(w / (right - left + 2 * reach), h / (top - bottom + 2 * reach));
    const double midX = (left + right) / 2, midY = (bottom + top) / 2;

    Surface s = MakeSurface(w, h);
    Context c = MakeContext(s);
    cairo_t* cr = c.get();
    const Rgb base = sky[figure - 1];
    SetRadialGradient(cr, w / 2.0, h / 2.0, 20, 260, Lighter(base, 0.3), base);
    cairo_paint(cr);
    Rng rng(static_cast<uint64_t>(figure) + 10);
    for (int i = 0; i < 40; ++i)
        SoftDot(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(2, 6), Hex(0xFFD23F), 0.8);
    const std::vector<SuitRank> faces = WinFigureFaces();
    for (const PlacedCard& card : placed) {
        const SuitRank face = faces.at(static_cast<size_t>(card.face));
        cairo_save(cr);
        cairo_translate(cr, w / 2.0 + (card.x - midX) * scale, h / 2.0 - (card.y - midY) * scale);
        cairo_rotate(cr, -card.angle * M_PI / 180);
        const double cw = kCardWidthPx * scale, ch = kCardHeightPx * scale;
        Blit(cr, cards.Face(0, face.suit, face.rank), -cw / 2, -ch / 2, cw, ch);
        cairo_restore(cr);
    }
    // A shadow keeps the number readable over a card that flies into the corner.
    SetColor(cr, Hex(0x000000), 0.55);
    CenteredText(cr, std::to_string(figure), Font::SansBold, 44, 362, 43);
    SetColor(cr, Hex(0xFFFFFF), 0.9);
    CenteredText(cr, std::to_string(figure), Font::SansBold, 44, 360, 40);
    return s;
}

}  // namespace

Surface DrawWinStill(const CardSet& cards, int figure) {
    return DrawStill(cards, figure);
}

void WriteWinFigureSheets(const CardSet& cards, const std::filesystem::path& out) {
    const std::vector<SuitRank> faces = WinFigureFaces();
    for (int style = 0; style < kStyleCount; ++style) {
        Surface s = MakeSurface(kWinFigureColumns * kCardWidthPx, kWinFigureRows * kCardHeightPx);
        Context c = MakeContext(s);
        for (size_t i = 0; i < faces.size(); ++i) {
            const int column = static_cast<int>(i) % kWinFigureColumns;
            const int row = static_cast<int>(i) / kWinFigureColumns;
            Blit(c.get(), cards.Face(style, faces[i].suit, faces[i].rank), column * kCardWidthPx,
                 row * kCardHeightPx, kCardWidthPx, kCardHeightPx);
        }
        WritePng(s, out / (WinFigureSheet(style) + ".png"));
    }
    const std::vector<std::string> stills = WinStillNames();
    for (size_t i = 0; i < stills.size(); ++i)
        WritePng(DrawStill(cards, static_cast<int>(i) + 1), out / kWinStillFolder / (stills[i] + ".png"));
}

}  // namespace assetgen
