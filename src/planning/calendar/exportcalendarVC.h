#pragma once
// The calendar export window: the sessions of one planned week, each ticked to be sent as an
// event into one calendar of the store (a folder of .ics files). The export runs off the main
// thread and writes the calendar file once; progress and row statuses come back by queued
// signals. A run sends only rows not yet "Success"; after a run with rows left it can run again.
#include <QFuture>
#include <QList>
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/view_controller.h"
#include "planning/calendar/calendar_rows.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace gt {

class SegmentedControl;

// Carries the export run's news to the window; a closed window simply hears nothing.
class CalendarExportRelay : public QObject {
    Q_OBJECT
signals:
    void progress(int k, int n);
    void statuses(QList<int> positions, bool saved);
    // `failure` is empty when the events were written (or there were none to write).
    void finished(int written, QString failure);
};

struct exportStruct {
    QCheckBox* check = nullptr;  // owned by the table, which shows this very control
    planning::CalendarRow row;
};

class exportcalendarVC final : public ViewControllerBase {
    Q_OBJECT
    Q_PROPERTY(int selectedMicro MEMBER selectedMicro)
    Q_PROPERTY(int selectedAthlete MEMBER selectedAthlete)
    Q_PROPERTY(int selectedYear MEMBER selectedYear)
public:
    explicit exportcalendarVC(QWidget* parent = nullptr);
    ~exportcalendarVC() override;
    void viewDidLoad() override;

    void buildExportRows();
    void requestCalendarAccess();
    void loadCalendars();
    void startCalendarExport();
    void selectcalendarPUBA();
    void exportA() { startCalendarExport(); }
    void showfileA();
    void reloadTable();
    // The last export run, for tests that wait for it.
    QFuture<void> lastRun() const { return run_; }

    int selectedMicro = 0;
    int selectedAthlete = 0;
    int selectedYear = 0;
    int calendarindex = 0;
    std::vector<QString> calens;
    std::vector<std::filesystem::path> calensID;
    std::vector<exportStruct> toexportdata;

    QTableWidget* toexportTV = nullptr;
    QComboBox* calendarsPUB = nullptr;
    QPushButton* exportB = nullptr;
    QPushButton* showfileB = nullptr;
    QProgressBar* exportPI = nullptr;
    QLabel* exportL = nullptr;
    SegmentedControl* calendarOptionSC = nullptr;

private:
    bool handleKey(QKeyEvent* event);
    void updateExportButton();
    bool running_ = false;
    bool ranOnce_ = false;
    QFuture<void> run_;
    std::shared_ptr<CalendarExportRelay> relay_;
};

}  // namespace gt

namespace gt {
// Registers "exportcalendarID".
void registerCalendarExportScreens();
}  // namespace gt
