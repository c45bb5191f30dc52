/*
 * Shows a run's section comment and plays its team-radio clip when a cell is chosen. Both show()
 * overloads end in the one taking a row and a RunClick, which places the comment, then loads the
 * clip and resets the label and slider. Playback is driven by player_, playing_ and a one-second
 * timer on the screen, and stop() brings these and the button icon back to rest. setUp() must run
 * once beforehand, as it makes the connections.
 */
#include "analyzer/tables/team_radio_panel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include "analyzer/analyzer_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/tables/cell_values.h"
#include "app/images.h"
#include "core/log.h"

namespace gt::analyzer {

void TeamRadioPanel::setUp() {
    // A second call would connect again, and each click would then toggle twice, so playback would
    // start and stop at once.
    connect(screen_.teamradioplayB, &QPushButton::clicked, this, [this] { playPause(); });
    connect(&screen_.teamradioTimer, &QTimer::timeout, this, [this] { followProgress(); });
    screen_.teamradioL->setText(QStringLiteral("- / -"));
    screen_.teamradioplayB->setEnabled(false);
    screen_.teamradioS->setEnabled(false);
}

void TeamRadioPanel::show(int value) {
    const AnalyzerState& st = screen_.state();
    if (st.isFromApp) log(QStringLiteral("%1").arg(value));
    // Below 1000 the row would come out negative. 2003 gives row 1, column 3.
    if (value < 1000) return;
    const int row = value / 1000 - 1;
    RunClick click = runClickOfColumn(value % 1000);
    if (st.isFromApp) {
        const int slot = value % 10 - 1;
        // On this path only the last digit counts: 2003 gives slot 2 for both comment and clip,
        // while 1010 ends in 0 and gives comment slot 10 with clip 0.
        click.commentSlot = slot < 0 ? 10 : slot;
        click.clipSlot = click.commentSlot == 10 ? 0 : click.commentSlot;
    }
    show(row, click);
}

void TeamRadioPanel::show(int row, const RunClick& click) {
    mainAnalyzerVC& vc = screen_;
    const AnalyzerState& st = vc.state();
    if (row < 0 || std::size_t(row) >= st.alldata.size() || click.commentSlot < 0) return;
    const sectionmaindata& s = st.alldata[std::size_t(row)].sectioninfo;
    const auto slot = std::size_t(click.commentSlot);
    const bool comment = slot < s.comments.size() && !s.comments[slot].empty();
    if (comment && vc.comAndTagV->isHidden() && prefs_.boolValue(pref::coachswordvisible)) {
        vc.sectionCommentTextV->setPlainText(QString::fromStdString(s.comments[slot]));
        const Frame own = mainAnalyzerVC::frameOf(vc.sectionCommentV);
        // The comment panel is aligned to the right edge: with a width of 1200 and a panel of 300,
        // x is 900.
        const double x = (st.isfullview ? vc.width() : mainAnalyzerVC::frameOf(vc.mainPV).w) - own.w;
        // Changing a QWidget's parent hides it and resets its position, so the frame is set and
        // show() called after this.
        vc.sectionCommentV->setParent(vc.backgroundV);
        vc.setFrame(vc.sectionCommentV, {x, st.isfullview ? 0.0 : 20.0, own.w, own.h});
        vc.sectionCommentV->show();
        vc.sectionCommentV->raise();
    } else {
        vc.sectionCommentV->hide();
    }
    const auto clip = std::size_t(click.clipSlot);
    const bool hasClip = clip < s.teamradio.size() && !s.teamradio[clip].empty();
    if (!hasClip) {
        // A clip of the section shown before stops: this section has none.
        stop();
        vc.teamradioL->setText(QStringLiteral("- / -"));
        vc.teamradioplayB->setEnabled(false);
        vc.teamradioS->setEnabled(false);
        return;
    }
    vc.teamradioplayB->setEnabled(true);
    vc.teamradioS->setEnabled(true);
    const auto& bytes = s.teamradio[clip];
    // This QByteArray constructor copies the bytes, so the player does not rely on the run list
    // staying unchanged.
    auto player =
        makeTeamRadioPlayer(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    if (!player) {
        log(QStringLiteral("teamradio error: %1").arg(player.error()));
        return;
    }
    // The old player is paused and the button reset before player_ is replaced, so a new clip
    // starts out at rest.
    stop();
    player_ = std::move(*player);
    vc.teamradioL->setText(QStringLiteral("0:00/") + timeText(player_->duration()));
    // The slider counts milliseconds: a clip of 12.5 seconds has the range 0 to 12500.
    vc.teamradioS->setRange(0, int(player_->duration() * 1000));
    vc.teamradioS->setValue(0);
}

void TeamRadioPanel::stop() {
    screen_.teamradioTimer.stop();
    // The player is kept, so the next click on the button can play the same clip.
    if (player_) player_->pause();
    playing_ = false;
    screen_.teamradioplayB->setIcon(
        QIcon(productPixmap(QStringLiteral("NSTouchBarPlayTemplate"), QSize(20, 20))));
}

void TeamRadioPanel::playPause() {
    if (!player_) return;
    if (playing_) return stop();
    playing_ = true;
    screen_.teamradioplayB->setIcon(
        QIcon(productPixmap(QStringLiteral("NSTouchBarPauseTemplate"), QSize(20, 20))));
    player_->play();
    screen_.teamradioTimer.start(1000);
}

void TeamRadioPanel::followProgress() {
    if (!player_) return stop();
    const double now = player_->position();
    screen_.teamradioL->setText(timeText(now) + QLatin1Char('/') + timeText(player_->duration()));
    screen_.teamradioS->setValue(int(now * 1000));
    // A position of 0 at a tick is taken as the end of the clip. The first tick comes a second
    // after play(), so the start is not mistaken for it, and the label and slider have already
    // been set to 0.
    if (now == 0) stop();
}

}  // namespace gt::analyzer
