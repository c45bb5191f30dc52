#pragma once
// The race video downloader "downloaderpro": the runs to fetch in a table, filled by hand, from
// the athletes of interest, an ICF start-list CSV or download-list files; Start prepares the
// folders and analysis files and checks the media service every interval; the host status;
// the base analysis file and the drop targets.
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "core/expected.h"
#include "downloader/download_rows.h"
#include "downloader/download_session.h"
#include "downloader/media_service.h"
#include "downloader/session_folders.h"
#include "records/analysis/layouts_028_030.h"

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QNetworkReply;
class QPushButton;
class QTableView;
class QTimer;

namespace gt {
class SegmentedControl;
}

namespace gt::downloader {

class DownloadTableModel;
class FolderLabel;
class MediaTransfers;
class HostStatusCheck;
class BaseDropTarget;
class ListDropTarget;

class downloaderproVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit downloaderproVC(QWidget* parent = nullptr);
    ~downloaderproVC() override;

    void viewDidLoad() override;

    // The screen set up last: where the drop targets act.
    static downloaderproVC* current();

    std::vector<downloaderStruct>& rows() { return dData; }
    const splittakerdata029& base() const { return baseGKX; }
    DownloadSession& session() { return *session_; }

    // The controls, by their outlet names.
    QComboBox *categoryPUB = nullptr, *phasePUB = nullptr, *nameCB = nullptr, *eventCB = nullptr,
              *locationCB = nullptr, *modePUB = nullptr;
    QLineEdit *bibTF = nullptr, *updateintervalTF = nullptr, *siwicodeTF = nullptr;
    QPushButton *addB = nullptr, *startB = nullptr, *addBaseB = nullptr, *folderB = nullptr,
                *addPoIB = nullptr, *statusB = nullptr, *siwidataB = nullptr,
                *cancelSiwidataB = nullptr;  // shown while the start lists are fetched
    QLabel *checkL = nullptr, *statusL = nullptr, *statusIV = nullptr, *baseIV = nullptr;
    FolderLabel* folderL = nullptr;  // the download folder, cut in its middle when long
    QTableView* downloadTV = nullptr;
    QLabel* tableHintL = nullptr;  // over the empty download table: how rows get in
    QDateEdit* dateDP = nullptr;
    SegmentedControl* modeSC = nullptr;
    ListDropTarget* addGKDIV = nullptr;
    BaseDropTarget* importgkxdownloaderDragImageView = nullptr;

    // Actions (the controls call these; tests too).
    void addOrChangeRow();
    void removeSelectedRows();
    void changePhaseOfSelectedRows();
    void addAthletesOfInterest();
    void toggleFix(int row, bool on);
    void showSelectedRow();
    void startStopDownloading();
    void startDownloadSession();
    void stopDownloadSession();
    void chooseDownloadFolder();
    void setUpdateInterval();
    void toggleBase();
    bool loadBaseFile(const QString& path);
    void removeBase();
    void exportDownloadList();
    void importDownloadList(const QString& path);
    void importStartListAsRows(const QString& path);
    void assignStartListBibs(const QString& path);
    void handleListDrop(const QString& path);
    void checkHostStatus();
    void checkVolumeStatus();
    void fillCategoriesForModePopUp();
    void fillCategoriesForModeSegment();
    void fillNameList();
    void updateStartAvailability();
    void validateNumberFields();
    void tickOnce();  // one second of the session
    // The start lists of the race code for MK1, WK1, MC1, WC1, one fetch at a time; the rows of
    // the fetch's phase are then reconciled with the lists read.
    void fetchStartListsByCode();
    bool isFetchingStartLists() const { return fetching_; }
    // Stops the fetch under way: the rows stay as they were.
    void cancelStartListFetch();

    void setDownloadFolder(const QString& path);
    QString downloadFolder() const { return choosenDir; }
    bool isRunning() const;

private:
    void buildControls();
    void addRunFromFields();
    void changeSelectedRunFromFields();
    void rowsChanged();
    void setRaceDayFromPicker();
    void showHost(bool connected);
    std::vector<int> selectedRows() const;
    bool handleKey(QKeyEvent* event);
    SessionPlace place() const;

    std::vector<downloaderStruct> dData;
    splittakerdata029 baseGKX{};
    QString choosenDir;
    int year = 1, month = 1, today = 1;
    std::int64_t curAthletes = 0;
    bool sessionWritten_ = false;
    QTimer* timer1 = nullptr;
    DownloadTableModel* model_ = nullptr;
    std::optional<MediaService> service_;
    std::unique_ptr<MediaTransfers> transfers_;
    DiskProbe probe_;
    std::unique_ptr<DownloadSession> session_;
    HostStatusCheck* host_ = nullptr;
    void fetchNextStartList(std::size_t index);
    // A failure with an empty reason is a list that could not be had; one with a reason was refused.
    void startListRead(std::size_t index, Expected<std::vector<bibsData>, std::string> athletes);
    void endStartListFetch();
    class QNetworkAccessManager* resultsNetwork_ = nullptr;
    QPointer<QNetworkReply> fetchReply_;
    bool fetching_ = false;
    bool fetchCancelled_ = false;
    QString fetchPhase_, fetchCode_;
    int theyear = 2023;
    std::vector<allBibsData> fetched_;
    QStringList fetchRefusals_;  // the lists of this fetch refused for their size or their time
};

void registerDownloaderScreens();

}  // namespace gt::downloader
