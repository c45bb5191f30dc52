#pragma once
// The run-analysis screen's input: every key through the one key table behind the shared key
// rule (keys typed into a field are the field's), the arrow keys' walk through runs, sections
// and cameras, the mouse, the right-click menus and the help card.
#include <QObject>
#include <QPoint>
#include <QPointer>

#include "analyzer/input/context_menus.h"
#include "analyzer/input/selection_steps.h"
#include "kit/input/key_table.h"

class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;

namespace gt {
class KeyCommandFilter;
class mainAnalyzerVC;
namespace media {
class PlayerView;
}
}  // namespace gt

namespace gt::analyzer {

class ScreenInput : public QObject {
    Q_OBJECT
public:
    explicit ScreenInput(mainAnalyzerVC& screen);
    ~ScreenInput() override;

    // Installs the key rule on the screen and the drawing layer's press watch, and wires the
    // help button, the chronometer's clock and the turn panel.
    void setUp();
    // Both take every key they are given: a key no rule names does nothing, silently.
    bool keyDown(QKeyEvent* event);
    bool keyUp(QKeyEvent* event);
    void runKeyCommand(const Command& command);

    // The arrow keys.
    void stepAthlete(int step);
    void stepSection(int step);
    void removeSelectedRun();
    void toggleWatchedPanel();
    void openNewAnalyzerWindow();
    void toggleWindowFullScreen();

    // The help card: made at the first press, then shown and hidden.
    void helpA();

    // The mouse presses that reach the screen.
    void mousePressed(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    void contextMenuRequested(QContextMenuEvent* event);
    // The right-click menu of the area at `pos` (the screen's coordinates), null where none
    // opens; the caller shows it.
    QMenu* contextMenuAt(QPoint pos);
    void runMenuAction(MenuAction action);

private:
    // A run in the fixed-camera view: its camera `selectedFix`, or its own first video.
    void showFixCameraView(int run, media::PlayerView* view, QLabel* caption);
    SelectionState selection() const;
    SelectionFacts selectionFacts() const;
    KeyContext keyContext() const;
    void buildHelpCard();
    // The export options, or why they cannot open (with the session's report to take away).
    void openExportPanelOrSayWhy();

    mainAnalyzerVC& vc_;
    QPointer<KeyCommandFilter> keyFilter_;
    QPointer<QObject> drawingPressWatch_;
};

}  // namespace gt::analyzer
