/*
 * Fills the export window from the calendar store and the plan, and decides when its buttons may
 * act. Opening the store fills calens and calensID in step, so one index, calendarindex, picks
 * both a title in the pop-up and the file behind it. The sessions live in toexportdata, and the
 * table is redrawn from them. The state of the Export button follows from those rows, the
 * calendars found and the two run flags. The widgets used here are made in viewDidLoad, which
 * therefore has to run first.
 */
#include "planning/calendar/exportcalendarVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "planning/calendar/calendar_store.h"
#include "planning/calendar/ics_export.h"

namespace gt {

namespace {

// Any status other than the two named ones gets the yellow, so a row that has not been sent yet
// shows as pending.
QColor statusColor(const std::string& status) {
    if (status == "Success") return QColor(120, 200, 120);
    if (status == "Failed") return QColor(230, 110, 110);
    return QColor(240, 220, 90);
}
}  // namespace

exportcalendarVC::exportcalendarVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("exportcalendarID"));
    setWindowTitle(QStringLiteral("Export to calendar"));
}

exportcalendarVC::~exportcalendarVC() = default;

void exportcalendarVC::requestCalendarAccess() {
    const QString folder = planning::calendarFolder();
    const planning::CalendarAccess access = planning::openCalendarStore(folder.toStdString());
    if (!access.granted) {
        log(QStringLiteral("Access denied: ") + folder + QStringLiteral(": ") +
            QString::fromStdString(access.reason));
        // Both lists are emptied before updateExportButton looks at calensID. That disables Export
        // and Show file, even though calendarindex keeps its old value.
        calens.clear();
        calensID.clear();
        calendarsPUB->clear();
        exportL->setText(QStringLiteral("Access denied"));
        updateExportButton();
        return;
    }
    calens.clear();
    calensID.clear();
    for (const planning::CalendarEntry& c : access.calendars) {
        calens.push_back(c.title);
        calensID.push_back(c.path);
    }
    loadCalendars();
}

void exportcalendarVC::loadCalendars() {
    calendarsPUB->clear();
    for (const QString& title : calens) calendarsPUB->addItem(title);
    if (!calens.empty()) {
        // A calendar titled "ICF" is preselected, else the first: titles "Club", "ICF" give index
        // 1. This runs at every reload, so an earlier choice in the pop-up is replaced.
        const auto icf = std::find(calens.begin(), calens.end(), QStringLiteral("ICF"));
        calendarindex = icf == calens.end() ? 0 : static_cast<int>(icf - calens.begin());
        calendarsPUB->setCurrentIndex(calendarindex);
    }
    updateExportButton();
}

void exportcalendarVC::selectcalendarPUBA() {
    if (calendarsPUB->currentIndex() >= 0) calendarindex = calendarsPUB->currentIndex();
}

void exportcalendarVC::buildExportRows() {
    toexportdata.clear();
    for (planning::CalendarRow& row :
         planning::calendarRows(appState().curPlanning, selectedAthlete, selectedYear, selectedMicro)) {
        exportStruct e;
        // The window is the parent only until reloadTable moves the box into a table cell.
        e.check = new QCheckBox(this);
        e.check->setChecked(true);
        e.row = std::move(row);
        toexportdata.push_back(std::move(e));
    }
}

void exportcalendarVC::reloadTable() {
    toexportTV->setRowCount(static_cast<int>(toexportdata.size()));
    for (int r = 0; r < toexportTV->rowCount(); ++r) {
        const exportStruct& e = toexportdata[static_cast<std::size_t>(r)];
        if (toexportTV->cellWidget(r, 0) != e.check) {
            auto* holder = new QWidget;
            auto* centre = new QHBoxLayout(holder);
            centre->setContentsMargins(0, 0, 0, 0);
            centre->setAlignment(Qt::AlignCenter);
            // Adding the box makes holder its parent. This has to precede setCellWidget, which
            // deletes the cell's former holder together with any children still in it.
            centre->addWidget(e.check);
            toexportTV->setCellWidget(r, 0, holder);
        }
        auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // reloads do not pile up items.
            toexportTV->setItem(r, column, item);
            return item;
        };
        cell(1, QString::fromStdString(e.row.title));
        cell(2, e.row.date.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm")));
        cell(3, QString::fromStdString(e.row.status))->setBackground(statusColor(e.row.status));
    }
}

void exportcalendarVC::updateExportButton() {
    // A week without rows can still be run once, to show that nothing was there to send.
    bool rowsLeft = toexportdata.empty() && !ranOnce_;
    // Ticks play no part here: with rows "Success" and "Failed" the button stays enabled, and with
    // "Success" alone it does not.
    for (const exportStruct& e : toexportdata) rowsLeft = rowsLeft || e.row.status != "Success";
    exportB->setEnabled(!running_ && !calensID.empty() && rowsLeft);
    showfileB->setEnabled(!calensID.empty());
}

void exportcalendarVC::showfileA() {
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (calendarindex < 0 || static_cast<std::size_t>(calendarindex) >= calensID.size()) return;
    showFile(calensID[static_cast<std::size_t>(calendarindex)]);
}

// S works with Shift or the keypad flag, while Ctrl+S and the like return false and count as not
// handled.
bool exportcalendarVC::handleKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_S ||
        (event->modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    requestCalendarAccess();
    return true;
}

}  // namespace gt

namespace gt {

void registerCalendarExportScreens() {
    registerController(QStringLiteral("exportcalendarID"),
                       [] { return std::make_unique<exportcalendarVC>(); });
}

}  // namespace gt
