#pragma once
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace platform {

// The files the game only ever appends to (the host log, the analytics lines) stay a few megabytes each: an
// append that would take one past the limit first renames it to "<name>.1", over the older copy, and starts
// a new one. An append longer than the limit still goes whole into a file of its own.
class FileRotation {
public:
    static constexpr std::uintmax_t kDefaultLimit = 4 * 1024 * 1024;
    static std::uintmax_t Limit();
    // Tests lower the limit to see files turn over; 0 puts back the default.
    static void SetLimit(std::uintmax_t bytes);

    // Whether appending `adding` bytes to a file of `size` bytes first needs a new file.
    static bool Due(std::uintmax_t size, std::uintmax_t adding);
    // The file becomes "<name>.1", replacing the older copy.
    static std::error_code Rotate(const std::filesystem::path& file);
    // For a file appended by name: rotates it when appending `adding` bytes is due to (a missing file is
    // not).
    static std::error_code MakeRoom(const std::filesystem::path& file, std::uintmax_t adding);
};

}  // namespace platform
