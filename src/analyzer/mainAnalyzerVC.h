#pragma once
// The run-analysis screen: the runs of one session in tables, two players, charts, gauges and
// the sensor panels, where a coach studies a session. Its values live in one AnalyzerState;
// its widgets are the outlets it inherits (analyzer/outlets/screen_outlets.h), built in code and
// named after them, placed by the layout rules of analyzer/screen/pane_layout.h.
//
// The class is split by concern into files mainAnalyzerVC_<concern>.cpp; each concern declares
// its operations in its own block below and keeps its logic in src/analyzer/<concern>/.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analyzer/analysis_file_writer.h"
#include "analyzer/analyzer_state.h"
#include "analyzer/input/context_menus.h"
#include "analyzer/input/selection_steps.h"
#include "analyzer/outlets/screen_outlets.h"
#include "analyzer/playback/sensor_clock.h"
#include "analyzer/screen/drop_rules.h"
#include "analyzer/screen/pane_layout.h"
#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/cell_values.h"
#include "analyzer/tables/table_columns.h"
#include "app/preferences/preferences.h"
#include "app/session_index/analyzer_session_target.h"
#include "app/view_controller.h"
#include "kit/input/chronometer.h"
#include "kit/input/key_table.h"
#include "kit/playback/pp_player_view.h"

class QComboBox;
class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableView;

namespace gt::charts {
class ChartCanvas;
}
class QMouseEvent;
class QWheelEvent;

namespace gt::media {
class Player;
class PlayerGroup;
class PlayerView;
class TaskProgressPanel;
class Transport;
}  // namespace gt::media

