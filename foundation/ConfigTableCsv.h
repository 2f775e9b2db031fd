#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tervalo {

// The comma-separated text format of the language table and of every configuration table. Lines end at
// a line feed and empty lines are dropped; cells are split at "," and trimmed; a cell in double quotes may
// hold "," and line breaks (a doubled quote inside it is one quote character, a quote never closed is an
// ordinary character); "[Newline]" anywhere is a line break, "[comma]" and "[newline]" inside a cell are
// "," and a line break. Columns go by position.
class ConfigTableCsv {
public:
    using Row = std::vector<std::string>;

    // A table as read: the trimmed cells of its first line and every line after the header lines.
    struct Table {
        Row header;
        std::vector<Row> rows;
    };

    // Every "[Newline]" replaced by a line feed.
    static std::string ReplaceMarkers(std::string_view text);
    // The non-empty lines of a text, its quoted cells folded into one line each ("," and line breaks
    // inside quotes written as "[comma]" and "[newline]", the quotes gone). A quote never closed is text.
    static std::vector<std::string> Lines(std::string_view text);
    // The cells of one line: split at every ",", trimmed, "[comma]" and "[newline]" restored.
    static Row SplitCells(std::string_view line);
    // A whole table; headerLines (1 or 2) are skipped by position. Throws when the text holds no line.
    static Table Parse(std::string_view text, int headerLines, std::string_view name = {});
    // The text resource at a resource path, parsed; throws when there is none.
    static Table Load(std::string_view path, int headerLines);

    // Cell kinds. Each throws std::invalid_argument naming the cell when it does not parse.
    static int32_t Int(std::string_view cell);
    // An integer cell that means true exactly when it is 1.
    static bool Flag(std::string_view cell);
    // A decimal written with "." whatever the process locale.
    static float Decimal(std::string_view cell);

    static std::string_view Trim(std::string_view text);
    // Splits at every separator, empty parts kept.
    static std::vector<std::string> Split(std::string_view text, char separator);
};

}  // namespace Tervalo
