#pragma once
// Recognising one official result row in a line of a results document. The page columns are
// not used: the line is cut into blank-separated tokens, the athlete's nation among them picks
// one of a fixed set of token layouts, and a layout only counts when its run time plus
// penalty equals its total.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "kit/official_results/results_data.h"

namespace gt::official {

// Line feeds and carriage returns become blanks, then the text is split at blanks; runs of
// blanks give no empty tokens, and only the blank separates (a tab stays inside its token).
std::vector<std::string> resultTokens(std::string_view text);

enum class LineVerdict {
    ignored,    // fewer than 8 or more than 13 tokens
    endOfPage,  // a "Report" or "----" line: nothing below it on the page is a result
    dropped,    // no layout fits, or its numbers do not add up
    row,
};

struct LineReading {
    LineVerdict verdict = LineVerdict::ignored;
    resultsData row;  // set for LineVerdict::row
};

using CountryCodes = std::unordered_set<std::string>;

// The index of the last token that is a nation (three characters, not a number, upper case,
// one of `countries`); 0 when there is none.
std::size_t nationIndex(const std::vector<std::string>& tokens, const CountryCodes& countries);

// Reads one line's tokens. The caller drops a row whose bib repeats the row read before it
// (one printed row is seen by many successive scan positions).
LineReading readResultLine(const std::vector<std::string>& tokens, const CountryCodes& countries);

}  // namespace gt::official
