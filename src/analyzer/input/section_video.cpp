// The shown section's video: a copy where the coach chooses, shared, mirrored; and the
// session's reports offered from the screen's private temporary folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

#include "analyzer/input/copy_name.h"
#include "analyzer/input/video_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/pictures/picture_names.h"
#include "analyzer/pictures/session_reports.h"
#include "analyzer/playback/shown_run.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/offer_file.h"
#include "app/helpers/share_copies.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "kit/playback/video_files.h"
#include "platform/media/player.h"

namespace gt::analyzer {

namespace {

// The section video of the selected run, as stored, and where it is now; none without one.
std::optional<std::pair<QString, std::optional<QString>>> sectionVideo(const AnalyzerState& st) {
    if (!validRun(st, st.selectedAthlete)) return std::nullopt;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    // Sections count from 1 and videoname from 0, so section 3 needs at least three entries and
    // reads index 2. Testing for values below 1 first keeps a negative number out of the unsigned
    // cast.
    if (st.selectedSection < 1 || std::size_t(st.selectedSection) > run.videoname.size()) return std::nullopt;
    const QString stored = videoPathOf(run.videoname[std::size_t(st.selectedSection) - 1].text);
    return std::make_pair(stored, findVideoFile(stored));
}

}  // namespace

// ---- the section video ------------------------------------------------------------------------------

void VideoViews::exportvideo() {
    Dialogs& dialogs = appState().dialogs();
    const auto video = sectionVideo(vc_.state_);
    if (!video) {
        dialogs.message(QStringLiteral("No video"),
                        QStringLiteral("The selected section has no video to copy."));
        return;
    }
    if (!video->second) {
        dialogs.message(QStringLiteral("Video not found: ") + QFileInfo(video->first).fileName());
        return;
    }
    const QString source = *video->second;
    SavePanelRequest request;
    request.title = QStringLiteral("Export video...");
    request.directory = QFileInfo(source).absolutePath();
    request.suggestedName = QFileInfo(source).fileName();
    const std::optional<QString> chosen = dialogs.savePanel(request);
    if (!chosen) return;
    const QString target = videoCopyTarget(*chosen, source);
    // The panel asked about replacing only the name it showed; a name the extension was added to
    // is never replaced.
    const bool confirmed = isChosenName(target, *chosen) && QFileInfo::exists(target);
    if (!confirmed && QFileInfo::exists(target)) {
        dialogs.message(
            QStringLiteral("Failed!"),
            QStringLiteral("\"%1\" exists already; nothing was replaced.").arg(QFileInfo(target).fileName()));
        return;
    }
    // Raised before the work starts and lowered in the finished handler, so the count covers the
    // whole life of the copy, whether it succeeds or fails.
    ++videoCopiesRunning_;
    auto* watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture so that a copy which ends at once cannot finish unnoticed. With
    // this object as context, the handler is dropped if the object is destroyed first.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, target] {
        // The handler runs inside the watcher's own signal, so deletion waits for the event loop
        // and result() can still be read below.
        watcher->deleteLater();
        --videoCopiesRunning_;
        const QString error = watcher->result();
        if (error.isEmpty()) {
            tellFileWritten(QStringLiteral("Video"), target);
            return;
        }
        log(error);
        appState().dialogs().message(QStringLiteral("Failed!"), error);
    });
    // The worker gets copies of the two paths and the flag and does not touch this object or the
    // screen. It returns an empty string for success and the error text otherwise.
    watcher->setFuture(QtConcurrent::run([source, target, confirmed] {
        const auto copied = copyVideoFile(source, target, confirmed);
        return copied ? QString() : copied.error();
    }));
}

// Offers the found file itself, not a copy. Unlike exportvideo it stays silent when there is no
// video or its file is not found.
void VideoViews::AirDropvideo() {
    const auto video = sectionVideo(vc_.state_);
    if (!video || !video->second) return;
    offerFile(*video->second);
}

// Writes the chosen kind of report as a PDF into the share folder and offers it from there.
void VideoViews::shareSessionReport(bool trainingResults) {
    const AnalyzerState& st = vc_.state_;
    if (!st.currentGKXdata) return;
    Dialogs& dialogs = appState().dialogs();
    // The folder is made at the first share and reused by later ones.
    if (!shareDir_) shareDir_ = makeShareFolder();
    if (!shareDir_->isValid()) {
        dialogs.message(QStringLiteral("Failed!"), shareDir_->errorString());
        return;
    }
    const splittakerdata031& record = *st.currentGKXdata;
    const QString name =
        defaultReportName(record, trainingResults ? ReportName::TrainingResults : ReportName::Report) +
        QStringLiteral(".pdf");
    const QString path = QDir(shareDir_->path()).filePath(name);
    // The writers take a byte string, so encodeName turns the path into the encoding the system
    // uses for file names; names with accents depend on it.
    const auto written = trainingResults ? writeTrainingResults(record, QFile::encodeName(path).toStdString())
                                         : writeSessionReport(record, QFile::encodeName(path).toStdString());
    if (!written) {
        log(written.error());
        dialogs.message(QStringLiteral("Failed!"), written.error());
        return;
    }
    // Reached only after a successful write, so a failed report is not offered.
    offerSharedCopy(path, SharedCopyLasts::untilWindowCloses);
}

void VideoViews::flipvideo() {
    AnalyzerState& st = vc_.state_;
    st.isFliped = !st.isFliped;
    // Only the main player is mirrored; the comparison player keeps its orientation.
    vc_.mainPV->setMirrored(st.isFliped);
}

}  // namespace gt::analyzer
