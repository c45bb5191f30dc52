#pragma once
// What the four season statistics screens share: a chart view that swaps whole charts (with the
// screens' build-up animations, off in tests), an optional coloured border, the folder panel of
// the legacy windows and their background.
#include <QColor>
#include <filesystem>
#include <optional>

#include "core/folder_walk.h"
#include "platform/charts/chart_render.h"

class QChart;
class QWidget;

namespace gt::season {

class SeasonChartView : public charts::ChartCanvas {
    Q_OBJECT
public:
    explicit SeasonChartView(QWidget* parent = nullptr);

    // Shows `chart` (owned from now on) and deletes the one before; `animationSeconds` > 0
    // builds the series up over that time.
    void showChart(QChart* chart, double animationSeconds = 0);
    // A border of `width` points, none when no colour.
    void setBorder(std::optional<QColor> color, int width = 4);
    std::optional<QColor> border() const { return border_; }
    // Replays the build-up animation of the chart shown.
    void replayAnimation(double seconds);

    static void setAnimationsEnabled(bool enabled);
    static bool animationsEnabled();

private:
    std::optional<QColor> border_;
};

// A chart drawn on white, as every chart of these screens but the monthly bars is.
QChart* onWhite(QChart* chart);

// The folder the user chooses in a panel for folders only; none when cancelled.
std::optional<std::filesystem::path> chooseLegacyFolder();

// Tells the user why a folder import added nothing: no files of the kinds (e.g. "gkw") in the
// folder, all of them imported before, or none readable. Says nothing when something was added.
// Tells the coach that the folder's walk stopped at its bounds and nothing was imported; false
// when the walk saw the whole folder.
bool sayWhenFolderNotWalked(const std::filesystem::path& folder, const FolderWalk& walk);
void sayWhenNothingImported(const std::filesystem::path& folder, const QString& kinds, std::size_t found,
                            std::size_t fresh, std::size_t added);

// Light grey (or dark grey in a dark appearance) behind a legacy window.
void paintLegacyBackground(QWidget* screen);

}  // namespace gt::season
