#include "video_tools/tableanalyzer/tableanalyzerplayerVC.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <utility>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "kit/input/key_table.h"
#include "video_tools/tableanalyzer/table_player_rules.h"

namespace gt::video_tools {

namespace {
// A frame given in the window's bottom-left coordinates, as Qt places it.
QRect qtFrame(double x, double y, double w, double h, int height) {
    return QRectF(x, height - y - h, w, h).toRect();
}
}  // namespace

tableanalyzerplayerVC::tableanalyzerplayerVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Table analyzer player"));
    resize(960, 600);
    mainPlayer_ = std::make_unique<media::Player>();
    compPlayer_ = std::make_unique<media::Player>();
    pair_.add(mainPlayer_.get());
    pair_.add(compPlayer_.get());
    mainPV = named(new ControlledPlayerView(this), "mainPV");
    compPV = named(new ControlledPlayerView(this), "compPV");
    mainPV->showPlayer(mainPlayer_.get());
    compPV->showPlayer(compPlayer_.get());
    for (ControlledPlayerView* v : {mainPV, compPV}) {
        connect(playerOf(v), &media::Player::opened, this, [this, v] { tookOpen(v, std::nullopt); });
        connect(playerOf(v), &media::Player::openFailed, this,
                [this, v](const QString&, const QString& reason) { tookOpen(v, reason); });
    }
    for (ControlledPlayerView* v : {mainPV, compPV}) {
        v->setFocusPolicy(Qt::NoFocus);
        for (QWidget* w : v->findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
    }
    speedV = named(new analyzer::ModeBadge(this), "speedV");
    speedV->setColours(QColor(0, 0, 0, 230), Qt::white);
    chronotimer.setInterval(200);
    connect(&chronotimer, &QTimer::timeout, this, &tableanalyzerplayerVC::chronotimerfunc);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
    layoutPlayers(false);
}

tableanalyzerplayerVC::~tableanalyzerplayerVC() {
    chronotimer.stop();
    mainPV->showPlayer(nullptr);
    compPV->showPlayer(nullptr);
}

void tableanalyzerplayerVC::viewDidLoad() {
    appState().screens.curTableanalyzerplayerVC = this;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    compPV->hide();
    layoutPlayers(false);
}

media::Player* tableanalyzerplayerVC::playerOf(ControlledPlayerView* view) const {
    return view == compPV ? compPlayer_.get() : mainPlayer_.get();
}

// --- videos ----------------------------------------------------------------------------------

void tableanalyzerplayerVC::showRunVideo(const analyzerdata& run) {
    if (run.videoname.empty()) {
        blank(mainPV, QStringLiteral("This run has no video."));
        return;
    }
    const auto video = sectionVideo(run, 1);
    if (!video->found) {
        blank(mainPV, QStringLiteral("Video not found: ") + QFileInfo(video->stored).fileName());
        return;
    }
    if (showsOrOpens(mainPV, *video->found)) return;
    openInView(mainPV, *video->found, QFileInfo(video->stored).fileName(), std::nullopt);
}

void tableanalyzerplayerVC::loadSectionVideo(ControlledPlayerView* view, const analyzerdata& run,
                                             int section) {
    const auto video = sectionVideo(run, section);
    if (!video) {
        // Nothing to start: the run has no video of this section.
        blank(view, QStringLiteral("No video of section %1").arg(section));
        return;
    }
    const QString name = QFileInfo(video->stored).fileName();
    if (!video->found) {
        blank(view, QStringLiteral("Video not found: ") + name);
        return;
    }
    const media::MediaTime start = video->start.value_or(media::MediaTime::zero());
    if (showsOrOpens(view, *video->found)) {
        log("It's teh same bro");
        Opening& opening = openingOf(view);
        if (!opening.path.isEmpty()) {
            opening.start = start;  // sought once it is open
            return;
        }
        view->setMessage({});
        playerOf(view)->seek(start);
        return;
    }
    view->setShowsFullScreenToggleButton(true);
    openInView(view, *video->found, name, start);
}

tableanalyzerplayerVC::Opening& tableanalyzerplayerVC::openingOf(ControlledPlayerView* view) {
    return view == compPV ? compOpening_ : mainOpening_;
}

bool tableanalyzerplayerVC::showsOrOpens(ControlledPlayerView* view, const QString& path) {
    const media::Player* player = playerOf(view);
    if (player->isOpening()) return openingOf(view).path == path;
    return player->hasItem() && !player->isStretch() && player->path() == path;
}

void tableanalyzerplayerVC::blank(ControlledPlayerView* view, const QString& why) {
    media::Player* player = playerOf(view);
    player->setRate(0);
    player->clear();
    openingOf(view) = {};
    view->setMessage(why);
}

// The file is read off the window's thread; tookOpen places it, or says why it is not shown.
void tableanalyzerplayerVC::openInView(ControlledPlayerView* view, const QString& path, const QString& name,
                                       std::optional<media::MediaTime> start) {
    openingOf(view) = {path, name, start};
    view->setMessage({});
    playerOf(view)->openInBackground(path);
}

void tableanalyzerplayerVC::tookOpen(ControlledPlayerView* view, std::optional<QString> failure) {
    const Opening opening = std::exchange(openingOf(view), {});
    if (failure) {
        log(opening.path + QStringLiteral(": ") + *failure);
        view->setMessage(QStringLiteral("Cannot play ") + opening.name + QStringLiteral(": ") + *failure);
        return;
    }
    if (opening.start) playerOf(view)->seek(*opening.start);
}

void tableanalyzerplayerVC::layoutPlayers(bool comparingRuns) {
    const int W = width(), H = height();
    if (comparingRuns) {
        mainPV->setGeometry(qtFrame(0, H / 2.0, W, H / 2.0, H));
        compPV->setGeometry(qtFrame(0, 0, W, H / 2.0, H));
        compPV->show();
    } else {
        mainPV->setGeometry(qtFrame(0, 0, W, H, H));
        compPV->hide();
    }
}

void tableanalyzerplayerVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    layoutPlayers(comparing());
}

