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
#include "analyzer/playback/playback.h"
#include "analyzer/playback/slider_math.h"
#include "analyzer/playback/sync_text.h"
#include "app/app_state.h"
#include "app/images.h"
#include "kit/playback/mode_badge.h"
#include "kit/playback/pp_player_view.h"
#include "kit/playback/rates.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"

namespace gt::analyzer {

namespace {
QIcon lockIcon(bool locked) {
    return QIcon(productPixmap(
        locked ? QStringLiteral("NSLockLockedTemplate") : QStringLiteral("NSLockUnlockedTemplate"),
        QSize(24, 24)));
}
}  // namespace

// Must run once per screen. The connections are not unique, so a second call would make one click
// on the lock run lockBA twice and leave the lock where it was, and it would add a second pair of
// side-window buttons.
void Playback::setUp() {
    vc_.rateB->setText(firstRateTitle());
    vc_.lockB->setText(QString());
    vc_.lockB->setIcon(lockIcon(false));
    vc_.lockB->setToolTip(QStringLiteral("Lock"));
    connect(vc_.rateB, &QPushButton::clicked, this, [this] { vc_.rateBA(); });
    connect(vc_.lockB, &QPushButton::clicked, this, [this] { lockBA(); });
    // While settingSlider_ is true a value change does not seek. Without this test, a value
    // written by the code to follow the main player would come back as a drag and move the
    // players.
    connect(vc_.comparisonSlider, &QSlider::valueChanged, this, [this] {
        if (!settingSlider_) comparisonSliderA();
    });
    // In milliseconds, so a running timer updates the slider ten times a second. togglePlayPause
    // starts it along with the two players.
    vc_.compTimer.setInterval(100);
    connect(&vc_.compTimer, &QTimer::timeout, this, &Playback::sliderTimerAction);
    // The locked player views hand their wheel events to the screen, placed in its coordinates.
    for (PPPlayerView* view : {vc_.mainPV, vc_.compPV}) {
        connect(view, &PPPlayerView::wheelHandedOn, this, [this, view](QWheelEvent* e) {
            // The event arrives in the view's own coordinates, while scrollWheel tests positions
            // in the screen's. Only the local position is mapped; the global one and the deltas
            // pass through as they are.
            QWheelEvent mapped(view->mapTo(&vc_, e->position()), e->globalPosition(), e->pixelDelta(),
                               e->angleDelta(), e->buttons(), e->modifiers(), e->phase(), e->inverted());
            scrollWheel(&mapped);
        });
    }
    connect(vc_.syncCorrectionS, &QDoubleSpinBox::valueChanged, this, [this] { syncCorrectionSA(); });
    // editingFinished comes on Enter or when the field loses focus, so half-typed text is not
    // parsed at each key.
    connect(vc_.syncCorrectionTF, &QLineEdit::editingFinished, this, [this] { syncCorrectionTFA(); });
    vc_.syncCorrectionTF->setText(syncCorrectionText(vc_.state_.syncCorrection));
    // The side windows of the course design and the official results, one more per click.
    auto* courseB = new QPushButton(QStringLiteral("Course"), vc_.courseV);
    courseB->setObjectName(QStringLiteral("courseB"));
    courseB->setGeometry(10, 10, 120, 28);
    connect(courseB, &QPushButton::clicked, this, [this] { showCourseWindow(); });
    auto* showresultsB = new QPushButton(QStringLiteral("Official results"), vc_.officialresultsV);
    showresultsB->setObjectName(QStringLiteral("showresultsB"));
    showresultsB->setGeometry(0, 0, vc_.officialresultsV->width(), vc_.officialresultsV->height());
    connect(showresultsB, &QPushButton::clicked, this, [this] { showOfficialResultsWindow(); });
}

// ---- comparison -------------------------------------------------------------------------------

void Playback::toggleComparison() {
    // Entering puts the selected run on both sides: with run 3 selected, compIndex1 and compIndex2
    // are both 3 and compData gets two equal rows. Leaving keeps the first side: if compIndex1 has
    // become 5 by then, run 5 is the selected one afterwards.
    AnalyzerState& st = vc_.state_;
    if (st.isMulti21) {
        appState().dialogs().alert(
            {QStringLiteral("Hello there!"),
             QStringLiteral("Comparison function is not available if multi21 command is on"),
             {}});
        return;
    }
    // -1 stands for no selected run, so there is nothing to put on either side.
    if (st.selectedAthlete == -1) return;
    if (!vc_.fixcamerasSV->isHidden()) vc_.fixcamerasSV->hide();
    if (!st.iscomparing) {
        st.iscomparing = true;
        st.compIndex1 = st.compIndex2 = st.selectedAthlete;
        if (std::size_t(st.selectedAthlete) < st.alldata.size()) {
            const compStruct row = comparisonRowOf(st.alldata[std::size_t(st.selectedAthlete)]);
            st.compData.push_back(row);
            st.compData.push_back(row);
        }
        vc_.lockB->show();
        vc_.reloadRunTables();
        vc_.layoutPanes();
        if (!st.isTagMode)
            showSelectedRun(st.selectedSection);
        else
            reloadPlayerVideos();
        return;
    }
    // Cleared before layoutPanes below, because the layout depends on whether a comparison is on.
    st.iscomparing = false;
    st.compData.clear();
    // Read before the next line resets the index; the other way round the selection would be lost
    // as -1.
    st.selectedAthlete = st.compIndex1;
    st.compIndex1 = st.compIndex2 = -1;
    vc_.layoutPanes();
    // A timer left running would go on writing the main player's time to the slider for as long as
    // both players hold a video.
    vc_.compTimer.stop();
    locked_ = false;
    vc_.lockB->setIcon(lockIcon(false));
    vc_.comparisonSlider->hide();
    vc_.lockB->hide();
    // The wheel goes back to each player: a lock left on must not leave it dead.
    vc_.mainPV->prohibitScrolling = false;
    vc_.compPV->prohibitScrolling = false;
    // The comparison table's section headers take the splits table's titles.
    if (st.totalsplits >= 1 && vc_.datatypePUB->currentIndex() == 1) {
        // Gives the position of the column with this id, or -1 when the list has none.
        const auto columnOf = [](const std::vector<ColumnSpec>& columns, const QString& id) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (columns[c].id == id) return int(c);
            return -1;
        };
        for (std::int64_t i = 1; i <= st.totalsplits; ++i) {
            // The ids count from 1: two splits look up idS1 and idS2. Matching by id, not by
            // position, lets the two tables order their columns differently, and a column absent
            // from either one is skipped.
            const QString id = QStringLiteral("idS") + QString::number(i);
            const int from = columnOf(st.splitsColumns, id), to = columnOf(st.comparisonColumns, id);
            if (from < 0 || to < 0) continue;
            st.comparisonColumns[std::size_t(to)].title = st.splitsColumns[std::size_t(from)].title;
        }
        vc_.applyColumns(vc_.comparisonTV, st.comparisonColumns);
    }
    vc_.reloadRunTables();
}

