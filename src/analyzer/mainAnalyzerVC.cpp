// The screen's life: construction, the events it answers itself (full screen, appearance,
// pinch and Ctrl + wheel, resizing: handed to the layout), closing, and what it does with
// dropped files.
#include "analyzer/mainAnalyzerVC.h"

#include "analyzer/layout/key_column_fit.h"
#include "analyzer/layout/player_border.h"
#include "analyzer/layout/screen_layout.h"
#include "analyzer/videocreator/videocreatorVC.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QResizeEvent>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>

#include "analyzer/screen/drop_rules.h"
#include "analyzer/screen/hand_scene.h"
#include "analyzer/screen/screen_rules.h"
#include "analyzer/sessions/session_open.h"
#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

namespace {

// The path's raw bytes go through decodeName, the decoding Qt uses for file names, and
// fromLocalFile keeps characters such as # in the path; parsed as a plain URL string, "run#2"
// would lose "2" to the fragment.
QUrl urlOf(const std::filesystem::path& p) {
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray(p.c_str())));
}

}  // namespace

// Members are built in declaration order, not in the order of this list: the makers of tables_,
// marking_ and playback_ run before state_ and layout_ exist, so nothing they construct may read
// those through the screen yet.
mainAnalyzerVC::mainAnalyzerVC(QWidget* parent)
    : ViewControllerBase(parent),
      layout_(new ScreenLayout(*this)),
      border_(std::make_unique<PlayerBorder>(*this)),
      keyColumns_(std::make_unique<KeyColumnFit>(*this)) {
    setObjectName(QStringLiteral("mainAnalyzer"));
    setWindowTitle(QStringLiteral("Analyzer"));
    setFocusPolicy(Qt::StrongFocus);
    handScenePath = analyzer::HandScene::resourcePath();
    resize(designWidth, designHeight);
    // The timers are made here and started by the concerns that use them; the screen is the
    // context of every connection, so none outlives it.
    bmtimer.setInterval(50);
    connect(&bmtimer, &QTimer::timeout, this, &mainAnalyzerVC::timerAction);
}

// A screen can be deleted without a close event, so the stop is repeated here, while the members
// and the inherited outlets still exist.
mainAnalyzerVC::~mainAnalyzerVC() {
    stopTimersAndPlayers();
}

// Can run twice, on close and again on destruction: stopping a stopped timer does nothing.
void mainAnalyzerVC::stopTimersAndPlayers() {
    // A timer added to the screen has to join this list, or it keeps firing after the close.
    for (QTimer* t : {&teamradioTimer, &chronotimer, &drawingTimer, &compTimer, &bmtimer, &bmtimerFull})
        t->stop();
    for (media::PlayerView* view : {mainPV, compPV}) {
        // The views are null when the screen goes away before its set-up, and a view may have no
        // player yet.
        if (!view) continue;
        if (media::Player* player = view->player()) player->pause();
    }
}

void mainAnalyzerVC::closeEvent(QCloseEvent* event) {
    // Marks not yet written are asked about first: a window kept open plays on.
    ViewControllerBase::closeEvent(event);
    // The base class leaves its answer in the accepted flag. The stop can't wait for the
    // destructor, since a closed widget may live on hidden.
    if (event->isAccepted()) stopTimersAndPlayers();
}

void registerAnalyzerScreens() {
    // The factory runs at each request, so every caller gets a new screen of its own.
    registerController(QStringLiteral("mainAnalyzer"), [] { return std::make_unique<mainAnalyzerVC>(); });
    registerVideoCreatorScreens();
}

// ---- events ---------------------------------------------------------------------------------

void mainAnalyzerVC::changeEvent(QEvent* event) {
    ViewControllerBase::changeEvent(event);
    switch (event->type()) {
        case QEvent::WindowStateChange:
            // This event also comes for minimising and maximising, so the layout can be told the
            // same full-screen value twice in a row.
            layout_->windowStateChanged(isFullScreen());
            break;
        default:
            break;
    }
}

bool mainAnalyzerVC::event(QEvent* event) {
    // Returning true consumes the gesture; one that zoomed nothing goes on to the base class.
    if (event->type() == QEvent::NativeGesture && layout_->handleZoomEvent(event, this)) return true;
    // The desktop's appearance changed: the background picture follows.
    if (event->type() == QEvent::ApplicationPaletteChange && backgroundV) interfaceModeChanged();
    return ViewControllerBase::event(event);
}

