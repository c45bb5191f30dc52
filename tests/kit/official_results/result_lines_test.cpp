/*
 * Checks how one printed line of a results list becomes a row: the text is split into tokens, the
 * country code is located among them, and its index decides which layouts are tried for position,
 * bib, name, time and penalty. A table of lines drives the reader through the layouts and their
 * edge cases. A line ends in one of four verdicts, and the fields are compared only when the
 * verdict is row.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "kit/official_results/result_lines.h"

namespace gt::official {
namespace {

const CountryCodes countries{"GBR", "FRA", "CZE", "NED", "CHN", "GER"};

std::vector<std::string> tokensOf(const char* text) {
    return resultTokens(text);
}

TEST(ResultTokens, OnlyBlanksAndLineBreaksSeparate) {
    // The tab stays inside its token, and a run of separators gives no empty token.
    EXPECT_EQ(resultTokens("a\tb  c\r\nd\n"), (std::vector<std::string>{"a\tb", "c", "d"}));
    EXPECT_TRUE(resultTokens("   ").empty());
}

TEST(NationIndex, LastCountryCodeCountsAndLowerCaseDoesNot) {
    // Counting from 0, FRA is token 2 and GBR token 5, and the later one wins.
    EXPECT_EQ(nationIndex(tokensOf("1 12 FRA SMITH John GBR 85.23"), countries), 5u);
    EXPECT_EQ(nationIndex(tokensOf("1 12 gbr SMITH John XYZ 85.23"), countries), 0u);
    // 0 means no nation as well as a code in first place, so a line that opens with a code is read
    // by the layout without a nation.
    EXPECT_EQ(nationIndex(tokensOf("GBR 12 SMITH"), countries), 0u);
}

struct LineCase {
    // Names the test as well, so it must stay unique once punctuation has become underscores.
    const char* what;
    const char* line;
    LineVerdict verdict;
    resultsData row;  // bib, name, time, pen, pos
};

class ResultLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ResultLine, ReadsAsExpected) {
    const auto& c = GetParam();
    const auto reading = readResultLine(resultTokens(c.line), countries);
    ASSERT_EQ(reading.verdict, c.verdict) << c.what;
    if (c.verdict != LineVerdict::row) return;
    EXPECT_EQ(reading.row.bib, c.row.bib) << c.what;
    EXPECT_EQ(reading.row.name, c.row.name) << c.what;
    EXPECT_DOUBLE_EQ(reading.row.time, c.row.time) << c.what;
    EXPECT_EQ(reading.row.pen, c.row.pen) << c.what;
    EXPECT_EQ(reading.row.pos, c.row.pos) << c.what;
}

// In the table, lines of 8 to 13 tokens are judged on content and can be dropped, while 7 or 14
// tokens give ignored. The count is tested first: the Report line with 5 tokens is ignored, the
// one with 8 ends the page.
constexpr auto row = LineVerdict::row;
constexpr auto dropped = LineVerdict::dropped;
constexpr auto ignored = LineVerdict::ignored;
constexpr auto endOfPage = LineVerdict::endOfPage;

// A row stands when time plus penalty, rounded to hundredths, equals the printed total: 85.23 + 2
// = 87.23 passes, a printed 87.24 does not, and 85.226 + 2 = 87.226 rounds to 87.23 while the row
// keeps 85.226. The same sum chooses between layouts. In the C2 line, C1 would take penalty 3 and
// total 12, but 85.23 + 3 is not 12, so C2 reads position 3 and bib 12 instead.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ResultLine,
    ::testing::Values(
        // No nation: time, pen, total, then position and bib.
        LineCase{"A", "x 85.23 2 87.23 5 12 SMITH John", row, {12, "SMITH John", 85.23, 2, 5}},
        LineCase{"A, total off by a hundredth", "x 85.23 2 87.24 5 12 SMITH John", dropped, {}},
        LineCase{"A, third decimal rounds",
                 "x 85.226 2 87.23 5 12 SMITH John",
                 row,
                 {12, "SMITH John", 85.226, 2, 5}},
        LineCase{"A needs its position", "x 85.23 2 87.23 DNS 12 SMITH John", dropped, {}},
        LineCase{"A, country code only first",
                 "GBR 85.23 2 87.23 5 12 SMITH John",
                 row,
                 {12, "SMITH John", 85.23, 2, 5}},
        // Nation second to last.
        LineCase{"B1", "12 SMITH John 3 2 87.23 GBR 85.23", row, {12, "SMITH John", 85.23, 2, 3}},
        LineCase{"B2", "1 Q 2 87.23 12 SMITH John GBR 85.23", row, {12, "SMITH John", 85.23, 2, 1}},
        LineCase{"B3", "1 Q Q 2 87.23 12 SMITH GBR 85.23", row, {12, "SMITH", 85.23, 2, 1}},
        // Nation fifth.
        LineCase{"C1", "1 x 2 87.23 GBR 85.23 12 SMITH", row, {12, "SMITH", 85.23, 2, 1}},
        LineCase{"C2 after a C1 total that does not match",
                 "Q 1 3 12 GBR 85.23 2 87.23 SMITH",
                 row,
                 {12, "SMITH", 85.23, 2, 3}},
        LineCase{"C3a, the usual list row",
                 "1 12 SMITH John GBR 85.23 2 87.23 +0.00",
                 row,
                 {12, "SMITH John", 85.23, 2, 1}},
        LineCase{"C3b", "1 12 SMITH John GBR Q 85.23 2 87.23", row, {12, "SMITH John", 85.23, 2, 1}},
        LineCase{"C3c", "1 12 SMITH John GBR 85.23 2 87.23 Q Q", row, {12, "SMITH John", 85.23, 2, 1}},
        // Nation elsewhere.
        LineCase{"D1",
                 "1 12 VAN DER BERG Jan NED 86.10 2 88.10 +0.87",
                 row,
                 {12, "VAN DER BERG Jan", 86.10, 2, 1}},
        LineCase{"D2", "1 12 SMITH John Paul GBR 85.23 2 87.23", row, {12, "SMITH John Paul", 85.23, 2, 1}},
        LineCase{"Q after the name is no part of it",
                 "3 31 NOVAK Petr Q CZE 88.00 0 88.00 +0.77",
                 row,
                 {31, "NOVAK Petr", 88.0, 0, 3}},
        LineCase{"two codes: the later one picks the layout",
                 "1 12 FRA SMITH John GBR 85.23 2 87.23 +0.00",
                 row,
                 {12, "FRA SMITH John", 85.23, 2, 1}},
        LineCase{"a position that is no integer reads as 0",
                 "1. 12 SMITH John GBR 85.23 2 87.23 +0.00",
                 row,
                 {12, "SMITH John", 85.23, 2, 0}},
        LineCase{"a bib that is no integer drops the row",
                 "1 12a SMITH John GBR 85.23 2 87.23 +0.00",
                 dropped,
                 {}},
        // A word that the C conversion would read as not-a-number is a name here.
        LineCase{"Nan is a name", "1 12 LI Nan CHN 85.23 2 87.23 +0.00", row, {12, "LI Nan", 85.23, 2, 1}},
        LineCase{"an infinite time is no time", "1 12 SMITH John GBR inf 0 inf +0.00", dropped, {}},
        // Token counts and page ends.
        LineCase{"7 tokens", "1 12 SMITH GBR 85.23 2 87.23", ignored, {}},
        LineCase{"14 tokens", "1 12 A B C D E F G GBR 85.23 2 87.23 +0.00", ignored, {}},
        LineCase{
            "13 tokens", "1 12 A B C D E F GBR 85.23 2 87.23 +0.00", row, {12, "A B C D E F", 85.23, 2, 1}},
        LineCase{"header", "Rank Bib Name Nation Time Pen Total Behind", dropped, {}},
        LineCase{"Report ends the page", "Report Created Mon 12 Jan 2024 at 12:00", endOfPage, {}},
        LineCase{"a short Report line is only ignored", "Report Created Mon 12 Jan", ignored, {}},
        LineCase{"a rule ends the page", "------ 1 12 SMITH John GBR 85.23 2", endOfPage, {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "C3a, the
        // usual list row" becomes C3a__the_usual_list_row.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
}  // namespace gt::official
