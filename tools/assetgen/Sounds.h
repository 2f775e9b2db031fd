#pragma once
#include <filesystem>

namespace assetgen {

// Every clip under Music/: effects at 44100 Hz, the two music loops at 22050 Hz, 16-bit mono WAV.
void WriteSounds(const std::filesystem::path& out, int threads);

}  // namespace assetgen
