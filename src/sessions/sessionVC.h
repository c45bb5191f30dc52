#pragma once
// The session browser: every session of the start-up index or of the folders the coach loads,
// narrowed by the searches while typing, watched marks, and the roads into the run analysis,
// the split taker and the session's course design and official results. Other screens reach
// it only through the SessionBrowser interface (curSessionVC).
#include <QPointer>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/session_index/session_browser.h"
#include "app/view_controller.h"
#include "formats/sessions/session_row_keys.h"
#include "sessions/export_job.h"
#include "sessions/session_filters.h"
#include "sessions/session_loading.h"
#include "sessions/session_table_model.h"

template <typename T>
class QFutureWatcher;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;
class QTextEdit;
class QTimer;
class QScrollArea;

namespace gt {

class SegmentedControl;
class importSessionsImageView;

class sessionVC : public ViewControllerBase, public SessionBrowser {
    Q_OBJECT
    Q_INTERFACES(gt::SessionBrowser)
public:
    explicit sessionVC(QWidget* parent = nullptr);
    ~sessionVC() override;

    void viewDidLoad() override;

    // SessionBrowser
    void updateWatchedMarks() override;
    void applySessionFilters() override;
    void refreshAfterAnalysisFileSaved() override;
    void sessionSaved(const eventdataRef& row, const std::string& key) override;
    bool hasImportingFolders() const override { return !importingFolders.empty(); }

    // Folder loading. false: the coach chooses the folders first. The reading runs on a
    // worker behind the veil; `sessionsLoaded` follows its end.
    void reloadSessions(bool useImportingFolders);
    void loadDroppedFolder(const QUrl& folder);
    bool isLoading() const { return loading_ != nullptr; }

    // Rows, in display order and all of them; the row shown in detail (-1 none).
    const std::vector<eventdataRef>& shownRows() const { return alldata; }
    const std::vector<eventdataRef>& allRows() const { return savalldata; }
    int shownRow() const { return nn; }
    const std::vector<tagStruct>& tagEntries() const { return advTagList; }
    const std::vector<std::int64_t>& positions() const { return advPosSearch; }
    const QStringList& athleteEntries() const { return advAthleSearch; }

    // The table's own clicks, header clicks and keys.
    void headerClicked(int column);
    void showSessionDetails();
    bool handleKey(QKeyEvent* event);

    // Watched marks of every shown session (the mark-all button).
    void toggleAllWatchedMarks();

    // Advanced search.
    void advAthSearchSCA();
    void advAthSearchCBA();
    void advAthButA(int index);
    void advTagSearchSCA();
    void advTagSearchCBA();
    void advTagButA(int index);
    void advPosSearchA();
    void resertrearchA();

    // The tools.
    void uanalyzerA();
    void splittakerA();
    void reportmodiA();
    void finderA();
    void officialResultsA();
    void courseDesignA();
    void pdfshow(int row);

    // The export panel (sessionVC_export.cpp). An export reads the shown list and the searches
    // when it starts, then plans, copies, writes and cuts on a worker; `exportFinished` follows
    // its summary.
    void toggleSessionExportPanel();
    void desfolA();
    void chooseExportFolder();
    void exportA();
    void exportLenghtOptionSCA(int index);
    void exportSessions();
    void exportSessionFiles();
    bool isExporting() const { return exporting_ != nullptr; }
    const std::optional<ExportReport>& lastExportReport() const { return lastExportReport_; }

signals:
    void sessionsLoaded();
    void exportFinished();

private:
    // sessionVC.cpp
    void buildLayout();
    QWidget* buildSearchPane();
    QWidget* buildAdvancedPane();
    QWidget* buildToolPane();
    QWidget* buildExportPane();
    void setFullList(std::vector<eventdataRef> rows);
    // savalldata[at] is a session's new row (at == its size: a new session, appended): the
    // searches, names and column widths take that row alone, then the searches apply.
    void takeSavedRow(std::size_t at, const eventdataRef& row);
    // The program's index as the full list (at set-up and after a save elsewhere).
    void showSessionIndex(bool applyFilters);
    void showEmptyHint();
    static void addSearchNames(QComboBox* box, const QStringList& names);
    // sessionVC_table.cpp
    void setUpTable();
    // The columns' widths from the texts of every session (on a new full list), and laid into
    // the table's width (then and whenever that width changes).
    void measureColumns();
    // The same after savalldata[at] changed (or was appended): only that row's texts measured.
    void measureRow(std::size_t at);
    void wantColumns();  // the wanted widths from every row's measured widths, then fitted
    void cellWidthsOf(const eventdata& row, int* widths) const;
    void fitColumns();
    void selectionChanged();
    void reloadPositionTable();
    std::vector<int> selectedRows() const;
    int selectedRow() const;  // the row selected last, -1 for none
    // sessionVC_search.cpp
    SessionCriteria criteria() const;
    void layoutAthleteChips();
    void layoutTagChips(bool afterRemoval);
    // sessionVC_loading.cpp
    void startLoading(std::vector<std::filesystem::path> folders, bool coachStarted);
    // The loaded folders' row of a file the program has just indexed again, replaced by that
    // reading; false when the folders list no row of it.
    bool replaceListedRow(const eventdataRef& fresh, const std::string& key);
    void finishLoading();
    // sessionVC_export.cpp
    struct Exporting;
    void startExport(std::function<ExportPlan()> planner, bool progressByClips, bool stepAfterCopies);
    void runPlannedExport(ExportPlan plan);
    void finishExport(ExportReport report);
    void showBadStretch();
    std::vector<std::filesystem::path> shownSessionFiles() const;

