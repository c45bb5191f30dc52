/*
 * Gives the season screens a chart view that replaces its whole chart, a folder panel, the
 * messages for imports that bring nothing, and a background. An import first asks
 * chooseLegacyFolder, then sayWhenFolderNotWalked, and after reading sayWhenNothingImported. One
 * animation flag is shared by every chart view.
 */
#include "season/ui/season_ui_kit.h"

#include <QChart>
#include <QDir>
#include <QFile>
#include <QPalette>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"

namespace gt::season {

namespace {
// One flag for the whole program. Turning it off affects later calls of showChart and
// replayAnimation, not a chart that already has its animation set.
bool animations = true;
}

// Starts with an empty chart, so the first showChart has an old one to replace like any later
// call.
SeasonChartView::SeasonChartView(QWidget* parent) : ChartCanvas(new QChart, parent) {}

void SeasonChartView::setAnimationsEnabled(bool enabled) {
    animations = enabled;
}
bool SeasonChartView::animationsEnabled() {
    return animations;
}

// next must not be the chart already shown, as the old one is deleted after the swap. Seconds
// become whole milliseconds: 0.5 gives 500. With 0 the animation options of next stay as they
// came.
void SeasonChartView::showChart(QChart* next, double animationSeconds) {
    clearHighlight();
    QChart* old = chart();
    if (animations && animationSeconds > 0) {
        next->setAnimationDuration(int(animationSeconds * 1000));
        next->setAnimationOptions(QChart::SeriesAnimations);
    }
    // The swap comes before the delete, so the view never holds a deleted chart.
    setChart(next);
    delete old;
    keepAxisLabelsWhole();
    viewport()->update();
}

void SeasonChartView::replayAnimation(double seconds) {
    QChart* c = chart();
    if (!c || !animations) return;
    c->setAnimationDuration(int(seconds * 1000));
    // Setting an option that is already set does nothing in Qt; switching the animation off and on
    // again is what restarts it.
    c->setAnimationOptions(QChart::NoAnimation);
    c->setAnimationOptions(QChart::SeriesAnimations);
}

void SeasonChartView::setBorder(std::optional<QColor> color, int width) {
    border_ = color;
    // Red with width 4 gives "border: 4px solid #ff0000". Without a colour the style sheet is
    // cleared, which removes the border.
    setStyleSheet(
        color ? QStringLiteral("QGraphicsView { border: %1px solid %2; }").arg(width).arg(color->name())
              : QString());
}

// Changes the chart it is given and returns the same pointer, so a call can be nested in showChart
// or its result ignored.
QChart* onWhite(QChart* chart) {
    chart->setBackgroundVisible(true);
    chart->setBackgroundBrush(Qt::white);
    // The end labels of an axis sit on the plot's edges, half outside (the top and bottom value,
    // the last section at the right): the margins hold that half.
    chart->setMargins(QMargins(2, 9, 12, 9));
    return chart;
}

std::optional<std::filesystem::path> chooseLegacyFolder() {
    OpenPanelRequest request;
    request.chooseFiles = false;
    request.chooseDirectories = true;
    request.allowsMultipleSelection = false;
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    // The path's bytes as the file system has them.
    const QByteArray bytes = QFile::encodeName(chosen->front());
    return std::filesystem::path(std::string(bytes.constData(), std::size_t(bytes.size())));
}

bool sayWhenFolderNotWalked(const std::filesystem::path& folder, const FolderWalk& walk) {
    // False lets the import go on; true means the user has been told and the caller has to stop.
    if (walk.whole()) return false;
    const QString where =
        QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder.string())));
    // Path and reason go in through one arg call, so a percent sign and digit in a folder name are
    // not taken for a placeholder.
    appState().dialogs().message(
        QStringLiteral("Nothing imported"),
        QStringLiteral("\"%1\" was not read: %2. Choose a folder that holds only the "
                       "season's files.")
            .arg(where, QString::fromStdString(folderWalkStopReason(walk, FolderWalkLimits{}))));
    return true;
}

void sayWhenNothingImported(const std::filesystem::path& folder, const QString& kinds, std::size_t found,
                            std::size_t fresh, std::size_t added) {
    if (added > 0) return;
    const QString where =
        QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder.string())));
    QString text;
    // The tests run from the widest cause to the narrowest: with nothing found, fresh is 0 too,
    // and would wrongly read as imported already. 12 found, 12 fresh and 0 added gives the last
    // text.
    if (found == 0)
        text = QStringLiteral("\"%1\" and its folders hold no %2 files.").arg(where, kinds);
    else if (fresh == 0)
        text = QStringLiteral("The %1 files of \"%2\" were imported already.").arg(kinds, where);
    else
        text =
            QStringLiteral("None of the %1 %2 files of \"%3\" could be read.").arg(fresh).arg(kinds, where);
    appState().dialogs().message(QStringLiteral("Nothing imported"), text);
}

void paintLegacyBackground(QWidget* screen) {
    QPalette p = screen->palette();
    p.setColor(QPalette::Window, isDarkAppearance(screen) ? darkGrayColor() : lightGrayColor());
    screen->setPalette(p);
    // Without this a widget inside another would not paint the palette's window colour. The colour
    // is picked at the time of the call.
    screen->setAutoFillBackground(true);
}

}  // namespace gt::season
