#pragma once
// The columns of the time-trial list and what their cells show. Columns follow the gate row:
// the name, one column per stretch between two points (its upstream gate's time and the roll's
// time before it where there is one), and the total typed by the coach.
#include <QString>
#include <vector>

#include "crosstaker/gate_row.h"
#include "records/analysis/crossdata030.h"

namespace gt::crosstaker {

struct TimeTrialColumn {
    QString identifier;  // "idName", "idS3", "idUp8", "idRoll", "idTotal"
    QString title;
    int width = 40;
};

// The columns for a gate row, in order; none for an empty row.
std::vector<TimeTrialColumn> timeTrialColumns(const std::vector<GateButton>& row);

// The text of a run's cell in the column `identifier` (seconds to two decimals, or empty).
// The row gives the gate numbers of the upstream columns.
QString timeTrialCell(const ttdata030& run, const QString& identifier, const std::vector<GateButton>& row);

}  // namespace gt::crosstaker
