/*
 * Turns clicks and slider drags into play, pause, step and seek calls on a player, and shows that
 * player's time, duration and play state. The play button changes only when the player reports its
 * rate or its end, not on the click itself; the time comes back through a periodic observer. The
 * last slider position sought is remembered, so a release does not repeat the drag's final seek.
 * The player is not owned: switching to another one, or destroying the controls, first takes the
 * observer off the old one. The panel stacks a view on these controls and gives both the same
 * player.
 */
#include "platform/media/player_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/media/player_view.h"

namespace gt::media {
namespace {

// The slider counts milliseconds.
int toSlider(MediaTime t) {
    // Rounds to the nearest millisecond: 1001/30000 s is 33.37 ms and gives 33. An invalid time
    // gives 0, the start of the bar.
    return t.isValid() ? int(std::llround(t.seconds() * 1000.0)) : 0;
}

// A scrub bar jumps to the point clicked, as a player's bar does, instead of paging towards it.
class ScrubBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QToolButton* controlButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                           const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setText(text);
    b->setToolTip(text);
    return b;
}

}  // namespace

PlayerControls::PlayerControls(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("playerControls"));
    setFocusPolicy(Qt::NoFocus);

    playPauseB_ = controlButton(this, "playPauseB", QStyle::SP_MediaPlay, QStringLiteral("Play"));
    stepBackB_ =
        controlButton(this, "stepBackB", QStyle::SP_MediaSkipBackward, QStringLiteral("One frame back"));
    stepForwardB_ =
        controlButton(this, "stepForwardB", QStyle::SP_MediaSkipForward, QStringLiteral("One frame forward"));
    for (QToolButton* b : {stepBackB_, stepForwardB_}) b->setAutoRepeat(true);  // held, it keeps stepping

    positionS_ = new QSlider(Qt::Horizontal, this);
    positionS_->setObjectName(QStringLiteral("positionS"));
    // setStyle() does not take ownership, so the slider is made the style's parent and deletes it.
    auto* scrub = new ScrubBarStyle;
    scrub->setParent(positionS_);
    positionS_->setStyle(scrub);
    positionS_->setFocusPolicy(Qt::NoFocus);
    positionS_->setRange(0, 0);
    // Without tracking, value() stays put during a drag and only sliderPosition() moves, which is
    // why seekToSlider() reads the latter.
    positionS_->setTracking(false);

    timeL_ = new QLabel(this);
    timeL_->setObjectName(QStringLiteral("timeL"));
    timeL_->setFocusPolicy(Qt::NoFocus);
    // Reserves room for two five-character times, so the bar beside it does not change width as
    // the digits do.
    timeL_->setMinimumWidth(timeL_->fontMetrics().horizontalAdvance(QStringLiteral("00:00 / 00:00")) + 4);
    timeL_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(playPauseB_);
    row->addWidget(stepBackB_);
    row->addWidget(stepForwardB_);
    row->addWidget(positionS_, 1);
    row->addWidget(timeL_);

    connect(playPauseB_, &QToolButton::clicked, this, &PlayerControls::togglePlay);
    // Lambdas, because clicked() carries the button's checked state, which a direct connection
    // would pass on as `forward`.
    connect(stepBackB_, &QToolButton::clicked, this, [this] { step(false); });
    connect(stepForwardB_, &QToolButton::clicked, this, [this] { step(true); });
    // A drag seeks as it goes (the player keeps only the latest target) and once more, exactly,
    // where it is released; a click on the bar jumps there and seeks once released.
    connect(positionS_, &QSlider::sliderMoved, this, [this](int ms) {
        // The slider is down here, so this changes the label only and leaves the handle to the
        // mouse.
        showTime(MediaTime{ms, 1000});
        seekToSlider();
    });
    connect(positionS_, &QSlider::sliderReleased, this, &PlayerControls::seekToSlider);
    connect(positionS_, &QSlider::actionTriggered, this, [this](int action) {
        // Drags are served by the two connections above; this is for the page and single steps.
        // The signal comes when sliderPosition() has moved but value() has not.
        if (action != QAbstractSlider::SliderMove && action != QAbstractSlider::SliderNoAction)
            seekToSlider();
    });

    positionS_->setEnabled(false);
    for (QToolButton* b : {playPauseB_, stepBackB_, stepForwardB_}) b->setEnabled(false);
    showPlaying(false);
    showTime({});
}

PlayerControls::~PlayerControls() {
    // The observer's callback captures this object, so it must not outlive it in the player. Ids
    // start at 1; 0 means none.
    if (player_ && observer_) player_->removeTimeObserver(observer_);
}

