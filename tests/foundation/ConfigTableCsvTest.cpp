/*
 * Checks how table text is split into rows of cells, and how single cells are then read as whole
 * numbers, flags or decimals. The splitting cases run as one parameterized test, each comparing
 * all parsed rows with the expected ones. Faults are thrown: runtime_error for a table without
 * content or one that cannot be loaded, invalid_argument for a cell of the wrong kind.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>

#include "foundation/ConfigTableCsv.h"

using Tervalo::ConfigTableCsv;
using Row = ConfigTableCsv::Row;

namespace {
struct CellCase {
    const char* name;
    const char* text;  // one header line, then the data lines
    std::vector<Row> rows;
};

class CsvCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(CsvCells, ReadAsTheGameWritesThem) {
    const auto& c = GetParam();
    EXPECT_EQ(ConfigTableCsv::Parse(c.text, 1).rows, c.rows);
}

// The markers differ by case. [Newline] acts like a real line break: it ends the line outside
// quotes and is a line feed inside them. [newline] and [comma] put the character into the cell
// without splitting it, so "a[comma]b,c[newline]d" is one row of two cells. A quote that is never
// closed must not swallow the lines after it. A blank line is dropped with LF ends, but with CRLF
// ends it yields one empty cell.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvCells,
    ::testing::Values(
        CellCase{"plain", "h\na,b,c\n", {{"a", "b", "c"}}},
        CellCase{"trimmed", "h\n  a ,\tb , c  \n", {{"a", "b", "c"}}},
        CellCase{"empty cells kept", "h\na,,c,\n", {{"a", "", "c", ""}}},
        CellCase{"quoted comma", "h\n1,\"x, y\",3\n", {{"1", "x, y", "3"}}},
        CellCase{"quoted line break", "h\n1,\"two\nlines\",3\n", {{"1", "two\nlines", "3"}}},
        CellCase{"quoted Newline marker", "h\n1,\"a[Newline]b\",3\n", {{"1", "a\nb", "3"}}},
        CellCase{
            "Newline marker outside quotes ends the line", "h\na,b[Newline]c,d\n", {{"a", "b"}, {"c", "d"}}},
        CellCase{"comma and newline markers", "h\na[comma]b,c[newline]d\n", {{"a,b", "c\nd"}}},
        CellCase{"blank lines dropped", "h\n\n\na\n\nb\n\n\n", {{"a"}, {"b"}}},
        CellCase{"header only", "h1,h2\n\n", {}},
        CellCase{"CRLF line ends", "h\r\na,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        CellCase{"CRLF blank line is one empty cell", "h\r\na\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
        CellCase{"CRLF inside quotes is one line feed", "h\r\n\"x\r\ny\",z\r\n", {{"x\ny", "z"}}},
        CellCase{"doubled quote is a quote character",
                 "h\n\"say \"\"hi\"\"\",b\nnext,line\n",
                 {{"say \"hi\"", "b"}, {"next", "line"}}},
        CellCase{"empty quoted cell swallows nothing", "h\na,\"\",c\nd,e\n", {{"a", "", "c"}, {"d", "e"}}},
        CellCase{"quoted cell trimmed at its ends", "h\n\" padded \",x\n", {{"padded", "x"}}},
        CellCase{"quote never closed is a character",
                 "h\na,\"never closed\nb,c\n",
                 {{"a", "\"never closed"}, {"b", "c"}}},
        CellCase{
            "stray quote after a closed cell", "h\n\"x,y\",5\" screen\nz\n", {{"x,y", "5\" screen"}, {"z"}}},
        CellCase{"byte-order mark ignored", "\xEF\xBB\xBFh\na\n", {{"a"}}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique, so two case names must not differ in punctuation alone. The cast is needed
        // because isalnum is undefined for negative char values.
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CsvTable, HeaderLinesAreSkippedByPositionAndTheFirstIsKept) {
    // The 2 counts header lines: the first is kept as trimmed cells, the second is dropped
    // whatever it holds, and data starts at the third.
    auto table = ConfigTableCsv::Parse("Key, English ,French\ncomment,row\n1,2\n", 2);
    EXPECT_EQ(table.header, (Row{"Key", "English", "French"}));
    EXPECT_EQ(table.rows, (std::vector<Row>{{"1", "2"}}));
}

TEST(CsvTable, StructuralFaultsAreErrors) {
    // Text with no header at all is a fault, unlike a header without data, which is a valid table
    // with no rows.
    EXPECT_THROW(ConfigTableCsv::Parse("", 1), std::runtime_error);
    EXPECT_THROW(ConfigTableCsv::Parse("\n\n", 1), std::runtime_error);
    EXPECT_THROW(ConfigTableCsv::Load("No/Such/Table", 1), std::runtime_error);
}

struct NumberCase {
    const char* cell;
    bool ok;
    // Compared only when ok is true.
    int32_t value;
};

TEST(CsvCellKinds, Integers) {
    for (auto c : {NumberCase{"0", true, 0}, NumberCase{"42", true, 42}, NumberCase{"-7", true, -7},
                   NumberCase{"+7", true, 7}, NumberCase{"2147483647", true, 2147483647},
                   NumberCase{"-2147483648", true, INT32_MIN}, NumberCase{"2147483648", false, 0},
                   NumberCase{"", false, 0}, NumberCase{"1.5", false, 0}, NumberCase{"12a", false, 0},
                   NumberCase{"+", false, 0}, NumberCase{"--1", false, 0}}) {
        SCOPED_TRACE(c.cell);
        if (c.ok)
            EXPECT_EQ(ConfigTableCsv::Int(c.cell), c.value);
        else
            EXPECT_THROW(ConfigTableCsv::Int(c.cell), std::invalid_argument);
    }
}

TEST(CsvCellKinds, FlagsAreTrueOnlyForOne) {
    EXPECT_TRUE(ConfigTableCsv::Flag("1"));
    EXPECT_FALSE(ConfigTableCsv::Flag("0"));
    EXPECT_FALSE(ConfigTableCsv::Flag("2"));
    EXPECT_FALSE(ConfigTableCsv::Flag("-1"));
    // A cell that is not a whole number is an error, not false.
    EXPECT_THROW(ConfigTableCsv::Flag("true"), std::invalid_argument);
}

TEST(CsvCellKinds, Decimals) {
    EXPECT_FLOAT_EQ(ConfigTableCsv::Decimal("0.25"), 0.25f);
    EXPECT_FLOAT_EQ(ConfigTableCsv::Decimal("50"), 50.0f);
    EXPECT_FLOAT_EQ(ConfigTableCsv::Decimal("-1.5"), -1.5f);
    EXPECT_FLOAT_EQ(ConfigTableCsv::Decimal("+.5"), 0.5f);
    // "inf" and "nan" need their own refusal, since the usual library conversions accept them.
    // "0,25" must fail rather than stop at the comma and give 0.
    for (const char* bad : {"", "0,25", "abc", "1.5x", "inf", "nan"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ConfigTableCsv::Decimal(bad), std::invalid_argument);
    }
}

// A process whose locale writes decimals with "," still reads the table's "." decimals.
TEST(CsvCellKinds, DecimalsIgnoreTheProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale changes nothing, so skipping here needs no restore. It also comes before
    // the std::locale constructor, which throws for an unknown name.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not generated on this system";
    const std::locale savedGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    // Proves the comma locale is really in force; otherwise the checks below would show nothing.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_FLOAT_EQ(ConfigTableCsv::Decimal("0.25"), 0.25f);
    EXPECT_THROW(ConfigTableCsv::Decimal("0,25"), std::invalid_argument);
    // Setting a named global C++ locale also sets the C locale, so the saved C locale is put back
    // last.
    std::locale::global(savedGlobal);
    std::setlocale(LC_ALL, saved.c_str());
}
}  // namespace
