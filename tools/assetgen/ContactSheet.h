#pragma once
#include <filesystem>
#include <vector>

#include "tools/assetgen/CardSet.h"

namespace assetgen {

// One picture of every card of every style, every back and every backdrop (with cards laid on it in both
// orientations), for a person to judge; also writes a half-size copy beside it ("-small").
void WriteContactSheet(const CardSet& cards, const std::vector<Surface>& backdrops,
                       const std::filesystem::path& path);

}  // namespace assetgen
