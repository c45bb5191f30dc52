#pragma once
// The split taker's set-up: builds every control into the screen's outlets, fills the pop-ups'
// vocabularies and reads the session header and the run fields back. It wires only the
// header's and the run fields' controls; each other part wires its own.
#include <QStringList>

#include "splittaker/split_state.h"

class QLayout;
class QWidget;

namespace gt {
class splittakerVC;
}

namespace gt::splittaker {

class SplitSetup {
public:
    explicit SplitSetup(splittakerVC& screen) : vc_(screen) {}

    void buildLayout();
    void wireControls();
    void fillVocabularies();

    // The session header.
    void applySessionKind();
    void updateResultsOfInterestCaptions();
    void fillAthletesFromRanking();
    SessionHeader sessionHeader() const;
    // The fields of the run being timed.
    RunInputs runInputs() const;
    void colourAthleteBox();
    void strategyChosen();
    // The shipped country list, for the results service's nations.
    const QStringList& countries() const { return countries_; }

    void toggleQuickHelp();

private:
    QWidget* buildHeader();
    QLayout* buildPlayerColumn();   // the run video, its controls and the key line
    QLayout* buildDetailsColumn();  // the mode and details pop-ups over their panes
    QLayout* buildGatesAndRuns();   // the gate buttons, the runs table and the file's row
    void buildExportBoxes();
    QWidget* buildSplitPanel();
    QWidget* buildRunControls();
    QWidget* buildDetailPanes();
    QWidget* buildModePanes();
    void buildQuickHelp();

    splittakerVC& vc_;
    QStringList countries_;
};

}  // namespace gt::splittaker
