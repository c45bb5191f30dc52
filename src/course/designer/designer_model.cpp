/*
 * Holds the placed elements in order, together with the current tool, the selection and the drag
 * state, and emits a signal when the design or selection changes. An element is known by its
 * index: entries are added and removed at the end only, so a stored index stays right. A press
 * only decides between placing and dragging; the caller then builds an entry with makeEntry and
 * hands it to appendEntry. Positions have their origin at the bottom left, and toQt and fromQt
 * convert to and from the widget's. Selecting stores the origins from which a later drag is
 * measured.
 */
#include "course/designer/designer_model.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "platform/fonts/font_table.h"

namespace gt::course {
namespace {

// Has to equal the phase's text in the selector list, since nextNumber compares the two.
const QString extremeSlalom = QStringLiteral("Extreme Slalom");
const QString noNumber = QStringLiteral("-");

}  // namespace

// A frame's y is its lower edge, whereas Qt wants the upper one: in an area 600 high, y 100 with
// height 40 gives a top of 460.
QRectF toQt(const Frame& frame, double areaHeight) {
    return {frame.x, areaHeight - frame.y - frame.height, frame.width, frame.height};
}

QPointF fromQt(QPointF widgetPoint, double areaHeight) {
    return {widgetPoint.x(), areaHeight - widgetPoint.y()};
}

bool isUpKind(const QString& kind) {
    return kind == QLatin1String("up") || kind == QLatin1String("up_arrow") || isExtremeUpKind(kind);
}

bool isExtremeUpKind(const QString& kind) {
    return kind == QLatin1String("extremeUpLeft") || kind == QLatin1String("extremeUpRight");
}

bool isLineKind(const QString& kind) {
    return kind == QLatin1String("rollZone") || kind == QLatin1String("finishLine");
}

// Gives the label's size for a text. Rounding up before adding the margins keeps the last glyph
// from being cut: an advance of 13.2 gives a width of 18.
QSizeF fittedLabelSize(const QString& text, double fontSize) {
    // Measured at the course area's own resolution: one point a unit.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 2835 dots a metre are about 72 an inch, so the result does not depend on the screen.
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    const QFontMetricsF metrics(fonts::systemFont(fontSize), &device);
    // A borderless text field keeps two points beside its text and one above and below.
    return {std::ceil(metrics.horizontalAdvance(text)) + 4, std::ceil(metrics.height()) + 2};
}

DesignerModel::DesignerModel(QObject* parent) : QObject(parent) {}

void DesignerModel::setAreaSize(QSizeF size) {
    area_ = size;
}

// The left and bottom edges belong to the area, the right and top ones do not: at a width of 800,
// x 799.5 is inside and 800 is not.
bool DesignerModel::inArea(QPointF p) const {
    return p.x() >= 0 && p.y() >= 0 && p.x() < area_.width() && p.y() < area_.height();
}

int DesignerModel::upstreamCount() const {
    return int(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.tag == 1; }));
}

int DesignerModel::downstreamCount() const {
    return int(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.tag == 0; }));
}

// Returns true when a selected element was changed to the new tool. The two line tools return
// early, so they set what is placed next but never retype a selection.
bool DesignerModel::selectTool(Tool tool) {
    auto toggle = [this](const char* first, const char* second) {
        // Coming from any other kind gives the first variant: from "down" the up tool gives "up",
        // and only the next click "up_arrow".
        gate_ = gate_ == QLatin1String(first) ? QString::fromLatin1(second) : QString::fromLatin1(first);
    };
    bool upstream = false;
    switch (tool) {
        // A second click gives the other variant; "up" is also the starting tool, so the first
        // click on the up tool already gives "up_arrow".
        case Tool::up:
            toggle("up", "up_arrow");
            upstream = true;
            break;
        case Tool::down:
            toggle("down", "down_arrow");
            break;
        case Tool::extremeUp:
            toggle("extremeUpRight", "extremeUpLeft");
            upstream = true;
            break;
        case Tool::extremeDown:
            toggle("extremeDownRight", "extremeDownLeft");
            break;
        case Tool::rollZone:
            gate_ = QStringLiteral("rollZone");
            return false;
        case Tool::finishLine:
            gate_ = QStringLiteral("finishLine");
            return false;
    }
    if (selectedGate_ < 0) return false;
    retypeSelected(upstream);
    return true;
}

