#pragma once
// The players of the run-analysis screen and what drives them: choosing what to watch from the
// tables, loading a section's video with its recording start, the two-player modes (comparison
// with its slider and lock, multi-21, a tag's fixed camera), play, pause, steps, rates, the
// badges over the players and the sensor sync correction. The players themselves stay on the
// screen (`mainPlayer_`, `compPlayer_`, `group_`): the exports and pictures read them too.
#include <QMetaObject>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "analyzer/playback/sensor_clock.h"
#include "platform/media/media_time.h"

class QLabel;
class QWheelEvent;

namespace gt {
struct analyzerdata;
class mainAnalyzerVC;
namespace media {
class Player;
class PlayerView;
class Transport;
}  // namespace media
}  // namespace gt

namespace gt::analyzer {

class ModeBadge;

class Playback : public QObject {
    Q_OBJECT
public:
    explicit Playback(mainAnalyzerVC& screen);

    // Wires the transport controls, the slider, the players' wheel and the side-window buttons.
    void setUp();

    // Choosing what to watch: a table cell (row = the run's place in alldata), a tag, a camera.
    void butfunc(int row, const QString& columnId);
    void butTagfunc(int row);
    void butfixfunc(int row, int cameraIndex);  // camera index from 0
    void callfixcam(int row);
    void showSelectedRun(int section);
    void highlightSectionHeader(int section);
    // Loads the video of section `video` (from 1) of the run into the view and reads its start.
    void loadVideoPair(media::PlayerView* view, int run, int video);
    void playNextRunAtEnd();
    void hideSectionCommentBA();
    void showCourseWindow();
    void showOfficialResultsWindow();

    // Tag mode: each entry is a marked stretch of a run's video.
    void reloadPlayerVideos();
    void loadTagPlayer(media::PlayerView* view, int index);
    void layoutTagFixedCamera();

    // The view's player, made and joined to the group at its first use.
    media::Player* playerOf(media::PlayerView* view);
    // Opens the file in the view's player off the window's thread, or shows why nothing can be
    // shown; an open asked later in the same view supersedes it, with its follow-ups.
    void openInView(media::PlayerView* view, const std::optional<QString>& path, const QString& storedName);
    // Runs `then` once the view's player is done reading its video (open or not: `then` reads
    // the player), at once when it reads none.
    void whenOpen(media::PlayerView* view, std::function<void()> then);
    // The main player plays at the coach's rate once its video is open (play on click).
    void playOnceOpen();
    // The view's player lets its video go; the view says `why` (empty: nothing).
    void blank(media::PlayerView* view, const QString& why);
    // The recording start of what the view shows, into the screen's state.
    void takeStartOf(media::PlayerView* view);
    // Camera 1 of the selected run in the second player, at the moment the main player shows.
    void showFirstFixCameraInCompPV(bool blankWithoutCamera);

    // The time rule of the sensor samples for what `view` shows (main or second player).
    SensorClock sensorClock(const media::PlayerView* view) const;
    // The players the transport keys drive: both players in step in two-player mode (comparison,
    // multi-21, a tag's fixed camera), else the main player; null without a video.
    media::Transport* transport();
    bool isTwoPlayerMode() const;
    void stepFrames(int direction);  // one frame forward (+1) or back (-1)
    void togglePlayPause();
    void cyclePlaybackRate();

    // The two-player modes.
    void toggleComparison();
    void comparisonSliderA();
    void sliderTimerAction();
    void lockBA();
    bool isLocked() const { return locked_; }
    void scrollWheel(QWheelEvent* event);
    void toggleMulti21Mode();
    void toggleOverlayMode();
    // The slider counts milliseconds; every value given to it becomes the reference of the next
    // move.
    void setComparisonSliderSeconds(double seconds);

    void syncCorrectionSA();
    void syncCorrectionTFA();

    void showBadge(ModeBadge* badge, const QRect& frame, double fadeSeconds);
    // A badge's frame of `size` centred over the players shown (the main one, and the compared
    // one beside it), in the background's coordinates.
    QRect overThePlayers(QSize size) const;

private:
    // The video a view's player is reading and what waits for it.
    struct Opening {
        QString path;  // empty when none is being read
        std::vector<std::function<void()>> then;
        bool stretch = false;  // a part of the file (a tag), not the whole
    };
    Opening& openingOf(const media::PlayerView* view);
    // Whether the view's player shows the whole file `path` already, or is reading it.
    bool showsOrOpens(media::PlayerView* view, const QString& path);
    // The answer of the view's open: the reason it is not shown, then what waited for it.
    void tookOpen(bool second, const std::optional<QString>& failure);
    // A stretch of the file read into the view's player as openInView reads a whole one.
    void openStretchInView(media::PlayerView* view, const std::optional<QString>& path,
                           const QString& storedName, media::MediaTime from, media::MediaTime to);
    void alignMulti21();
    void alignFixCameraOnceOpen();
    void loadFixCamera(media::PlayerView* view, const analyzerdata& run, int cameraIndex, QLabel* caption);
    // One connection to the main player's end, made afresh at each single display.
    void watchEndOfPlay(bool watch);
    void applyGaugeScales(const analyzerdata& run);

    mainAnalyzerVC& vc_;
    QMetaObject::Connection endOfPlay_;
    bool locked_ = false;
    bool settingSlider_ = false;
    Opening mainOpening_, compOpening_;
};

}  // namespace gt::analyzer