void mainAnalyzerVC::wheelEvent(QWheelEvent* event) {
    // A wheel turn that did not zoom has to reach the base class, or ordinary scrolling would be
    // lost here.
    if (!layout_->handleZoomEvent(event, this)) ViewControllerBase::wheelEvent(event);
}

void mainAnalyzerVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    // Without the background view the set-up has not built the panes, so there is nothing to move
    // yet.
    if (backgroundV) layout_->resizeChildren(this);
}

void mainAnalyzerVC::loadAnalyzerSession(const QUrl& url) {
    state_.fromsessionURL = url;
    loadAnalyzerSession(true);
}

// ---- drops ----------------------------------------------------------------------------------

void mainAnalyzerVC::openDroppedPaths(const std::vector<std::filesystem::path>& paths,
                                      const std::vector<std::filesystem::path>& filesBelow) {
    std::vector<QString> columnIds;
    for (const auto& c : state_.splitsColumns) columnIds.push_back(c.id);
    lastDropDecision_ = decideDrop(paths, filesBelow, state_.alldata.empty(), columnIds);
    // A reference, not a copy: the files removed and the action changed below also show in
    // lastDropDecision().
    DropDecision& d = lastDropDecision_;
    std::vector<LeftOutFile> left;
    for (const auto& p : d.notVideos)
        left.push_back({displayText(p.filename()), QStringLiteral("not a video")});
    if (d.action == DropAction::mixedSession) {
        // A file whose runs the list holds already is not read again.
        std::erase_if(d.files, [&](const std::filesystem::path& file) {
            // Compared by file rather than by URL text, against every run, as several runs can
            // come from one file.
            const bool loaded =
                std::any_of(state_.alldata.begin(), state_.alldata.end(),
                            [&](const analyzerdata& run) { return sameFile(pathOf(run.fileURL), file); });
            if (loaded) left.push_back({displayText(file.filename()), alreadyOpenReason()});
            return loaded;
        });
        // With three files dropped and two already open, one is loaded and two are reported; with
        // all three open, the action becomes nothing, so the run list stays as it is and the
        // message counts 0 taken.
        if (d.files.empty()) d.action = DropAction::nothing;
    }
    // Captures the list by reference, so it reports what was left out up to the moment it is
    // called.
    const auto tellLeft = [&](int taken, const QString& singular, const QString& plural) {
        tellLeftOutFiles(taken, singular, plural, left, QStringLiteral("added"));
    };
    switch (d.action) {
        case DropAction::openFile:
            // Analysis and fixed-camera files open from any folder.
            log(classifyDrop(paths.front()) == DropClass::folder ? "I am a folder" : "Not a folder");
            // Only the first file is opened, and the URL must be set before the load, which reads
            // it from the state.
            state_.fromsessionURL = urlOf(d.files.front());
            loadAnalyzerSession(true);
            return;
        case DropAction::askThenAddVideos: {
            log(QStringLiteral("Not a folder %1").arg(state_.alldata.size()));
            const int answer = appState().dialogs().alert(
                {QStringLiteral("Careful!"),
                 QStringLiteral(
                     "If you import this video, you will change the analyzer mode to multi video."),
                 {QStringLiteral("Import anyway"), QStringLiteral("no")}});
            // The answer is the button's position: 0 is "Import anyway", and any other value
            // leaves the session and its mode untouched.
            if (answer != 0) {
                log(answer == 1 ? "alertSecondButtonReturn" : "default");
                return;
            }
            // The mode changes before the videos are added; the fall-through then shares the
            // adding and the message with the case below.
            switchToMultiVideoMode();
            [[fallthrough]];
        }
        case DropAction::addVideos: {
            std::vector<QUrl> videos;
            for (const auto& p : d.files) videos.push_back(urlOf(p));
            addDroppedVideos(videos);
            tellLeft(int(videos.size()), QStringLiteral("video"), QStringLiteral("videos"));
            return;
        }
        case DropAction::loadVideoFolder:
            loadVideoFolder(urlOf(d.folder));
            return;
        case DropAction::mixedSession: {
            QList<QUrl> files;
            for (const auto& f : d.files) files.push_back(urlOf(f));
            // Empty athletes and positions with false for random: a drop brings files only, with
            // no chosen runs or shuffled order.
            loadMixedSession(files, {}, {}, false);
            tellLeft(int(files.size()), QStringLiteral("race file"), QStringLiteral("race files"));
            return;
        }
        case DropAction::nothing:
            // Reached by a drop with nothing to open and by one whose race files were all open
            // already.
            tellLeft(0, QStringLiteral("race file"), QStringLiteral("race files"));
            return;
    }
}

}  // namespace gt