// The slider follows the main player alone, but both players must hold a video, as
// comparisonSliderA also requires. Each value set here becomes the reference for the next drag, so
// a drag during play is measured from the latest tick.
void Playback::sliderTimerAction() {
    if (!vc_.mainPlayer_ || !vc_.mainPlayer_->hasItem() || !vc_.compPlayer_ || !vc_.compPlayer_->hasItem())
        return;
    setComparisonSliderSeconds(vc_.mainPlayer_->currentTime().seconds());
}

void Playback::comparisonSliderA() {
    AnalyzerState& st = vc_.state_;
    if (!vc_.mainPlayer_ || !vc_.mainPlayer_->hasItem() || !vc_.compPlayer_ || !vc_.compPlayer_->hasItem())
        return;
    // The slider holds whole milliseconds and the sums are in seconds: a position of 12345 gives
    // 12.345.
    const double value = vc_.comparisonSlider->value() / 1000.0;
    // Both times are read before either seek, so the second target is worked out from where the
    // players stood when the slider moved.
    const double mainNow = vc_.mainPlayer_->currentTime().seconds();
    const double secondNow = vc_.compPlayer_->currentTime().seconds();
    const double d = sliderDelta(value, st.oldSliderValue, mainNow);
    const SliderMove m = sliderMove(value, d, mainNow, secondNow, st.isMulti21, st.hasfixdate, st.startdate,
                                    st.startfixdate, vc_.compPlayer_->duration().seconds());
    // Each target is expressed in the timescale of its own asset, since the two videos may differ
    // in it.
    vc_.mainPlayer_->seek(media::MediaTime::fromSeconds(m.mainTarget, vc_.mainPlayer_->asset()->timescale));
    if (m.moveSecond)
        vc_.compPlayer_->seek(
            media::MediaTime::fromSeconds(m.secondTarget, vc_.compPlayer_->asset()->timescale));
    // The next move is measured from here; without this a long drag would count its earlier part
    // again at each change.
    st.oldSliderValue = value;
}

// Locking brings up the slider and takes the wheel away from the single views, whose events then
// reach scrollWheel. Unlocking undoes both and leaves the players at their positions.
void Playback::lockBA() {
    locked_ = !locked_;
    vc_.lockB->setIcon(lockIcon(locked_));
    if (locked_) {
        vc_.comparisonSlider->show();
        // The slider starts at the main player's present time, or at 0 without a video, so the
        // first drag is measured from the picture in view and not from an old position.
        setComparisonSliderSeconds(
            vc_.mainPlayer_ && vc_.mainPlayer_->hasItem() ? vc_.mainPlayer_->currentTime().seconds() : 0.0);
    } else {
        vc_.comparisonSlider->hide();
    }
    vc_.mainPV->prohibitScrolling = locked_;
    vc_.compPV->prohibitScrolling = locked_;
}

