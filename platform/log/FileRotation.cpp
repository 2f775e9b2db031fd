/*
 * Decides when an append-only file is full and renames it, keeping one older copy.
 */
#include "platform/log/FileRotation.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<std::uintmax_t> g_limit{FileRotation::kDefaultLimit};
}

std::uintmax_t FileRotation::Limit() {
    return g_limit;
}

void FileRotation::SetLimit(std::uintmax_t bytes) {
    g_limit = bytes ? bytes : kDefaultLimit;
}

bool FileRotation::Due(std::uintmax_t size, std::uintmax_t adding) {
    // An empty file is never due, so an oversized append cannot cause endless renaming. With a
    // limit of 100, 60 + 40 still fits and 60 + 41 does not.
    return size > 0 && size + adding > Limit();
}

std::error_code FileRotation::Rotate(const std::filesystem::path& file) {
    auto older = file;
    older += ".1";
    std::error_code ec;
    std::filesystem::rename(file, older, ec);
    return ec;
}

std::error_code FileRotation::MakeRoom(const std::filesystem::path& file, std::uintmax_t adding) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // An unreadable size counts as nothing to rotate, not as an error.
    if (ec || !Due(size, adding)) return {};
    return Rotate(file);
}

}  // namespace platform
