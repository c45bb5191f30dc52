/*
 * Fills the table from testAllData and changes which rows it holds and in what order.
 * savedTestAllData keeps the rows the search starts from, while testAllData is the list on show,
 * which the search narrows and a click on the total header sorts. Both end in reloadTable, which
 * rebuilds all cells from the column ids, the selected segments and the edit switch. The row
 * number of a cell is therefore also its index in testAllData.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "app/helpers/segmented_control.h"
#include "core/log.h"
#include "core/values.h"
#include "physical_tests/testimport/newtestVC.h"

namespace gt {
namespace {

// One above Qt::UserRole, the role under which the column headers keep their ids.
constexpr int tagRole = Qt::UserRole + 1;

// A lap's value of one list; none when the list is short or the value is not a number to show.
std::optional<double> lapValue(const std::vector<double>& list, int lap) {
    // Laps count from 1. An id whose number cannot be parsed arrives as lap 0 and gives no value.
    if (lap < 1 || lap > static_cast<int>(list.size())) return std::nullopt;
    const double v = list[static_cast<std::size_t>(lap - 1)];
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// What a lap column shows for one row. editable is one half of the condition; makeTestCell also
// asks for the edit switch.
struct LapCell {
    std::optional<double> value;
    bool editable = true;
    int tagBase = 0;  // 0: no tag
};

// dataChoice is the index of the segment in dataChoicesSC, so the cases must keep the order in
// which buildViews lists the titles. rotationChoice, 0 for the peak and 1 for the duration,
// matters only for the two turn lists.
LapCell lapCell(const testStruct& row, int lap, int dataChoice, int rotationChoice) {
    switch (dataChoice) {
        case 0:
            return {lapValue(row.splits, lap), true, 1200};
        case 1:
            return {lapValue(row.straightTime, lap), false, 0};
        case 2:
            return {lapValue(row.strokeRate, lap), true, 1800};
        case 3: {
            // 100 over the strokes of the lap (rate times lap time).
            const auto rate = lapValue(row.strokeRate, lap), time = lapValue(row.splits, lap);
            std::optional<double> v;
            if (rate && time) {
                // At 80 strokes a minute and a lap of 45 s there are 80 * 45 / 60 = 60 strokes, so
                // the cell shows 100 / 60 = 1.67. A rate or time of 0 divides by zero, and the
                // check below leaves the cell blank.
                const double perHundred = 100 / (*rate * *time / 60);
                if (std::isfinite(perHundred)) v = perHundred;
            }
            return {v, false, 0};
        }
        case 4:
            return rotationChoice == 0 ? LapCell{lapValue(row.leftRotations, lap), true, 1800}
                                       : LapCell{lapValue(row.leftRotationsTime, lap), true, 2200};
        case 5:
            return rotationChoice == 0 ? LapCell{lapValue(row.rightRotations, lap), true, 2800}
                                       : LapCell{lapValue(row.rightRotationsTime, lap), true, 3400};
        default:
            return {std::nullopt, false, 0};
    }
}

QString numberText(std::optional<double> v) {
    return v ? twoDecimalString(*v) : QString();
}

}  // namespace

// Makes one cell; the caller must pass a row that exists in testAllData. The tag is a base for the
// kind of content plus the row, so a lap time in row 3 gets 1200 + 3 = 1203.
QTableWidgetItem* newtestVC::makeTestCell(int row, const QString& column) const {
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    const testStruct& r = testAllData[static_cast<std::size_t>(row)];
    const bool switchOn = isTVEditableS->isChecked();
    bool editable = switchOn;
    int tag = 0;
    if (column == QLatin1String("nameID")) {
        item->setText(QString::fromStdString(r.athlete));
        item->setToolTip(item->text());
        tag = 1000 + row;
    } else if (column == QLatin1String("totalID")) {
        item->setText(
            numberText(std::isfinite(r.totalTime) ? std::optional<double>(r.totalTime) : std::nullopt));
        tag = 1700 + row;
    } else if (column.startsWith(QLatin1String("lap")) && column.endsWith(QLatin1String("ID"))) {
        // Cuts off the three letters in front and the two behind: "lap3ID" has 6 characters, so
        // one character is taken from position 3, giving 3.
        const int lap = column.mid(3, column.size() - 5).toInt();
        const LapCell cell =
            lapCell(r, lap, dataChoicesSC->selectedSegment(), rotationDataChoice->selectedSegment());
        item->setText(numberText(cell.value));
        editable = switchOn && cell.editable;
        if (cell.tagBase) tag = cell.tagBase + row;
    } else {
        editable = false;
    }
    item->setData(tagRole, tag);
    // The flags are built from nothing because a new table item is editable by default.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

void newtestVC::reloadTable() {
    // Placing items makes the table send itemChanged, which would run txtAction for cells that
    // nobody edited.
    const QSignalBlocker quiet(dataTV);
    // Removes the cells but keeps the headers, whose ids are read in the loop below.
    dataTV->clearContents();
    dataTV->setRowCount(static_cast<int>(testAllData.size()));
    for (int row = 0; row < dataTV->rowCount(); ++row)
        for (int c = 0; c < dataTV->columnCount(); ++c)
            dataTV->setItem(
                row, c, makeTestCell(row, dataTV->horizontalHeaderItem(c)->data(Qt::UserRole).toString()));
    // The Name column as wide as the import's longest name (the search does not move it).
    const QFontMetrics fm(dataTV->font());
    int widest = 0;
    for (const testStruct& r : savedTestAllData)
        widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(r.athlete)));
    // Adds 16 pixels to the longest text, then keeps the result within the two limits; std::clamp
    // requires that nameColumnWidth is not above widestNameColumn.
    dataTV->setColumnWidth(0, std::clamp(widest + 16, nameColumnWidth, widestNameColumn));
}

// Starts from the saved rows each time, so deleting letters from the search brings rows back. The
// match is a plain substring and respects case: "ann" does not find "Anna".
void newtestVC::filterByAthlete() {
    const std::string search = athleteSearchTF->text().toStdString();
    testAllData = savedTestAllData;
    if (!search.empty())
        std::erase_if(testAllData,
                      [&](const testStruct& r) { return r.athlete.find(search) == std::string::npos; });
    reloadTable();
}

void newtestVC::sortByTotalColumn(int column) {
    const QTableWidgetItem* header = dataTV->horizontalHeaderItem(column);
    const QString id = header ? header->data(Qt::UserRole).toString() : QString();
    log(id.toStdString());
    if (id == QLatin1String("totalID")) {
        // The direction is turned round after each sort, so the next click on the total gives the
        // opposite order.
        sortTestRowsByTotalTime(testAllData, minfirst);
        minfirst = !minfirst;
    }
    reloadTable();
}

void newtestVC::txtAction(QTableWidgetItem* item) {
    if (!item) return;
    log(std::to_string(item->data(tagRole).toInt()));
}

}  // namespace gt
