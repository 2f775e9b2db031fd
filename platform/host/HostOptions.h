#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class StartOrientation { Auto, Portrait, Landscape };

// The largest window or offscreen side --size accepts.
constexpr int kMaxSide = 8192;

// Command-line options shared by the window and the headless host.
struct HostOptions {
    bool headless = false;
    int64_t frames = 0;  // 0: run until closed (window) ; headless needs a count
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::filesystem::path screenshot;
    std::optional<uint64_t> seed;
    StartOrientation orientation = StartOrientation::Auto;
    int width = 0;
    int height = 0;
    std::string language;
    bool verbose = false;    // every log line on the terminal, not only warnings and errors
    bool developer = false;  // developer aids (never on in a player's default run)
    bool help = false;
    std::string windowTitle;  // set by the app, no option
};

// Parses argv; on a bad option fills error and returns nothing.
std::optional<HostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error);
std::string HostUsage();
// $XDG_DATA_HOME/klondike, else ~/.local/share/klondike.
std::filesystem::path DefaultDataDir();

}  // namespace platform
