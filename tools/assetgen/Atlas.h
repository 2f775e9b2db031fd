#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Packs named pictures into one image and writes it with its frame table (the atlas format the game's
// sprite loader reads). Several names may share one picture.
class Atlas {
public:
    explicit Atlas(std::string name, int pixelsPerUnit = 2) : name_(std::move(name)), ppu_(pixelsPerUnit) {}

    // border: nine-slice borders left, bottom, right, top in pixels.
    void Add(std::string name, Surface picture, std::array<int, 4> border = {0, 0, 0, 0});
    // Another name for a picture already added.
    void Alias(std::string name, const std::string& existing);

    // Writes <folder>/<name>.png and <folder>/<name>.json.
    void Write(const std::filesystem::path& folder) const;
    size_t Size() const { return frames_.size(); }

private:
    struct Frame {
        std::string name;
        size_t picture;
        std::array<int, 4> border;
    };
    std::string name_;
    int ppu_;
    std::vector<Surface> pictures_;
    std::vector<Frame> frames_;
};

}  // namespace assetgen
