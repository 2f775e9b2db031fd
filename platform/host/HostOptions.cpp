/*
 * Turns a list of arguments into a HostOptions, or into one error text and no options. The parser
 * walks the list once, storing into a single struct, then makes the checks that need the whole
 * line, so the order of the options does not matter to those. The default data folder comes from
 * the environment and is shown in the help text as well. Nothing is printed and no folder is made
 * here; texts go back to the caller.
 */
#include "platform/host/HostOptions.h"

#include <charconv>
#include <cstdlib>

namespace platform {
namespace {
// Accepts the text only when the number uses up all of it: "12" passes, while "12x", "", " 12" and
// "+12" fail, as does a value too big for T. An unsigned T refuses a minus sign too. "12x" still
// leaves 12 in out, so callers must go by the result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The picture goes into a folder that is there already: none is made for it.
bool CheckScreenshotFolder(const std::filesystem::path& file, std::string& error) {
    if (file.empty()) return true;
    const auto folder = file.parent_path();
    std::error_code ec;
    // A bare file name has no parent and means the current folder, so it passes. The error_code
    // form keeps a failed lookup from throwing; it counts as no folder.
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    error = "--screenshot: the folder " + folder.string() + " does not exist";
    return false;
}
}  // namespace

std::string HostUsage() {
    return "usage: klondike [options]\n"
           "  --headless          run without a window, at a fixed step, as fast as possible\n"
           "  --frames N          stop after N frames (required with --headless)\n"
           "  --data-dir DIR      preference store, logs and analytics file (default: " +
           DefaultDataDir().string() +
           ")\n"
           "  --assets DIR        resource root (default: the source tree's assets/)\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --seed N            seed for shuffles and random choices\n"
           "  --portrait          lay out for a phone held upright\n"
           "  --landscape         lay out for a phone held sideways\n"
           "  --size WxH          window or offscreen size in pixels, each side at most 8192\n"
           "  --language NAME     override the device language (e.g. English, French)\n"
           "  --verbose           every log line on the terminal (klondike.log always has them)\n"
           "  --developer         developer aids (panels and keys a player never sees)\n"
           "  --help              this text\n";
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable the folder is
    // relative, so it depends on where the program was started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "klondike";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "klondike";
    return std::filesystem::path(".klondike");
}

// The list must not hold the program's name, since an argument that matches no option is an error.
// A repeated option overwrites its earlier value.
std::optional<HostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error) {
    HostOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value, so the loop does not read it as an option. The next argument is
        // taken whatever it looks like: "--assets --headless" names a folder "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assetsDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            uint64_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--portrait" || a == "--landscape") {
            const auto wanted = a == "--portrait" ? StartOrientation::Portrait : StartOrientation::Landscape;
            // Giving the same orientation twice is accepted; only two different ones clash.
            if (o.orientation != StartOrientation::Auto && o.orientation != wanted) {
                error = "--portrait and --landscape cannot be given together";
                return std::nullopt;
            }
            o.orientation = wanted;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first small x: "800x600" gives 800 and 600. In "800x600x2" the second
            // part is "600x2", which is no whole number, so it fails.
            auto x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width <= 0 || o.height <= 0 ||
                o.width > kMaxSide || o.height > kMaxSide) {
                error =
                    "--size takes WIDTHxHEIGHT, each 1.." + std::to_string(kMaxSide) + ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--language") {
            if (!value(v)) return std::nullopt;
            o.language = v;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop because --frames may come after --headless. An explicit --frames 0 is
    // refused here as well, as 0 means no limit.
    if (o.headless && o.frames == 0) {
        error = "--headless needs --frames N";
        return std::nullopt;
    }
    if (!CheckScreenshotFolder(o.screenshot, error)) return std::nullopt;
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

}  // namespace platform
