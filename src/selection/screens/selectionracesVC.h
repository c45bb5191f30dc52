#pragma once
// The selection-races screen: the series in use by category, age group and race, the hand
// entry of one result, the result imports, the file and the CSV and PDF exports.
#include <QPointer>
#include <filesystem>
#include <optional>

#include "app/helpers/drop_target.h"
#include "app/view_controller.h"
#include "records/selection/selection_records.h"
#include "selection/results_import.h"
#include "selection/scoring.h"
#include "selection/selection_pdf.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QKeyEvent;

namespace gt {

class selectionracesVC;

// Takes analysis files ("gkx") and result tables ("csv"); a folder is refused, as nothing
// imports one.
class importRaceDragImageView final : public DropTarget {
    Q_OBJECT
public:
    importRaceDragImageView(selectionracesVC* screen, QWidget* parent = nullptr);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
};

class selectionracesVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit selectionracesVC(QWidget* parent = nullptr);
    ~selectionracesVC() override;

    void viewDidLoad() override;

    // The series in use becomes the screen's; then its columns (always in this order).
    void showSeries();
    void rebuildColumns();

    void promptStartSelectionRaces();
    void openSelectionRaceFile();
    void saveSelectionRaceFile(bool toRememberedFile);
    void applyRaceChoice();
    void applyGroupFilter();
    void updateStandings();
    void applyRaceEntry();
    void loadRaceEntryFields();
    bool handleSelectionKeys(QKeyEvent* event);

    void importResultsCSV(const std::filesystem::path& file);
    void importAnalysisXTimes(const std::filesystem::path& file);
    // What an import of `file` did: how many of its rows (`runs`: runs) matched, or why it read nothing.
    void tellImport(const std::filesystem::path& file, const selection::ImportOutcome& outcome, bool runs);
    void showCSVExplanation();

    void exportResultsCSV();
    void exportGroupResultsPDFs();
    void exportSummaryPDF();

    const std::optional<selectionracesStruct_v3>& savedData() const { return savedData_; }
    // The unsaved-changes rule: edits and imports since the last save or open; Save is Ctrl+S's.
    // The series is the program's (AppState::curSelectionRaces): Don't Save at the close puts
    // back what its file holds, or no series when it has none.
    bool hasUnsavedChanges() const override { return unsaved_ && savedData_.has_value(); }
    bool saveChanges() override;
    QString unsavedChangesSubject() const override;
    void discardChanges() override;
    // The editor saved a series: it is new to the file.
    void markChanged() { unsaved_ = true; }

signals:
    // The PDF files of one export are written (or failed).
    void pdfExportFinished(QStringList failures);

private:
    friend class importRaceDragImageView;
    void buildViews();
    void reloadTable();
    void scoreOverview();
    void openSeriesEditor();
    selection::ScoringOptions scoringOptions() const;
    int chosenRace() const;  // -1 in the overview
    bool refuseImportWithoutRace();
    void finishImport();
    void writePdfsInBackground(std::vector<selection::PdfFile> files);

    QPushButton* startSelectionRacesB = nullptr;
    QComboBox* racePUB = nullptr;
    QComboBox* groupPUB = nullptr;
    QComboBox* categoriesPUB = nullptr;
    QTableWidget* resultsTV = nullptr;
    QWidget* raceV = nullptr;
    QLineEdit* racePosTF = nullptr;
    QLineEdit* raceTimeTF = nullptr;
    QLineEdit* racePenTF = nullptr;
    QCheckBox* countPreselectedB = nullptr;
    QCheckBox* sortbyClubB = nullptr;
    QCheckBox* countBonusesB = nullptr;
    QWidget* exportV = nullptr;
    QCheckBox* exportIncludeResultsB = nullptr;
    QCheckBox* exportIncludexTimesB = nullptr;
    QCheckBox* exportHideJuniorsB = nullptr;
    QComboBox* importingCSVfilePUB = nullptr;
    QLabel* csvexplTF = nullptr;
    importRaceDragImageView* importDropV = nullptr;

    std::optional<selectionracesStruct_v3> savedData_;
    std::optional<selectionracesStruct_v3> fileBase_;  // the remembered file as last read or written
    bool unsaved_ = false;
    int pdfJobsRunning_ = 0;
};

void registerSelectionScreens();

}  // namespace gt
