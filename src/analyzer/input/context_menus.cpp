/*
 * Decides which right-click menu a point opens and builds each menu as a plain list of entries.
 * Nothing is carried out here: an entry only names its action, and titles and enabled states
 * follow from the flags passed in.
 */
#include "analyzer/input/context_menus.h"

namespace gt::analyzer {

namespace {
MenuEntry item(const char* title, MenuAction a, bool share = false) {
    return {QString::fromUtf8(title), a, share, true};
}
// A default entry has the action none, which is what isSeparator tests.
MenuEntry separator() {
    return {};
}
}  // namespace

// The order decides where areas overlap: the video wins over the chart, and the chart over the
// table. A hidden chart is passed over, so a click inside its rectangle can still reach the table.
MenuArea menuAreaAt(QPointF click, const QRectF& mainVideo, const QRectF& chart, bool chartVisible,
                    const QRectF& splitsTable) {
    if (mainVideo.contains(click)) return MenuArea::video;
    if (chartVisible && chart.contains(click)) return MenuArea::chart;
    if (splitsTable.contains(click)) return MenuArea::table;
    return MenuArea::none;
}

// The flip title names what the click will do, so a flipped video offers "Unflip video".
std::vector<MenuEntry> videoMenu(bool isFliped) {
    // One entry per action, named for it: the copy and the share of the section's video, the
    // player's picture (the screenshot of the player's area is the same picture on this
    // desktop, so it has no entry of its own) and the video's exact frame with the drawings.
    return {item("Export video...", MenuAction::exportvideo),
            item("  Share video", MenuAction::AirDropvideo, true),
            separator(),
            item(isFliped ? "Unflip video" : "Flip video", MenuAction::flipvideo),
            separator(),
            item("Save as picture to..", MenuAction::savepictureto),
            item("Save frame with drawings to..", MenuAction::savepictureto3)};
}

std::vector<MenuEntry> chartMenu() {
    return {item("Save graph", MenuAction::savegraph), item("Save graph to...", MenuAction::savegraphto)};
}

std::vector<MenuEntry> tableMenu(const TableMenuState& s) {
    const bool rowsChangeable = !s.iscomparing && !s.isFromApp && !s.paneShown;
    std::vector<MenuEntry> m{
        item(s.showsPotential ? "Hide potential run" : "Show potential run", MenuAction::showhidenopotential),
        item(s.showsSD ? "Hide standard deviation" : "Show standard deviation", MenuAction::showhideSD),
        item(s.hasHiddedNoTimers ? "Show athletes without time" : "Hide athletes without time",
             MenuAction::showhidenotimers),
    };
    // Runs while the list holds just the three row switches. Moved further down, it would also
    // grey out the share and save entries.
    for (MenuEntry& e : m) e.enabled = rowsChangeable;
    m.push_back(separator());
    m.push_back(item("  Share picture", MenuAction::AirDropPicture, true));
    m.push_back(item("Save picture to...", MenuAction::savesplitspictureto));
    m.push_back(separator());
    m.push_back(item("  Share PDF report", MenuAction::shareReport, true));
    m.push_back(item("Save PDF report to...", MenuAction::saveReportTo));
    // isRace is also false when no file is open, so hasFile has to be tested as well.
    if (s.hasFile && !s.isRace) {
        m.push_back(separator());
        m.push_back(item("  Share PDF training results", MenuAction::shareTrainingResults, true));
        m.push_back(item("Save PDF training results to...", MenuAction::saveTrainingResultsReportTo));
    }
    m.push_back(separator());
    m.push_back(item("Save track dominance to...", MenuAction::saveTrackDominance));
    return m;
}

}  // namespace gt::analyzer