void Playback::scrollWheel(QWheelEvent* event) {
    if (!vc_.state_.iscomparing || !locked_) return;
    const QPointF at = event->position();
    // The position is in the screen's coordinates and is mapped back into each view for the test.
    // A hidden view does not count, even if its old rectangle lies under the pointer.
    const auto over = [&](const QWidget* view) {
        return view->isVisible() && view->rect().contains(view->mapFrom(&vc_, at.toPoint()));
    };
    if (!over(vc_.mainPV) && !over(vc_.compPV)) return;
    const double d = wheelSeconds(event->angleDelta());
    if (d == 0 || !vc_.group_ || !vc_.mainPlayer_ || !vc_.mainPlayer_->hasItem()) return;
    // One delta for both players, each in its own timescale, both computed before either moves.
    vc_.group_->seekBy(media::MediaTime::fromSeconds(d, 1000000));
    event->accept();
}

// ---- sensor sync correction ------------------------------------------------------------------

void Playback::syncCorrectionSA() {
    // The spin box is the source here: its value goes to the state first, then the text field and
    // the sensor displays are refreshed from the state.
    vc_.state_.syncCorrection = vc_.syncCorrectionS->value();
    vc_.syncCorrectionTF->setText(syncCorrectionText(vc_.state_.syncCorrection));
    vc_.updateSensorDisplays(vc_.state_.selectedAthlete, vc_.chartView, vc_.mainPV, vc_.state_.startdate);
}

void Playback::syncCorrectionTFA() {
    if (const auto typed = parseSyncCorrection(vc_.syncCorrectionTF->text())) {
        vc_.state_.syncCorrection = *typed;
        // Unblocked, setValue would run syncCorrectionSA, which reads the value back from the spin
        // box. The state would then take the box's rounded or clamped number in place of the typed
        // one.
        const QSignalBlocker quiet(vc_.syncCorrectionS);  // the display takes it at its next update
        vc_.syncCorrectionS->setValue(*typed);
    }
    // Runs for unreadable text too: the field then returns to the correction still in force.
    vc_.syncCorrectionTF->setText(syncCorrectionText(vc_.state_.syncCorrection));
}

// ---- the multi-21 view ------------------------------------------------------------------------

void Playback::toggleMulti21Mode() {
    AnalyzerState& st = vc_.state_;
    // One run with at least one fixed camera is enough, whichever run is selected.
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
    vc_.multi21V->clear();
    vc_.multi21V->resize(200, 200);
    vc_.multi21V->addText({0, 130, 200, 50}, QStringLiteral("Multi 21 mode"), 25);
    vc_.multi21V->addText({0, 80, 200, 60}, st.isMulti21 ? QStringLiteral("ON") : QStringLiteral("OFF"), 30);
    const QPixmap logo = productPixmap(QStringLiteral("multi21logo"), QSize(200, 100));
    vc_.multi21V->addPicture({0, 0, 200, 100},
                             st.isMulti21 ? logo : tintedImage(logo, QColor(128, 128, 128)));
    // Placed from the players as they stand now, before the layout below is applied for the new
    // mode.
    showBadge(vc_.multi21V, overThePlayers(QSize(200, 200)), 2.0);

    const int types = vc_.datatypePUB->count();
    if (st.isMulti21) {
        {
            // With its signals blocked, the list changes without running its handlers; the columns
            // and tables are rebuilt explicitly just after, columns first.
            const QSignalBlocker quiet(vc_.datatypePUB);
            vc_.datatypePUB->setCurrentIndex(types - 1);
        }
        vc_.rebuildSplitsTableColumns(st.totalsplits, st.sectiontitles);
        vc_.reloadRunTables();
        showFirstFixCameraInCompPV(false);
    } else {
        {
            const QSignalBlocker quiet(vc_.datatypePUB);
            // With four entries, switching on picks index 3 and switching off picks index 1. A
            // list with a single entry stays at 0 both ways.
            vc_.datatypePUB->setCurrentIndex(types > 1 ? 1 : 0);
        }
        vc_.rebuildSplitsTableColumns(st.totalsplits, st.sectiontitles);
        vc_.reloadRunTables();
        st.selectedFix = -1;
    }
    vc_.layoutPanes();
    // The layout hides the second caption outside a comparison; the clip's stays in view.
    if (st.isMulti21 && st.selectedFix >= 0) {
        // Keeps the caption's size and moves it to the top left corner of its parent.
        vc_.setFrame(vc_.name2L, {0, 0, vc_.frameOf(vc_.name2L).w, vc_.frameOf(vc_.name2L).h});
        vc_.name2L->show();
        vc_.name2L->raise();
    }
    vc_.rebuildFixCameraColumns();
}

