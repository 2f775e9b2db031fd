#include "services/AdTools.h"

#include <charconv>
#include <limits>

#include "foundation/QVLog.h"

namespace Tervalo {

void AdTools::Log(std::string_view text) {
    QVSdk::QVLog::Info(Moudle, text);
}

AdType AdTools::ParseEnum(std::string_view value) {
    for (int32_t n = static_cast<int32_t>(AdType::undefine); n <= static_cast<int32_t>(AdType::admax); ++n) {
        const auto name = AdTypeName(static_cast<AdType>(n));
        if (name.size() == value.size() &&
            std::equal(name.begin(), name.end(), value.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return static_cast<AdType>(n);
    }
    // A number is taken as the type's value, as the configuration texts may give one.
    int32_t number = 0;
    const char* end = value.data() + value.size();
    if (!value.empty()) {
        const auto [ptr, ec] = std::from_chars(value.data(), end, number);
        if (ec == std::errc() && ptr == end) return static_cast<AdType>(number);
    }
    throw AdTypeParseError("no ad type is named \"" + std::string(value) + "\"");
}

}  // namespace Tervalo