namespace gt {
namespace analyzer {
class Playback;
class ScreenInput;
class VideoViews;
class MarkSaves;
class MarkingPane;
class RunTableModel;
class RunTables;
class TeamRadioPanel;
class TimeLossMarking;
class KeyColumnFit;
class PlayerBorder;
class LineOverlayView;
class ScreenLayout;
class ChartChoice;
class DrawingLayers;
class FixClipCutter;
class LineDetection;
class SensorDisplays;
class SessionLoader;
class ScreenPictures;
class VideoExports;

}  // namespace analyzer

class mainAnalyzerVC : public ViewControllerBase,
                       public AnalyzerSessionTarget,
                       public analyzer::ScreenOutlets {
    Q_OBJECT
    Q_INTERFACES(gt::AnalyzerSessionTarget)
public:
    explicit mainAnalyzerVC(QWidget* parent = nullptr);
    ~mainAnalyzerVC() override;

    void viewDidLoad() override;

    // Where the set-up reads the machine model and the hand model (tests point them elsewhere).
    QString dmiFolder = QStringLiteral("/sys/devices/virtual/dmi/id");
    QString handScenePath;

    analyzer::AnalyzerState& state() { return state_; }
    const analyzer::AnalyzerState& state() const { return state_; }

    // The size the screen is laid out for before its window is shown.
    static constexpr int designWidth = 1600;
    static constexpr int designHeight = 1000;

    // ===================================================================================
    // Set-up (mainAnalyzerVC_setup.cpp): the scene every outlet lives in and the one-time set-up,
    // step by step in analyzer/setup/
    // ===================================================================================
    void setUpAnalyzerViews();
    void updateBackgroundForAppearance();
    // The comments-and-tags control: segment 0 the tags pane, 1 the time-loss pane, any other
    // the comments pane; the choice is kept in "comtagIndex".
    void comAndTagSCA();
    // Where the set-up first made the two gauges, before layoutGauges placed them.
    std::pair<analyzer::Frame, analyzer::Frame> initialGaugeFrames;

    // ===================================================================================
    // Layout, zoom, watched mark, gauges, kayak cross (mainAnalyzerVC_layout.cpp): the placing
    // is the layout's (analyzer/layout/), the border's and the key columns'
    // ===================================================================================
    analyzer::ScreenLayout& layout() { return *layout_; }
    analyzer::PlayerBorder& border() { return *border_; }
    const analyzer::KeyColumnFit& keyColumns() const { return *keyColumns_; }
    void layoutPanes();
    void layoutGauges();
    void showKayakCrossTable();
    void crosstableaction(QPushButton* athleteButton);
    void toggleCrossAthlete(QPushButton* athleteButton);
    // The open file's date, the key of its watched mark.
    void setCurfiledate(double seconds2001) { state_.curfiledate = seconds2001; }
    void showWatchedState();
    void watchedSCA();
    // One pinch step of magnification m at `windowPos` (the window's coordinates).
    void magnify(double m, QPoint windowPos);
    void interfaceModeChanged() { updateBackgroundForAppearance(); }
    void toggleFullScreenSensorMode();
    // The tag of a table or channel button (its "tag" property).
    static int buttonTag(const QObject* button);
    static void setButtonTag(QObject* button, int tag);
    // Every concern places its widgets by bottom-left frames (the layout's).
    void setFrame(QWidget* w, const analyzer::Frame& f);
    static void placeWidget(QWidget* w, const analyzer::Frame& f);
    static analyzer::Frame frameOf(const QWidget* w);
    void setResizing(QWidget* w, unsigned mask);

    // ===================================================================================
    // Chart choice, data type and boat-motion panel (analyzer/overlays/chart_choice.h; the
    // controller's side in mainAnalyzerVC_outputs.cpp)
    // ===================================================================================
    analyzer::ChartChoice& chartChoice();
    void resetNormalizedBMMaxima();
    void graphchoicePUBA();
    void bmbutfunc(QPushButton* channelButton);
    void datatypePUBA();
    void selectRotationSBM(int strokeIndex);

    // ===================================================================================
    // Column sets of the run tables (mainAnalyzerVC_columns.cpp)
    // ===================================================================================
    void addFolderColumns();
    void addMixedSessionColumns();
    void addTagModeColumns();
    void rebuildFixCameraColumns();
    // Shows the state's column lists in the tables.
    void applyRunTableColumns();
    void applyColumns(QTableView* table, const std::vector<analyzer::ColumnSpec>& columns);
    void keepTotalInView(QTableView* table);
    // The seed of the random run order (tests); the system's random source when empty.
    std::optional<std::uint64_t> shuffleSeed;

    // ===================================================================================
    // Drops on the splits table (mainAnalyzerVC.cpp); the drop target hands them here, with
    // the files its walk found below a dropped folder.
    // ===================================================================================
    void openDroppedPaths(const std::vector<std::filesystem::path>& paths,
                          const std::vector<std::filesystem::path>& filesBelow = {});
    // What the last drop was taken as.
    const analyzer::DropDecision& lastDropDecision() const { return lastDropDecision_; }

    // ===================================================================================
    // Sessions: opening files and folders, building the run list (analyzer/sessions/
    // session_loader.h; the controller's side in mainAnalyzerVC_outputs.cpp)
    // ===================================================================================
    analyzer::SessionLoader& sessions();
    // true: the file named by `fromsessionURL`; false: the coach chooses one.
    void loadAnalyzerSession(bool fromSessionURL);
    void loadAnalyzerSession(const QUrl& url) override;  // sets fromsessionURL, then loads it
    void loadMixedSession(const QList<QUrl>& files, const QStringList& athletes,
                          const std::vector<std::int64_t>& positions, bool random) override;
    void loadTaggedSession(const QList<QUrl>& files, const QStringList& athletes,
                           const std::vector<tagStruct>& tags, bool random) override;
    void hideOfficialResultsView() override;
    void loadVideoFolder(const QUrl& folder);
    void addDroppedVideos(const std::vector<QUrl>& videos);
    void switchToMultiVideoMode();
    void rebuildRunList();

    // Clip-mode fixed-camera files' clips (analyzer/sessions/fix_clip_cutter.h).
    void startFixClipExtraction(std::vector<analyzer::FixClipPlan> plans);
    bool isCuttingClips() const;
    // The one queue of changes to the analysis files open in the screen.
    analyzer::AnalysisFileWriter& analysisFileWriter();

private:
    std::shared_ptr<analyzer::FixClipCutter> clipCutter_;
    analyzer::AnalysisFileWriter* fileWriter_ = nullptr;

public:
    // ===================================================================================
    // Tables and marking (mainAnalyzerVC_tables.cpp, mainAnalyzerVC_marking.cpp)
    // ===================================================================================
    // The run tables (analyzer/tables/run_tables.h) and the team-radio panel
    // (analyzer/tables/team_radio_panel.h) own their state; the actions below hand over to them.
    analyzer::RunTables& tables() { return *tables_; }
    analyzer::TeamRadioPanel& teamRadio() { return *teamRadio_; }
    // Every concern reloads the tables it changed, and the layout reads their models.
    analyzer::RunTableModel* tableModel(const QTableView* view) const;
    void reloadRunTables();
    void reloadTagTables();
    void reloadLinesTable();
    double analysisRowHeight() const;
    void rebuildSplitsTableColumns(std::int64_t totalsplits, const std::vector<QString>& titles);
    void sortRunsByColumn(const QString& columnId);
    void showhidenopotential();
    void showhideSD();
    void showhidenotimers();
    void selectFixCamerasSection();
    // The team-radio panel of a run code (run + 1) * 1000 + column.
    void updateTeamRadioPanel(int value);
    void teamradioplayBA();
    void updateTeamRadioProgress();
    // The marking owns its state in analyzer/tables/: the comments-and-tags pane, its tags and
    // the numbered marks (marking_pane.h), the time losses (time_loss_marking.h) and the saves of
    // the marks with their indicator (mark_saves.h).
    analyzer::MarkingPane& marking() { return *marking_; }
    analyzer::TimeLossMarking& timeLosses() { return *timeLosses_; }
    analyzer::MarkSaves& markSaves() { return *markSaves_; }
    void toggleTimeLossView();
    void showSaveStatus(bool saved);
    // Writes the selected run's changed marks, and those of every other run not yet written,
    // each into its own file, keeping what another window changed there.
    void autosaveMarks();
    // Marks not yet in their files: closing, quitting or opening another session asks.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    QString unsavedChangesSubject() const override;
    void addTagsA();
    void tagfunc(int row, int column);
    void markTagAtCurrentTime();
    void deleteSelectedTag();
    void textDidBeginEditing();
    void textDidEndEditing(QObject* textView);
    void createTimeLoss();
    void selectTimeLoss(int row);
    void selectTimeLossMark(int which);
    void markTimeLoss();
    void deleteSelectedTimeLoss();
    void refreshTimeLossPanel();
    void timeLossPopUpChanged(QComboBox* sender, bool byCoach = false);
    void addTimeLossReason();
    void jumpToMark(bool jumpOnly, int markNumber);

private:
    static std::shared_ptr<analyzer::RunTables> makeTables(mainAnalyzerVC& screen);
    static std::shared_ptr<analyzer::TeamRadioPanel> makeTeamRadio(mainAnalyzerVC& screen);
    static std::shared_ptr<analyzer::MarkingPane> makeMarking(mainAnalyzerVC& screen);
    static std::shared_ptr<analyzer::TimeLossMarking> makeTimeLosses(mainAnalyzerVC& screen);
    static std::shared_ptr<analyzer::MarkSaves> makeMarkSaves(mainAnalyzerVC& screen);
    // Shared pointers: the types stay incomplete in the screen's other files.
    std::shared_ptr<analyzer::RunTables> tables_ = makeTables(*this);
    std::shared_ptr<analyzer::TeamRadioPanel> teamRadio_ = makeTeamRadio(*this);
    std::shared_ptr<analyzer::MarkingPane> marking_ = makeMarking(*this);
    std::shared_ptr<analyzer::TimeLossMarking> timeLosses_ = makeTimeLosses(*this);
    std::shared_ptr<analyzer::MarkSaves> markSaves_ = makeMarkSaves(*this);

public:
    // ===================================================================================
    // Players and playback (mainAnalyzerVC_playback.cpp, mainAnalyzerVC_input.cpp): the
    // players and what drives them in analyzer/playback/playback.h; the keys, mouse, menus and
    // help card in analyzer/input/screen_input.h; the chronometer, turn analysis, full-screen
    // sensor mode, chart under the video and section video in analyzer/input/video_views.h.
    // ===================================================================================
    analyzer::Playback& playback() { return *playback_; }
    const analyzer::Playback& playback() const { return *playback_; }
    analyzer::ScreenInput& input() { return *input_; }
    analyzer::VideoViews& videoViews() { return *videoViews_; }
    // The cell handlers of the tables, as a click calls them: the row (the run's position in
    // alldata) and the cell's column identifier ("idS3", "idUp0", "idMain", "idC2").
    void butfunc(int row, const QString& columnId);
    void butTagfunc(int row);
    void butfixfunc(int row, int cameraIndex);  // camera index from 0
    void callfixcam(int row);
    void showSelectedRun(int section);
    void highlightSectionHeader(int section);
    void reloadPlayerVideos();
    // Loads the video of section `video` (from 1) of the run into the view and reads its start.
    void loadVideoPair(media::PlayerView* view, int run, int video);
    void loadTagPlayer(media::PlayerView* view, int index);
    void layoutTagFixedCamera();
    void playNextRunAtEnd();
    void hideSectionCommentBA();
    void showCourseWindow();
    void showOfficialResultsWindow();
    // The time rule of the sensor samples for what `view` shows (main or second player).
    analyzer::SensorClock sensorClock(const media::PlayerView* view) const;
    void toggleComparison();
    void comparisonSliderA();
    void sliderTimerAction();
    void lockBA();
    void scrollWheel(QWheelEvent* event);
    void syncCorrectionSA();
    void syncCorrectionTFA();
    void toggleMulti21Mode();
    void togglePlayPause();
    void rateBA() { cyclePlaybackRate(); }
    void cyclePlaybackRate();
    void toggleOverlayMode();
    void setComparisonSliderSeconds(double seconds);
    void updateRunsChart();
    void toggleFixCamerasView();
    bool keyDown(QKeyEvent* event);
    bool keyUp(QKeyEvent* event);
    void stepAthlete(int step);
    void stepSection(int step);
    void toggleWatchedPanel();
    void helpA();
    void cbutfunc() { helpA(); }
    void toggleChronometer();
    void chronotimerfunc();
    void markRotationAnalysis();
    void copyRotationAnalysisfunc() { copyRotationAnalysis(); }
    void copyRotationAnalysis();
    void toggleSensorChart();
    void exportvideo();
    void AirDropvideo();
    void flipvideo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class analyzer::Playback;
    friend class analyzer::ScreenInput;
    friend class analyzer::VideoViews;
    void setUpPlayback();
    void setUpInput();
    void animateFrame(QWidget* view, const analyzer::Frame& to, int ms);
    void restoreSensorChart();
    static std::shared_ptr<analyzer::Playback> makePlayback(mainAnalyzerVC& screen);
    static std::shared_ptr<analyzer::ScreenInput> makeInput(mainAnalyzerVC& screen);
    static std::shared_ptr<analyzer::VideoViews> makeVideoViews(mainAnalyzerVC& screen);
    // The players, shared with the exports and pictures; the playback makes them at first use.
    // Shared pointers: the types stay incomplete in the screen's other files.
    std::shared_ptr<media::Player> mainPlayer_;
    std::shared_ptr<media::Player> compPlayer_;
    std::shared_ptr<media::PlayerGroup> group_;
    std::shared_ptr<analyzer::Playback> playback_ = makePlayback(*this);
    std::shared_ptr<analyzer::ScreenInput> input_ = makeInput(*this);
    std::shared_ptr<analyzer::VideoViews> videoViews_ = makeVideoViews(*this);

public:
    // ===================================================================================
    // Sensor displays, drawing and line detection (analyzer/overlays/sensor_displays.h,
    // analyzer/drawing/drawing_layers.h, analyzer/overlays/line_detection.h; the controller's
    // side in mainAnalyzerVC_outputs.cpp)
    // ===================================================================================
    analyzer::SensorDisplays& sensors();
    void updateSensorDisplays(int run, charts::ChartCanvas* chart, media::PlayerView* player,
                              double startdate);
    void timerAction();
    void fullBMTimerAction();
    void drawGPSTrack();
    void updateMapPosition();

    analyzer::DrawingLayers& drawing();
    void toggleDrawingView();
    void choosecolorA(const QColor& colour);
    void removeDrawingsA();
    void undoredoA(int tag);
    // For the players' and the layout's concerns.
    void placeDrawingArea();
    void setDrawingArea(const analyzer::Frame& frame);
    void startDrawingTimer();
    void finishStroke();

    analyzer::LineDetection& lines();
    void lineHelpBA();
    void applyLineOption();
    void checkLine(int row);
    void linecolor(int row, const QColor& colour);
    void drawDetectedLines();
    // For the tables' and the layout's concerns.
    void chooseLineColour(int row);
    void clearDetectionOverlay();
    analyzer::LineOverlayView* lineOverlay();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The full-screen sensor timer, the map's overlays, the drawing options and the lines panel.
    void setUpOverlays();
    friend class analyzer::ChartChoice;
    friend class analyzer::DrawingLayers;
    friend class analyzer::LineDetection;
    friend class analyzer::ScreenPictures;
    friend class analyzer::SensorDisplays;
    friend class analyzer::SessionLoader;
    // Made at their first use; shared pointers keep the types incomplete in the other files.
    std::shared_ptr<analyzer::ChartChoice> chartChoice_;
    std::shared_ptr<analyzer::DrawingLayers> drawing_;
    std::shared_ptr<analyzer::LineDetection> lines_;
    std::shared_ptr<analyzer::SensorDisplays> sensors_;
    std::shared_ptr<analyzer::SessionLoader> sessions_;

public:
    // ===================================================================================
    // Export: the export panel and the video exports it starts (analyzer/export/video_exports.h;
    // the controller's side in mainAnalyzerVC_outputs.cpp)
    // ===================================================================================
    analyzer::VideoExports& exports();
    void updateExportPanel();
    // The arrows while the panel is shown: the focus to the panel's next (+1) or previous (-1)
    // control, round its ends.
    void moveExportPanelFocus(int step);
    // The panel's controls.
    void exportPUBaction(QComboBox* sender);
    void exportBMcheckAction();
    void exportbuttonsaction(QPushButton* sender);
    void exportbuttonsactionExtendedFull();
    void exportbuttonsactionTraining(QPushButton* sender);
    void exportwithBM();
    // The side-view boat picture of a run's athlete (the run display, the overlay videos).
    QImage athleteBoatImage(int run);
    // The exports' and cuts' progress with their "Cancel", at the screen's lower edge.
    media::TaskProgressPanel* taskProgress();

private:
    friend class analyzer::VideoExports;
    std::shared_ptr<analyzer::VideoExports> exports_;
    media::TaskProgressPanel* taskProgress_ = nullptr;

public:
    // ===================================================================================
    // Pictures, reports and sharing (analyzer/pictures/screen_pictures.h; the controller's side
    // in mainAnalyzerVC_outputs.cpp)
    // ===================================================================================
    analyzer::ScreenPictures& pictures();
    void savegraph();
    void savegraphto();
    void savepictureto();
    void savepictureto2();
    void savepictureto3();
    void AirDropPicture();
    void savesplitspictureto();
    void saveReportTo();
    void saveTrainingResultsReportTo();
    void saveTrackDominance();

private:
    std::shared_ptr<analyzer::ScreenPictures> pictures_;

public:
protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The layout ends a frame animation on its way when it places the players, and wraps the
    // channel buttons when the bottom bar's width changes.
    friend class analyzer::ScreenLayout;
    // Every timer stopped and every player paused: a closed screen runs nothing on.
    void stopTimersAndPlayers();
    bool isDark() const;
    void applyRootColour();
    // The layout's and the border's operations the other concerns' files call on the screen.
    void placeControlBar();
    void placeLinesPanel();
    void placePlayers();
    analyzer::PlayerFrames homePlayerFrames() const;
    void placeBorder();
    void showBorderHandle();
    void fitCaption(QLabel* caption);
    void placeDropTarget(const analyzer::Frame& frame);
    void placeHelpButton();
    // The channel buttons in rows by the bottom bar's width (the chart choice's).
    void placeChannelButtonRows();
    // The splits and kayak-cross tables' bottom edges up by `by` (down when negative), their tops kept.
    void raiseRunTablesBottom(double by);

    analyzer::AnalyzerState state_;
    Preferences prefs_;  // one store for the screen's life, read afresh at every use
    analyzer::DropDecision lastDropDecision_;
    analyzer::ScreenLayout* layout_;  // a child: the screen's event filter for its panes
    std::unique_ptr<analyzer::PlayerBorder> border_;
    std::unique_ptr<analyzer::KeyColumnFit> keyColumns_;
};

void registerAnalyzerScreens();

}  // namespace gt
