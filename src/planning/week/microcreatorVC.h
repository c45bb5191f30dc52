#pragma once
// The week canvas: one week of one athlete's season in the planning in use, in three views (the
// week grid of 42 slots, the day-parts table, the time grid), with the week's header, its load
// chart, the mouse's drag and drop of sessions and the openers of the session editor, the week
// copy, the week tests and the calendar export.
//
// One class over several files, each block below naming its file. The canvas `submainV` is a
// 1500 x 1124 widget inside `mainSV`; its views are placed from canvas_geometry's y-up frames,
// drawn narrower across (`canvasX`) when the window is narrower than the view.
// The screen keeps no copy of the week: every redraw reads it from appState().curPlanning.
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "app/helpers/key_event_views.h"
#include "app/view_controller.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/week_chart.h"
#include "records/planning/planning_records.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QScrollArea;

namespace gt {
class SegmentedControl;
namespace charts {
class ChartCanvas;
}

class microcreatorVC;

// The canvas: takes the keyboard focus and hands every mouse event to the screen.
class WeekCanvasView final : public viewwithkeyevent {
public:
    explicit WeekCanvasView(microcreatorVC* screen, QWidget* parent);

protected:
    // The tiles and boxes let the mouse through to the canvas, which drags them: their tooltips
    // (a cut title read whole) are shown from here.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    microcreatorVC* screen_;
};

class microcreatorVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit microcreatorVC(QWidget* parent = nullptr);
    ~microcreatorVC() override;
    void viewDidLoad() override;

    // ---- The screen (microcreatorVC.cpp) -------------------------------------------------
    void showWeek(int m);                         // header of week m, the week grid when shown, the chart
    void switchViewMode();                        // viewselectionSCA:
    void changeWeek(const QString& senderTitle);  // changemicroA: "<" or ">"
    void openSessionEditor(int rowTag);           // testfunc: a day-parts row button (tag 1..42)
    void exportCanvasPicture();                   // printtestA:
    void importweekA();
    void addtestA();
    void exporttocalendarA();
    // The week on show and its season; none when the positions name nothing (another planning
    // was loaded meanwhile): the canvas then stays empty.
    microsplanning_v5* shownWeek() const;
    const yearsplannings_v6* shownSeason() const;
    void fillHeader(int m);
    void clearCanvas();
    // After the week changed: its totals, the canvas and the season screen.
    void weekChanged();
    // How the canvas is drawn across (canvas_geometry): as laid out when the view fits the window.
    planning::CanvasX canvasX() const { return across_; }
    // Before a view is built: the drawing across and the canvas's width for `view` in the
    // viewport as it is now.
    void fitCanvas(planning::ViewWidth view);
    // The viewport's width changed: the view on show is built again at its new scale, on the
    // next turn of the event loop (not while a drag is under way; the drop's redraw fits it).
    void viewportResized();

    // ---- Week grid and time grid (microcreatorVC_grids.cpp) -------------------------------
    void buildWeekGrid();
    void fillWeekGrid();
    void buildTimeGrid();
    void fillTimeGrid();

    // ---- Load chart (microcreatorVC_chart.cpp) --------------------------------------------
    void drawWeekChart();

    // ---- Mouse (microcreatorVC_mouse.cpp) ---------------------------------------------------
    void canvasMoved(QMouseEvent* event);
    void canvasPressed(QMouseEvent* event, int clickCount);
    void canvasReleased(QMouseEvent* event);
    void openEditorForSlot(int tag);
    // Opens the editor for the slot at `position`, with the slot's session when it has one.
    void openEditorAt(int position);

    // ---- Day parts (microcreatorVC_dayparts.cpp) --------------------------------------------
    void buildDayPartsView();

    int selectedMicro = 0;
    int selectedAthlete = 0;
    int selectedYear = 0;

    // Outlets.
    QScrollArea* mainSV = nullptr;
    WeekCanvasView* submainV = nullptr;
    QLabel* microDP = nullptr;
    charts::ChartCanvas* chartView = nullptr;
    QLineEdit* selectedmicroTF = nullptr;
    SegmentedControl* viewselectionSC = nullptr;
    QComboBox* eventPUB = nullptr;
    QLineEdit* placeTF = nullptr;
    QLineEdit* teamTF = nullptr;
    QLineEdit* macroTF = nullptr;
    QLineEdit* mesoTF = nullptr;
    QPushButton* previousB = nullptr;
    QPushButton* nextB = nullptr;
    QPushButton* printtestB = nullptr;
    QPushButton* importweekB = nullptr;
    QPushButton* addtestB = nullptr;
    QPushButton* exporttocalendarB = nullptr;

    // The views of the three modes, as the builders leave them.
    std::vector<QLabel*> day2TFs;
    std::vector<QWidget*> trainingsVs;
    std::vector<QLabel*> day3TFs;
    std::vector<QWidget*> day3TrainingVs;
    std::vector<QWidget*> setup3Vs;
    std::vector<QLabel*> dayTFs;
    std::vector<QLabel*> daynamesTFs;
    std::vector<QLabel*> titlesTFs;
    std::vector<std::vector<QWidget*>> trainingsTFs{{}};

    // Mouse state.
    int selectedtrainingview = -1;
    bool shouldOpen = false;
    QPointer<QLabel> shadowExample;
    QPointer<QWidget> draggedBox;  // the time grid's box under way
    int commingFromIndex = -1;
    int commingTrainingView = -1;
    bool dragging = false;
    std::optional<QPointF> originalPoint;  // canvas points, y up
    std::optional<QPointF> clickPoint;

private:
    bool handleKey(QKeyEvent* event);
    std::vector<planning::WeekBar> chartBars_;
    planning::CanvasX across_;
    // Where the time grid's dragged box stood and the time it showed, to go back to when let go.
    QRect draggedFrom_;
    QString draggedTime_;
    planning::ViewWidth view_ = planning::weekGridWidth;
    bool viewportKnown_ = false;
    bool refitQueued_ = false;
    bool chartDrawn_ = false;
};

void registerWeekPlanningScreens();

}  // namespace gt
