// The run video, its steps and the start and split marks taken on it.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "core/log.h"
#include "kit/playback/frame_step.h"
#include "kit/playback/player_step.h"
#include "kit/playback/video_files.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "splittaker/current_run.h"
#include "splittaker/record_text.h"
#include "splittaker/split_file.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

namespace {}  // namespace

// Opens the run video, moves about in it and turns its current time into marks. takeNextMark sends
// a mark to the mode in use; for plain splits that is markSplit, which records the time, rewrites
// the labels and moves the highlight. Mark 0 is the start and marks 1 to totalsplits are the
// sections, for which the screen has ten places. Files open in the background, so openRunVideo
// returns before the frame rate is known and the key line is written again once the player reports
// the file opened.
SplitMarks::SplitMarks(splittakerVC& screen) : vc_(screen) {}

SplitMarks::~SplitMarks() = default;

// An empty path asks the coach for a file, while a dropped file skips the panel. Cancelling leaves
// the session and the open video as they are.
void SplitMarks::importRunVideo(const QString& droppedPath) {
    QString path = droppedPath;
    if (path.isEmpty()) {
        OpenPanelRequest request;
        request.title = QStringLiteral("Choose the run video");
        request.extensions = analyzer::videoPanelExtensions();
        request.directory = vc_.session().folderURL.value_or(QString());
        const auto chosen = appState().dialogs().openPanel(request);
        if (!chosen || chosen->isEmpty()) return;
        path = chosen->first();
    }
    const QFileInfo info(path);
    // The run keeps only the file name and the session the folder. playFixedCamera uses this
    // folder too, so fixed-camera files are looked for beside the run video.
    vc_.session().folderURL = info.absolutePath();
    videoname_ = info.fileName();
    recordVideoName(vc_.currentRun(), videoname_.toStdString());
    openRunVideo(info.absoluteFilePath());
    vc_.detailsPUB->setEnabled(true);
    vc_.setFocus();
}

// The file is read on a thread of its own: a 4K run video takes a few hundred milliseconds to
// open, which the window would otherwise stand still for.
void SplitMarks::openRunVideo(const QString& path) {
    auto player = std::make_unique<media::Player>();
    // Stays valid after the move into player_ below, which changes the owner but not the object.
    media::Player* opening = player.get();
    // The key line's step depends on the frame rate, known only once the file is read.
    QObject::connect(opening, &media::Player::opened, &vc_, [this] {
        vc_.videoHintL->setVisible(false);
        showKeysHelp();
    });
    // A video that cannot be read says why: the coach would otherwise be left at the hint.
    QObject::connect(
        opening, &media::Player::openFailed, &vc_, [](const QString& path, const QString& reason) {
            gt::log(QStringLiteral("The video could not be opened: ") + path);
            appState().dialogs().message(QStringLiteral("Careful!"),
                                         QStringLiteral("The video \"%1\" could not be opened: %2")
                                             .arg(QFileInfo(path).fileName(), reason));
        });
    // Started only after both signals are connected, so that neither outcome is missed.
    opening->openInBackground(path);
    // The view gets the new player before the assignment to player_ destroys the old one.
    vc_.splitPlayer->setPlayer(opening);
    player_ = std::move(player);
    vc_.videoHintL->setVisible(true);
    showKeysHelp();
}

// Zero stands for no time at all: no video, or a player whose time is not valid yet. Callers that
// must tell this from the first frame check player_ themselves, as markSplit does.
CMTime SplitMarks::playerTime() const {
    if (!player_) return CMTime::zero();
    const media::MediaTime t = player_->currentTime();
    if (!t.isValid()) return CMTime::zero();
    return recordTime(t.value, t.timescale);
}

void SplitMarks::seekTo(const CMTime& time) {
    // A time is value over timescale, 1500 at 600 being 2.5 s, so a timescale of 0 or less names
    // no position and is ignored.
    if (!player_ || !player_->hasItem() || time.timescale <= 0) return;
    player_->seek(media::MediaTime{time.value, time.timescale});
}

