// The two-player modes: comparison with its slider, lock and scroll wheel, the multi-21 view,
// play and pause, the rates, the overlay mode and the sensor sync correction.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QWheelEvent>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/comparison_rows.h"
#include "analyzer/playback/slider_math.h"
#include "analyzer/playback/sync_text.h"
#include "app/app_state.h"
#include "app/images.h"
#include "kit/playback/mode_badge.h"
#include "kit/playback/pp_player_view.h"
#include "kit/playback/rates.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"

namespace gt {

using namespace analyzer;

namespace {
// Runs two video players as one and keeps tables, panes and badges in step with the mode.
// setUpPlayback wires the controls; the mode actions then change state_ first and refresh the
// screen from it. In a locked comparison the slider and the wheel can move both players, while
// compTimer writes the main player's time back into the slider during play. settingSlider_
// separates slider changes made by the code from those made by the user, so the two directions do
// not feed each other.
QIcon lockIcon(bool locked) {
    return QIcon(productPixmap(
        locked ? QStringLiteral("NSLockLockedTemplate") : QStringLiteral("NSLockUnlockedTemplate"),
        QSize(24, 24)));
}
}  // namespace

// Meant for one call: a second would connect the signals again, and one click on lockB would then
// toggle the lock twice.
void mainAnalyzerVC::setUpPlayback() {
    rateB->setText(firstRateTitle());
    lockB->setText(QString());
    lockB->setIcon(lockIcon(false));
    lockB->setToolTip(QStringLiteral("Lock"));
    connect(rateB, &QPushButton::clicked, this, [this] { rateBA(); });
    connect(lockB, &QPushButton::clicked, this, [this] { lockBA(); });
    // A change that arrives while settingSlider_ is true is dropped, so a position set by the code
    // does not become a seek.
    connect(comparisonSlider, &QSlider::valueChanged, this, [this] {
        if (!settingSlider_) comparisonSliderA();
    });
    compTimer.setInterval(100);
    connect(&compTimer, &QTimer::timeout, this, &mainAnalyzerVC::sliderTimerAction);
    // The locked player views hand their wheel events to the screen, placed in its coordinates.
    for (PPPlayerView* view : {mainPV, compPV}) {
        connect(view, &PPPlayerView::wheelHandedOn, this, [this, view](QWheelEvent* e) {
            // This event lives on the handler's stack, so scrollWheel has to be done with it when
            // it returns.
            QWheelEvent mapped(view->mapTo(this, e->position()), e->globalPosition(), e->pixelDelta(),
                               e->angleDelta(), e->buttons(), e->modifiers(), e->phase(), e->inverted());
            scrollWheel(&mapped);
        });
    }
    connect(syncCorrectionS, &QDoubleSpinBox::valueChanged, this, [this] { syncCorrectionSA(); });
    connect(syncCorrectionTF, &QLineEdit::editingFinished, this, [this] { syncCorrectionTFA(); });
    syncCorrectionTF->setText(syncCorrectionText(state_.syncCorrection));
    // The side windows of the course design and the official results, one more per click.
    auto* courseB = new QPushButton(QStringLiteral("Course"), courseV);
    courseB->setObjectName(QStringLiteral("courseB"));
    courseB->setGeometry(10, 10, 120, 28);
    connect(courseB, &QPushButton::clicked, this, [this] { showCourseWindow(); });
    auto* showresultsB = new QPushButton(QStringLiteral("Official results"), officialresultsV);
    showresultsB->setObjectName(QStringLiteral("showresultsB"));
    showresultsB->setGeometry(0, 0, officialresultsV->width(), officialresultsV->height());
    connect(showresultsB, &QPushButton::clicked, this, [this] { showOfficialResultsWindow(); });
}

// ---- comparison -------------------------------------------------------------------------------

void mainAnalyzerVC::toggleComparison() {
    AnalyzerState& st = state_;
    // Tested before both branches, so a comparison can neither be started nor ended from here
    // while multi-21 is on.
    if (st.isMulti21) {
        appState().dialogs().alert(
            {QStringLiteral("Hello there!"),
             QStringLiteral("Comparison function is not available if multi21 command is on"),
             {}});
        return;
    }
    if (st.selectedAthlete == -1) return;
    if (!fixcamerasSV->isHidden()) fixcamerasSV->hide();
    if (!st.iscomparing) {
        st.iscomparing = true;
        // Both sides start on the selected run: with run 3 selected, both indices are 3 and
        // compData gets that row twice.
        st.compIndex1 = st.compIndex2 = st.selectedAthlete;
        if (std::size_t(st.selectedAthlete) < st.alldata.size()) {
            const compStruct row = comparisonRowOf(st.alldata[std::size_t(st.selectedAthlete)]);
            st.compData.push_back(row);
            st.compData.push_back(row);
        }
        lockB->show();
        reloadRunTables();
        layoutPanes();
        if (!st.isTagMode)
            showSelectedRun(st.selectedSection);
        else
            reloadPlayerVideos();
        return;
    }
    st.iscomparing = false;
    st.compData.clear();
    // The first side's run becomes the selection again; it has to be read before the next line
    // resets both indices to -1.
    st.selectedAthlete = st.compIndex1;
    st.compIndex1 = st.compIndex2 = -1;
    layoutPanes();
    compTimer.stop();
    locked_ = false;
    lockB->setIcon(lockIcon(false));
    comparisonSlider->hide();
    lockB->hide();
    // The wheel goes back to each player: a lock left on must not leave it dead.
    mainPV->prohibitScrolling = false;
    compPV->prohibitScrolling = false;
    // The comparison table's section headers take the splits table's titles.
    if (st.totalsplits >= 1 && datatypePUB->currentIndex() == 1) {
        const auto columnOf = [](const std::vector<ColumnSpec>& columns, const QString& id) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (columns[c].id == id) return int(c);
            return -1;
        };
        // Splits count from 1, so totalsplits 3 looks up idS1, idS2 and idS3. A split missing in
        // either table is skipped.
        for (std::int64_t i = 1; i <= st.totalsplits; ++i) {
            const QString id = QStringLiteral("idS") + QString::number(i);
            const int from = columnOf(st.splitsColumns, id), to = columnOf(st.comparisonColumns, id);
            if (from < 0 || to < 0) continue;
            st.comparisonColumns[std::size_t(to)].title = st.splitsColumns[std::size_t(from)].title;
        }
        applyColumns(comparisonTV, st.comparisonColumns);
    }
    reloadRunTables();
}

