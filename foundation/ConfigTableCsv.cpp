#include "foundation/ConfigTableCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/res/Resources.h"

namespace Tervalo {
namespace {

// Built afresh rather than replaced in place, which GCC 12 warns about (-Wrestrict) in release builds.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string out;
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out.append(to);
    }
    if (start == 0) return;
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

std::string_view SignFree(std::string_view cell) {
    // C#-style number cells may carry a leading "+"; from_chars only takes "-".
    if (cell.size() > 1 && cell.front() == '+' && cell[1] != '-' && cell[1] != '+') cell.remove_prefix(1);
    return cell;
}

}  // namespace

std::string ConfigTableCsv::ReplaceMarkers(std::string_view text) {
    std::string out(text);
    ReplaceAll(out, "[Newline]", "\n");
    return out;
}

std::vector<std::string> ConfigTableCsv::Lines(std::string_view raw) {
    if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);  // a byte-order mark from a spreadsheet save
    const std::string text = ReplaceMarkers(raw);

    // Quoted cells are folded into one line with their commas and line breaks written as markers, so
    // that splitting at line feeds and commas afterwards leaves them whole. A doubled quote inside quotes
    // is a quote character; it never opens a new quoted run. A quote that is never closed is an ordinary
    // character, so one stray quote in a text cannot swallow the rest of the table.
    std::string folded;
    folded.reserve(text.size());
    bool quoted = false;
    size_t quoteAt = 0;
    size_t foldedAtQuote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!quoted) {
            if (c == '"') {
                quoted = true;
                quoteAt = i;
                foldedAtQuote = folded.size();
            } else {
                folded += c;
            }
        } else if (c == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                folded += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == ',') {
            folded += "[comma]";
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // a line break inside a quoted cell of a CRLF file is one line feed
        } else if (c == '\n') {
            folded += "[newline]";
        } else {
            folded += c;
        }
        if (quoted && i + 1 == text.size()) {
            folded.resize(foldedAtQuote);
            folded += '"';
            quoted = false;
            i = quoteAt;
        }
    }

    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= folded.size()) {
        size_t end = folded.find('\n', start);
        if (end == std::string::npos) end = folded.size();
        if (end > start) lines.emplace_back(folded, start, end - start);
        start = end + 1;
    }
    return lines;
}

std::string_view ConfigTableCsv::Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> ConfigTableCsv::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

ConfigTableCsv::Row ConfigTableCsv::SplitCells(std::string_view line) {
    Row cells = Split(line, ',');
    for (auto& cell : cells) {
        cell = std::string(Trim(cell));
        ReplaceAll(cell, "[comma]", ",");
        ReplaceAll(cell, "[newline]", "\n");
    }
    return cells;
}

ConfigTableCsv::Table ConfigTableCsv::Parse(std::string_view text, int headerLines, std::string_view name) {
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty()) throw std::runtime_error("table " + std::string(name) + " holds no line");
    Table table;
    for (auto& cell : Split(lines.front(), ',')) table.header.emplace_back(Trim(cell));
    for (size_t i = static_cast<size_t>(std::max(headerLines, 0)); i < lines.size(); ++i)
        table.rows.push_back(SplitCells(lines[i]));
    return table;
}

ConfigTableCsv::Table ConfigTableCsv::Load(std::string_view path, int headerLines) {
    const std::string* text = platform::Resources::LoadText(path);
    if (!text) throw std::runtime_error("table not found: " + std::string(path));
    return Parse(*text, headerLines, path);
}

int32_t ConfigTableCsv::Int(std::string_view cell) {
    const std::string_view digits = SignFree(cell);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("not an integer: \"" + std::string(cell) + "\"");
    return value;
}

bool ConfigTableCsv::Flag(std::string_view cell) {
    return Int(cell) == 1;
}

float ConfigTableCsv::Decimal(std::string_view cell) {
    const std::string_view digits = SignFree(cell);
    float value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        throw std::invalid_argument("not a decimal: \"" + std::string(cell) + "\"");
    return value;
}

}  // namespace Tervalo
