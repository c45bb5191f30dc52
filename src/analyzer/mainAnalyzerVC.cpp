// The screen's life: construction, the events it answers itself (full screen, appearance,
// pinch and Ctrl + wheel, resizing), closing, and what it does with dropped files.
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/videocreator/videocreatorVC.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QNativeGestureEvent>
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

QUrl urlOf(const std::filesystem::path& p) {
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray(p.c_str())));
}

}  // namespace

mainAnalyzerVC::mainAnalyzerVC(QWidget* parent) : ViewControllerBase(parent) {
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

mainAnalyzerVC::~mainAnalyzerVC() {
    stopTimersAndPlayers();
}

void mainAnalyzerVC::stopTimersAndPlayers() {
    for (QTimer* t : {&teamradioTimer, &chronotimer, &drawingTimer, &compTimer, &bmtimer, &bmtimerFull})
        t->stop();
    for (media::PlayerView* view : {mainPV, compPV}) {
        if (!view) continue;
        if (media::Player* player = view->player()) player->pause();
    }
}

void mainAnalyzerVC::closeEvent(QCloseEvent* event) {
    // Marks not yet written are asked about first: a window kept open plays on.
    ViewControllerBase::closeEvent(event);
    if (event->isAccepted()) stopTimersAndPlayers();
}

void registerAnalyzerScreens() {
    registerController(QStringLiteral("mainAnalyzer"), [] { return std::make_unique<mainAnalyzerVC>(); });
    registerVideoCreatorScreens();
}

// ---- events ---------------------------------------------------------------------------------

void mainAnalyzerVC::changeEvent(QEvent* event) {
    ViewControllerBase::changeEvent(event);
    switch (event->type()) {
        case QEvent::WindowStateChange: {
            // Entering and leaving full screen each place the gauges once.
            const bool fullScreen = isFullScreen();
            if (fullScreen != wasFullScreen_) {
                wasFullScreen_ = fullScreen;
                if (backgroundV) layoutGauges();
            }
            break;
        }
        default:
            break;
    }
}

bool mainAnalyzerVC::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture && handleZoomEvent(event, this)) return true;
    // The desktop's appearance changed: the background picture follows.
    if (event->type() == QEvent::ApplicationPaletteChange && backgroundV) interfaceModeChanged();
    return ViewControllerBase::event(event);
}

bool mainAnalyzerVC::handleZoomEvent(QEvent* event, QWidget* receiver) {
    if (event->type() == QEvent::NativeGesture) {
        auto* g = static_cast<QNativeGestureEvent*>(event);
        if (g->gestureType() != Qt::ZoomNativeGesture) return false;
        magnify(g->value(), receiver->mapTo(window(), g->position().toPoint()));
        g->accept();
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(event);
        if (!(w->modifiers() & Qt::ControlModifier)) return false;
        magnify(wheelMagnification(w->angleDelta().y()), receiver->mapTo(window(), w->position().toPoint()));
        w->accept();
        return true;
    }
    return false;
}

void mainAnalyzerVC::wheelEvent(QWheelEvent* event) {
    if (!handleZoomEvent(event, this)) ViewControllerBase::wheelEvent(event);
}

bool mainAnalyzerVC::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return ViewControllerBase::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) {
        resizeChildren(w);
        if (w == comAndTagV) {
            placeComAndTagBar();
            placeMarkingPages();
        } else if (w == lowcontrolV && !bmcontrolBs.empty() &&
                   static_cast<QResizeEvent*>(event)->oldSize().width() != w->width()) {
            // Once the window's panes have all followed its new size.
            QMetaObject::invokeMethod(
                this, [this] { placeChannelButtonRows(); }, Qt::QueuedConnection);
        } else if (w == controlV)
            placeControlBar();
        else if (w == backgroundV)
            placeBorder();  // the players keep their width within the bounds; the tables follow
    } else if ((event->type() == QEvent::NativeGesture || event->type() == QEvent::Wheel) &&
               std::find(zoomSources_.begin(), zoomSources_.end(), w) != zoomSources_.end()) {
        if (handleZoomEvent(event, w)) return true;
    }
    return ViewControllerBase::eventFilter(watched, event);
}

void mainAnalyzerVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    if (backgroundV) resizeChildren(this);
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
    DropDecision& d = lastDropDecision_;
    std::vector<LeftOutFile> left;
    for (const auto& p : d.notVideos)
        left.push_back({displayText(p.filename()), QStringLiteral("not a video")});
    if (d.action == DropAction::mixedSession) {
        // A file whose runs the list holds already is not read again.
        std::erase_if(d.files, [&](const std::filesystem::path& file) {
            const bool loaded =
                std::any_of(state_.alldata.begin(), state_.alldata.end(),
                            [&](const analyzerdata& run) { return sameFile(pathOf(run.fileURL), file); });
            if (loaded) left.push_back({displayText(file.filename()), alreadyOpenReason()});
            return loaded;
        });
        if (d.files.empty()) d.action = DropAction::nothing;
    }
    const auto tellLeft = [&](int taken, const QString& singular, const QString& plural) {
        tellLeftOutFiles(taken, singular, plural, left, QStringLiteral("added"));
    };
    switch (d.action) {
        case DropAction::openFile:
            // Analysis and fixed-camera files open from any folder.
            log(classifyDrop(paths.front()) == DropClass::folder ? "I am a folder" : "Not a folder");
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
            if (answer != 0) {
                log(answer == 1 ? "alertSecondButtonReturn" : "default");
                return;
            }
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
            loadMixedSession(files, {}, {}, false);
            tellLeft(int(files.size()), QStringLiteral("race file"), QStringLiteral("race files"));
            return;
        }
        case DropAction::nothing:
            tellLeft(0, QStringLiteral("race file"), QStringLiteral("race files"));
            return;
    }
}

}  // namespace gt
