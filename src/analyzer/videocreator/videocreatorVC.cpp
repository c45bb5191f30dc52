/*
 * Runs the screen that joins two videos into one comparison movie. Importing fills a player, a
 * path and a name for each side; the mark button stores both players' times, and startExport
 * gathers all this into one request for a background MediaTask. Several exports may run at once:
 * running_ holds them all, while exporter is the latest and the one the progress bar shows. A
 * timer polls that progress until exportEnded finds no export left. Keys and buttons lead to the
 * same handlers for importing and marking.
 */
#include "analyzer/videocreator/videocreatorVC.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "analyzer/export/export_alerts.h"
#include "analyzer/export/export_status.h"
#include "analyzer/screen/pane_layout.h"
#include "analyzer/videocreator/creator_layout.h"
#include "analyzer/videocreator/side_by_side.h"
#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "kit/playback/pp_player_view.h"
#include "platform/media/media_task.h"
#include "platform/media/player.h"
#include "platform/media/task_progress_panel.h"

namespace gt {

using namespace analyzer;

namespace {
// The bar counts in whole steps, so a progress of 0 to 1 is scaled by this: 0.25 stands at 250.
constexpr int progressSteps = 1000;
// The controls stand in a column right of the players, or under them where the window is too
// narrow for both (two 600-point players leave 80 points of a 1280-point screen).
constexpr int controlsWidth = 260;
constexpr int controlsGap = 20;
}  // namespace

videocreatorVC::videocreatorVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Side-by-side video"));
    // The window is not shown yet, so Qt holds the resize event back; resizeEvent would otherwise
    // lay out players that do not exist at this point.
    resize(1500, 960);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(palette);

    // The screen takes the keys until the coach clicks into the name field; a click on a
    // player gives them back.
    setFocusPolicy(Qt::StrongFocus);
    player1 = named(new PPPlayerView(this), "player1");
    player2 = named(new PPPlayerView(this), "player2");
    for (PPPlayerView* view : {player1, player2}) {
        view->setShowsFullScreenToggleButton(true);
        view->setShowsPlaybackControls(true);  // to bring both runs to the moment to mark
        view->setFocusPolicy(Qt::ClickFocus);
    }

    compName = named(new QLineEdit(this), "compName");
    setterB = named(new QPushButton(QStringLiteral("Set start"), this), "setterB");
    progressI = named(new QProgressBar(this), "progressI");
    progressI->setRange(0, progressSteps);
    progressI->setValue(0);
    progressI->setTextVisible(false);
    import1B = named(new QPushButton(QStringLiteral("Import first video"), this), "import1");
    import2B = named(new QPushButton(QStringLiteral("Import second video"), this), "import2");
    viewSC = named(
        new SegmentedControl({QStringLiteral("Side by side"), QStringLiteral("One above the other")}, this),
        "viewSC");
    viewSC->setSelectedSegment(0);
    exportB = named(new QPushButton(QStringLiteral("Export"), this), "exportB");
    testtimeB = named(new QPushButton(QStringLiteral("Timing test"), this), "testtimeB");

    auto* nameL = named(new QLabel(QStringLiteral("Name of the video"), this), "nameL");
    // Listed from top to bottom with each control's height; placeControls stacks them in this
    // order.
    controls_ = {{import1B, 30}, {import2B, 30}, {viewSC, 30},    {setterB, 30},  {nameL, 20},
                 {compName, 28}, {exportB, 30},  {progressI, 16}, {testtimeB, 30}};

    connect(import1B, &QPushButton::clicked, this, &videocreatorVC::import1);
    connect(import2B, &QPushButton::clicked, this, &videocreatorVC::import2A);
    connect(setterB, &QPushButton::clicked, this, &videocreatorVC::setterA);
    connect(viewSC, &SegmentedControl::activated, this, [this] { viewSCA(); });
    connect(exportB, &QPushButton::clicked, this, &videocreatorVC::try2A);
    connect(testtimeB, &QPushButton::clicked, this, &videocreatorVC::testtimevideoA);
    timer.setInterval(100);
    connect(&timer, &QTimer::timeout, this, &videocreatorVC::progressupdate);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return keyDown(e); });
    // Comes last because the layout reads the segment control, both players and the list of
    // controls.
    applyPlayerLayout();
}