void tableanalyzerplayerVC::hideEvent(QHideEvent* event) {
    // A closed window keeps its players and chronometer, but nothing plays behind it.
    pair_.setRate(0);
    chronotimer.stop();
    ViewControllerBase::hideEvent(event);
}

void tableanalyzerplayerVC::showEvent(QShowEvent* event) {
    ViewControllerBase::showEvent(event);
    if (chronoRunning()) chronotimer.start();
}

// --- transport -------------------------------------------------------------------------------

void tableanalyzerplayerVC::togglePlaybackAt(bool comparingRuns, float rate) {
    if (!mainPlayer_->hasItem()) return;
    if (!comparingRuns) {
        mainPlayer_->setRate(mainPlayer_->isPlaying() ? 0.0 : double(rate));
        return;
    }
    if (!mainPlayer_->isPlaying() && compPlayer_->hasItem() && !compPlayer_->isPlaying())
        pair_.setRate(rate);
    else
        pair_.setRate(0);
}

void tableanalyzerplayerVC::frameStep(double seconds, bool comparingRuns) {
    auto step = [seconds](media::Player* p) {
        p->seekBy(media::MediaTime::fromSeconds(
            seconds, p->currentTime().isValid() ? p->currentTime().timescale : 600));
    };
    if (comparingRuns) {
        if (!mainPlayer_->hasItem() || !compPlayer_->hasItem()) return;
        step(mainPlayer_.get());
        step(compPlayer_.get());
    } else if (mainPlayer_->hasItem()) {
        step(mainPlayer_.get());
    }
}

void tableanalyzerplayerVC::cycleSpeedOf(float& rate, analyzer::ModeBadge* badge) {
    const auto next = nextTableRate(rate);
    if (next) rate = next->rate;
    if (mainPlayer_->hasItem()) {
        if (comparing() && compPlayer_->hasItem())
            pair_.setRate(rate);
        else
            mainPlayer_->setRate(rate);
    }
    if (next) {
        badge->clear();
        badge->resize(100, 50);
        // Bold 35 pixels (26 points): the badge's text as large as its 50-point height takes.
        badge->addText(QRectF(0, 0, 100, 50), next->title, 26);
    }
    const int H = height();
    badge->present(this, qtFrame(10, H / 2.0 - 25, 100, 50, H), 1.0, this);
}

