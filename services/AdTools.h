#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdType.h"

namespace Tervalo {

class AdItem;

// An ad type text that names no type: a configuration error for whoever reads the text.
struct AdTypeParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The ad layer's static tools: its log line, the type parse, the weighted draws and the Unix time.
class AdTools {
public:
    static constexpr const char* Moudle = "qvsdk.ads";

    // An information line under "qvsdk.ads".
    static void Log(std::string_view text);

    // The type whose name equals value ignoring case, or whose number value is; anything else throws
    // AdTypeParseError.
    static AdType ParseEnum(std::string_view value);
};

}  // namespace Tervalo
