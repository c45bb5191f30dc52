#pragma once
// The team screen "myTeam": athlete, category and season chosen in three pop-ups, the season's
// races in a table, the race editor beside it, race import by drop, the CSV export and the
// roster's save. It works on AppState::myTeamList in place; only Save writes it.
#include <QDateTime>
#include <QPointer>
#include <array>
#include <filesystem>
#include <vector>

#include "app/view_controller.h"
#include "team/race_import.h"
#include "team/team_selection.h"

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace gt {

class AnalysisDropTarget;
class KeyCommandFilter;

class myTeamVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit myTeamVC(QWidget* parent = nullptr);
    ~myTeamVC() override;

    void viewDidLoad() override;

    // Refills the athlete pop-up and everything below it from the roster.
    void loadAthletes();
    // Selects an athlete by roster index and shows it as choosing it would.
    void chooseAthlete(int index);
    void chooseCategory(int index);
    void chooseSeason(int index);
    void chooseRace(int row);

    TeamSelection selection() const;

    // Reads the files on a worker and adds them to the roster on the main thread; `done` runs
    // after the roster was updated (tests wait for it).
    void importRacesFromFiles(std::vector<std::filesystem::path> files);
    bool importRunning() const { return importRunning_; }

    void showRacePhases();
    void addEmptyRace();
    void saveRacePhases();
    void deleteSelectedRace();
    void updateICFRanking();
    void storeICFRankFields();
    void printMedalSummary();
    void saveTeam();
    void exportTeamCSV();
    void toggleTeamExportView();

    // The roster was changed on this screen since it was loaded or saved.
    bool teamChanged() const { return teamChanged_; }
    void markTeamChanged();
    // The unsaved-changes rule: Save is the team's Save; the roster is the program's, so Don't
    // Save at the close puts back the stored one.
    bool hasUnsavedChanges() const override { return teamChanged_; }
    bool saveChanges() override;
    QString unsavedChangesSubject() const override { return QStringLiteral("the team"); }
    void discardChanges() override;

signals:
    void racesImported();

private:
    void buildControls();
    void loadCategories();
    void loadSeasons();
    void showSeason();
    void reloadRaces();
    void openAthleteEditor(bool editSelected);
    bool handleTeamKey(QKeyEvent* event);
    void finishImport(std::vector<RaceFileRead> reads);

public:
    QComboBox* athletesPUB = nullptr;
    QComboBox* catPUB = nullptr;
    QComboBox* yearPUB = nullptr;
    QTableWidget* racesTV = nullptr;
    QPushButton* editB = nullptr;
    QWidget* raceV = nullptr;
    QComboBox* eventCB = nullptr;
    QComboBox* locationCB = nullptr;
    std::array<QLineEdit*, 4> timeTF{};  // h1TTF, h2TTF, sfTTF, flTTF
    std::array<QLineEdit*, 4> penTF{};
    std::array<QLineEdit*, 4> posTF{};
    std::array<QDateEdit*, 4> dateDP{};
    QLineEdit* crossPosTF = nullptr;
    QLineEdit* icfRankPosTF = nullptr;
    QLineEdit* icfRankPointsTF = nullptr;
    QPushButton* updateICFRankingB = nullptr;
    QPushButton* addRaceB = nullptr;
    QPushButton* savePhasesB = nullptr;
    QPushButton* testB = nullptr;
    QPushButton* saveB = nullptr;
    QLabel* saveStatusL = nullptr;  // what the last Save did, until the next change
    QWidget* exportV = nullptr;
    AnalysisDropTarget* importRacesMyTeamDragImageView = nullptr;
    QDateTime exportstartdate = QDateTime::currentDateTime();

private:
    KeyCommandFilter* keys_ = nullptr;
    bool teamChanged_ = false;
    bool importRunning_ = false;
    bool filling_ = false;
};

void registerTeamScreens();

}  // namespace gt
