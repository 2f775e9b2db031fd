#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Replaces the file's content so that a crash leaves either the old file or the new one, never a half:
// a temporary beside it, written and synced, renamed over it, and the folder synced. The folder is made
// when missing. False on failure, with the reason in error; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace platform