// Sets the plain variant without toggling, so repeated calls give the same result.
void DesignerModel::selectUpTool() {
    gate_ = QStringLiteral("up");
    if (selectedGate_ >= 0) retypeSelected(true);
}

void DesignerModel::selectDownTool() {
    gate_ = QStringLiteral("down");
    if (selectedGate_ >= 0) retypeSelected(false);
}

// Needs a valid selectedGate_, which the callers check. Frame, rotation and number stay; the tag
// has to follow the kind because the gate counts read it.
void DesignerModel::retypeSelected(bool upstream) {
    auto& e = entries_[std::size_t(selectedGate_)];
    e.kind = gate_;
    e.tag = upstream ? 1 : 0;
    emit changed();
}

DesignerModel::Press DesignerModel::press(QPointF p) {
    downPoint_ = p;
    mousedownpos_ = p;
    if (!inArea(p)) return Press::outside;
    // With a selection, a press anywhere in the area starts a drag, even away from the element, so
    // nothing can be placed until the selection ends.
    if (selectedGate_ >= 0 || selectedgateTF_ >= 0) {
        isDragging_ = true;
        return Press::drag;
    }
    return Press::place;
}

// n counts from 1, with four buttons to a row. For n = 6 the row is 1 and the column 2, so at a
// list height of 180 the button sits at x 72, y 105.
Frame DesignerModel::listButtonFrame(int n) const {
    const int row = (n - 1) / 4;
    const int column = n - 4 * row;
    return {(column - 1) * 52.0 + 20, listHeight_ - 50 - 25.0 * row, listButtonWidth, listButtonHeight};
}

QString DesignerModel::nextNumber() const {
    const int n = int(entries_.size()) + 1;
    // Outside this phase the number is simply the element's place in the list.
    if (phase_ != extremeSlalom) return QString::number(n);
    if (entries_.empty()) return QStringLiteral("1");
    // The last numbered element gives the number to follow: a roll zone or a finish line has
    // none of its own. With none numbered yet the new element is the first.
    auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                             [](const auto& e) { return !e.labelText.isEmpty(); });
    if (last == entries_.rend()) return QStringLiteral("1");
    const int m = last->labelText.toInt();
    // Extreme upstream gates placed one directly after the other share a number: after "4" the
    // next is again "4", any other kind gets "5". The very last entry decides, so a roll zone in
    // between ends the sharing.
    const bool sharesNumber = isExtremeUpKind(entries_.back().kind) && isExtremeUpKind(gate_);
    return QString::number(sharesNumber ? m : m + 1);
}

// Only builds the entry; the list is unchanged until appendEntry. The number depends on the
// entries present now, so the entry should be appended before another one is made.
DesignerEntry DesignerModel::makeEntry(QPointF p) const {
    const double s = gatesize_;
    DesignerEntry e;
    e.kind = gate_;
    const Frame labelFrame{p.x() - s / 2 + gatedistance_, p.y() - s / 2, labelBaseWidth * zoomFactor_,
                           labelBaseHeight * zoomFactor_};
    e.label = labelFrame;
    e.labelFontSize = labelBaseFontSize * zoomFactor_;
    if (isLineKind(gate_)) {
        e.tag = 0;
        e.frame = {p.x() - s / 2, p.y() - s / 2, lineKindWidth, lineKindHeight};
        e.button = {0, 0, listButtonWidth, listButtonHeight};
        // Roll zones and finish lines leave without a label text, which is what keeps their label
        // from being drawn, hit or resized.
        return e;
    }
    const int n = int(entries_.size()) + 1;
    e.tag = isUpKind(gate_) ? 1 : 0;
    e.frame = {p.x() - s / 2, p.y() - s / 2, s, s};
    e.labelText = nextNumber();
    // The base size set above gives way to one that fits the actual number.
    const QSizeF fitted = fittedLabelSize(e.labelText, e.labelFontSize);
    e.label.width = fitted.width();
    e.label.height = fitted.height();
    e.button = listButtonFrame(n);
    e.buttonTitle = QString::number(n);
    return e;
}