void mainAnalyzerVC::sliderTimerAction() {
    if (!mainPlayer_ || !mainPlayer_->hasItem() || !compPlayer_ || !compPlayer_->hasItem()) return;
    setComparisonSliderSeconds(mainPlayer_->currentTime().seconds());
}

// Turns a slider position into seeks. Both clocks are read before the first seek, so the second
// target is computed from where the players stood and not from a half-finished move.
void mainAnalyzerVC::comparisonSliderA() {
    AnalyzerState& st = state_;
    if (!mainPlayer_ || !mainPlayer_->hasItem() || !compPlayer_ || !compPlayer_->hasItem()) return;
    // The slider counts milliseconds: 12500 stands for 12.5 seconds.
    const double value = comparisonSlider->value() / 1000.0;
    const double mainNow = mainPlayer_->currentTime().seconds();
    const double secondNow = compPlayer_->currentTime().seconds();
    const double d = sliderDelta(value, st.oldSliderValue, mainNow);
    const SliderMove m = sliderMove(value, d, mainNow, secondNow, st.isMulti21, st.hasfixdate, st.startdate,
                                    st.startfixdate, compPlayer_->duration().seconds());
    mainPlayer_->seek(media::MediaTime::fromSeconds(m.mainTarget, mainPlayer_->asset()->timescale));
    if (m.moveSecond)
        compPlayer_->seek(media::MediaTime::fromSeconds(m.secondTarget, compPlayer_->asset()->timescale));
    // Stored last, because sliderDelta needs the previous position; stored earlier, it would
    // compare the value with itself.
    st.oldSliderValue = value;
}

