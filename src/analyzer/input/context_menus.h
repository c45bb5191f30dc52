#pragma once
// The right-click menus of the run-analysis screen: which one opens where, and their entries in
// order with titles, share marks, enabled state and the screen action each sends.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace gt::analyzer {

enum class MenuAction {
    none,  // a separator
    exportvideo,
    AirDropvideo,
    flipvideo,
    savepictureto,
    savepictureto2,
    savepictureto3,
    savegraph,
    savegraphto,
    showhidenopotential,
    showhideSD,
    showhidenotimers,
    AirDropPicture,
    savesplitspictureto,
    shareReport,
    saveReportTo,
    shareTrainingResults,
    saveTrainingResultsReportTo,
    saveTrackDominance,
};

struct MenuEntry {
    QString title;  // empty for a separator
    MenuAction action = MenuAction::none;
    bool share = false;  // drawn with the small share picture
    bool enabled = true;
    bool isSeparator() const { return action == MenuAction::none; }
};

enum class MenuArea { none, video, chart, table };

// The first area the click (window coordinates) falls in: the main video, the chart while it is
// shown, the split table.
MenuArea menuAreaAt(QPointF click, const QRectF& mainVideo, const QRectF& chart, bool chartVisible,
                    const QRectF& splitsTable);

std::vector<MenuEntry> videoMenu(bool isFliped);
std::vector<MenuEntry> chartMenu();

struct TableMenuState {
    bool showsPotential = false;
    bool showsSD = false;
    bool hasHiddedNoTimers = false;
    bool iscomparing = false;
    bool isFromApp = false;
    bool paneShown = false;  // comAndTagV
    bool isRace = false;     // the open file's session is "Race" (no file: not offered either)
    bool hasFile = false;    // an analysis file is open: the training results need one
};
std::vector<MenuEntry> tableMenu(const TableMenuState& s);

}  // namespace gt::analyzer
