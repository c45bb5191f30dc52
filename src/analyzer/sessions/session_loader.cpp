// Opening sessions: a file or a folder on its own, or the runs of several files side by side.
// Files are read and runs built on the thread pool; the result is applied here on the main
// thread, one load at a time, and dropped when the screen has gone.
#include <QComboBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QPointer>
#include <QtConcurrent>
#include <algorithm>
#include <iterator>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/fix_camera_conversion.h"
#include "analyzer/sessions/run_list_builders.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/sessions/session_open.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/folder_walk_job.h"
#include "app/update/update_service.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "records/analysis/run_analysis.h"

namespace gt {

using namespace analyzer;
namespace fs = std::filesystem;

namespace {

fs::path localPath(const QUrl& url) {
    return fs::path(url.toLocalFile().toStdString());
}
QUrl urlOfPath(const fs::path& p) {
    return QUrl::fromLocalFile(QString::fromStdString(p.string()));
}

// Runs `work` on the thread pool and hands its result to `apply` on the screen's thread; when the
// screen has gone by then, the result is dropped and `done` is not needed.
template <class Result>
void offMainThread(QObject* screen, std::function<Result()> work, std::function<void(Result)> apply) {
    auto* watcher = new QFutureWatcher<Result>(screen);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, screen, [watcher, apply = std::move(apply)] {
        watcher->deleteLater();
        apply(watcher->future().takeResult());  // moved: a result holds every run and its samples
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

// The built runs after those on show, each moved once (a run is a large record).
void appendRuns(std::vector<analyzerdata>& shown, std::vector<analyzerdata>&& built) {
    if (shown.empty()) {
        shown = std::move(built);
        return;
    }
    shown.reserve(shown.size() + built.size());
    std::move(built.begin(), built.end(), std::back_inserter(shown));
}

}  // namespace

// ---- one load at a time -------------------------------------------------------------------

void SessionLoader::runSessionLoad(std::function<void(std::function<void()> done)> load) {
    // A load lists the runs again from those read: marks not yet written would be lost.
    if (!vc_.askToSaveChanges()) return;
    if (sessionLoadRunning_) {
        waitingSessionLoads_.push_back(std::move(load));
        return;
    }
    sessionLoadRunning_ = true;
    load([this] { sessionLoadFinished(); });
}

void SessionLoader::sessionLoadFinished() {
    sessionLoadRunning_ = false;
    if (waitingSessionLoads_.empty()) return;
    auto next = std::move(waitingSessionLoads_.front());
    waitingSessionLoads_.pop_front();
    runSessionLoad(std::move(next));
}

// ---- a file or a folder on its own ----------------------------------------------------------

void SessionLoader::loadAnalyzerSession(bool fromSessionURL) {
    std::optional<fs::path> chosenFolder;
    if (!fromSessionURL) {
        OpenPanelRequest request;
        request.chooseFiles = false;
        request.chooseDirectories = true;
        request.allowsMultipleSelection = false;
        const auto answer = appState().dialogs().openPanel(request);
        if (!answer || answer->isEmpty()) return;
        chosenFolder = fs::path(answer->front().toStdString());
    } else if (!vc_.state().fromsessionURL || !vc_.state().fromsessionURL->isLocalFile()) {
        log("No session to open");
        return;
    }
    const std::optional<QUrl> handed = fromSessionURL ? vc_.state().fromsessionURL : std::nullopt;

    runSessionLoad([this, chosenFolder, handed](std::function<void()> done) {
        struct Found {
            fs::path file;
            QString failure;  // an alert to show instead of loading
            QString failureDetail;
            OpenedSession opened;
        };
        // The analysis files below the folder, walked in turn with the drops' walks; a folder
        // too large to walk whole gives none and says why, as part of it would choose wrongly.
        auto analysisFilesBelow = [](const fs::path& folder, Found& f) {
            const FolderWalkRule rule = filesBelowRule("gkx");
            FolderWalk walk = walkFolderInTurn(folder, rule);
            if (walk.stop != FolderWalkStop::none && walk.stop != FolderWalkStop::unreadable) {
                QString why = QString::fromStdString(folderWalkStopReason(walk, rule.limits));
                why[0] = why[0].toUpper();
                f.failure = QStringLiteral("Nothing was opened from \u201C%1\u201D")
                                .arg(displayText(folder.filename()));
                f.failureDetail = why + QStringLiteral(". Choose the folder of one session.");
            }
            return filesInNameOrder(std::move(walk));
        };
        auto work = [chosenFolder, handed, analysisFilesBelow]() -> Found {
            Found f;
            if (chosenFolder) {
                const auto files = analysisFilesBelow(*chosenFolder, f);
                if (!f.failure.isEmpty()) return f;
                if (files.empty()) {
                    f.failure = QStringLiteral("No analysis file was found in this folder.");
                    return f;
                }
                f.file = files.front();
            } else {
                f.file = localPath(*handed);
                std::string ext = f.file.extension().string();
                std::transform(ext.begin(), ext.end(), ext.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                if (ext == ".gkf") {
                    // The folder's analysis file, the last one found when there are several.
                    const auto files = analysisFilesBelow(f.file.parent_path(), f);
                    if (!f.failure.isEmpty()) return f;
                    if (files.empty()) {
                        auto made = createSplitsFileFromFixCameraFile(f.file);
                        if (!made) {
                            f.failure =
                                QStringLiteral("No analysis file could be made from this fixed-camera file.");
                            return f;
                        }
                        f.file = *made;
                    } else {
                        f.file = files.back();
                    }
                }
            }
            f.opened = openSessionFile(f.file);
            return f;
        };
        QPointer<SessionLoader> self(this);
        offMainThread<Found>(this, std::move(work), [self, done](Found f) {
            if (!self) return;
            if (!f.failure.isEmpty())
                appState().dialogs().message(f.failure, f.failureDetail);
            else
                self->applyOpenedSession(std::move(f.opened), urlOfPath(f.file));
            done();
        });
    });
}

void SessionLoader::applyOpenedSession(OpenedSession opened, const QUrl& url) {
    // 1-4: the file and its folder; every load starts from the runs of the loads before it.
    vc_.state().folderpath = url.adjusted(QUrl::RemoveFilename);
    vc_.state().currentFileURL = url;
    vc_.state().alldata = vc_.state().savalldata;
    if (opened.record) removeRunsOfFile(vc_.state().alldata, opened.file);
    vc_.datatypePUB->show();

    // 5: a file neither the reader nor its upgrade could read.
    if (!opened.record) {
        log(QStringLiteral("%1 %2").arg(QString::fromStdString(opened.error), url.toString()));
        appState().updateChecker().showIncompatibleFileAlert();
        return;
    }
    appState().olderFileNotices.tell(appState().dialogs(), opened.file, opened.upgradeNote);
    if (!vc_.state().alldata.empty()) vc_.state().importedMoreThan1GKX = true;
    vc_.state().currentGKXdata = *opened.record;
    const infodata031& info = opened.record->info;
    vc_.dateInfoL->setText(dateInfoText(info.date));
    vc_.placeControlBar();

    // 8-10: saved mixed sessions are built by the multi-file builders.
    if (info.session == "Mixed session" && info.techniquetype == "Tags") {
        std::vector<tagStruct> tags;
        for (const auto& t : info.tags) tags.push_back(tagStruct{QString::fromStdString(t), false, false});
        loadTaggedSession({url}, {}, tags, false);
        return;
    }
    if (info.session == "Mixed session" && info.techniquetype == "extractedTags") {
        loadMixedSession({url}, {}, {}, false);
        return;
    }

    // 12-16: the session's settings.
    vc_.state().curfiledate = info.date;
    vc_.showWatchedState();
    vc_.state().totalsplits = info.totalsplits;
    vc_.state().trainingType = QString::fromStdString(info.event);
    if (info.session != "Race") {
        vc_.datatypePUB->setCurrentIndex(1);
        vc_.datatypePUBA();
    }
    vc_.state().techtype = QString::fromStdString(info.techniquetype);
    if (!info.coursedesign.empty()) {
        vc_.state().coursedata = QByteArray(reinterpret_cast<const char*>(info.coursedesign.data()),
                                            static_cast<qsizetype>(info.coursedesign.size()));
        vc_.courseV->show();
    }
    if (!info.officialresults.empty()) {
        vc_.state().pdfdato = QByteArray(reinterpret_cast<const char*>(info.officialresults.data()),
                                         static_cast<qsizetype>(info.officialresults.size()));
        vc_.officialresultsV->show();
    }

    // 17-21: the runs with their sensor samples, and the tables' columns once in the screen's life.
    if (isFromAppSession(info.session)) vc_.state().isFromApp = true;
    if (opened.hasSensorData) {
        vc_.syncCorrectionV->show();
        vc_.graphchoicePUB->setEnabled(true);
    }
    if (opened.hasSmartSession) vc_.smartBMV->show();
    for (auto& run : opened.runs) vc_.state().alldata.push_back(std::move(run));
    if (!vc_.state().hasimported) {
        vc_.state().sectiontitles = sectionTitlesFor(info);
        vc_.rebuildSplitsTableColumns(vc_.state().totalsplits, vc_.state().sectiontitles);
        vc_.state().hasimported = true;
    } else {
        vc_.reloadRunTables();
    }

    // 23: the folder's fixed-camera files were imported with the read; clip-mode ones are cut now.
    if (!opened.fixCameraFiles.empty() || !opened.clipPlans.empty()) vc_.datatypePUB->hide();
    if (!opened.saveError.empty())
        log(QStringLiteral("Failed to save %1: %2")
                .arg(url.toString(), QString::fromStdString(opened.saveError)));
    if (!opened.clipPlans.empty()) vc_.startFixClipExtraction(std::move(opened.clipPlans));

    // 24-27: the run list, the selection and the kayak-cross layout.
    vc_.state().selectedAthlete = selectableRun(0, vc_.state().alldata.size());
    vc_.state().selectedSection = 1;
    rebuildRunList();
    vc_.state().savalldata = vc_.state().alldata;
    vc_.updateTeamRadioPanel(1011);
    if (info.event == "Kayak Cross" && info.session == "Training") {
        vc_.state().alldata.clear();
        vc_.reloadRunTables();
        vc_.showKayakCrossTable();
    }
}

// ---- runs of several files ------------------------------------------------------------------

void SessionLoader::loadMixedSession(const QList<QUrl>& files, const QStringList& athletes,
                                     const std::vector<std::int64_t>& positions, bool random) {
    std::vector<fs::path> paths;
    for (const auto& u : files) paths.push_back(localPath(u));
    std::vector<std::string> names;
    for (const auto& a : athletes) names.push_back(a.toStdString());
    const double sessionDate =
        vc_.state().currentGKXdata ? vc_.state().currentGKXdata->info.date : vc_.state().curfiledate;

    runSessionLoad([this, paths, names, positions, random, sessionDate](std::function<void()> done) {
        QPointer<SessionLoader> self(this);
        // A screen showing no runs yet gets a list of the built runs alone: the load job computes
        // its percentages and maxima as well, side by side, and the screen's thread only takes it.
        const auto sections = [this] {
            return static_cast<std::size_t>(std::max<std::int64_t>(vc_.state().totalsplits, 0));
        };
        std::optional<std::size_t> wholeList;
        if (vc_.state().alldata.empty()) wholeList = sections();
        offMainThread<MixedBuild>(
            this, [=] { return readMixedSession(paths, names, positions, sessionDate, true, wholeList); },
            [self, done, random, wholeList, sections](MixedBuild build) {
                if (!self) return;
                auto& st = self->vc_.state();
                appState().olderFileNotices.tellAll(appState().dialogs(), build.upgraded);
                st.wantsRandom = random;
                st.multiImport = true;
                if (!build.lastFolder.empty()) st.folderpath = urlOfPath(build.lastFolder / "");
                Maxima maxima;
                if (build.maxima && st.alldata.empty() && wholeList == sections()) {
                    st.alldata = std::move(build.runs);
                    maxima = std::move(*build.maxima);
                } else {
                    appendRuns(st.alldata, std::move(build.runs));
                    computeDerivedFields(st.alldata, sections(), true);
                    maxima = largestPercentages(st.alldata, true);
                }
                st.maxredper = std::move(maxima.maxredper);
                st.maxredmicroper = std::move(maxima.maxredmicroper);
                st.savalldata = st.alldata;
                st.totalsplits = 0;
                if (build.mixedSession)
                    self->vc_.addMixedSessionColumns();
                else
                    self->vc_.addFolderColumns();
                st.selectedAthlete = selectableRun(0, st.alldata.size());
                st.selectedSection = 1;
                if (st.selectedAthlete >= 0) self->vc_.showSelectedRun(1);
                self->vc_.highlightSectionHeader(st.selectedSection);
                self->vc_.reloadRunTables();
                done();
            });
    });
}

// ---- tagged moments of several files ------------------------------------------------------

void SessionLoader::loadTaggedSession(const QList<QUrl>& files, const QStringList& athletes,
                                      const std::vector<tagStruct>& tags, bool random) {
    std::vector<fs::path> paths;
    for (const auto& u : files) paths.push_back(localPath(u));
    std::vector<std::string> names;
    for (const auto& a : athletes) names.push_back(a.toStdString());
    const double sessionDate =
        vc_.state().currentGKXdata ? vc_.state().currentGKXdata->info.date : vc_.state().curfiledate;
    vc_.datatypePUB->hide();
    vc_.state().wantsRandom = random;

    runSessionLoad([this, paths, names, tags, sessionDate](std::function<void()> done) {
        QPointer<SessionLoader> self(this);
        offMainThread<TaggedBuild>(
            this, [=] { return readTaggedSession(paths, names, tags, sessionDate); },
            [self, done](TaggedBuild build) {
                if (!self) return;
                auto& st = self->vc_.state();
                appState().olderFileNotices.tellAll(appState().dialogs(), build.upgraded);
                if (!build.lastFolder.empty()) st.folderpath = urlOfPath(build.lastFolder / "");
                if (build.anyFileRead) st.isTagMode = true;
                if (build.hasSensorData) self->vc_.graphchoicePUB->setEnabled(true);
                appendRuns(st.alldata, std::move(build.rows));
                // Every row complete: the percentages of all rows against the best of the list.
                computeDerivedFields(st.alldata, 0, true);
                auto maxima = largestPercentages(st.alldata, true);
                st.maxredper = std::move(maxima.maxredper);
                st.maxredmicroper = std::move(maxima.maxredmicroper);
                st.totalsplits = 0;
                st.selectedAthlete = selectableRun(0, st.alldata.size());
                self->vc_.addTagModeColumns();
                self->vc_.reloadRunTables();
                if (st.selectedAthlete >= 0) self->vc_.showSelectedRun(st.selectedSection);
                done();
            });
    });
}

// ---- the run list worked out again ----------------------------------------------------------

void SessionLoader::rebuildRunList() {
    computeDerivedFields(vc_.state().alldata,
                         static_cast<std::size_t>(std::max<std::int64_t>(vc_.state().totalsplits, 0)));
    auto maxima = largestPercentages(vc_.state().alldata, false);
    vc_.state().maxredper = std::move(maxima.maxredper);
    vc_.state().maxredmicroper = std::move(maxima.maxredmicroper);
    vc_.state().selectedAthlete = vc_.state().selectedAthlete < 0 ? -1
                                                                  : selectableRun(vc_.state().selectedAthlete,
                                                                                  vc_.state().alldata.size());
    if (vc_.state().selectedAthlete >= 0) {
        vc_.showSelectedRun(vc_.state().selectedSection);
        vc_.highlightSectionHeader(vc_.state().selectedSection);
    }
    vc_.reloadRunTables();
}

}  // namespace gt
