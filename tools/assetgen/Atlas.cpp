/*
 * Collects pictures and the frames that name them, then packs everything into one sheet with a
 * JSON table of where each frame lies. A frame refers to its picture by index, so several names
 * can point at one packed area. Write works in a fixed sequence: check names, choose a layout,
 * paint the sheet, save the PNG, then save the table.
 */
#include "tools/assetgen/Atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <stdexcept>

namespace assetgen {

void Atlas::Add(std::string name, Surface picture, std::array<int, 4> border) {
    pictures_.push_back(std::move(picture));
    frames_.push_back({std::move(name), pictures_.size() - 1, border});
}

void Atlas::Alias(std::string name, const std::string& existing) {
    for (const auto& f : frames_)
        if (f.name == existing) {
            // Copied before the push_back, which may reallocate frames_ and leave f dangling.
            Frame copy = f;
            copy.name = std::move(name);
            frames_.push_back(std::move(copy));
            return;
        }
    throw std::runtime_error("alias of unknown sprite " + existing);
}

void Atlas::Write(const std::filesystem::path& folder) const {
    std::set<std::string> seen;
    for (const auto& f : frames_)
        if (!seen.insert(f.name).second)
            throw std::runtime_error("duplicate sprite " + f.name + " in " + name_);

    // Shelf packing, tallest first, with a transparent gutter so filtering never bleeds between frames.
    const int gutter = 2;
    std::vector<size_t> order(pictures_.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so pictures of equal height keep the order they were added in and the layout repeats
    // from run to run.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return Height(pictures_[a]) > Height(pictures_[b]); });
    double area = 0;
    int widest = 0;
    for (const auto& p : pictures_) {
        area += double(Width(p) + gutter) * (Height(p) + gutter);
        widest = std::max(widest, Width(p) + gutter);
    }
    // Aims at a square sheet with 5% slack. Four 62 x 62 pictures make 64 px cells: area 16384,
    // root 128, width 135, hence two shelves of two.
    int width = std::min(4096, std::max(widest, int(std::ceil(std::sqrt(area) * 1.05))));
    std::vector<std::array<int, 2>> at(pictures_.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        int w = Width(pictures_[i]) + gutter, h = Height(pictures_[i]) + gutter;
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        at[i] = {x, y};
        x += w;
        shelf = std::max(shelf, h);
    }
    int height = y + shelf;
    if (height > 4096) throw std::runtime_error("atlas too large: " + name_);

    Surface sheet = MakeSurface(width, height);
    Context c = MakeContext(sheet);
    for (size_t i = 0; i < pictures_.size(); ++i) {
        cairo_set_source_surface(c.get(), pictures_[i].get(), at[i][0], at[i][1]);
        cairo_paint(c.get());
    }
    std::string leaf = std::filesystem::path(name_).filename().string();
    // name_ may hold a subfolder: "a/b" puts b.png and b.json into folder/a, and the table refers
    // to the image by its leaf name alone.
    std::filesystem::path base = folder / name_;
    WritePng(sheet, base.parent_path() / (leaf + ".png"));

    nlohmann::ordered_json doc;
    doc["image"] = leaf + ".png";
    doc["pixelsPerUnit"] = ppu_;
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const auto& f : frames_) {
        nlohmann::ordered_json j;
        j["name"] = f.name;
        j["x"] = at[f.picture][0];
        j["y"] = at[f.picture][1];
        j["w"] = Width(pictures_[f.picture]);
        j["h"] = Height(pictures_[f.picture]);
        j["pivotX"] = 0.5;
        j["pivotY"] = 0.5;
        j["border"] = f.border;
        frames.push_back(std::move(j));
    }
    doc["frames"] = std::move(frames);
    // WritePng has already created the directory; opening this stream would not.
    std::ofstream out(base.parent_path() / (leaf + ".json"), std::ios::binary);
    out << doc.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write atlas table " + name_);
}

}  // namespace assetgen
