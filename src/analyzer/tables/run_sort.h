#pragma once
// The run list ordered by a clicked column header, ascending and descending in turn.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "records/analysis/analyzerdata.h"

namespace gt::analyzer {

// Code-point order of the texts after canonical composition: case-sensitive, digits before
// upper case before lower case, a text before every longer text it begins.
bool textBefore(const QString& a, const QString& b);

// A whole number as a phase reads: optional sign, decimal digits, within 64 bits.
std::optional<long long> wholeNumber(const std::string& text);

// Sorts the runs (stably) by the column `id` in the direction `minfirst` gives and flips it;
// true when the identifier sorts. Every section ("idS" n) and upstream ("idUp" k) column
// sorts; runs without the value go last, ascending and descending alike.
bool sortRunsByColumn(std::vector<analyzerdata>& runs, bool& minfirst, const QString& id);

}  // namespace gt::analyzer
