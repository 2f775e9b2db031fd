#pragma once
#include <filesystem>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// The table's pictures besides the cards: piles, hints, the wand (atlas Table) and the small interface
// pictures under Texture/UI.
void WriteScenery(const std::filesystem::path& out, int threads);

// The prize screen's chests (three looks, closed, opening and open), its burst spark and glow.
void WriteOpenBoxAtlas(const std::filesystem::path& out);
// The options screens' switch, rank medal and row icons (Texture/UI).
void WriteOptionPictures(const std::filesystem::path& out);
// The pet dog figure's frames (SpriteAtlas/Dog).
void WriteDogAtlas(const std::filesystem::path& out);
// A rounded card with a soft top light and a rim; nine-slice with its corners inside the border (the
// missions screen's rows and boxes, the pet shop's rows and tiles).
Surface RimmedCard(int w, int h, double radius, Rgb top, Rgb bottom, Rgb rim, double rimWidth);
// The missions screen's rows, boxes, prize bubble and chest marker (SpriteAtlas/MissonPanel).
void WriteMissonPanelAtlas(const std::filesystem::path& out);
// The game-complete screen's panel, ribbon, crown and daily mark.
void WriteGameCompleteAtlas(const std::filesystem::path& out);
// The dog-food ladder's and the card-style shop's pictures (SpriteAtlas/PetShop).
void WritePetShopAtlas(const std::filesystem::path& out);
// The house of the room and home icons, drawn on an IconBadge.
void HouseIcon(cairo_t* cr);
// The pause, quit and retry dialogs' choice icons (Texture/UI).
void WriteDialogIcons(const std::filesystem::path& out);
// The daily challenge's atlas (DailyArt.cpp).
void WriteDailyAtlas(const std::filesystem::path& out);
// The in-game menu bar's and top bar's pictures (SpriteAtlas/Menu).
void WriteMenuAtlas(const std::filesystem::path& out);

// Table backdrops, square so that either orientation crops them to its own aspect.
inline constexpr int kBackdropSize = 1440;
std::vector<Surface> DrawBackdrops(int threads);
void WriteBackdrops(const std::vector<Surface>& backdrops, const std::filesystem::path& out, int threads);

// The room list's and collection map's pictures (SpriteAtlas/RoomList) and the item pictures
// (SpriteAtlas/BackpackImg).
void WriteRoomListAtlas(const std::filesystem::path& out);
void WriteBackpackImgAtlas(const std::filesystem::path& out);
void WritePetRoomAtlas(const std::filesystem::path& out);
// Room looks 0..4 from above: floor, back wall and a rug (the thumbnails and the rooms).
void RoomFloor(cairo_t* cr, int room, double w, double h);
// The star box's chest, prize card frame, coin face, spark and light (SpriteAtlas/StarBox).
void WriteStarBoxAtlas(const std::filesystem::path& out);

// The win animation's skip button under Texture/UI.
void WriteWinAnimPictures(const std::filesystem::path& out);

}  // namespace assetgen