videocreatorVC::~videocreatorVC() {
    // Stopped first, so no tick can ask a deleted export for its progress.
    timer.stop();
    // Running exports are children: destroying them cancels and waits, before the players go.
    for (media::MediaTask* task : running_) delete task;
    running_.clear();
    // The views are child widgets and outlive the members, so they must let go of the players
    // before players_ is destroyed.
    for (PPPlayerView* view : {player1, player2}) view->setPlayer(nullptr);
}

void videocreatorVC::viewWillAppear() {
    applyPlayerLayout();
    compName->setPlaceholderText(QStringLiteral("Comparison video name"));
    // Gives the keys to the screen itself, so the shortcuts work before anything is clicked.
    setFocus(Qt::OtherFocusReason);
}

void videocreatorVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    applyPlayerLayout();
}

void videocreatorVC::viewSCA() {
    applyPlayerLayout();
}

// The frames count y from the bottom of the view and Qt from the top, so fromQt and toQt convert
// with the current height. A new height therefore moves the players, and resizing has to come
// through here.
void videocreatorVC::applyPlayerLayout() {
    const double H = height();
    // The first player's x is read back from where it stands, so switching the layout or resizing
    // keeps it.
    const auto [first, second] =
        creatorPlayerFrames(viewSC->selectedSegment(), H, fromQt(player1->geometry(), H).x);
    player1->setGeometry(toQt(first, H));
    player2->setGeometry(toQt(second, H));
    placeControls();
}

void videocreatorVC::placeControls() {
    // QRect::right() is one less than the true edge, hence the + 1. Two 600-wide players starting
    // at 0 put the column at 1220; it ends at 1480, which fits a width of 1500 but not 1280, where
    // the controls go below the first player.
    const QRect players = player1->geometry() | player2->geometry();
    QPoint at(players.right() + 1 + controlsGap, 10);
    if (at.x() + controlsWidth > width()) at = QPoint(10, player1->geometry().bottom() + 1 + controlsGap);
    for (const auto& [w, height] : controls_) {
        // "Set start" keeps its own width, the others fill the column.
        const int wide = w == setterB ? setterB->sizeHint().width() : controlsWidth;
        w->setGeometry(at.x(), at.y(), wide, height);
        at.ry() += height + 10;
    }
}

// ---- import and marks ---------------------------------------------------------------------------

void videocreatorVC::import1() {
    importVideo(0);
}
void videocreatorVC::import2A() {
    importVideo(1);
}

// Handles both sides, with 0 as the first video and 1 as the second. A cancelled file dialog
// leaves the side as it was.
void videocreatorVC::importVideo(int which) {
    OpenPanelRequest request;
    request.title = which == 0 ? QStringLiteral("Import first video") : QStringLiteral("Import second video");
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const QString path = chosen->front();
    // Drops only the last extension: "race1.final.mov" gives "race1.final".
    const QString name = QFileInfo(path).completeBaseName();
    // Read off the window's thread. A file that does not play is kept as chosen: the view says
    // why it shows nothing, and the export says it again.
    auto player = std::make_unique<media::Player>();
    PPPlayerView* view = which == 0 ? player1 : player2;
    // Connected before the file is opened, so a failure cannot go unheard. The view is the context
    // object, so the connection ends with it.
    connect(player.get(), &media::Player::openFailed, view,
            [view](const QString& failed, const QString& reason) {
                log(failed + QStringLiteral(": ") + reason);
                view->setMessage(QStringLiteral("Cannot play this file: ") + reason);
            });
    player->openInBackground(path);
    // Clears a message left by an earlier file that did not play.
    view->setMessage({});
    // The view gets the new player before players_ takes it over, because that assignment destroys
    // the old player and the view must no longer point to it.
    view->setPlayer(player.get());
    players_[which] = std::move(player);
    if (which == 0) {
        videoname1 = name;
        asset1 = path;
        // The question marks stand for the second name until that video is imported.
        compName->setPlaceholderText(videoname1 + QStringLiteral("_vs_??"));
        log(QUrl::fromLocalFile(path).toString());
    } else {
        videoname2 = name;
        asset2 = path;
        compName->setPlaceholderText(videoname1 + QStringLiteral("_vs_") + videoname2);
    }
}

