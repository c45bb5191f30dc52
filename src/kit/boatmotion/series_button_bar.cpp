/*
 * Keeps a row of flat buttons whose state lives in a property on each button, not in a separate
 * list. A click goes through cycle, which writes the new state, repaints and then announces it;
 * setting a state from code repaints without a signal. Colours and the frame rule are only stored
 * when set and are read at the next paint or layout, so they are best set before build.
 */
#include "kit/boatmotion/series_button_bar.h"

#include <QResizeEvent>

namespace gt::boatmotion {

// The position in the array is the state it colours.
StateColors standardStateColors() {
    return {QColor(220, 220, 220), QColor(139, 194, 255), QColor(220, 102, 102)};
}

SeriesButtonBar::SeriesButtonBar(QWidget* parent) : QWidget(parent), colors_(standardStateColors()) {
    // Used until a screen sets its own rule: buttons 80 wide with gaps of 5, so button 2 starts at
    // x = 170.
    rule_ = [](int index, QSize) { return QRect(index * 85, 0, 80, 22); };
}

void SeriesButtonBar::build(const QStringList& titles, const std::vector<int>& states) {
    // Built means having at least one button, so a call with no titles leaves the bar open to a
    // later build.
    if (isBuilt()) return;
    for (int i = 0; i < titles.size(); ++i) {
        auto* b = new QPushButton(titles[i], this);
        b->setObjectName(QStringLiteral("seriesB_%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFlat(true);
        b->setProperty("tag", i < static_cast<int>(states.size()) ? states[static_cast<std::size_t>(i)] : 0);
        // Capturing the index is enough, since buttons are only ever appended and keep their
        // places.
        connect(b, &QPushButton::clicked, this, [this, i] { cycle(i); });
        buttons_.push_back(b);
        // paintState finds the button through buttons_ and reads its tag, so both must be set by
        // now.
        paintState(i);
        // A child added to a parent that is already visible stays hidden until it is shown.
        b->show();
    }
    relayout();
}

QPushButton* SeriesButtonBar::button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

// A missing button reads as 0, the same as one that is off.
int SeriesButtonBar::state(int index) const {
    QPushButton* b = button(index);
    return b ? b->property("tag").toInt() : 0;
}

void SeriesButtonBar::setState(int index, int state) {
    QPushButton* b = button(index);
    if (!b) return;
    b->setProperty("tag", state);
    paintState(index);
}

void SeriesButtonBar::cycle(int index) {
    const int s = state(index);
    if (s < 0 || s > 2) return;  // a tag of another meaning keeps it
    // The remainder wraps the last state round: 2 + 1 = 3 gives 0.
    setState(index, (s + 1) % 3);
    emit stateChanged(index, state(index));
}

// An exception replaces all three colours of that button. A state outside the range gives an
// invalid colour, which paintState takes as a sign to leave the style alone.
QColor SeriesButtonBar::colorOf(int index, int state) const {
    if (state < 0 || state > 2) return {};
    auto it = exceptions_.find(index);
    return (it != exceptions_.end() ? it->second : colors_)[static_cast<std::size_t>(state)];
}

void SeriesButtonBar::paintState(int index) {
    QPushButton* b = button(index);
    const QColor c = colorOf(index, state(index));
    if (!b || !c.isValid()) return;
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 5px; }")
            .arg(c.name(), titleColor_.name()));
}

void SeriesButtonBar::relayout() {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        const QRect f = rule_(i, size());
        // Bottom-left frames, as the screens give them, to Qt's top-left.
        buttons_[static_cast<std::size_t>(i)]->setGeometry(f.x(), height() - f.y() - f.height(), f.width(),
                                                           f.height());
    }
}

// The flip depends on the bar's height, so even frames that ignore the bar's size must be placed
// again.
void SeriesButtonBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

}  // namespace gt::boatmotion
