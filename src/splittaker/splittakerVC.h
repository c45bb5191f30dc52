#pragma once
// The split taker: the screen on which a coach times a race or training session from video,
// marks the start and every section end from the keyboard, enters penalties at the gates,
// stores each run and saves the session as an analysis file. Its state is a Session and a
// CurrentRun (split_state.h); its rules live in the logic files beside it. Built in code,
// every control named after its outlet.
#include <QPointer>
#include <QString>
#include <QUrl>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/session_index/splits_file_target.h"
#include "app/view_controller.h"
#include "core/guarded_rewrite.h"
#include "formats/analysis/analysis_save_guard.h"
#include "kit/official_results/official_documents.h"
#include "records/analysis/splittakerdata031.h"
#include "splittaker/split_modes.h"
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

    // The state, for the screen's own files and for tests.
    splittaker::Session& session() { return session_; }
    splittaker::CurrentRun& currentRun() { return run_; }
    media::Player* player() const { return player_.get(); }

    // Entry points of the other screens and the drop targets.
    void importRunVideo(const QString& droppedPath = {});
    void loadSplitsFile(bool fromStoredURL, bool showPanel);
    void openSplitsFileFromBrowser(const QString& path) override;
    void saveSplitsFile();
    void saveSplitsIntoVideoFolder();
    // Stored runs (or session values) the analysis file does not hold yet; Save is Ctrl+S's.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    QString unsavedChangesSubject() const override;
    void createSplitsFileFromFolder(const QString& folder);
    // The screen's key commands; true when the key is one of them. Keys reach it through the
    // shared keyboard rule (app/helpers/key_commands.h), never while a field is being typed in.
    bool handleKey(QKeyEvent* event);

    // Official results: a dropped results CSV, the synchronisation with the results service
    // (started by `sender`, which stays on), the live-results page, and the results of
    // interest they show.
    void importResultsCSV(const QString& path);
    void startResultsSync(QPushButton* sender);
    // Stops every synchronisation under way: the runs and documents keep what they had.
    void cancelResultsSync();
    void openLiveResultsPage();
    void showResultsOfInterest(const std::vector<double>& totals);

    // The official results and race-analysis PDFs: add through an open panel or remove, take
    // downloaded or dropped bytes, open one in a viewer window.
    void toggleOfficialResults() { toggleOfficialDocument(official::OfficialDocument::results); }
    void toggleOfficialAnalysis() { toggleOfficialDocument(official::OfficialDocument::analysis); }
    void setOfficialResults(const QByteArray& pdf) {
        setOfficialDocument(official::OfficialDocument::results, pdf);
    }
    void setOfficialAnalysis(const QByteArray& pdf) {
        setOfficialDocument(official::OfficialDocument::analysis, pdf);
    }
    void setOfficialDocument(official::OfficialDocument document, const QByteArray& pdf);
    void showOfficialDocument(const QByteArray& pdf);

    // The section title buttons after the session's defined sections.
    void titleSectionButtons(std::int64_t gates);

    // Small actions: the quick-help overlay, showing or hiding the gate buttons, delete-all.
    void toggleQuickHelp();
    void toggleGateButtons();
    void forgetAllData();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The run video in a new player, opened off the window's thread.
    void openRunVideo(const QString& path);
    // setup
    void buildLayout();
    QWidget* buildHeader();
    QWidget* buildSplitPanel();
    QWidget* buildRunControls();
    QWidget* buildDetailPanes();
    QWidget* buildModePanes();
    void fillVocabularies();

    // The results service's address of the installation (`live`: the live-results page's);
    // without one the coach is told, under `title`, why and where to set it.
    std::optional<QUrl> resultsServiceBase(const QString& title, bool live);
    // True, after telling the coach under `title`, when no race code is typed.
    bool refuseWithoutRaceCode(const QString& title);

    // session header
    void applySessionKind();
    void updateResultsOfInterestCaptions();
    void fillAthletesFromRanking();
    splittaker::SessionHeader sessionHeader() const;
    splittaker::RunInputs runInputs() const;

    // marks
    void markSplit(std::int64_t n);
    void applySplitCount();
    void highlightCurrentSection(std::int64_t k);
    void stepVideo(double seconds);
    void showKeysHelp();  // the key line, with the step A and D take on the video shown
    CMTime playerTime() const;
    void seekTo(const CMTime& time);
    void takeNextMark();
    void showRun();  // every section label, penalty label and the total from run_

    // storing
    void saveOrChangeRun();
    void resetOrRemoveRun();
    void clearCurrentRun();
    void clearPenaltyMarks();
    void loadRunForEditing(std::size_t row);
    void storeSectionComment();
    void selectCommentSection();

    // tables
    void reloadRunsTable();
    void reloadTagTables();
    void reloadFixVideoTable();
    void reloadCustomExportTable();
    void chooseRun(std::size_t row);

    // gates, penalties, modes
    void buildGateButtons(bool keepCount);
    void changeGateCount();
    void gateButtonClicked(int tag);
    void selectSectionForTitle(int n);
    void highlightCurrentGate(std::int64_t gate);
    void titleGateButton(QPushButton* button, int gate);
    void refillPenaltyGates();
    void penaltyGateChosen();
    // The penalty pane's section follows the gate it shows (sectionforpendetTF, curpenSectionIndex).
    void followPenaltyGate();
    void penaltyKindChosen();
    void penaltyDetailChosen(QComboBox* sender);
    void updatePenaltyDetailEnabled();
    void modeChosen();
    void detailsChosen();
    void showDetailsPopUp(bool shown);  // the details pop-up with its caption
    void restrictGateButtons(bool restricted, bool disableAll);
    void enableSectionButtons(bool enabled);
    QString modeTitle() const;
    void showUpstream(std::int64_t gate);
    void markUpstreamTime();
    void markMicroSplit();
    void markTagTime();
    void selectFixedCameraVideos();
    void playFixedCamera(int row);

    // saving
    void setSaveStatus(const QString& status);
    void autosaveSplits();
    bool checkGates();
    // Writes the whole record as the file is now (an autosave, a copy) or, given a chosen file,
    // only over that file as the coach agreed to replace it.
    bool writeAnalysisFile(const QString& path, const splittakerdata031& record, bool showFailure);
    bool writeAnalysisFile(const ChosenFile& target, const splittakerdata031& record, bool showFailure);
    // The save of the session's own file: only over the file it read, the changes of other
    // windows kept (analysis_save_guard.h).
    enum class SessionWrite { written, failed, cancelled };
    SessionWrite writeSessionFile(const QString& path, const splittakerdata031& record);
    // The record the screen would write now, collected without renaming the session's file.
    splittakerdata031 screenRecord() const;
    void rememberWritten(const QString& path, const splittakerdata031& record);
    void adoptRuns(const std::vector<athletedata031>& runs);
    // The header fields another writer changed in the file, shown after a save merged them.
    void showMergedHeader(const infodata031& file);
    // The CSV table and the PDF report beside the analysis file, as the boxes and preferences
    // ask: the names of the files written, and why an asked one was not (failures are told).
    struct Extras {
        QStringList written;
        QString note;
    };
    Extras writeExtras(const QString& analysisPath);
    bool writeSplitsCSV(const QString& path);
    bool writeSplitsPDF(const QString& path);
    void fillFromRecord(const splittakerdata031& record);
    // Offers, one by one, the folder's autosave copies that no analysis file owns; a loaded one
    // becomes the session, a discarded one is removed.
    void offerFolderAutosaves(const QString& folder);
    void toggleCustomExportPane();
    void exportCustomSelection();
    void showFailure(const QString& what, const QString& reason);

    // official results and small actions
    QWidget* buildOfficialResultsControls(QWidget* parent);
    void toggleOfficialDocument(official::OfficialDocument document);
    void applyDocumentControls(official::OfficialDocument document);
    QByteArray documentBytes(official::OfficialDocument document) const;
    void buildQuickHelp();
    void strategyChosen();
    void colourAthleteBox();
    void listCheckedExportRows();

    splittaker::Session session_;
    splittaker::CurrentRun run_;
    splittaker::UpstreamCursor upstream_;
    splittaker::TagCursor tag_;
    std::int64_t curGate_ = 0;
    int setSectionIndex_ = 0;
    int puttitlephase_ = 0;
    int gate1index_ = 0;
    int gate2index_ = 0;
    int selectedVideo_ = -1;
    int selectedSection_ = -1;
    QString videoname_;
    QStringList countries_;
    std::vector<bool> restViewsStates_;
    std::unique_ptr<media::Player> player_;
    std::unique_ptr<media::Player> fixPlayer_;
    std::unique_ptr<QTemporaryDir> exportDir_;  // the custom export's own folder
    QString lastAutosaveFailure_;
    QString filelessAutosave_;  // the copy written while the session had no file, or under a name of its own
    QString staleAutosave_;     // an earlier such copy, removed once the next is written
    // Where the autosave of the session, saved as `file`, is written (see splittakerVC_save.cpp).
    QString autosaveTarget(const QString& file) const;
    std::optional<AnalysisSnapshot> snapshot_;  // the analysis file as last read or written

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
