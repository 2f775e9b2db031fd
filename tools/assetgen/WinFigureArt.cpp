// The win figures' card sheets: the figures draw their cards as regions of one sheet, and the game swaps the
// sheet for the front style in use.
#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/CardSet.h"

namespace assetgen {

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
}

}  // namespace assetgen
