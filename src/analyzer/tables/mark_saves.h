#pragma once
// The saves of the run analysis's marks: each run's changed marks into its own file through the
// screen's one writer queue, the save indicator ("Saved" only when every run is in its file and
// no write is on its way), and the question when another window changed the same marks.
#include <QObject>
#include <filesystem>
#include <set>
#include <vector>

#include "analyzer/tables/mark_autosave.h"

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class MarkSaves : public QObject {
public:
    explicit MarkSaves(mainAnalyzerVC& screen) : screen_(screen) {}

    // Wires the save buttons of the pane.
    void setUp();
    // Writes the selected run's changed marks, and those of every other run not yet written.
    void autosave();
    // The comment being typed taken, every save queued and waited for: true when all is written.
    bool saveAll();
    bool isSaving() const { return inFlight_ > 0; }
    bool hasUnsaved() const;
    void showStatus(bool saved);
    void showCurrentStatus();

private:
    void queue(MarkSave save);
    void done(const MarkSave& save, const MarkMerge& found, const WriteOutcome& outcome);
    void answerConflict(const MarkSave& save, ConflictAnswer answer);

    mainAnalyzerVC& screen_;
    int inFlight_ = 0;
    std::set<std::filesystem::path> failedFiles_;  // alerted once until a save succeeds
    // While the coach is asked which marks to keep, saves finding other conflicts wait for the
    // same answer.
    bool asking_ = false;
    std::vector<MarkSave> awaitingAnswer_;
};

}  // namespace gt::analyzer