void SplitMarks::stepVideo(double seconds) {
    if (player_) stepPlayerFromShownFrame(*player_, seconds);
}

void SplitMarks::showKeysHelp() {
    // The asset is missing until the file is read; the rate is then 0 and the line is written all
    // the same.
    const double fps = player_ && player_->asset() ? player_->asset()->frameRate.value() : 0.0;
    vc_.keysHelpL->setText(
        QStringLiteral("S mark start / next split    A / D  ") + frameStepText(stepKeySeconds, fps) +
        QStringLiteral(
            "    I import video    Esc full screen\n"
            "Ctrl+S save    Ctrl+Shift+S save into the video folder    Ctrl+I open analysis file    "
            "Ctrl+E custom export"));
}

void SplitMarks::takeNextMark() {
    // Tag mode is told by its pane. isHidden() asks only whether the pane itself was hidden,
    // whereas isVisible() would also be false while the window is not shown.
    if (!vc_.tagGroupV->isHidden()) {
        markTagTime();
    } else if (modeTitle() == QLatin1String("Micro Splits")) {
        markMicroSplit();
    } else if (modeTitle() == QLatin1String("Upstreams")) {
        markUpstreamTime();
    } else {
        markSplit(vc_.currentRun().curSection);
    }
}

// Takes the start (n = 0) or the mark of section n at the current time. The section buttons pass
// their own number, so a mark can be taken again out of turn; takeNextMark passes curSection.
void SplitMarks::markSplit(std::int64_t n) {
    if (!player_) return;
    // With 4 splits n = 4 is still taken, and n = 5, the step after the last mark, brings the
    // message.
    if (n > vc_.session().totalsplits) {
        appState().dialogs().alert(
            {QStringLiteral("Be careful!"),
             QStringLiteral("You have already reached the limited split number. Please, press "
                            "Save or choose more splits"),
             {}});
        return;
    }
    splittaker::markSplit(vc_.currentRun(), n, vc_.session().totalsplits, playerTime());
    showRun();
    // Reads curSection after the mark, so the highlight shows the section that comes next.
    highlightCurrentSection(vc_.currentRun().curSection);
}

// Writes all ten places, those hidden by the split count included, so the run's lists need ten
// entries each. A time of exactly 0 counts as not taken and reads "0.0".
void SplitMarks::showRun() {
    const auto& s = vc_.currentRun().sections;
    for (std::size_t i = 0; i < 10; ++i) {
        vc_.sectionlabels[i]->setText(s.times[i] == 0 ? QStringLiteral("0.0") : q(twoDecimals(s.times[i])));
        vc_.penlabels[i]->setText(q(vc_.currentRun().penaltyLabels[i]));
    }
    vc_.totalLabel->setText(s.totaltime == 0 ? QStringLiteral("0.0") : q(twoDecimals(s.totaltime)));
}

// Brings the screen into line with totalsplits, which the caller sets first. The section
// definitions are replaced by the defaults for the new count.
void SplitMarks::applySplitCount() {
    for (int i = 0; i < 10; ++i) vc_.sectionviews[i]->setVisible(i < vc_.session().totalsplits);
    vc_.session().sectiondefined = defaultSectionDefinitions(vc_.session().totalsplits);
    vc_.results().reloadRunsTable();
    // clear() loses the choice, so it is kept and then fitted to the new list. Going from 6 splits
    // to 3 with S6 chosen, index 5 becomes 3, the last of S1, S2, S3 and Run.
    const int keep = vc_.sectcomPUB->currentIndex();
    vc_.sectcomPUB->clear();
    for (int n = 1; n <= vc_.session().totalsplits; ++n)
        vc_.sectcomPUB->addItem(QStringLiteral("S%1").arg(n));
    vc_.sectcomPUB->addItem(QStringLiteral("Run"));
    vc_.sectcomPUB->setCurrentIndex(std::clamp(keep, 0, vc_.sectcomPUB->count() - 1));
    // Entry 0 stands for one split. Setting the index does not emit activated, so this does not
    // come back here through wireControls.
    vc_.fixsplitsPUB->setCurrentIndex(static_cast<int>(vc_.session().totalsplits - 1));
    highlightCurrentSection(vc_.currentRun().curSection);
    vc_.gates().followPenaltyGate();
}

