#pragma once
#include <filesystem>

namespace assetgen {

struct CardSet;

// The home page's backdrop, logo and icons, the start box's icons, the rules illustrations and the page
// dots, under Texture/UI (names in AssetNames.h, namespace home).
void WriteHomeArt(const CardSet& cards, const std::filesystem::path& out);

}  // namespace assetgen