void PlayerControls::setPlayer(Player* player) {
    if (player_ == player) return;
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    if (player_ && observer_) player_->removeTimeObserver(observer_);
    observer_ = 0;
    player_ = player;
    if (player_) {
        // 1/20 s is 50 ms of media time. While the slider is held the callback does nothing, or
        // the label would jump between the drag's time and the player's.
        observer_ = player_->addPeriodicTimeObserver(MediaTime{1, 20}, [this](MediaTime t) {
            if (!positionS_->isSliderDown()) showTime(t);
        });
        connections_.push_back(
            connect(player_, &Player::rateChanged, this, [this](double rate) { showPlaying(rate > 0); }));
        connections_.push_back(connect(player_, &Player::didPlayToEnd, this, [this] { showPlaying(false); }));
        // A newly opened item shows its first frame: take its duration then.
        connections_.push_back(
            connect(player_, &Player::frameChanged, this, &PlayerControls::refreshDuration));
        connections_.push_back(connect(player_, &QObject::destroyed, this, [this] {
            player_ = nullptr;
            // The id went with its player; kept, it would be used on the next player, where it
            // could name someone else's observer.
            observer_ = 0;
            refreshDuration();
        }));
    }
    // The range comes before the time, since the slider clamps its value to the range. showTime()
    // is still needed below: for two videos of equal length refreshDuration() returns early,
    // though their positions may differ.
    refreshDuration();
    showPlaying(player_ && player_->isPlaying());
    showTime(player_ ? player_->currentTime() : MediaTime{});
}

void PlayerControls::followView(PlayerView* view) {
    if (viewConnection_) disconnect(viewConnection_);
    if (!view) return setPlayer(nullptr);
    viewConnection_ = connect(view, &PlayerView::playerChanged, this, &PlayerControls::setPlayer);
    // The signal tells of later changes only, so the player already in the view is taken here.
    setPlayer(view->player());
}

void PlayerControls::togglePlay() {
    if (!player_ || !player_->hasItem()) return;
    if (player_->isPlaying()) {
        player_->pause();
        return;
    }
    // From the end, play starts again at the beginning.
    if (!(player_->currentTime() < player_->duration()))
        player_->seek(MediaTime::zero(player_->duration().timescale));
    player_->play();
}

void PlayerControls::step(bool forward) {
    if (!player_ || !player_->hasItem()) return;
    // A step shows the next frame: playing would move on from it at once.
    if (player_->isPlaying()) player_->pause();
    if (forward)
        player_->stepForward();
    else
        player_->stepBackward();
}

void PlayerControls::seekToSlider() {
    if (!player_ || !player_->hasItem()) return;
    const int ms = positionS_->sliderPosition();
    // Releasing at 1500 after a drag that already sought 1500 asks for nothing more.
    if (ms == lastSought_) return;
    lastSought_ = ms;
    player_->seek(MediaTime{ms, 1000});
}

void PlayerControls::refreshDuration() {
    const MediaTime d = player_ && player_->hasItem() ? player_->duration() : MediaTime{};
    // Runs on every frame shown, so an unchanged duration must cost nothing. A change of timescale
    // alone counts as a new duration.
    if (d == duration_ && d.timescale == duration_.timescale) return;
    duration_ = d;
    positionS_->setRange(0, toSlider(d));
    // A tenth of the video: 10 s gives a range of 0 to 10000 and a page of 1000. Under 10 ms the
    // division gives 0, hence the minimum of 1.
    positionS_->setPageStep(std::max(1, toSlider(d) / 10));
    positionS_->setEnabled(d.isValid());
    for (QToolButton* b : {playPauseB_, stepBackB_, stepForwardB_}) b->setEnabled(d.isValid());
    showTime(player_ && player_->hasItem() ? player_->currentTime() : MediaTime{});
}

void PlayerControls::showTime(MediaTime t) {
    if (!positionS_->isSliderDown()) {
        const QSignalBlocker quiet(positionS_);  // following the player is no seek
        positionS_->setValue(toSlider(t));
        // Once the slider follows the player, the same position may be sought again: after a seek
        // to 5000 and playing on to 8000, a click at 5000 must work. -1 is outside the range, so
        // it matches no position.
        lastSought_ = -1;
    }
    timeL_->setText(formatTime(t) + QStringLiteral(" / ") + formatTime(duration_));
}

void PlayerControls::showPlaying(bool playing) {
    playPauseB_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playPauseB_->setText(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    playPauseB_->setToolTip(playPauseB_->text());
}

QString PlayerControls::formatTime(MediaTime t) {
    // Minutes do not roll over into hours: 3725 s reads "62:05". Invalid and negative times read
    // "0:00", and the validity test also guards the division.
    const std::int64_t seconds = t.isValid() && t.value > 0 ? t.value / t.timescale : 0;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

PlayerPanel::PlayerPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("playerPanel"));
    view_ = new PlayerView(this);
    view_->setObjectName(QStringLiteral("playerV"));
    controls_ = new PlayerControls(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(view_, 1);
    column->addWidget(controls_);
}

void PlayerPanel::setPlayer(Player* player) {
    // The panel does not use followView(), so the player has to be set here for view and controls
    // to agree.
    view_->setPlayer(player);
    controls_->setPlayer(player);
}

}  // namespace gt::media
