#pragma once
// The figure-eight test analyzer "eighttestanalyzer": scores every athlete run of a test (an
// analysis file with one boat-motion recording per athlete beside it), lists the scores of
// every test loaded since the window opened, compares up to two of them and charts the chosen
// athlete's splits or turn peaks. Keys (never while a field has the focus): I load a test,
// C add the chosen athlete to the comparison (a third press empties it), Up/Down the athlete,
// Left/Right the value charted. The chart's context menu saves it as PNG.
#include <filesystem>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "physical_tests/eight/eight_analyzer.h"

class QKeyEvent;
class QMenu;
class QTableView;

namespace gt {
class HighlightHeaderView;
}

namespace gt::eight {

class AnalyzerTableModel;
class EightChartView;

class eighttestanalyzerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit eighttestanalyzerVC(QWidget* parent = nullptr);

    void viewDidLoad() override;

    // Asks for the file, or reads fromsessionURL.
    void loadEightTestSession(bool useSessionURL);
    void loadEightTestFile(const std::filesystem::path& file);
    void showEightTestChart();
    void toggleCompareAthlete();
    void highlightDataColumn();
    void savegraphto();
    bool handleKey(QKeyEvent* event);
    // The context menu of a click at `pos` (this widget's coordinates); none outside the chart.
    QMenu* showChartMenu(const QPoint& pos, bool popUp = true);

    QTableView* resultsTV = nullptr;
    QTableView* compresultsTV = nullptr;
    EightChartView* chartView = nullptr;
    AnalyzerTableModel* resultsModel = nullptr;
    AnalyzerTableModel* compareModel = nullptr;

    std::vector<eighttestcodable> alldata;
    std::vector<eighttestcodable> compareAthletes;
    int selectedAthlete = -1;
    int selectedData = 0;
    std::optional<std::filesystem::path> fromsessionURL;
    std::optional<std::filesystem::path> folderpath;
    int totalsplits = analyzerTotalSplits;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    HighlightHeaderView* resultsHeader_ = nullptr;
    HighlightHeaderView* compareHeader_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace gt::eight
