#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Tervalo {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Composite format texts as the game's texts are written: "{0}", "{1:d2}", "{0,5}", "{{" and "}}".
// Specifiers: D/d (at least n digits), F/f and N/n (n decimals, N with thousands groups), X/x (hex);
// without one, integers print plainly, decimals in their shortest form and booleans as True/False.
// A placeholder without its argument, or a lone brace, throws FormatError.
class TextFormat {
public:
    using Arg = std::variant<int64_t, uint64_t, double, float, bool, std::string>;

    template <class... A>
    static std::string Format(std::string_view pattern, const A&... args) {
        const std::vector<Arg> list{ToArg(args)...};
        return FormatList(pattern, list);
    }
    static std::string FormatList(std::string_view pattern, std::span<const Arg> args);

    template <class A>
    static Arg ToArg(const A& value) {
        if constexpr (std::is_same_v<A, Arg>) {
            return value;
        } else if constexpr (std::is_same_v<A, bool>) {
            return value;
        } else if constexpr (std::is_same_v<A, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<A> && std::is_signed_v<A>) {
            return static_cast<int64_t>(value);
        } else if constexpr (std::is_integral_v<A>) {
            return static_cast<uint64_t>(value);
        } else if constexpr (std::is_enum_v<A>) {
            return static_cast<int64_t>(value);
        } else if constexpr (std::is_same_v<A, float>) {
            return value;
        } else if constexpr (std::is_floating_point_v<A>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const A&, const char*>) {
            const char* s = value;
            return std::string(s ? s : "");
        } else {
            return std::string(std::string_view(value));
        }
    }
};

}  // namespace Tervalo
