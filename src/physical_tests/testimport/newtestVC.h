#pragma once
// "Physical tests": the coach imports a batch of figure-eight or sprint tests from a timed
// analysis file and the sensor files beside it, sees one row per athlete with the measure the
// lap columns show, filters by athlete, sorts by total, and writes the CSV and one PDF report
// per athlete. Commands are keys: Ctrl+I import, Ctrl+E CSV, Ctrl+A sprint reports, Ctrl+S
// figure-eight reports (no other modifier).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/view_controller.h"
#include "physical_tests/reports/test_report_run.h"
#include "physical_tests/test_rows.h"

class QCheckBox;
class QHeaderView;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace gt {

class SegmentedControl;

class newtestVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit newtestVC(QWidget* parent = nullptr);
    ~newtestVC() override;

    // ---- set-up (newtestVC_setup.cpp) ----
    void viewDidLoad() override;
    void makeLapColumns();
    void distanceSA();
    void turnLimitSA();

    // ---- table (newtestVC_table.cpp) ----
    void reloadTable();
    void filterByAthlete();
    // Sorts by total on the Total column (smallest first, then largest, alternating); any
    // column reloads the table.
    void sortByTotalColumn(int column);
    // The tag of a committed cell edit goes to the console; the row keeps its value.
    void txtAction(QTableWidgetItem* item);

    // ---- commands (newtestVC_commands.cpp) ----
    bool handleKey(QKeyEvent* event);
    void promptNewTestImport();
    void importTests(const QString& kind);
    void exportTestsCSV();
    void makeSprintTestReport();
    void makeEightTestReport();
    bool reportsBeingWritten() const;

    // The Name column's width: at least this, wider for longer names up to the most.
    static constexpr int nameColumnWidth = 180;
    static constexpr int widestNameColumn = 320;

    // The rows as shown, and as the last import left them (the search filters from these).
    std::vector<testStruct> testAllData;
    std::vector<testStruct> savedTestAllData;
    int distance = 20;
    int turnLimit = 5;
    std::optional<std::filesystem::path> fileURL;
    bool minfirst = true;

    QTableWidget* dataTV = nullptr;
    SegmentedControl* dataChoicesSC = nullptr;
    SegmentedControl* rotationDataChoice = nullptr;
    QCheckBox* isTVEditableS = nullptr;
    QLineEdit* athleteSearchTF = nullptr;
    QLineEdit* distanceTF = nullptr;
    QSpinBox* distanceS = nullptr;
    QLineEdit* turnLimitTF = nullptr;
    QSpinBox* turnLimitS = nullptr;
    QCheckBox* exportaccetoCSV = nullptr;

private:
    void buildViews();
    QTableWidgetItem* makeTestCell(int row, const QString& column) const;
    // Rows to report and a folder to write into (a console line when there is none).
    bool canReport() const;
    // Lays the reports out one athlete per turn of the event loop, so the window keeps
    // answering, each file written on the thread pool as soon as it is laid out; at the end one
    // message names the files written, or an alert those not written.
    void writeReports(tests::TestReportPlan plan);
    void layOutNextReport();
    void reportWritten(std::optional<std::string> failure);

    struct ReportBatch {
        tests::TestReportPlan plan;
        std::size_t next = 0;     // the next job to lay out
        std::size_t pending = 0;  // files handed to the pool and not yet written
        std::vector<std::string> failures;
        std::vector<std::filesystem::path> files;  // every file handed to the pool, in order
    };
    std::optional<ReportBatch> reports_;
};

void registerPhysicalTestsImportScreens();

}  // namespace gt