void tableanalyzerplayerVC::toggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void tableanalyzerplayerVC::togglePlayback() {
    togglePlaybackAt(comparing(), rt);
}

void tableanalyzerplayerVC::cycleSpeed() {
    cycleSpeedOf(rt, speedV);
}

// --- chronometer -----------------------------------------------------------------------------

QLabel* tableanalyzerplayerVC::makeChronoField(const QRect& frame) {
    auto* f = new QLabel(this);
    f->setObjectName(QStringLiteral("timerTF"));
    f->setAlignment(Qt::AlignCenter);
    QFont font = f->font();
    font.setPixelSize(18);
    f->setFont(font);
    f->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: black; border: 2px solid black;"
                       " border-radius: 10px; }"));
    f->setGeometry(frame);
    f->show();
    f->raise();
    return f;
}

void tableanalyzerplayerVC::toggleChrono() {
    if (!mainPlayer_->hasItem()) return;
    if (chronoRunning()) {
        chronotimer.stop();
        for (QLabel* f : timerTFs) delete f;
        timerTFs.clear();
        chrono_.stop();
        return;
    }
    const int H = height();
    const double wMain = mainPV->width(), hMain = mainPV->height(), wComp = compPV->width();
    timerTFs.push_back(makeChronoField(qtFrame(wMain - 80, H - 30, 60, 24, H)));
    if (comparing()) {
        timerTFs.push_back(makeChronoField(qtFrame(wComp - 80, 30, 60, 24, H)));
        timerTFs.push_back(makeChronoField(qtFrame(wComp - 100, hMain - 12, 80, 24, H)));
        chrono_.start(mainPlayer_->currentTime().seconds(),
                      compPlayer_->hasItem() ? std::optional<double>(compPlayer_->currentTime().seconds())
                                             : std::nullopt);
    } else {
        chrono_.start(mainPlayer_->currentTime().seconds());
    }
    chronotimer.start();
}

void tableanalyzerplayerVC::chronotimerfunc() {
    if (timerTFs.empty()) return;
    const std::optional<double> mainNow =
        mainPlayer_->hasItem() ? std::optional<double>(mainPlayer_->currentTime().seconds()) : std::nullopt;
    // Without a compared player the compared and difference fields wait.
    const std::optional<double> compNow = timerTFs.size() > 1 && compPlayer_->hasItem()
                                              ? std::optional<double>(compPlayer_->currentTime().seconds())
                                              : std::nullopt;
    const analyzer::Chronometer::Reading r = chrono_.read(mainNow, compNow);
    if (r.main) timerTFs[0]->setText(*r.main);
    if (timerTFs.size() < 3) return;
    if (r.compared) timerTFs[1]->setText(*r.compared);
    if (r.difference) {
        const DifferenceColours c = differenceColours(r.difference->ahead);
        timerTFs[2]->setText(r.difference->text);
        timerTFs[2]->setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: black; border: 2px solid %2;"
                           " border-radius: 10px; }")
                .arg(c.text.name(), c.border.name()));
    }
}

// --- keys ------------------------------------------------------------------------------------

bool tableanalyzerplayerVC::handleKey(QKeyEvent* e) {
    using analyzer::KeyPosition;
    switch (analyzer::keyFactsOf(*e).position) {
        case KeyPosition::Return:
        case KeyPosition::Space:
            togglePlayback();
            return true;
        case KeyPosition::Escape:
            toggleFullScreen();
            return true;
        case KeyPosition::S:
            cycleSpeed();
            return true;
        case KeyPosition::T:
            toggleChrono();
            return true;
        default:
            return false;
    }
}

void registerTableAnalyzerPlayerScreen() {
    registerController(QStringLiteral("tableanalyzerplayerID"),
                       [] { return std::make_unique<tableanalyzerplayerVC>(); });
}

}  // namespace gt::video_tools
