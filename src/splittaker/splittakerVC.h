#pragma once
// The split taker: the screen on which a coach times a race or training session from video,
// marks the start and every section end from the keyboard, enters penalties at the gates,
// stores each run and saves the session as an analysis file. Its state is a Session and a
// CurrentRun (split_state.h); its rules live in the logic files beside it. Built in code,
// every control named after its outlet. The controller keeps the actions and outlets and hands
// each concern to a part that owns its state: set-up, gates, marks, saves and results.
#include <QPointer>
#include <QString>
#include <QUrl>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/session_index/splits_file_target.h"
#include "app/view_controller.h"
#include "kit/official_results/official_documents.h"
#include "splittaker/gates/split_gates.h"
#include "splittaker/marks/split_marks.h"
#include "splittaker/results/split_results.h"
#include "splittaker/saves/split_saves.h"
#include "splittaker/setup/split_setup.h"
#include "splittaker/split_state.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QWidget;
class QGridLayout;
class QTemporaryDir;

namespace gt::media {
class Player;
class PlayerControls;
class PlayerView;
}  // namespace gt::media

namespace gt {

class SplittakerDragImageView;
class SplittakerFolderDragImageView;
class SplittakerPDFDragImageView;

class splittakerVC : public ViewControllerBase, public SplitsFileTarget {
    Q_OBJECT
    Q_INTERFACES(gt::SplitsFileTarget)
public:
    explicit splittakerVC(QWidget* parent = nullptr);
    ~splittakerVC() override;

    void viewDidLoad() override;

    // The state, for the screen's parts and for tests.
    splittaker::Session& session() { return session_; }
    splittaker::CurrentRun& currentRun() { return run_; }
    media::Player* player() const { return marks_.player(); }
    // A chosen folder is being walked for its analysis file.
    bool isReadingFolder() const { return saves_.isReadingFolder(); }

    // Entry points of the other screens and the drop targets.
    void importRunVideo(const QString& droppedPath = {}) { marks_.importRunVideo(droppedPath); }
    void loadSplitsFile(bool fromStoredURL, bool showPanel) {
        saves_.loadSplitsFile(fromStoredURL, showPanel);
    }
    void openSplitsFileFromBrowser(const QString& path) override;
    void saveSplitsFile() { saves_.saveSplitsFile(); }
    void saveSplitsIntoVideoFolder() { saves_.saveSplitsIntoVideoFolder(); }
    // Stored runs (or session values) the analysis file does not hold yet; Save is Ctrl+S's.
    bool hasUnsavedChanges() const override { return saves_.hasUnsavedChanges(); }
    bool saveChanges() override { return saves_.saveChanges(); }
    QString unsavedChangesSubject() const override { return saves_.unsavedChangesSubject(); }
    void createSplitsFileFromFolder(const QString& folder) { saves_.createSplitsFileFromFolder(folder); }
    // The screen's key commands; true when the key is one of them. Keys reach it through the
    // shared keyboard rule (app/helpers/key_commands.h), never while a field is being typed in.
    bool handleKey(QKeyEvent* event);

    // Official results: a dropped results CSV, the synchronisation with the results service
    // (started by `sender`, which stays on), the live-results page, and the results of
    // interest they show.
    void importResultsCSV(const QString& path) { results_.importResultsCSV(path); }
    void startResultsSync(QPushButton* sender) { results_.startResultsSync(sender); }
    // Stops every synchronisation under way: the runs and documents keep what they had.
    void cancelResultsSync() { results_.cancelResultsSync(); }
    void openLiveResultsPage() { results_.openLiveResultsPage(); }
    void showResultsOfInterest(const std::vector<double>& totals) { results_.showResultsOfInterest(totals); }

    // The official results and race-analysis PDFs: add through an open panel or remove, take
    // downloaded or dropped bytes, open one in a viewer window.
    void toggleOfficialResults() { results_.toggleOfficialDocument(official::OfficialDocument::results); }
    void toggleOfficialAnalysis() { results_.toggleOfficialDocument(official::OfficialDocument::analysis); }
    void setOfficialResults(const QByteArray& pdf) {
        setOfficialDocument(official::OfficialDocument::results, pdf);
    }
    void setOfficialAnalysis(const QByteArray& pdf) {
        setOfficialDocument(official::OfficialDocument::analysis, pdf);
    }
    void setOfficialDocument(official::OfficialDocument document, const QByteArray& pdf) {
        results_.setOfficialDocument(document, pdf);
    }
    void showOfficialDocument(const QByteArray& pdf) { results_.showOfficialDocument(pdf); }

    // The section title buttons after the session's defined sections.
    void titleSectionButtons(std::int64_t gates) { gates_.titleSectionButtons(gates); }

    // Small actions: the quick-help overlay, showing or hiding the gate buttons, delete-all.
    void toggleQuickHelp() { setup_.toggleQuickHelp(); }
    void toggleGateButtons() { gates_.toggleGateButtons(); }
    void forgetAllData() { saves_.forgetAllData(); }

