#pragma once
// The figure-eight chart window "chart": one short series of one athlete's run (the splits, the
// right-turn or the left-turn peaks) as a red line, saved as a PNG picture from the chart's
// context menu. "Save graph" writes into `folderpath` under the name of `datatype`; the test
// screen gives no folder, so the item stays disabled there. "Save graph to..." asks where.
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "core/expected.h"
#include "physical_tests/eight/datafor8.h"

class QAction;
class QMenu;

namespace gt::eight {

class EightChartView;

class graphVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit graphVC(QWidget* parent = nullptr);

    // Points (x[i], y[i]) for every x that has a y.
    void showGraph(const std::vector<double>& x, const std::vector<double>& y, const QString& name,
                   const QString& title);

    // The context menu of a click at `pos` (this widget's coordinates); none outside the chart.
    QMenu* showChartMenu(const QPoint& pos, bool popUp = true);
    void savegraph();
    void savegraphto();
    // The chart as shown, legend and description included.
    QImage picture() const;

    static QString fileNameFor(int datatype);

    EightChartView* chartView = nullptr;
    std::vector<Datafor8Ref> alldata;
    std::optional<std::filesystem::path> folderpath;
    int datatype = 0;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenu* menu_ = nullptr;
};

}  // namespace gt::eight
