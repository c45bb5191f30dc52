/*
 * Moves data between files or the results service and the downloader's rows: the base analysis
 * file, download lists out and in, start lists from CSV, and start lists fetched as PDF. File
 * imports check their input before they touch dData, and rowsChanged follows each change to it.
 * The fetch is a chain in which fetchNextStartList starts one list, startListRead stores its
 * outcome and calls fetchNextStartList again. The rows are reconciled once, at the end of that
 * chain, so cancelling before then leaves them untouched.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

#include "app/installation/installation_settings.h"
#include "downloader/start_list_pdf.h"
#include "kit/official_results/document_fetch.h"
#include "kit/official_results/service_addresses.h"

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "core/atomic_file.h"
#include "core/guarded_rewrite.h"
#include "core/text_files.h"
#include "downloader/download_list_files.h"
#include "downloader/session_folders.h"
#include "downloader/start_list_csv.h"
#include "downloader/ui/download_table_model.h"
#include "downloader/ui/downloaderproVC.h"
#include "formats/analysis/analysis.h"

namespace gt::downloader {

QPixmap basePicture(bool loaded);

void downloaderproVC::toggleBase() {
    // The button's text is the state: loadBaseFile and removeBase set it, and this test reads it.
    // A new wording has to change in all three.
    if (addBaseB->text() != "Add base") {
        removeBase();
        return;
    }
    OpenPanelRequest request;
    request.title = "Base analysis file";
    request.extensions = {"gkx"};
    auto chosen = appState().dialogs().openPanel(request);
    if (chosen && !chosen->isEmpty()) loadBaseFile(chosen->front());
}

bool downloaderproVC::loadBaseFile(const QString& path) {
    // Any layout is read (and upgraded as by every reader); only its session information counts.
    auto read = readAnalysisFile(path.toStdString());
    // Nothing of the current base has been touched yet, so a file that can't be read leaves the
    // earlier base in force.
    if (!read) {
        std::puts("it could not");
        std::puts(read.error().message.c_str());
        appState().dialogs().alert(
            {"Careful!", "The base file could not be read:\n\n" + QFileInfo(path).fileName(), {}});
        return false;
    }
    const infodata031& i = read->info;
    infodata027& b = baseGKX.info;
    b.date = i.date;
    b.place = i.place;
    b.title = i.title;
    b.session = i.session;
    b.event = i.event;
    b.techniquetype = i.techniquetype;
    b.category = i.category;
    b.gates = i.gates;
    b.upGates = i.upGates;
    b.definedsections = i.definedsections;
    b.splitTitles = i.splitTitles;
    b.totalsplits = i.totalsplits;
    b.watertype = i.watertype;
    b.comments = i.comments;
    b.tags = i.tags;
    b.siwicode = i.siwicode;
    // The runs of the chosen file are not taken over; the base starts without athletes and without
    // cross race data.
    baseGKX.athletes.clear();
    baseGKX.crossracedata = {};
    baseIV->setPixmap(basePicture(true));
    baseIV->setProperty("imageName", "draggedgkx");
    addBaseB->setText("Remove base");
    // The file's place and event replace whatever was typed, even when they are empty.
    locationCB->setEditText(QString::fromStdString(i.place));
    eventCB->setEditText(QString::fromStdString(i.event));
    siwicodeTF->setText(QString::fromStdString(i.siwicode));
    return true;
}

void downloaderproVC::removeBase() {
    baseGKX = emptyBase(nowSince2001());
    baseIV->setPixmap(basePicture(false));
    baseIV->setProperty("imageName", "draggkx");
    locationCB->setEditText({});
    eventCB->setEditText({});
    addBaseB->setText("Add base");
}

void downloaderproVC::exportDownloadList() {
    // The namespace is needed: inside the class the plain name means this method, which takes no
    // arguments and hides the free function.
    DownloadListExport out = downloader::exportDownloadList(dData);
    if (out.mixed) {
        appState().dialogs().alert({"Careful!", exportMixText, {}});
        return;
    }
    SavePanelRequest request;
    request.title = "Export download list";
    request.suggestedName = QString::fromStdString(out.proposedName);
    request.extensions = {"gkd"};
    auto chosen = appState().dialogs().savePanel(request);
    if (!chosen) {
        std::puts("User Cancelled");
        return;
    }
    // Encoding comes before writing, so rows that can't be encoded never reach the chosen file.
    auto encoded = encodeDocument(out.record);
    if (!encoded) {
        std::puts("Failed to create file");
        appState().dialogs().alert(
            {"The download list could not be exported", "Its rows could not be encoded.", {}});
        return;
    }
    if (auto written = writeChosenFile(chosenFile(filePathOf(*chosen)), *encoded); !written) {
        std::puts("Failed to create file");
        std::puts(written.error().c_str());
        appState().dialogs().alert(
            {"The download list could not be exported",
             QFileInfo(*chosen).fileName() + ": " + QString::fromStdString(written.error()),
             {}});
        return;
    }
    tellFileWritten("Download list", *chosen);
}

void downloaderproVC::importDownloadList(const QString& path) {
    // The session stops before the file is read, so it stays stopped even when the list is then
    // refused.
    stopDownloadSession();
    setRaceDayFromPicker();
    DownloadListImport in = importDownloadListFile(
        path.toStdString(), categoryPUB->currentText().toStdString(), phasePUB->currentText().toStdString());
    if (in.kind == DownloadListImport::Kind::Failed) {
        std::puts(in.error.c_str());
        appState().dialogs().alert({"Careful!",
                                    "The download list " + QFileInfo(path).fileName() + " was not used.\n\n" +
                                        QString::fromStdString(in.reason),
                                    {}});
        return;
    }
    // An upgraded list adds no rows on this pass; the user gets the notice and the table stays as
    // it was.
    if (in.kind == DownloadListImport::Kind::Upgraded) {
        appState().dialogs().alert({listUpdatedTitle, listUpdatedText, {}});
        return;
    }
    for (const auto& r : in.rows) std::printf("todownload %s\n", r.downloadString.c_str());
    // Imported rows join those already in the table. They land at the end, so sortIntoListOrder
    // has to run before rowsChanged shows them.
    dData.insert(dData.end(), in.rows.begin(), in.rows.end());
    nameCB->setEditText({});
    bibTF->clear();
    if (!locationCB->currentText().isEmpty() && !eventCB->currentText().isEmpty()) startB->setEnabled(true);
    sortIntoListOrder(dData);
    rowsChanged();
}

namespace {
// Reads a start list through three checks: the file can be read, its structure fits, and its size
// is allowed. The check that fails shows its own alert, so callers just return on nothing and must
// not warn again.
std::optional<std::vector<StartListLine>> readStartList(const QString& path) {
    auto bytes = readWholeFile(path.toStdString(), startListFileKind);
    if (!bytes) {
        std::puts(bytes.error().reason.c_str());
        appState().dialogs().alert({"Careful!", QString::fromStdString(bytes.error().reason), {}});
        return std::nullopt;
    }
    // Each line owns its field strings, so the result stays valid after the text it was split from
    // is gone.
    auto lines = splitStartList(textAsUtf8(*bytes));
    if (!hasStartListStructure(lines)) {
        std::puts("NOT OK");
        appState().dialogs().alert({"Careful!", startListStructureText, {}});
        return std::nullopt;
    }
    if (auto refusal = startListSizeRefusal(lines)) {
        std::puts(refusal->c_str());
        appState().dialogs().alert({"Careful!", QString::fromStdString(*refusal), {}});
        return std::nullopt;
    }
    return lines;
}
}  // namespace

void downloaderproVC::importStartListAsRows(const QString& path) {
    // The answer is the position of the button: 0 is "OK", and anything else ends the import
    // before the file is opened.
    const int answer = appState().dialogs().alert({"Careful!", startListNoDataText, {"OK", "Cancel"}});
    if (answer != 0) return;
    std::puts("OK");
    auto lines = readStartList(path);
    if (!lines) return;
    auto rows = startListRows(*lines, categoryPUB->currentText().toStdString(),
                              phasePUB->currentText().toStdString());
    dData.insert(dData.end(), rows.begin(), rows.end());
    sortIntoListOrder(dData);
    rowsChanged();
    // With the place and the event already given (a base dropped first), these rows are all the
    // session needs; a running session keeps its Stop button either way.
    if (!dData.empty() && !locationCB->currentText().isEmpty() && !eventCB->currentText().isEmpty())
        startB->setEnabled(true);
}

void downloaderproVC::assignStartListBibs(const QString& path) {
    // Bibs are matched to names already in the table, so with no rows there is nothing to assign
    // and the file isn't read.
    if (dData.empty()) {
        appState().dialogs().alert({"Careful!", startListNoDataText, {}});
        return;
    }
    auto lines = readStartList(path);
    if (!lines) return;
    // The pop-ups decide which rows are matched, so they must show the race the list belongs to.
    // With another category chosen, that category's rows would be matched against the wrong names,
    // and those left at bib 0 removed.
    downloader::assignStartListBibs(dData, *lines, categoryPUB->currentText().toStdString(),
                                    phasePUB->currentText().toStdString());
    for (const auto& r : dData) std::printf("%s %lld\n", r.name.c_str(), static_cast<long long>(r.bib));
    rowsChanged();
}

namespace {
// The index handed along the fetch counts through this array. Each title goes into the list's
// address and, once the list is read, into its entry in fetched_.
const char* const startListCategories[] = {"MK1", "WK1", "MC1", "WC1"};
}

void downloaderproVC::fetchStartListsByCode() {
    std::puts("CLICK");
    if (fetching_) return;  // one fetch at a time: only its lists apply
    if (siwicodeTF->text().trimmed().isEmpty()) {
        appState().dialogs().alert({"Careful!", "Type the race code of the live results first.", {}});
        return;
    }
    // Without the service's address every list would be missed in silence.
    if (auto base = official::serviceBaseFromSetting(loadInstallationSettings().resultsServiceURL); !base) {
        appState().dialogs().alert(
            {"Careful!", base.error() + " " + installationSettingAdvice("results", "serviceURL"), {}});
        return;
    }
    fetching_ = true;
    fetchCancelled_ = false;
    siwidataB->setEnabled(false);
    cancelSiwidataB->show();
    // Phase, code and year are copied once, so edits to the fields during the fetch can't mix
    // lists of two races.
    fetchPhase_ = phasePUB->currentText();
    fetchCode_ = siwicodeTF->text();
    theyear = dateDP->date().year();
    // A cancelled fetch leaves its lists behind; without clearing they would be reconciled along
    // with the new ones.
    fetched_.clear();
    fetchRefusals_.clear();
    if (!resultsNetwork_) resultsNetwork_ = new QNetworkAccessManager(this);
    fetchNextStartList(0);
}

void downloaderproVC::cancelStartListFetch() {
    if (!fetching_) return;
    // The flag is what ends the chain: fetchNextStartList tests it before anything else. The
    // buttons come back there through endStartListFetch, not here.
    fetchCancelled_ = true;
    // A list being read ends the fetch when its reading is done.
    if (fetchReply_) http::cancel(fetchReply_);
}

void downloaderproVC::endStartListFetch() {
    fetching_ = false;
    siwidataB->setEnabled(true);
    cancelSiwidataB->hide();
}

void downloaderproVC::fetchNextStartList(std::size_t index) {
    // This test stands before the end-of-list test, so a cancel during the last list still
    // prevents the reconciling.
    if (fetchCancelled_) {
        std::puts("Start lists cancelled: the rows stay as they were");
        endStartListFetch();
        return;
    }
    // After WC1 at index 3 the chain arrives with 4, the size of the array, and only then are the
    // rows changed.
    if (index >= std::size(startListCategories)) {
        std::puts("Removing...");
        for (const std::string& name :
             reconcileRowsWithStartLists(dData, fetched_, fetchPhase_.toStdString()))
            std::printf("Removing %s\n", name.c_str());
        std::puts("Finished...");
        // The fetch is closed and the table refreshed before the alert, so neither waits for the
        // user's answer.
        endStartListFetch();
        rowsChanged();
        if (!fetchRefusals_.isEmpty())
            appState().dialogs().alert({"Careful!", fetchRefusals_.join(QStringLiteral("\n\n")), {}});
        return;
    }
    // The address is read from the settings again for each list. If it has become unusable, the
    // empty QUrl below makes this list count as missed.
    auto base = official::serviceBaseFromSetting(loadInstallationSettings().resultsServiceURL);
    const QUrl url =
        base ? startListAddress(*base, theyear, fetchCode_, startListCategories[index], fetchPhase_) : QUrl();
    if (!url.isValid()) {
        // Without an address the next list is tried by a direct call rather than from the event
        // loop; the nesting ends with the fourth category.
        startListRead(index, Unexpected(std::string()));
        return;
    }
    fetchReply_ = official::fetchPdfDocument(
        *resultsNetwork_, url, startListFileKind, http::transferTimes().document, this,
        [this, index](official::FetchResult result) {
            // The download is over, so cancelStartListFetch must find no reply to cancel while the
            // PDF is being read.
            fetchReply_.clear();
            if (!result) {
                using Kind = official::FetchFailure::Kind;
                const Kind kind = result.error().kind;
                // Only these two kinds carry their message on to the user. Other failures, such as
                // a document that isn't there, pass an empty reason and are merely logged.
                if (kind == Kind::tooLarge || kind == Kind::timeout)
                    startListRead(index, Unexpected(result.error().message.toStdString()));
                else
                    startListRead(index, Unexpected(std::string()));
                return;
            }
            auto* watcher = new QFutureWatcher<Expected<std::vector<bibsData>, std::string>>(this);
            // Connected before setFuture, so that a reading which finishes at once isn't missed.
            // With this screen as the context, the lambda runs in the screen's thread and may
            // touch its members.
            connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, index] {
                // The watcher is still emitting its signal here, so it can't be deleted on the
                // spot; deleteLater also keeps its result readable for the next line.
                watcher->deleteLater();
                startListRead(index, watcher->result());
            });
            // Sweeping the pages runs on a pool thread to keep the screen responsive. The task
            // owns the PDF bytes and uses no member of the screen.
            watcher->setFuture(
                QtConcurrent::run([pdf = std::move(*result)] { return readStartListPdf(pdf); }));
        });
}

void downloaderproVC::startListRead(std::size_t index,
                                    Expected<std::vector<bibsData>, std::string> athletes) {
    const std::string cat = startListCategories[index];
    if (!athletes) {
        std::puts("I could not read");
        // A list refused for its size or its time is named on screen once the fetch is over; a
        // list not published yet is no news.
        if (!athletes.error().empty()) {
            std::puts(athletes.error().c_str());
            fetchRefusals_ << QString::fromStdString("The start list of " + cat +
                                                     " was not used: " + athletes.error());
        }
    } else {
        std::puts(startListSummary(athletes->size(), cat).c_str());
        // A PDF in which no line fits still counts as read and adds an entry without athletes,
        // whereas a failed list adds no entry at all.
        fetched_.push_back({cat, std::move(*athletes)});
    }
    // Reached after success and failure alike, so one missing list doesn't hold back the others.
    fetchNextStartList(index + 1);
}

void downloaderproVC::handleListDrop(const QString& path) {
    // Lower case makes "RACE.GKD" match. Whatever isn't "gkd" is read as a CSV start list: it
    // makes new rows in an empty table and otherwise only gives bibs to the rows there.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == "gkd")
        importDownloadList(path);
    else if (dData.empty())
        importStartListAsRows(path);
    else
        assignStartListBibs(path);
}

}  // namespace gt::downloader