void DesignerModel::appendEntry(DesignerEntry entry) {
    entries_.push_back(std::move(entry));
    emit changed();
}

// Must not be called on an empty list. The undo stack sees to that as long as it is emptied
// together with the entries, as clearDesign does.
DesignerEntry DesignerModel::takeLastEntry() {
    DesignerEntry e = std::move(entries_.back());
    entries_.pop_back();
    // A selection of the element taken away ends with it.
    if (selectedGate_ >= int(entries_.size())) {
        selectedGate_ = -1;
        gateNumberEnabled_ = false;
        gateNumberPlaceholder_ = noNumber;
    }
    // The cast matters: compared with an unsigned size, the -1 for no selection would count as a
    // huge index.
    if (selectedgateTF_ >= int(entries_.size())) selectedgateTF_ = -1;
    if (selectedGate_ < 0 && selectedgateTF_ < 0) isDragging_ = false;
    emit changed();
    return e;
}

// Stores where the element and its label stand now, the base for the next drag. A roll zone
// returns early, as it has no number to show or move.
void DesignerModel::beginGateSelection(int index) {
    const auto& e = entries_[std::size_t(index)];
    originalGateFramePoint_ = e.frame.origin();
    if (e.kind == QLatin1String("rollZone")) return;
    originalNumberFramePoint_ = e.label.origin();
    gateNumberEnabled_ = true;
    gateNumberPlaceholder_ = QString::number(index + 1);
}

void DesignerModel::selectAtPoint(QPointF p) {
    mousedownpos_ = p;
    if (!inArea(p)) return;
    const int count = int(entries_.size());
    // Labels are searched only while no element is selected; otherwise the label selection stays
    // as it was.
    if (selectedGate_ == -1) {
        // Labels first: only shown ones, so the hidden label of a roll zone is never hit.
        int found = -1;
        for (int k = 0; k < count; ++k)
            if (!entries_[std::size_t(k)].labelText.isEmpty() && entries_[std::size_t(k)].label.contains(p))
                found = k;
        selectedgateTF_ = found;
        selectedGate_ = found;
        if (found >= 0) originalNumberFramePoint_ = entries_[std::size_t(found)].label.origin();
    }
    int element = -1;
    // Runs to the end without a break, so of overlapping elements the last one, drawn on top, is
    // chosen. Its result replaces what the label search put into selectedGate_, so a label hit
    // beside every element leaves only the label selected.
    for (int k = 0; k < count; ++k)
        if (entries_[std::size_t(k)].frame.contains(p)) {
            beginGateSelection(k);
            element = k;
        }
    selectedGate_ = element;
    if (element < 0) {
        gateNumberEnabled_ = false;
        gateNumberPlaceholder_ = noNumber;
    }
    emit changed();
}

void DesignerModel::selectFromList(int index) {
    if (index < 0 || index >= int(entries_.size())) return;
    selectedGate_ = index;
    beginGateSelection(index);
    // Ends a label selection, so a following drag moves this element and its own label only.
    selectedgateTF_ = -1;
    emit changed();
}

