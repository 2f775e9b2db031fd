/*
 * Builds text from a pattern and its arguments in one left-to-right pass. FormatList copies plain
 * characters, reduces doubled braces and splits each placeholder into index, alignment and
 * specifier; FormatOne then renders the chosen argument by its type, and FormatList pads and
 * appends the result. Pattern and specifier numbers both go through ParseNumber, which moves the
 * caller's position past the digits it read. Inserted text is not scanned again, so braces inside
 * an argument come out as they are. Malformed input throws, so no partial text is returned.
 */
#include "foundation/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Tervalo {
namespace {

// Reads decimal digits at i and leaves i on the first character after them. Blanks are not
// skipped, so "{0, 5}" throws, and so does a '-' with no digit after it.
int ParseNumber(std::string_view s, size_t& i, bool allowSign) {
    bool negative = false;
    if (allowSign && i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    const size_t start = i;
    int value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        // Checked after each digit, so value is at most 1000000 before the next multiplication and
        // int cannot overflow. 1000000 itself is accepted, 1000001 is not.
        if (value > 1000000) throw FormatError("format: number too large");
        ++i;
    }
    if (i == start) throw FormatError("format: number expected");
    return negative ? -value : value;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per
// character: "é" is C3 A9 and counts as 1.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The shortest text that reads back as the same value, with C#'s capital exponent mark.
template <class F>
std::string Shortest(F v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// Works from the decimal point leftwards, so an insertion never shifts a position still to be
// used. For "-1234567.50", begin is 1 and end is 8: commas go in at 5 and then at 2, giving
// "-1,234,567.50". Stopping at begin + 3 keeps a comma from landing in front of the first digit or
// right after the sign.
std::string Grouped(std::string digits) {
    // digits: an optional '-', integer digits, optional fraction.
    size_t begin = digits[0] == '-' ? 1 : 0;
    size_t end = digits.find('.');
    if (end == std::string::npos) end = digits.size();
    for (size_t pos = end; pos > begin + 3; pos -= 3) digits.insert(pos - 3, 1, ',');
    return digits;
}

std::string Fixed(double v, int decimals) {
    // The largest double has 309 digits before the point, so 400 extra bytes cover them with the
    // sign, the point and the terminator; the decimals are added on top.
    std::vector<char> buf(static_cast<size_t>(decimals) + 400);
    std::snprintf(buf.data(), buf.size(), "%.*f", decimals, v);
    return std::string(buf.data());
}

// Takes both integer kinds: uvalue counts when isUnsigned is set, value otherwise. A fmt of 0
// means no specifier and falls to the plain default.
std::string FormatInteger(int64_t value, bool isUnsigned, uint64_t uvalue, char fmt, int precision,
                          bool hasPrecision) {
    const bool negative = !isUnsigned && value < 0;
    // Negated in unsigned arithmetic because the smallest int64_t has no positive counterpart, and
    // negating it as signed would overflow.
    const uint64_t magnitude =
        isUnsigned ? uvalue : (negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
    switch (fmt) {
        case 'd': {
            std::string digits = std::to_string(magnitude);
            // Precision is a minimum digit count that leaves out the sign: -5 with d3 becomes
            // "005" and then "-005". Longer numbers are not cut.
            if (hasPrecision && static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return (negative ? "-" : "") + digits;
        }
        case 'x': {
            char buf[32];
            // Negative values print as their two's complement, as 64-bit hex.
            auto res =
                std::to_chars(buf, buf + sizeof buf, isUnsigned ? uvalue : static_cast<uint64_t>(value), 16);
            std::string digits(buf, res.ptr);
            if (hasPrecision && static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            return digits;
        }
        case 'f':
            return Fixed(isUnsigned ? static_cast<double>(uvalue) : static_cast<double>(value),
                         hasPrecision ? precision : 2);
        case 'n':
            return Grouped(Fixed(isUnsigned ? static_cast<double>(uvalue) : static_cast<double>(value),
                                 hasPrecision ? precision : 2));
        default:
            return isUnsigned ? std::to_string(uvalue) : std::to_string(value);
    }
}

// The specifier is checked before the argument's type is looked at, so an unknown letter throws
// even for a text or a boolean.
std::string FormatOne(const TextFormat::Arg& arg, std::string_view fmt) {
    char kind = 0;
    bool upper = false;
    int precision = 0;
    bool hasPrecision = false;
    if (!fmt.empty()) {
        const char c = fmt[0];
        upper = c >= 'A' && c <= 'Z';
        kind = static_cast<char>(upper ? c - 'A' + 'a' : c);
        if (kind != 'd' && kind != 'f' && kind != 'n' && kind != 'x')
            throw FormatError("format: unsupported specifier \"" + std::string(fmt) + "\"");
        if (fmt.size() > 1) {
            size_t i = 1;
            // A bare letter leaves hasPrecision false, which is how "f" gets its two default
            // decimals while "f0" gets none.
            precision = ParseNumber(fmt, i, false);
            if (i != fmt.size()) throw FormatError("format: bad specifier \"" + std::string(fmt) + "\"");
            hasPrecision = true;
        }
    }
    std::string out;
    if (auto* i = std::get_if<int64_t>(&arg)) {
        out = FormatInteger(*i, false, 0, kind, precision, hasPrecision);
    } else if (auto* u = std::get_if<uint64_t>(&arg)) {
        out = FormatInteger(0, true, *u, kind, precision, hasPrecision);
    } else if (std::holds_alternative<double>(arg) || std::holds_alternative<float>(arg)) {
        const bool isFloat = std::holds_alternative<float>(arg);
        const double v = isFloat ? std::get<float>(arg) : std::get<double>(arg);
        if (kind == 'd' || kind == 'x') throw FormatError("format: integer specifier for a decimal");
        if (kind == 'f') {
            out = Fixed(v, hasPrecision ? precision : 2);
        } else if (kind == 'n') {
            out = Grouped(Fixed(v, hasPrecision ? precision : 2));
        } else {
            // A float is formatted as a float, not through v: widened to double, 0.1f would need
            // many more digits to read back as the same value.
            out = isFloat ? Shortest(std::get<float>(arg)) : Shortest(v);
        }
    } else if (auto* b = std::get_if<bool>(&arg)) {
        out = *b ? "True" : "False";
    } else {
        out = std::get<std::string>(arg);  // texts ignore the specifier
    }
    if (upper && kind == 'x')
        for (char& c : out)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

// The index may repeat or skip arguments; unused ones are no error. An index beyond the list
// throws.
std::string TextFormat::FormatList(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Outside a placeholder a '}' is valid only when doubled. In "{0}}}" the placeholder takes
        // the first one and the remaining pair prints a single '}'.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatError("format: lone '}' in \"" + std::string(pattern) + "\"");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        const int index = ParseNumber(pattern, i, false);
        int alignment = 0;
        if (i < pattern.size() && pattern[i] == ',') {
            ++i;
            alignment = ParseNumber(pattern, i, true);
        }
        std::string_view fmt;
        if (i < pattern.size() && pattern[i] == ':') {
            const size_t start = ++i;
            while (i < pattern.size() && pattern[i] != '}') ++i;
            fmt = pattern.substr(start, i - start);
        }
        // Catches both a pattern that ends too early and a stray character after the index or
        // alignment, as in "{0x}".
        if (i >= pattern.size() || pattern[i] != '}')
            throw FormatError("format: unclosed placeholder in \"" + std::string(pattern) + "\"");
        ++i;
        if (index < 0 || static_cast<size_t>(index) >= args.size())
            throw FormatError("format: no argument " + std::to_string(index) + " for \"" +
                              std::string(pattern) + "\"");
        std::string text = FormatOne(args[static_cast<size_t>(index)], fmt);
        // The sign only picks the side: 42 with "{0,5}" gets three blanks in front, with "{0,-5}"
        // three behind. Text already as wide as the alignment is left whole.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t length = CodePoints(text);  // texts are UTF-8: pad by characters, not bytes
        if (length < width) {
            if (alignment > 0)
                text.insert(0, width - length, ' ');
            else
                text.append(width - length, ' ');
        }
        out += text;
    }
    return out;
}

}  // namespace Tervalo