    // The screen's parts, which reach one another through the screen.
    splittaker::SplitSetup& setup() { return setup_; }
    splittaker::SplitGates& gates() { return gates_; }
    splittaker::SplitMarks& marks() { return marks_; }
    splittaker::SplitSaves& saves() { return saves_; }
    splittaker::SplitResults& results() { return results_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    splittaker::Session session_;
    splittaker::CurrentRun run_;
    splittaker::SplitSetup setup_;
    splittaker::SplitGates gates_;
    splittaker::SplitMarks marks_;
    splittaker::SplitSaves saves_;
    splittaker::SplitResults results_;

public:
    // Outlets (named as the controls are named).
    media::PlayerView* splitPlayer = nullptr;
    media::PlayerControls* splitPlayerControlsV = nullptr;  // under splitPlayer, driving its player
    media::PlayerView* fixvideoPV = nullptr;
    media::PlayerControls* fixvideoControlsV = nullptr;  // under fixvideoPV, shown with it
    QPushButton* setStartB = nullptr;
    QWidget* splitsGroupV = nullptr;
    std::array<QWidget*, 10> sectionviews{};
    std::array<QPushButton*, 10> sectionButtons{};
    std::array<QLabel*, 10> sectionlabels{};
    std::array<QPushButton*, 10> sectiontitleBs{};
    std::array<QLabel*, 10> penlabels{};
    QLabel* totalLabel = nullptr;
    QWidget* saveView = nullptr;
    QPushButton* saveB = nullptr;
    QPushButton* resetB = nullptr;
    QComboBox* sessionPUB = nullptr;
    QComboBox* locationCB = nullptr;
    QDateTimeEdit* dateDP = nullptr;
    QComboBox* eventCB = nullptr;
    QComboBox* categoryCB = nullptr;
    QLineEdit* gatesTF = nullptr;
    QSpinBox* gatesS = nullptr;
    QWidget* moreinfoV = nullptr;
    std::vector<QPushButton*> gatesBs;
    QWidget* splitselectionV1 = nullptr;
    QWidget* splitselectionV2 = nullptr;
    QComboBox* fixsplitsPUB = nullptr;
    QLineEdit* siwicodeTF = nullptr;
    QTableWidget* splitsTV = nullptr;
    QComboBox* athleteCB = nullptr;
    QComboBox* handPUB = nullptr;
    QComboBox* phaseCB = nullptr;
    QLineEdit* posTF = nullptr;
    QLineEdit* realtimeTF = nullptr;
    QLineEdit* realpenTF = nullptr;
    QComboBox* modePUB = nullptr;
    QComboBox* detailsPUB = nullptr;
    QWidget* resultsOfInterestV = nullptr;
    QWidget* pendetailsV = nullptr;
    QWidget* strategyV = nullptr;
    QWidget* sectioncommentsV = nullptr;
    QWidget* fixcamerasV = nullptr;
    QWidget* teamradioV = nullptr;
    QWidget* microsplitsGroupV = nullptr;
    QWidget* upstreamGroupV = nullptr;
    QWidget* tagGroupV = nullptr;
    QWidget* customExportV = nullptr;
    std::array<QLabel*, 4> raceResultsLs{};
    std::array<QLineEdit*, 4> raceResultsTFs{};
    QComboBox* sectcomPUB = nullptr;
    QPlainTextEdit* sectcomTextV = nullptr;
    QComboBox* pengatePUB = nullptr;
    QLineEdit* sectionforpendetTF = nullptr;
    QPushButton* clearpenaltiesB = nullptr;
    QComboBox* penkindPUB = nullptr;
    QComboBox* penpolePUB = nullptr;
    QComboBox* penwayPUB = nullptr;
    QComboBox* penmomentPUB = nullptr;
    QComboBox* pendirectionPUB = nullptr;
    QComboBox* penstylePUB = nullptr;
    QComboBox* peneyePUB = nullptr;
    QPushButton* selectvideosB = nullptr;
    QTableWidget* fixvideoTV = nullptr;
    QComboBox* updirectionPUB = nullptr;
    QComboBox* upstylePUB = nullptr;
    QLabel* upgateL = nullptr;
    QLabel* uptimeL = nullptr;
    QLabel* uptimeentranceL = nullptr;
    QLabel* uptimeexitL = nullptr;
    QPushButton* upstreamKeyStatusB = nullptr;
    QCheckBox* overwritesplitsB = nullptr;
    QTableWidget* tagsTV = nullptr;
    QComboBox* tagsCB = nullptr;
    QPushButton* addTagB = nullptr;
    QPushButton* removeTagB = nullptr;
    QTableWidget* tagTV = nullptr;
    QLineEdit* tagCommentTF = nullptr;
    QTableWidget* customExportTV = nullptr;
    QPushButton* savefilestatusB = nullptr;
    QPushButton* savefileB = nullptr;
    QPushButton* forgetdataB = nullptr;
    QCheckBox* exporttoCSVB = nullptr;
    QCheckBox* exporttoPDFB = nullptr;
    QLabel* numberOfAthletesL = nullptr;
    QLabel* numberOfNationsL = nullptr;
    QLabel* videoHintL = nullptr;
    QLabel* keysHelpL = nullptr;
    QLabel* detailsCaptionL = nullptr;
    QScrollArea* detailsSV = nullptr;  // the detail panes, scrolled on a low window
    QPushButton* synchrowithZoroB = nullptr;
    QPushButton* zoroGoB = nullptr;
    QPushButton* cancelResultsSyncB = nullptr;  // shown while a synchronisation runs
    QPushButton* officialresultsB = nullptr;
    QPushButton* officialResultsShowB = nullptr;
    SplittakerPDFDragImageView* offresultsDragIV = nullptr;
    QPushButton* officialanalysisB = nullptr;
    QPushButton* officialAnalysisShowB = nullptr;
    SplittakerPDFDragImageView* offanalysisDragIV = nullptr;
    SplittakerDragImageView* dragsptkIV = nullptr;
    SplittakerFolderDragImageView* dragsptkFolderIV = nullptr;
    QPushButton* helpB = nullptr;
    QWidget* helpView = nullptr;  // the quick-help overlay, built when first asked for
    QPushButton* gatesshowB = nullptr;
    QComboBox* strategyPUB = nullptr;
    QLineEdit* strategyTittleTF = nullptr;
};

// Registers the screen under its storyboard identifier "splitTaker".
void registerSplittakerScreens();

}  // namespace gt