// One press marks both videos at their own current times, and iSet tells which mark comes next: 0
// the start, 1 the end. Without both players nothing is marked and the turn does not change.
void videocreatorVC::setterA() {
    if (!players_[0] || !players_[1]) return;
    if (iSet == 0) {
        atTimeM1 = players_[0]->currentTime();
        atTimeM2 = players_[1]->currentTime();
        setterB->setText(QStringLiteral("Set end"));
        iSet = 1;
    } else {
        atTimeE1 = players_[0]->currentTime();
        atTimeE2 = players_[1]->currentTime();
        setterB->setText(QStringLiteral("Set start"));
        iSet = 0;
    }
    // The two captions differ in length, so the button is fitted to the new one.
    setterB->adjustSize();
}

// ---- transport --------------------------------------------------------------------------------

void videocreatorVC::playOrPauseBoth() {
    if (!players_[0] || !players_[1]) {
        appState().dialogs().alert(
            {QStringLiteral("Be careful!"), QStringLiteral("Import both videos first"), {}});
        return;
    }
    // Read once and given to both players, so they start or pause against the same instant rather
    // than one call apart.
    const auto now = media::Player::Clock::now();
    // Both start only if both stand still; if either one is playing, both are paused.
    if (players_[0]->rate() == 0 && players_[1]->rate() == 0) {
        for (auto& p : players_) p->startAt(rt, now);
    } else {
        for (auto& p : players_) p->pauseAt(now);
    }
}

// Moves one player by a signed number of seconds and does nothing while it has no video. Stepping
// back stops at the start: from 0.03, a step of -0.05 gives 0 instead of -0.02.
void videocreatorVC::step(int which, double seconds) {
    media::Player* p = players_[which].get();
    if (!p || !p->hasItem()) return;
    const media::MediaTime now = p->currentTime();
    // Keeps the time's own scale, or takes 600 when there is no valid time; at 600 a step of 0.05
    // seconds is 30 units.
    const std::int32_t scale = now.isValid() ? now.timescale : 600;
    p->seek(media::MediaTime::fromSeconds(std::max(0.0, now.seconds() + seconds), scale));
}

bool videocreatorVC::keyDown(QKeyEvent* event) {
    // Combinations with Control, Alt or Meta are left unhandled. Shift is not in the list, so a
    // shifted letter acts like the plain one.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (event->key()) {
        case Qt::Key_Return:
            playOrPauseBoth();
            return true;
        case Qt::Key_1:
            import1();
            return true;
        case Qt::Key_2:
            import2A();
            return true;
        case Qt::Key_Q:
            step(0, -0.05);
            return true;
        case Qt::Key_W:
            step(0, 0.05);
            return true;
        case Qt::Key_A:
            step(1, -0.05);
            return true;
        case Qt::Key_D:
            step(1, 0.05);
            return true;
        case Qt::Key_S:
            setterA();
            return true;
        default:
            return false;
    }
}

// ---- export -----------------------------------------------------------------------------------

void videocreatorVC::try2A() {
    startExport(sideBySideTitle);
}
void videocreatorVC::testtimevideoA() {
    startExport(timingTestTitle());
}

