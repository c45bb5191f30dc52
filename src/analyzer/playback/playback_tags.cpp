// Tag mode: each entry is a marked stretch of a run's video, played whole or as just its part,
// with the tag's fixed-camera clip beside it and the coach's comment over it.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/captions.h"
#include "analyzer/playback/cell_choice.h"
#include "analyzer/playback/comparison_rows.h"
#include "analyzer/playback/end_of_play.h"
#include "analyzer/playback/gauge_scales.h"
#include "analyzer/playback/playback.h"
#include "analyzer/playback/shown_run.h"
#include "analyzer/playback/slider_math.h"
#include "app/app_state.h"
#include "app/helpers/highlight_header.h"
#include "app/helpers/segmented_control.h"
#include "core/log.h"
#include "kit/playback/pp_player_view.h"
#include "kit/playback/video_files.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"
#include "reports/picture_preview.h"

namespace gt::analyzer {

// While comparing, each player gets one of the two compared runs. Otherwise only the main player
// is named here, and loadTagPlayer fills the second one itself when the tag has a fixed camera.
void Playback::reloadPlayerVideos() {
    AnalyzerState& st = vc_.state_;
    if (st.iscomparing) {
        loadTagPlayer(vc_.mainPV, st.compIndex1);
        loadTagPlayer(vc_.compPV, st.compIndex2);
    } else {
        loadTagPlayer(vc_.mainPV, st.selectedAthlete);
    }
}

// Opens just the part of a video between two times, as a composition of one segment placed at time
// zero. Player time therefore counts from the start of the stretch: 12 s to 20 s of the video
// becomes an 8 s item running from 0 to 8. A missing path and an open that is refused both end in
// a blanked view with the same message.
void Playback::openStretchInView(media::PlayerView* view, const std::optional<QString>& path,
                                 const QString& storedName, media::MediaTime from, media::MediaTime to) {
    // The cast is unchecked, so the view passed in has to be a PPPlayerView.
    auto* pv = static_cast<PPPlayerView*>(view);
    pv->setShowsFullScreenToggleButton(true);
    const QString notFound = QStringLiteral("Video not found: ") + QFileInfo(storedName).fileName();
    if (!path) {
        log("Failed to load first track");
        blank(view, notFound);
        return;
    }
    media::Composition c;
    c.tracks.push_back({{{*path, from, to - from, media::MediaTime::zero()}}, {}, 1.0});
    openingOf(view) = {*path, {}, true};  // supersedes a video being read, with its follow-ups
    pv->setMessage({});
    if (auto asked = playerOf(view)->openInBackground(c); !asked) {
        log("Failed to load first track: " + QString::fromStdString(asked.error().reason));
        blank(view, notFound);
    }
}

// Loads the first tag of the run at this index into the view. Depending on the preference it opens
// the whole video and seeks to the tag, or opens the tag's stretch alone. Seeking and layout wait
// in whenOpen, because the videos open in the background; the comment box is set at once.
void Playback::loadTagPlayer(media::PlayerView* view, int index) {
    AnalyzerState& st = vc_.state_;
    if (!view || !validRun(st, index) || st.isFromApp) return;
    const analyzerdata& entry = st.alldata[std::size_t(index)];
    // An entry without a video or a marked tag leaves the player as it is.
    if (entry.videoname.empty() || entry.customData.empty() || entry.customData.front().cmTimes.size() < 2)
        return;
    // Only the first tag is used. The check above guarantees its start and end times, so indexes 0
    // and 1 are valid from here on.
    const customData020& tag = entry.customData.front();
    const QString stored = videoPathOf(entry.videoname.front().text);
    const std::optional<QString> found = findVideoFile(stored);
    const media::MediaTime start = mediaTimeOf(tag.cmTimes[0]);
    const media::MediaTime end = mediaTimeOf(tag.cmTimes[1]);
    media::Player* player = playerOf(view);
    if (!vc_.prefs_.boolValue(pref::tagmodeplaysjustpart)) {
        openInView(view, found, stored);
        // The whole video keeps its own time axis, so sensor samples need no tag offset.
        st.videoTagTimeDiff = 0;
        whenOpen(view, [player, start] {
            if (player->hasItem()) player->seek(start);
        });
        // The layout shows the second player beside a tag with a fixed camera: its whole clip,
        // at the tag's start in it.
        if (!st.iscomparing && tag.fixInt >= 0 && std::size_t(tag.fixInt) < entry.fixcameras.size() &&
            !tag.fixCMTimes.empty()) {
            const QString clip = videoPathOf(entry.fixcameras[std::size_t(tag.fixInt)].text);
            openInView(vc_.compPV, findVideoFile(clip), clip);
            whenOpen(vc_.compPV, [this, at = mediaTimeOf(tag.fixCMTimes[0])] {
                if (vc_.compPlayer_->hasItem()) vc_.compPlayer_->seek(at);
            });
            // With hasfixdate cleared, sliderMove skips its test of the clip's span, so the second
            // player follows each slider move.
            st.hasfixdate = false;
        }
    } else {
        // Player time 0 is now the tag's start, so the offset is minus that start. For a tag at 12
        // s it is -12, and a sample recorded 15 s into the video shows at 3 s when there is no
        // sync correction.
        st.videoTagTimeDiff = -start.seconds();
        openStretchInView(view, found, stored, start, end);
        // Both fixed-camera times are needed here, since a stretch has an end as well as a start.
        // The whole-clip branch manages with the start alone.
        if (tag.fixInt >= 0 && std::size_t(tag.fixInt) < entry.fixcameras.size() &&
            tag.fixCMTimes.size() >= 2) {
            const QString clip = videoPathOf(entry.fixcameras[std::size_t(tag.fixInt)].text);
            openStretchInView(vc_.compPV, findVideoFile(clip), clip, mediaTimeOf(tag.fixCMTimes[0]),
                              mediaTimeOf(tag.fixCMTimes[1]));
            // Both stretches start at the tag: they move together, not by their dates.
            st.hasfixdate = false;
        }
    }
    // The layout's slider starts where the main player shows the tag.
    whenOpen(view, [this, view, layout = !st.iscomparing] {
        takeStartOf(view);
        // The mode was captured when the load was requested, so switching to or from comparison
        // before the video opens does not change this choice.
        if (layout) layoutTagFixedCamera();
    });

    if (tag.comments.empty() || !vc_.prefs_.boolValue(pref::coachswordvisible)) {
        vc_.sectionCommentV->hide();
        return;
    }
    vc_.sectionCommentV->show();
    vc_.sectionCommentTextV->setPlainText(QString::fromStdString(tag.comments));
    // In full view the box sits in the screen's top right corner. Otherwise its right edge meets
    // the main player's width, 20 down: a 200 wide box over a 640 wide player gets x = 440.
    Frame f = vc_.frameOf(vc_.sectionCommentV);
    if (st.isfullview) {
        f.x = vc_.width() - f.w;
        f.y = 0;
    } else {
        f.x = vc_.frameOf(vc_.mainPV).w - f.w;
        f.y = 20;
    }
    // The frame is relative to the parent, so the box is moved under backgroundV before it is
    // placed.
    if (vc_.sectionCommentV->parentWidget() != vc_.backgroundV)
        vc_.sectionCommentV->setParent(vc_.backgroundV);
    vc_.setFrame(vc_.sectionCommentV, f);
    // QWidget::setParent hides the widget, so a box that was just given a new parent has to be
    // shown again.
    vc_.sectionCommentV->show();
    vc_.sectionCommentV->raise();
}

// Arranges the screen for the selected run's first tag. Without a fixed camera it hides the second
// player and leaves the panes where they are. With one it shows that player and stacks the panes
// from the top: slider strip, table, controls, splits.
void Playback::layoutTagFixedCamera() {
    AnalyzerState& st = vc_.state_;
    if (!validRun(st, st.selectedAthlete)) return;
    const analyzerdata& entry = st.alldata[std::size_t(st.selectedAthlete)];
    const bool withCamera = !entry.customData.empty() && entry.customData.front().videoInt >= 0 &&
                            entry.customData.front().fixInt >= 0;
    if (!withCamera) {
        st.isMulti21 = false;
        vc_.compPV->hide();
        vc_.name2L->hide();
        return;
    }
    vc_.compPV->show();
    vc_.placePlayers();
    vc_.setFrame(vc_.name2L, {0, 0, vc_.frameOf(vc_.name2L).w, vc_.frameOf(vc_.name2L).h});
    vc_.comparisonSV->hide();
    vc_.comparisonSlider->show();
    // The slider takes the main player's current time, which is why loadTagPlayer calls this only
    // after the video has opened. Without an item it starts at 0.
    setComparisonSliderSeconds(
        vc_.mainPlayer_ && vc_.mainPlayer_->hasItem() ? vc_.mainPlayer_->currentTime().seconds() : 0.0);
    // The frames are read before any pane moves, and the heights below come from these copies.
    // With heights low 40, comp 100 and control 30, the tables go to y 40, the controls to 140 and
    // the splits to 170.
    const Frame low = vc_.frameOf(vc_.lowcontrolV), comp = vc_.frameOf(vc_.comparisonSV),
                control = vc_.frameOf(vc_.controlV);
    Frame f = low;
    f.y = 0;
    vc_.setFrame(vc_.lowcontrolV, f);
    // Both tables get the same top edge, as they share one slot. The slot's height is taken from
    // comparisonSV, even though it is hidden here.
    for (QWidget* w : {static_cast<QWidget*>(vc_.comparisonSV), static_cast<QWidget*>(vc_.fixcamerasSV)}) {
        f = vc_.frameOf(w);
        f.y = low.h;
        vc_.setFrame(w, f);
    }
    f = control;
    f.y = low.h + comp.h;
    vc_.setFrame(vc_.controlV, f);
    f = vc_.frameOf(vc_.splitsSV);
    f.y = low.h + control.h + comp.h;
    // The splits table gives up room for one lower pane at most, the chart taking precedence over
    // comAndTagV. With a background of 600, 170 used above and a 200 high chart, 230 remains.
    const double extra = st.ischartvisible             ? double(vc_.chartView->height())
                         : !vc_.comAndTagV->isHidden() ? double(vc_.comAndTagV->height())
                                                       : 0.0;
    f.h = vc_.backgroundV->height() - (low.h + control.h + comp.h + extra);
    vc_.setFrame(vc_.splitsSV, f);
    vc_.placeWidget(vc_.importImV, vc_.frameOf(vc_.splitsSV));
    st.isMulti21 = true;
}

}  // namespace gt::analyzer
