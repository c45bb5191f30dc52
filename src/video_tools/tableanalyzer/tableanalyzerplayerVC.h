#pragma once
// The table analyzer's player window "tableanalyzerplayerID": one section's video of a run, or
// in a comparison the same section of two runs one above the other, each placed at the
// section's start. Muted players; play and pause of the pair through one player group, so the
// two runs stay in step. A chronometer per player counts the video time since it was switched
// on, with the difference between the runs.
//
// Most of it is driven from the table window (its keys); the window's own keys (never while a
// field has the focus): Return or Space play or pause, Escape full screen, S speed,
// T chronometer.
#include <QLabel>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "kit/input/chronometer.h"
#include "kit/playback/mode_badge.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"
#include "records/analysis/analyzerdata.h"
#include "video_tools/folderplayer/player_box.h"

class QKeyEvent;

namespace gt::video_tools {

class tableanalyzerplayerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit tableanalyzerplayerVC(QWidget* parent = nullptr);
    ~tableanalyzerplayerVC() override;

    void viewDidLoad() override;

    // Outlets
    ControlledPlayerView* mainPV = nullptr;
    ControlledPlayerView* compPV = nullptr;

    // State
    float rt = 1.0f;                // the rate of this window's own keys
    std::vector<QLabel*> timerTFs;  // chronometer fields: main, compared, difference
    QTimer chronotimer;             // every 0.2 s while the chronometer runs
    analyzer::ModeBadge* speedV = nullptr;

    media::Player* mainPlayer() const { return mainPlayer_.get(); }
    media::Player* compPlayer() const { return compPlayer_.get(); }
    bool comparing() const { return !compPV->isHidden(); }
    bool chronoRunning() const { return !timerTFs.empty(); }

    // What the table window asks of the players.
    // The run's first video in the main view (kept when it already shows it).
    void showRunVideo(const analyzerdata& run);
    // The section's video of the run in the view, at the section's start, not started. A video
    // not shown yet is read off the window's thread and placed once it is open.
    void loadSectionVideo(ControlledPlayerView* view, const analyzerdata& run, int section);
    // The view's player lets its video go and the view says why.
    void blank(ControlledPlayerView* view, const QString& why);
    // Both views stacked (comparison) or the main view alone.
    void layoutPlayers(bool comparingRuns);
    // Play both at `rate` (or the main one alone), or pause.
    void togglePlaybackAt(bool comparingRuns, float rate);
    // Each player moves from its own time by `seconds` exactly; playing or paused stays so.
    void frameStep(double seconds, bool comparingRuns);
    // The next speed of `rate`, given to the players, and the badge shown with it.
    void cycleSpeedOf(float& rate, analyzer::ModeBadge* badge);
    void toggleFullScreen();

    // This window's own actions.
    void togglePlayback();
    void cycleSpeed();
    void toggleChrono();
    void chronotimerfunc();
    bool handleKey(QKeyEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    media::Player* playerOf(ControlledPlayerView* view) const;
    QLabel* makeChronoField(const QRect& frame);

    // The video a view's player is reading: where to place it once open, and its stored name.
    struct Opening {
        QString path;  // empty when none is being read
        QString name;
        std::optional<media::MediaTime> start;
    };
    Opening& openingOf(ControlledPlayerView* view);
    // Whether the view's player shows `path` already, or is reading it.
    bool showsOrOpens(ControlledPlayerView* view, const QString& path);
    void openInView(ControlledPlayerView* view, const QString& path, const QString& name,
                    std::optional<media::MediaTime> start);
    // The answer of the view's open: placed at its start, or the reason it is not shown.
    void tookOpen(ControlledPlayerView* view, std::optional<QString> failure);
    Opening mainOpening_, compOpening_;

    std::unique_ptr<media::Player> mainPlayer_;
    std::unique_ptr<media::Player> compPlayer_;
    media::PlayerGroup pair_;
    analyzer::Chronometer chrono_;
};

void registerTableAnalyzerPlayerScreen();

}  // namespace gt::video_tools