// Locking shows the slider at the main player's present time, or at 0 without a video. The
// prohibitScrolling flags then make the wheel reach scrollWheel through the connection in
// setUpPlayback.
void mainAnalyzerVC::lockBA() {
    locked_ = !locked_;
    lockB->setIcon(lockIcon(locked_));
    if (locked_) {
        comparisonSlider->show();
        setComparisonSliderSeconds(
            mainPlayer_ && mainPlayer_->hasItem() ? mainPlayer_->currentTime().seconds() : 0.0);
    } else {
        comparisonSlider->hide();
    }
    mainPV->prohibitScrolling = locked_;
    compPV->prohibitScrolling = locked_;
}

void mainAnalyzerVC::scrollWheel(QWheelEvent* event) {
    if (!state_.iscomparing || !locked_) return;
    const QPointF at = event->position();
    // The position is in the screen's coordinates and must be mapped into the view before it is
    // tested against its rect.
    const auto over = [&](const QWidget* view) {
        return view->isVisible() && view->rect().contains(view->mapFrom(this, at.toPoint()));
    };
    if (!over(mainPV) && !over(compPV)) return;
    const double d = wheelSeconds(event->angleDelta());
    if (d == 0 || !group_ || !mainPlayer_ || !mainPlayer_->hasItem()) return;
    // One delta for both players, each in its own timescale, both computed before either moves.
    group_->seekBy(media::MediaTime::fromSeconds(d, 1000000));
    event->accept();
}

// ---- sensor sync correction ------------------------------------------------------------------

void mainAnalyzerVC::syncCorrectionSA() {
    state_.syncCorrection = syncCorrectionS->value();
    syncCorrectionTF->setText(syncCorrectionText(state_.syncCorrection));
    updateSensorDisplays(state_.selectedAthlete, chartView, mainPV, state_.startdate);
}

void mainAnalyzerVC::syncCorrectionTFA() {
    if (const auto typed = parseSyncCorrection(syncCorrectionTF->text())) {
        state_.syncCorrection = *typed;
        const QSignalBlocker quiet(syncCorrectionS);  // the display takes it at its next update
        // The spin box rounds and clamps to its own decimals and range, while state_ keeps the
        // number as typed.
        syncCorrectionS->setValue(*typed);
    }
    // Runs for bad input too: text that does not parse is replaced by the correction still in
    // force.
    syncCorrectionTF->setText(syncCorrectionText(state_.syncCorrection));
}

// ---- the multi-21 view ------------------------------------------------------------------------

void mainAnalyzerVC::toggleMulti21Mode() {
    AnalyzerState& st = state_;
    // One run with a fixed camera is enough; with no runs loaded any_of gives false and the mode
    // is refused.
    const bool anyCamera = std::any_of(st.alldata.begin(), st.alldata.end(),
                                       [](const analyzerdata& r) { return !r.fixcameras.empty(); });
    if (!anyCamera) {
        appState().dialogs().alert(
            {QStringLiteral("Not so fast!"),
             QStringLiteral("Multi21 function is only available if there are fix cameras."),
             {}});
        return;
    }
    st.isMulti21 = !st.isMulti21;
    multi21V->clear();
    multi21V->resize(200, 200);
    multi21V->addText({0, 130, 200, 50}, QStringLiteral("Multi 21 mode"), 25);
    multi21V->addText({0, 80, 200, 60}, st.isMulti21 ? QStringLiteral("ON") : QStringLiteral("OFF"), 30);
    const QPixmap logo = productPixmap(QStringLiteral("multi21logo"), QSize(200, 100));
    multi21V->addPicture({0, 0, 200, 100}, st.isMulti21 ? logo : tintedImage(logo, QColor(128, 128, 128)));
    showBadge(multi21V, overThePlayers(QSize(200, 200)), 2.0);

    const int types = datatypePUB->count();
    if (st.isMulti21) {
        {
            // With four data types this picks the last, index 3; leaving the mode picks index 1,
            // or 0 if there is no second entry. Signals are blocked both times, so no handler runs
            // before the columns are rebuilt below.
            const QSignalBlocker quiet(datatypePUB);
            datatypePUB->setCurrentIndex(types - 1);
        }
        rebuildSplitsTableColumns(st.totalsplits, st.sectiontitles);
        reloadRunTables();
        showFirstFixCameraInCompPV(false);
    } else {
        {
            const QSignalBlocker quiet(datatypePUB);
            datatypePUB->setCurrentIndex(types > 1 ? 1 : 0);
        }
        rebuildSplitsTableColumns(st.totalsplits, st.sectiontitles);
        reloadRunTables();
        st.selectedFix = -1;
    }
    layoutPanes();
    // The layout hides the second caption outside a comparison; the clip's stays in view.
    if (st.isMulti21 && st.selectedFix >= 0) {
        setFrame(name2L, {0, 0, frameOf(name2L).w, frameOf(name2L).h});
        name2L->show();
        name2L->raise();
    }
    rebuildFixCameraColumns();
}