void DesignerModel::dragSelection(QPointF p) {
    mousedownpos_ = p;
    if (!isDragging_) return;
    // Measured from the press, not from the previous move, so steps cannot add up errors: origin
    // (100, 50), pressed at (110, 60), now at (130, 55) gives (120, 45).
    const QPointF delta = p - downPoint_;
    if (selectedGate_ >= 0) {
        auto& e = entries_[std::size_t(selectedGate_)];
        e.frame.setOrigin(originalGateFramePoint_.value_or(e.frame.origin()) + delta);
        if (e.kind != QLatin1String("rollZone"))
            e.label.setOrigin(originalNumberFramePoint_.value_or(e.label.origin()) + delta);
    }
    if (selectedgateTF_ >= 0) {
        auto& e = entries_[std::size_t(selectedgateTF_)];
        // Set from the stored origin, so a label already moved with its element is put in the same
        // place again, not moved twice.
        e.label.setOrigin(originalNumberFramePoint_.value_or(e.label.origin()) + delta);
    }
    emit changed();
}

void DesignerModel::endDrag(QPointF p) {
    if (!inArea(p)) return;
    if (selectedGate_ < 0 && selectedgateTF_ >= 0)
        originalNumberFramePoint_ = entries_[std::size_t(selectedgateTF_)].label.origin();
    // Stores the new origins while keeping the selection, so the next press continues from where
    // this drag ended.
    if (selectedGate_ >= 0) beginGateSelection(selectedGate_);
    isDragging_ = false;
    emit changed();
}

void DesignerModel::resizeSelection(double m, bool allElements) {
    const double f = 1 + m;
    // Written as a negated test so that a NaN is refused as well; m = -1 gives 0 and is refused
    // too.
    if (!(f > 0) || !std::isfinite(f)) return;  // a step that would turn the element inside out
    if (selectedGate_ >= 0) {
        auto& selected = entries_[std::size_t(selectedGate_)];
        const double width = selected.frame.width * f;
        const double height = selected.frame.height * f;
        if (allElements) {
            // Every element takes the selected one's new size instead of growing from its own.
            for (auto& e : entries_) {
                e.frame.width = width;
                e.frame.height = height;
            }
        } else {
            zoomFactor_ = f;
            selected.frame.width = width;
            selected.frame.height = height;
        }
        // Elements placed from now on get this size: a gate of 40 resized by 0.1 makes the next
        // one 44.
        gatesize_ = height;
    }
    if (selectedgateTF_ >= 0) {
        zoomFactor_ = f;
        auto resize = [this](DesignerEntry& e) {
            if (e.labelText.isEmpty()) return;
            e.labelFontSize = labelBaseFontSize * zoomFactor_;
            // The frame is measured again for the new font size, so the number still fits its
            // label.
            const QSizeF fitted = fittedLabelSize(e.labelText, e.labelFontSize);
            e.label.width = fitted.width();
            e.label.height = fitted.height();
        };
        if (allElements)
            for (auto& e : entries_) resize(e);
        else
            resize(entries_[std::size_t(selectedgateTF_)]);
    }
    emit changed();
}

void DesignerModel::rotateSelection(double degrees) {
    if (selectedGate_ < 0 || !std::isfinite(degrees)) return;
    // Turns add up without wrapping: 350 plus 20 is stored as 370 and drawn like 10. A NaN let in
    // here would stay in the sum for good, hence the check above.
    entries_[std::size_t(selectedGate_)].rotation += degrees;
    emit changed();
}

// Ends the element's selection and resets the number field's state; the entries and a label
// selection are left alone.
void DesignerModel::commitGateNumber() {
    selectedGate_ = -1;
    gateNumberEnabled_ = false;
    gateNumberPlaceholder_ = noNumber;
    emit changed();
}

// Emits nothing, so the caller has to announce the change.
void DesignerModel::endSelection() {
    selectedGate_ = -1;
    selectedgateTF_ = -1;
    isDragging_ = false;
    originalGateFramePoint_.reset();
    originalNumberFramePoint_.reset();
    gateNumberEnabled_ = false;
    gateNumberPlaceholder_ = noNumber;
}

// The selection is reset before the signal goes out, so listeners never see an index of a removed
// entry.
void DesignerModel::clearCourse() {
    entries_.clear();
    endSelection();
    emit changed();
}

}  // namespace gt::course
