#pragma once
// Save's checks of the selected run's fields, the colour each field gets, and the storing of the
// checked values into the run of the record.
#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/analysis/athletedata031.h"

namespace gt::report {

enum class FieldMark {
    Accepted,  // white
    NotWhole,  // a penalty that is not a whole number: red at 70 %
    Odd,       // an odd penalty or real penalty: orange at 70 %
    Wrong,     // a wrong phase, real time, real penalty or position: the system's red
};
QColor markColour(FieldMark mark);

struct RunInput {
    std::vector<QString> pens;  // the per-split fields in split order
    QString phase, realtime, realpen, pos;
};

struct CheckedRun {
    std::vector<std::int64_t> pens;  // an empty field is 0
    std::string phase;
    double realtime = 0;
    std::int64_t realpen = 0;
    std::int64_t pos = 0;
};

// The outcome of the checks, in their order: every penalty field is marked; then the first field
// that fails is marked and ends the checks (the fields after it are not reached).
struct RunCheck {
    std::vector<FieldMark> pens;
    std::optional<FieldMark> phase, realtime, realpen, pos;  // absent: not reached
    QString problem;                   // the alert's text; empty when every check passed
    std::optional<CheckedRun> values;  // when every check passed
};
RunCheck checkRun(const RunInput& input);

// Writes the checked values into the run: the penalties of splits 1 to `totalsplits` where the
// run has an entry, phase, real time, real penalty and position; then the penalty total, the
// touches and fifties and the sprint time that follow from them.
void storeRun(athletedata031& run, const CheckedRun& values, std::int64_t totalsplits);

// The comment of a section (1 to 11) of the run; the list grows to hold it when the text is not
// empty. True when the run changed.
bool storeSectionComment(athletedata031& run, std::int64_t section, const std::string& text);

}  // namespace gt::report
