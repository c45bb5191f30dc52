// What takes the roster out of the team screen: the CSV of the chosen athlete, the medal counts
// on the console, and the roster's save.
#include <QComboBox>
#include <QLabel>
#include <QSettings>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "app/preferences/preferences.h"
#include "core/file_names.h"
#include "core/log.h"
#include "core/output_file.h"
#include "team/team_csv.h"
#include "team/ui/myTeamVC.h"

namespace gt {

// With no athlete chosen the name stays empty, and that empty name also goes to teamCSVText(). The
// text is complete before the save panel opens, so the file holds the roster as it stood when the
// export was asked for.
void myTeamVC::exportTeamCSV() {
    // The athlete whose results are written is the one chosen on the screen.
    const myTeamStruct* athlete = selectedAthlete(appState().myTeamList, selection());
    const std::string name = athlete ? athlete->name : std::string();
    const std::string text = teamCSVText(appState().myTeamList, name);
    SavePanelRequest request;
    request.title = QStringLiteral("Export the results");
    // An athlete's name may hold characters a file name cannot, so it is cleaned first; an empty
    // name gives "Team.csv".
    request.suggestedName =
        sanitizeFileName(QString::fromStdString(name.empty() ? std::string("Team") : name)) +
        QStringLiteral(".csv");
    request.extensions = {QStringLiteral("csv")};
    const auto chosen = appState().dialogs().savePanel(request);
    // Closing the panel without a choice ends the export with no message.
    if (!chosen) return;
    auto written = writeOutputFile(filePathOf(*chosen), text);
    if (!written) {
        log("Failed to create file");
        log(written.error().reason);
        appState().dialogs().message(QStringLiteral("The results could not be exported."),
                                     QString::fromStdString(written.error().reason));
        return;
    }
    tellFileWritten(QStringLiteral("Results"), *chosen);
}

void myTeamVC::printMedalSummary() {
    const TeamSelection s = selection();
    auto& roster = appState().myTeamList;
    const mtCatsStruct* category = selectedCategory(roster, s);
    if (!category) return;
    // The category came from the same roster and selection, and this line relies on that selection
    // naming an athlete too.
    for (const auto& line : medalSummaryLines(selectedAthlete(roster, s)->name, medalCounts(*category)))
        log(line);
}

void myTeamVC::saveTeam() {
    AppState& state = appState();
    QSettings settings(QStringLiteral("GateTracer"), QStringLiteral("GateTracer"));  // the preferences
    // A refused save leaves both flags as they were, so the roster still counts as changed and
    // saveChanges() returns false.
    const TeamSaveOutcome outcome =
        saveTeamRoster(settings, state.myTeamList, state.myTeamListUnreadable, teamChanged_);
    if (!outcome.saved) {
        state.dialogs().message(QStringLiteral("The team was not saved."),
                                QString::fromStdString(outcome.message));
        return;
    }
    state.myTeamListUnreadable = false;
    teamChanged_ = false;
    const auto count = static_cast<int>(state.myTeamList.size());
    saveStatusL->setText(count == 1 ? QStringLiteral("The team was saved (1 athlete).")
                                    : QStringLiteral("The team was saved (%1 athletes).").arg(count));
}

void myTeamVC::markTeamChanged() {
    teamChanged_ = true;
    // A "was saved" text must not stay beside newer edits. The label may not exist yet when a
    // change is marked.
    if (saveStatusL) saveStatusL->clear();
}

bool myTeamVC::saveChanges() {
    // saveTeam() returns nothing; the flag it clears only on success is how the result is read.
    saveTeam();
    return !teamChanged_;
}

void myTeamVC::discardChanges() {
    AppState& state = appState();
    const QByteArray stored = Preferences().dataValue(pref::mt);
    // The view only points into `stored`, which must outlive the decoding.
    auto team =
        decodeTeamRoster(std::string_view(stored.constData(), static_cast<std::size_t>(stored.size())));
    // Nothing stored is a valid empty team. Stored bytes that do not decode also give an empty
    // roster, but with the flag set, which saveTeam() later passes on.
    state.myTeamListUnreadable = !stored.isEmpty() && !team;
    state.myTeamList = team ? std::move(*team) : std::vector<myTeamStruct>{};
    teamChanged_ = false;
}

}  // namespace gt