// Centres a box over the video area, in backgroundV's coordinates. Two players of 640 by 360 side
// by side from 0,0 unite to 1280 by 360 with centre 639,179, so a 200 by 200 badge starts at
// 539,79.
QRect mainAnalyzerVC::overThePlayers(QSize size) const {
    QRect players(mainPV->mapTo(backgroundV, QPoint(0, 0)), mainPV->size());
    if (compPV->isVisible()) players |= QRect(compPV->mapTo(backgroundV, QPoint(0, 0)), compPV->size());
    return QRect(players.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

void mainAnalyzerVC::showBadge(ModeBadge* badge, const QRect& frame, double fadeSeconds) {
    badge->present(backgroundV, frame, fadeSeconds, this);
}

// ---- play, pause, rates, overlay mode --------------------------------------------------------

void mainAnalyzerVC::togglePlayPause() {
    AnalyzerState& st = state_;
    if (!mainPlayer_ || !mainPlayer_->hasItem()) return;
    if (isTwoPlayerMode()) {
        const bool second = compPlayer_ && compPlayer_->hasItem();
        // With two players, playback starts only if both hold an item and both are paused; in the
        // other cases the players that hold an item are paused.
        if (!mainPlayer_->isPlaying() && second && !compPlayer_->isPlaying()) {
            group_->setRate(st.rt);  // both on one anchor
            compTimer.stop();
            if (!comparisonSlider->isHidden()) compTimer.start();
        } else {
            mainPlayer_->pause();
            if (second) compPlayer_->pause();
            compTimer.stop();
        }
        return;
    }
    if (!mainPlayer_->isPlaying())
        mainPlayer_->setRate(st.rt);
    else
        mainPlayer_->pause();
}

// The button's title is the record of the current rate. A title that nextPlaybackRate has no
// answer for leaves both rate and title as they are.
void mainAnalyzerVC::cyclePlaybackRate() {
    AnalyzerState& st = state_;
    const auto next = nextPlaybackRate(rateB->text());
    if (next) {
        st.rt = next->rate;
        rateB->setText(next->title);
    }
    // A paused player is left alone, since setRate is also what starts playback in
    // togglePlayPause; the new rate waits in st.rt.
    if (mainPlayer_ && mainPlayer_->hasItem() && mainPlayer_->isPlaying()) {
        if (!isTwoPlayerMode()) {
            mainPlayer_->setRate(st.rt);
        } else {
            // If the main player runs while the second is paused, neither gets the rate here, as a
            // group call addresses both.
            const bool second = compPlayer_ && compPlayer_->hasItem();
            if (!second)
                mainPlayer_->setRate(st.rt);
            else if (compPlayer_->isPlaying())
                group_->setRate(st.rt);
        }
    }
    if (!st.isfullview) return;
    speedV->clear();
    speedV->resize(100, 50);
    speedV->addText({0, 0, 100, 50}, rateB->text(), 35);
    // Centred vertically at the left edge: on a screen 900 high the badge starts at y 425.
    showBadge(speedV, QRect(10, height() / 2 - 25, 100, 50), 1.0);
}

void mainAnalyzerVC::toggleOverlayMode() {
    AnalyzerState& st = state_;
    st.overlayMode = !st.overlayMode;
    overlayV->clear();
    overlayV->resize(200, 200);
    overlayV->addText({0, 130, 200, 50}, QStringLiteral("Overlay mode"), 25);
    overlayV->addText({0, 60, 200, 60}, st.overlayMode ? QStringLiteral("ON") : QStringLiteral("OFF"), 30);
    showBadge(overlayV, overThePlayers(QSize(200, 200)), 1.0);
}

}  // namespace gt
