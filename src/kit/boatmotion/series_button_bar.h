#pragma once
// The series buttons of the boat-motion charts: one button per series, its state in its tag
// (property "tag": 0 off, 1 left axis, 2 right axis), cycled 0 -> 1 -> 2 -> 0 by a click; a tag
// outside 0 to 2 stays. The background shows the state: a colour per state, with exceptions
// for single buttons (the viewer's "HR"). Where each button sits is the screen's frame rule,
// in the bar's bottom-left coordinates as the screens give them. The buttons are built once;
// building again keeps the buttons and their states.
#include <QColor>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace gt::boatmotion {

using StateColors = std::array<QColor, 3>;

// Grey, light blue, light red: the common colours of the three states.
StateColors standardStateColors();

class SeriesButtonBar : public QWidget {
    Q_OBJECT
public:
    // Frame of button `index` in bottom-left coordinates of a bar of `barSize`.
    using FrameRule = std::function<QRect(int index, QSize barSize)>;

    explicit SeriesButtonBar(QWidget* parent = nullptr);

    void setStateColors(StateColors colors) { colors_ = colors; }
    void setStateColorsFor(int index, StateColors colors) { exceptions_[index] = colors; }
    void setFrameRule(FrameRule rule) { rule_ = std::move(rule); }
    void setTitleColor(QColor color) { titleColor_ = color; }

    // Builds the buttons the first time; later calls change nothing. `states` gives the
    // starting state of each (missing: 0).
    void build(const QStringList& titles, const std::vector<int>& states = {});
    bool isBuilt() const { return !buttons_.empty(); }

    const std::vector<QPushButton*>& buttons() const { return buttons_; }
    QPushButton* button(int index) const;
    int state(int index) const;
    void setState(int index, int state);
    // Cycles the state as a click does (the click itself also emits stateChanged).
    void cycle(int index);
    QColor colorOf(int index, int state) const;

    // Lays the buttons out again by the frame rule (the bar's size changed).
    void relayout();

signals:
    void stateChanged(int index, int state);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintState(int index);

    std::vector<QPushButton*> buttons_;
    StateColors colors_;
    std::map<int, StateColors> exceptions_;
    FrameRule rule_;
    QColor titleColor_ = QColor(128, 128, 128);
};

}  // namespace gt::boatmotion
