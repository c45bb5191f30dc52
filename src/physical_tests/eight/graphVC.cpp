/*
 * Draws one series as a red line and offers to save the picture through a context menu. showGraph
 * fills the chart view, while `folderpath` and `datatype` decide whether the menu's direct save is
 * enabled and which file it writes. Both the menu and savegraph test those two fields, so they
 * should be set before the menu is opened.
 */
#include "physical_tests/eight/graphVC.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "physical_tests/eight/eight_chart_view.h"

namespace gt::eight {

graphVC::graphVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("chart"));
    setWindowTitle(QStringLiteral("Figure-eight chart"));
    resize(760, 480);
    chartView = new EightChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    // The chart lets right clicks through to the window's menu.
    chartView->setContextMenuPolicy(Qt::NoContextMenu);
    // The view is placed by hand, without a layout, so resizeEvent has to repeat this. At 760 x
    // 480 the 10 pixel margins leave a chart of 740 x 460.
    chartView->setGeometry(rect().adjusted(10, 10, -10, -10));
}

void graphVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    chartView->setGeometry(rect().adjusted(10, 10, -10, -10));
}

// An empty name means that the type can't be saved by name; the menu and savegraph both rely on
// that.
QString graphVC::fileNameFor(int datatype) {
    switch (datatype) {
        case 0:
            return QStringLiteral("data_splits_graph.png");
        case 1:
            return QStringLiteral("data_accu_graph.png");
        case 2:
            return QStringLiteral("data_per_graph.png");
        case 3:
            return QStringLiteral("data_accu_per_graph.png");
        default:
            return {};
    }
}

// Replaces the chart with a single set. The loop ends with the shorter list, so 5 x values and 3 y
// values draw 3 points.
void graphVC::showGraph(const std::vector<double>& x, const std::vector<double>& y, const QString& name,
                        const QString& title) {
    charts::LineChartSpec spec;
    spec.legend = true;
    charts::LineDataSet set;
    set.label = name;
    set.color = QColor(255, 0, 0);
    set.width = 2.5;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) set.points.append(QPointF(x[i], y[i]));
    spec.dataSets.push_back(std::move(set));
    chartView->setSpec(spec);
    chartView->setDescription(title);
}

// Whether "Save graph" is enabled is worked out while the menu is built, so a later change of
// folder or type shows only in the next menu. That call also deletes the menu returned here.
QMenu* graphVC::showChartMenu(const QPoint& pos, bool popUp) {
    if (!chartView->geometry().contains(pos)) return nullptr;
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("chartMenu"));
    QAction* save = menu_->addAction(QStringLiteral("Save graph"), this, &graphVC::savegraph);
    save->setObjectName(QStringLiteral("savegraph"));
    // Without a folder there is nowhere to save to by name.
    save->setEnabled(folderpath.has_value() && !fileNameFor(datatype).isEmpty());
    QAction* saveTo = menu_->addAction(QStringLiteral("Save graph to..."), this, &graphVC::savegraphto);
    saveTo->setObjectName(QStringLiteral("savegraphto"));
    if (popUp) menu_->popup(mapToGlobal(pos));
    return menu_;
}

void graphVC::contextMenuEvent(QContextMenuEvent* event) {
    showChartMenu(event->pos());
    event->accept();
}

QImage graphVC::picture() const {
    return chartView->grab().toImage();
}

void graphVC::savegraph() {
    // The menu's condition is tested again because this method is public and can be called without
    // the menu; dereferencing an empty `folderpath` would be undefined.
    if (!folderpath || fileNameFor(datatype).isEmpty()) return;
    chartView->writePicture(*folderpath / fileNameFor(datatype).toStdString());
}

void graphVC::savegraphto() {
    chartView->savePictureAs();
}

}  // namespace gt::eight
