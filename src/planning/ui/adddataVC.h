#pragma once
// The data import of one season: heart data (a heart data file or a heart CSV), race and
// training statistics from a folder of analysis files, and the ranking history from the
// planning server. Every import and removal changes the current planning in memory at once;
// the planning screen saves it.
#include <QDateTime>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/view_controller.h"
#include "records/planning/planning_records.h"

class QComboBox;
class QKeyEvent;
class QProgressBar;
class QTableWidget;

namespace gt {

class adddataVC final : public ViewControllerBase {
    Q_OBJECT
    Q_PROPERTY(int selectedAthlete MEMBER selectedAthlete)
    Q_PROPERTY(int selectedYear MEMBER selectedYear)
public:
    explicit adddataVC(QWidget* parent = nullptr);
    ~adddataVC() override;

    void viewDidLoad() override;
    void fillPopUps();
    void refillSeasons();  // athletePUBA:
    void yearPUBA();
    void importHeartCSV(const std::filesystem::path& file);
    void importHeartFile(const std::filesystem::path& file);  // "gkh"
    void importData(int kind);                                // butfunc:, by the row's kind
    void removeData(int kind);                                // removebutfunc:
    void readRankings();
    void reloadDataTable();
    bool handleDataKey(QKeyEvent* event);

    // The season the imports fill, if the indexes name one.
    yearsplannings_v6* chosenSeason();
    const athletesplanning_v6* chosenAthlete() const;

    int selectedAthlete = 0;
    int selectedMicro = 0;
    int selectedYear = 0;
    const QStringList dataStrings;

signals:
    // A ranking read ended; `added` entries reached the season.
    void rankingReadFinished(int added);

private:
    QComboBox* athletePUB = nullptr;
    QComboBox* yearPUB = nullptr;
    QTableWidget* adddataTV = nullptr;
    QProgressBar* progressInd = nullptr;
};

// ---- Data-import cells ("Season planning windows": data_import_cell.cpp) --------------------
// The cell of a column ("idData", "idAction", "idRemoveAction", "idLastUpdate", or the count)
// in a row (the data kind).
QWidget* dataImportCell(adddataVC& screen, const QString& column, int row);

// When this run of the program last imported or removed a kind of data (a table row) of an
// athlete's season; the season records keep no such date, so an earlier one is unknown.
std::optional<QDateTime> dataLastUpdate(const std::string& athlete, std::int64_t season, int row);
void noteDataUpdate(const std::string& athlete, std::int64_t season, int row);

}  // namespace gt