// Checks that both videos are there, test-composes them, asks for a folder and starts the task;
// stopping at any of these leaves the running exports and the bar alone. The request is filled
// from the marks as they are now.
void videocreatorVC::startExport(const QString& title) {
    if (!asset1 || !asset2) {
        appState().dialogs().alert(
            {QStringLiteral("Be careful!"), QStringLiteral("Import both videos first"), {}});
        return;
    }
    SideBySideRequest request;
    request.first = *asset1;
    request.second = *asset2;
    request.start1 = atTimeM1;
    request.start2 = atTimeM2;
    request.end1 = atTimeE1;
    request.end2 = atTimeE2;
    request.sideBySide = viewSC->selectedSegment() == 0;
    request.title = title;
    // Both files are looked at before the folder is asked for: one without a video says so now.
    if (const auto composition = sideBySideComposition(request); !composition) {
        showExportFailureAlert(errorText(composition.error()));
        return;
    }
    OpenPanelRequest panel;
    panel.title = QStringLiteral("Choose the folder of the video");
    panel.chooseFiles = false;
    panel.chooseDirectories = true;
    const auto folder = appState().dialogs().openPanel(panel);
    if (!folder || folder->isEmpty()) return;
    // The name field is read only here, after the folder is chosen; left empty, it gives a name
    // made from the two videos.
    const QString destination =
        QDir(folder->front()).filePath(sideBySideFileName(compName->text(), videoname1, videoname2));
    request.destination = destination;

    log("Started");
    // The request is captured by copy because the work outlives this call, and later marks or
    // imports then do not change an export already started.
    media::MediaTask* task = media::MediaTask::start(
        [request](const std::atomic<bool>& cancel, const media::ProgressFn& progress) {
            return exportSideBySide(request, &cancel, progress);
        },
        this);
    // Kept here until exportEnded removes it, so the destructor can end whatever is still running.
    running_.push_back(task);
    if (!taskProgress_) taskProgress_ = new media::TaskProgressPanel(this);
    // Its Cancel from the first moment: a coach who cancels at once is never too early.
    media::TaskFollow how;
    how.showAtOnce = true;
    taskProgress_->follow(task, QStringLiteral("Exporting ") + QFileInfo(destination).fileName(), how);
    // The bar now belongs to this export; an earlier one runs on without moving it.
    exporter = task;
    progressI->setValue(0);
    // Task and destination travel with the connection, so each ending is matched to its own export
    // and file.
    connect(task, &media::MediaTask::finished, this,
            [this, task, destination] { exportEnded(task, destination); });
    timer.start();
}

void videocreatorVC::progressupdate() {
    // Rounded to the nearest step: 0.4567 becomes 457.
    if (exporter) progressI->setValue(int(std::lround(exporter->progress() * progressSteps)));
    log("Working");
}

// Gives the bar's position back as a fraction, so 457 reads as 0.457.
double videocreatorVC::progressValue() const {
    return double(progressI->value()) / progressSteps;
}

void videocreatorVC::exportEnded(media::MediaTask* task, const QString& destination) {
    // Removed first, so the check for an empty list below counts only the other exports.
    std::erase(running_, task);
    const media::MediaResult<void> result = task->result().value_or(media::MediaResult<void>());
    // Only the latest export may touch the bar. Success fills it even if the last progress fell
    // short, a cancel empties it, and a failure leaves it where the work stopped.
    if (task == exporter) {
        progressupdate();
        if (result) progressI->setValue(progressSteps);
        if (statusOf(result) == ExportStatus::cancelled) progressI->setValue(0);
    }
    // The timer reads the latest export; it stops once no export runs.
    if (running_.empty()) timer.stop();
    // Deleted later and not at once, because this runs inside the task's own finished signal.
    task->deleteLater();
    switch (statusOf(result)) {
        case ExportStatus::completed:
            showExportSuccessAlert(destination);
            break;
        case ExportStatus::failed: {
            const QString error = errorText(result.error());
            log(error);
            showExportFailureAlert(error);
            break;
        }
        // A cancelled export lands here and shows no alert.
        default:
            break;
    }
    log("Finished");
}

// Registers a factory under the screen's name; no screen is built until the factory is called, and
// each call makes a new one.
void registerVideoCreatorScreens() {
    registerController(QStringLiteral("videocreator"), [] { return std::make_unique<videocreatorVC>(); });
}

}  // namespace gt
