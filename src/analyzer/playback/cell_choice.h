#pragma once
// What a click on a cell of the splits table chooses, from the cell's column identifier: a
// section ("idS3"), an upstream gate by its position ("idUp0"), the run's main video ("idMain")
// or a fixed camera ("idC2"). The section keeps every digit: "idS10" is section 10. The cells
// of the whole run (name, phase, results) choose the run at a section of their own.
#include <QString>

namespace gt::analyzer {

struct CellChoice {
    enum class Kind { none, section, upstream, mainVideo, fixCamera };
    Kind kind = Kind::none;
    int number = 0;  // section from 1, upstream position from 0, camera index from 0
    bool operator==(const CellChoice&) const = default;
};

CellChoice cellChoiceOf(const QString& columnId);

// The run-and-section code of a row and section that the team-radio panel takes:
// (row + 1) * 1000 + section.
inline int runSectionCode(int row, int section) {
    return (row + 1) * 1000 + section;
}

}  // namespace gt::analyzer
