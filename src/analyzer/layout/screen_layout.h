#pragma once
// Where the run-analysis screen's panes go. The widgets are the screen's outlets; this object
// owns how they are placed: the resizing rule each pane follows when its parent changes size,
// the size each parent's panes were last laid out for, the stacking of bars and tables, the
// gauges, the bars and pages fitted to their widths, and which views a pinch zooms over.
// It is the screen's event filter for those parents' resizes and for the zoom gestures.
#include <QObject>
#include <QSize>
#include <unordered_map>
#include <vector>

#include "analyzer/screen/pane_layout.h"
#include "app/preferences/preferences.h"

class QEvent;
class QTableView;
class QWidget;

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

// Places a widget by a bottom-left frame in its parent, and reads one back.
void placeWidget(QWidget* w, const Frame& f);
Frame frameOf(const QWidget* w);

class ScreenLayout : public QObject {
public:
    explicit ScreenLayout(mainAnalyzerVC& screen);

    // A frame set through here also lays out a hidden view's panes, which get no resize event
    // until shown.
    void setFrame(QWidget* w, const Frame& f);
    // The resizing rule of a pane when its parent changes size (Resizing bits).
    void setResizing(QWidget* w, unsigned mask);
    unsigned resizingOf(const QWidget* w) const;
    // The size `parent`'s panes are laid out for now (the scene is drawn for the design size).
    void laidOutFor(const QWidget* parent, QSize size) { laidOutSize_[parent] = size; }
    // The panes of `parent` follow its new size, once per change.
    void resizeChildren(QWidget* parent);

    // The bars and tables stacked from the bottom up for the panes shown.
    void layoutPanes();
    // The gauges and the full-screen panels by the screen's width; counted (the window's
    // full-screen changes place them).
    void layoutGauges();
    int gaugeLayouts() const { return gaugeLayouts_; }
    void windowStateChanged(bool fullScreen);
    void showKayakCrossTable();

    // The players at the frames the layout gives them (one, or two one above the other), with
    // the drawing area over them; the full-screen sensor display keeps its own.
    void placePlayers();
    PlayerFrames homePlayerFrames() const;
    // The lines panel, by the screen's height (and its width in the full-screen sensor display).
    void placeLinesPanel();
    // The control bar above the splits table, by its width: its controls wrap onto more rows
    // when the bar is narrower than they need side by side.
    void placeControlBar();
    // The splits and kayak-cross tables' bottom edges up by `by` (down when negative), their
    // tops kept.
    void raiseRunTablesBottom(double by);
    // The comments, tags and time-loss pane's bottom bar, by the pane's width: Save and its
    // status keep to the right edge when the pane is narrower than it was drawn for.
    void placeComAndTagBar();
    // The pane's three pages by the pane's size: the comments fill theirs, the tags and the time
    // losses keep every control whole and reachable in a narrow or low pane.
    void placeMarkingPages();
    // The help button in the bottom bar's right corner, wherever the bar is.
    void placeHelpButton();
    void placeDropTarget(const Frame& frame);

    // Pinches and Ctrl + wheel over these views zoom the tables.
    void setZoomSources(std::vector<QWidget*> sources);
    // A pinch or a Ctrl + wheel over `receiver`: true when it zoomed.
    bool handleZoomEvent(QEvent* event, QWidget* receiver);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A side table narrower than drawn narrows its columns in the same proportion.
    void fitSideColumns(QTableView* table, double drawnWidth);

    mainAnalyzerVC& screen_;
    Preferences prefs_;
    struct Resizable {
        unsigned mask = 0;
        QWidget* parent = nullptr;
    };
    std::unordered_map<const QWidget*, Resizable> resizing_;
    std::unordered_map<const QWidget*, std::vector<QWidget*>> resizingChildren_;
    std::unordered_map<const QWidget*, QSize> laidOutSize_;
    std::vector<QWidget*> zoomSources_;
    bool wasFullScreen_ = false;
    int gaugeLayouts_ = 0;
};

}  // namespace gt::analyzer