// k counts from 1, the views from 0. A k of 0, as after clearing the run, or one past the last
// section highlights nothing and turns all the shown ones grey.
void SplitMarks::highlightCurrentSection(std::int64_t k) {
    const bool dark = isDarkAppearance(&vc_);
    for (int i = 0; i < vc_.session().totalsplits && i < 10; ++i) {
        QPalette pal = vc_.sectionviews[i]->palette();
        const QColor current = dark ? QColor(120, 120, 155) : QColor(220, 220, 255);
        pal.setColor(QPalette::Window, i == k - 1 ? current : (dark ? darkGrayColor() : lightGrayColor()));
        vc_.sectionviews[i]->setPalette(pal);
    }
}

// Remembers which section title the pointer is over, counted from 1, with -1 once it leaves. Hover
// events of other widgets change nothing.
void SplitMarks::followPointerOverTitles(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        for (int i = 0; i < 10; ++i) {
            if (watched != vc_.sectiontitleBs[i]) continue;
            if (event->type() == QEvent::HoverEnter) {
                selectedSection_ = i + 1;
                gt::log(QStringLiteral("Label %1").arg(selectedSection_));
            } else {
                selectedSection_ = -1;
            }
        }
    }
}

// Only the sections in use are painted. With selectedSection_ at -1 no number matches, so they all
// go back to white.
void SplitMarks::colourSectionUnderPointer() {
    gt::log(QStringLiteral("Label %1").arg(selectedSection_));
    for (int i = 0; i < 10; ++i) {
        if (i >= vc_.session().totalsplits) break;
        QPalette pal = vc_.sectionlabels[i]->palette();
        pal.setColor(QPalette::Window, i + 1 == selectedSection_ ? QColor(255, 149, 0) : QColor(Qt::white));
        vc_.sectionlabels[i]->setPalette(pal);
    }
}

void SplitMarks::wireControls() {
    QObject::connect(vc_.modePUB, &QComboBox::activated, &vc_, [this] { modeChosen(); });
    QObject::connect(vc_.detailsPUB, &QComboBox::activated, &vc_, [this] { detailsChosen(); });
    // The pop-up counts from 0, so its first entry means one split.
    QObject::connect(vc_.fixsplitsPUB, &QComboBox::activated, &vc_, [this](int index) {
        vc_.session().totalsplits = index + 1;
        applySplitCount();
    });
    QObject::connect(vc_.setStartB, &QPushButton::clicked, &vc_, [this] { markSplit(0); });
    for (int i = 0; i < 10; ++i)
        QObject::connect(vc_.sectionButtons[i], &QPushButton::clicked, &vc_, [this, i] { markSplit(i + 1); });
    QObject::connect(vc_.saveB, &QPushButton::clicked, &vc_, [this] { saveOrChangeRun(); });
    QObject::connect(vc_.resetB, &QPushButton::clicked, &vc_, [this] { resetOrRemoveRun(); });
    QObject::connect(vc_.sectcomPUB, &QComboBox::activated, &vc_, [this] { selectCommentSection(); });
    QObject::connect(vc_.sectcomTextV, &QPlainTextEdit::textChanged, &vc_, [this] { storeSectionComment(); });
    QObject::connect(vc_.selectvideosB, &QPushButton::clicked, &vc_, [this] {
        // The choice changes only the run's list, so the table is rebuilt afterwards; after a
        // cancelled panel it is redrawn from the same names.
        selectFixedCameraVideos();
        reloadFixVideoTable();
    });
    wireModePanes();
}

}  // namespace gt::splittaker
