#pragma once
// The border between the players and the tables, moved by dragging its handle (`playerBorderV`):
// the players take the width the coach chose, kept in "analyzerPlayerWidth" for the next
// opening. The width is kept in points: a resized window keeps it within the bounds
// (borderPlayerWidth) and the tables take the change.
#include "analyzer/screen/pane_layout.h"
#include "app/preferences/preferences.h"

class QLabel;

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class PlayerBorder {
public:
    explicit PlayerBorder(mainAnalyzerVC& screen) : screen_(screen) {}

    // The width the coach left the players at in an earlier opening, if any.
    void restoreChosenWidth();
    // The handle let go: the chosen width is kept for the next opening.
    void keepChosenWidth();
    // The players' width the panes are laid out for.
    double laidWidth() const { return laidWidth_; }
    void moveTo(double x);
    // Everything that follows the players' width, laid out at the border's place; nothing moves
    // when the border stands where the panes were last laid out for.
    void place();
    // The handle on the border, shown unless the full view or the export panel is up.
    void showHandle();
    // A player's caption (name1L, name2L) sized to its text within the player's width.
    static void fitCaption(QLabel* caption);

private:
    double playerWidth() const;
    // The tables' side keeps room for the run tables' key columns and the bars' controls.
    double leastTableWidth() const;

    mainAnalyzerVC& screen_;
    Preferences prefs_;
    // The width the coach chose with the border, and the one the panes are laid out for.
    double chosenWidth_ = drawnPlayerWidth;
    double laidWidth_ = drawnPlayerWidth;
};

}  // namespace gt::analyzer