// Centres on the rectangle that encloses both views. Two 400 by 300 views side by side from (0, 0)
// give 800 by 300 with its centre at (399, 149), so a 200 by 200 badge starts at (299, 49). mapTo
// needs backgroundV to be an ancestor of both views.
QRect Playback::overThePlayers(QSize size) const {
    QRect players(vc_.mainPV->mapTo(vc_.backgroundV, QPoint(0, 0)), vc_.mainPV->size());
    if (vc_.compPV->isVisible())
        players |= QRect(vc_.compPV->mapTo(vc_.backgroundV, QPoint(0, 0)), vc_.compPV->size());
    return QRect(players.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

void Playback::showBadge(ModeBadge* badge, const QRect& frame, double fadeSeconds) {
    badge->present(vc_.backgroundV, frame, fadeSeconds, &vc_);
}

// ---- play, pause, rates, overlay mode --------------------------------------------------------

void Playback::togglePlayPause() {
    AnalyzerState& st = vc_.state_;
    if (!vc_.mainPlayer_ || !vc_.mainPlayer_->hasItem()) return;
    if (isTwoPlayerMode()) {
        const bool second = vc_.compPlayer_ && vc_.compPlayer_->hasItem();
        // Both start only when both are paused. If just one is playing, this press pauses it and
        // the next one starts the two together, so they never start from a half-running state.
        if (!vc_.mainPlayer_->isPlaying() && second && !vc_.compPlayer_->isPlaying()) {
            vc_.group_->setRate(st.rt);  // both on one anchor
            vc_.compTimer.stop();
            // The slider needs following only while it is shown, which is the case when the lock
            // is on.
            if (!vc_.comparisonSlider->isHidden()) vc_.compTimer.start();
        } else {
            vc_.mainPlayer_->pause();
            if (second) vc_.compPlayer_->pause();
            vc_.compTimer.stop();
        }
        return;
    }
    if (!vc_.mainPlayer_->isPlaying())
        vc_.mainPlayer_->setRate(st.rt);
    else
        vc_.mainPlayer_->pause();
}

void Playback::cyclePlaybackRate() {
    AnalyzerState& st = vc_.state_;
    // The title on the button is the place in the cycle, so its text must stay one that
    // nextPlaybackRate knows; setUp puts in the first. Without a match, both rate and title stay
    // as they are.
    const auto next = nextPlaybackRate(vc_.rateB->text());
    if (next) {
        st.rt = next->rate;
        vc_.rateB->setText(next->title);
    }
    // Setting a rate also starts play, as togglePlayPause relies on, so a paused player is left
    // alone and the new rate waits in st.rt for the next start.
    if (vc_.mainPlayer_ && vc_.mainPlayer_->hasItem() && vc_.mainPlayer_->isPlaying()) {
        if (!isTwoPlayerMode()) {
            vc_.mainPlayer_->setRate(st.rt);
        } else {
            // A second player that is paused while the main one runs must not be started by a
            // change of rate, so in that case neither gets the new rate now.
            const bool second = vc_.compPlayer_ && vc_.compPlayer_->hasItem();
            if (!second)
                vc_.mainPlayer_->setRate(st.rt);
            else if (vc_.compPlayer_->isPlaying())
                vc_.group_->setRate(st.rt);
        }
    }
    if (!st.isfullview) return;
    vc_.speedV->clear();
    vc_.speedV->resize(100, 50);
    vc_.speedV->addText({0, 0, 100, 50}, vc_.rateB->text(), 35);
    // Half the badge's height is taken off the middle: a screen 800 high puts its top at 375 and
    // its bottom edge at 425.
    showBadge(vc_.speedV, QRect(10, vc_.height() / 2 - 25, 100, 50), 1.0);
}

void Playback::toggleOverlayMode() {
    // Flips the flag and announces it; the players and their rate are not touched here.
    AnalyzerState& st = vc_.state_;
    st.overlayMode = !st.overlayMode;
    vc_.overlayV->clear();
    vc_.overlayV->resize(200, 200);
    vc_.overlayV->addText({0, 130, 200, 50}, QStringLiteral("Overlay mode"), 25);
    vc_.overlayV->addText({0, 60, 200, 60}, st.overlayMode ? QStringLiteral("ON") : QStringLiteral("OFF"),
                          30);
    showBadge(vc_.overlayV, overThePlayers(QSize(200, 200)), 1.0);
}

}  // namespace gt::analyzer