    struct Loading {
        std::shared_ptr<std::atomic<std::size_t>> found = std::make_shared<std::atomic<std::size_t>>(0);
        std::shared_ptr<std::atomic<std::size_t>> read = std::make_shared<std::atomic<std::size_t>>(0);
        QFutureWatcher<SessionFolderLoad>* watcher = nullptr;
        bool coachStarted = false;         // the coach asked: skipped files are named
        bool applyFilters = false;         // a refresh after a save: the searches apply at the end
        std::vector<QUrl> earlierFolders;  // given back when the load stops in a folder
    };

    // Lists.
    std::vector<eventdataRef> alldata;
    std::vector<eventdataRef> savalldata;
    SessionFilter filter_;
    SessionRowKeys rowKeys_;  // of savalldata
    int nn = -1;
    bool minfirst = true;
    QStringList nameso, tago;
    std::vector<QUrl> importingFolders;
    QStringList advAthleSearch;
    std::vector<QWidget*> advAthleSearchVs;
    std::vector<tagStruct> advTagList;
    std::vector<QWidget*> advTagViews;  // the chip of each tag entry, same order
    std::vector<std::int64_t> advPosSearch;

    SessionTableModel* model_ = nullptr;
    std::vector<int> wantedWidths_, leastWidths_;  // per column, from measureColumns
    std::vector<int> cellWidths_;                  // per row of savalldata, per column
    std::unique_ptr<Loading> loading_;
    QWidget* veil_ = nullptr;
    QProgressBar* veilProgress_ = nullptr;
    QTimer* progressTimer_ = nullptr;

    // Outlets.
    QTableView* infoTV = nullptr;
    QLabel* emptyHintL = nullptr;  // over the empty table: how sessions get in
    QTextEdit* commentsTV = nullptr;
    QLineEdit *yearTF = nullptr, *monthTF = nullptr, *locationsearchTF = nullptr, *watersearchTF = nullptr,
              *sessiontypesearchTF = nullptr, *eventsearchTF = nullptr, *phasesearchTF = nullptr,
              *catsearchTF = nullptr, *typesearchTF = nullptr, *commentssearchTF = nullptr;
    QComboBox* bmsearchPUB = nullptr;
    SegmentedControl* filterSC = nullptr;
    QPushButton* markallB = nullptr;
    QPushButton* resetB = nullptr;
    // export panel
    std::optional<QUrl> destinationfolder;
    std::shared_ptr<Exporting> exporting_;  // shared: its type is complete only in sessionVC_export.cpp
    std::optional<ExportReport> lastExportReport_;
    QPushButton* desfolB = nullptr;
    QWidget* exportgroupV = nullptr;
    QLineEdit *destfolderL = nullptr, *exportquantityL = nullptr;
    SegmentedControl *exportOptionSC = nullptr, *exportLengthOptionSC = nullptr;
    QProgressBar* exportPI = nullptr;
    QPushButton* exportCancelB = nullptr;  // shown once a running export has taken half a second
    QPushButton* exportB = nullptr;
    importSessionsImageView* importSessionsIV = nullptr;
    QPushButton *analyzerB = nullptr, *reportB = nullptr, *splittakerB = nullptr, *finderB = nullptr,
                *officialResultsB = nullptr, *courseDesignB = nullptr;
    QCheckBox* wantsRandomB = nullptr;
    SegmentedControl *advanceAthleteSearchSC = nullptr, *advanceTagSearchSC = nullptr;
    QComboBox *advanceAthleteSearchCB = nullptr, *advanceTagSearchCB = nullptr;
    QScrollArea *advanceAhleteSearchSV = nullptr, *advanceTagSearchSV = nullptr;
    QWidget *advanceAthleteSearchV = nullptr, *advanceTagSearchV = nullptr;
    QComboBox* advancePositionSearchPUB = nullptr;
    QPushButton* advancePositionSearchB = nullptr;
    QTableWidget* advancePositionSearchTV = nullptr;
};

void registerSessionScreens();

}  // namespace gt
