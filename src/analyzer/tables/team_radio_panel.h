#pragma once
// The team-radio panel of the run analysis: the clip of the section a coach picked, played with
// its button, slider and time label, and the section's comment shown over the main player.
#include <QObject>
#include <memory>

#include "analyzer/tables/table_columns.h"
#include "analyzer/tables/team_radio_player.h"
#include "app/preferences/preferences.h"

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class TeamRadioPanel : public QObject {
public:
    explicit TeamRadioPanel(mainAnalyzerVC& screen) : screen_(screen) {}

    // Wires the play button and the progress timer; the panel starts with no clip.
    void setUp();
    // The panel of a run code (run + 1) * 1000 + column, or of a clicked cell.
    void show(int value);
    void show(int row, const RunClick& click);
    void playPause();
    // The one-second step of the time label and the slider while a clip plays.
    void followProgress();

private:
    void stop();

    mainAnalyzerVC& screen_;
    Preferences prefs_;
    std::unique_ptr<TeamRadioPlayer> player_;  // the clip shown, replaced on every load
    bool playing_ = false;
};

}  // namespace gt::analyzer
