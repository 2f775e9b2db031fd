#pragma once
#include <array>
#include <filesystem>
#include <vector>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Canvas.h"

namespace assetgen {

Surface Share(const Surface& s);

// Every card picture, drawn once and shared by the atlases and the contact sheet.
struct CardSet {
    // faces[style][suit - 1][rank - 1]; styles above 0 hold only their court cards.
    std::array<std::array<std::array<Surface, kRankCount>, kSuitCount>, kStyleCount> faces;
    std::array<Surface, kBackCount> backs;

    void Draw(int threads);
    const Surface& Face(int style, int suit, int rank) const;
};

// Writes the card atlases Cards_01, Cards_02All and the style pickers' Cards.
void WriteCardAtlases(const CardSet& cards, const std::filesystem::path& out, int threads);
// Writes the win figures' card sheets, one per front style (WinFigureSheet), and the picker's stills of the
// figures (read from the figures' templates and clips under assets/).
void WriteWinFigureSheets(const CardSet& cards, const std::filesystem::path& out);
// The still of win figure 1 to 4, 400 x 300 px (WinFigureArt.cpp).
Surface DrawWinStill(const CardSet& cards, int figure);

}  // namespace assetgen
