#pragma once
// The course designer's design: every placed element with its number label and its list button
// as one entry, the current tool, the selection and the edits (drag, resize, rotation). Frames
// are in course coordinates, origin at the bottom-left corner of the course area and y upwards;
// toQt and fromQt are the one place that converts to the widgets' top-left coordinates. List
// buttons are framed in the gate list's own coordinates, likewise bottom-left.
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace gt::course {

struct Frame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    QPointF origin() const { return {x, y}; }
    void setOrigin(QPointF p) {
        x = p.x();
        y = p.y();
    }
    // Closed on the lower edges, open on the upper ones, as hit tests on views go.
    bool contains(QPointF p) const {
        return p.x() >= x && p.x() < x + width && p.y() >= y && p.y() < y + height;
    }
    bool operator==(const Frame&) const = default;
};

// Bottom-left course coordinates to the top-left ones of a widget `areaHeight` high, and back.
QRectF toQt(const Frame& frame, double areaHeight);
QPointF fromQt(QPointF widgetPoint, double areaHeight);

// The six tools of the designer, in the order of their buttons.
enum class Tool { up, down, extremeUp, extremeDown, rollZone, finishLine };

// Kinds are named as their pictures: "up", "up_arrow", "down", "down_arrow", "extremeUpRight",
// "extremeUpLeft", "extremeDownRight", "extremeDownLeft", "rollZone", "finishLine".
bool isUpKind(const QString& kind);
bool isExtremeUpKind(const QString& kind);
// Roll zones and finish lines: no number, no list button.
bool isLineKind(const QString& kind);

inline constexpr double labelBaseWidth = 25;
inline constexpr double labelBaseHeight = 22;
inline constexpr double labelBaseFontSize = 16;
inline constexpr double lineKindWidth = 100;
inline constexpr double lineKindHeight = 10;
inline constexpr double listButtonWidth = 50;
inline constexpr double listButtonHeight = 22;

// A number label's size when sized to fit its text in the system font of `fontSize` points.
QSizeF fittedLabelSize(const QString& text, double fontSize);

struct DesignerEntry {
    QString kind;
    int tag = -1;         // 1 upstream, 0 downstream (roll zones and finish lines too)
    Frame frame;          // the element, unrotated
    double rotation = 0;  // degrees, counter-clockwise, added up over the gestures
    Frame label;          // its number label; kept for line kinds too, but never shown
    QString labelText;    // the number shown; empty for line kinds
    double labelFontSize = labelBaseFontSize;
    Frame button;         // its list button, in the gate list's coordinates
    QString buttonTitle;  // the list position; empty for line kinds

    bool isLine() const { return isLineKind(kind); }
    bool isUp() const { return tag == 1; }
};

class DesignerModel : public QObject {
    Q_OBJECT
public:
    explicit DesignerModel(QObject* parent = nullptr);

    // The course area and the gate list, in points.
    void setAreaSize(QSizeF size);
    QSizeF areaSize() const { return area_; }
    void setListHeight(double height) { listHeight_ = height; }
    double listHeight() const { return listHeight_; }
    bool inArea(QPointF p) const;

    // The phase title: "Extreme Slalom" numbers its elements its own way.
    void setPhase(const QString& phase) { phase_ = phase; }
    const QString& phase() const { return phase_; }

    const std::vector<DesignerEntry>& entries() const { return entries_; }
    int upstreamCount() const;
    int downstreamCount() const;

    // Tools. selectTool switches a gate tool between its two variants on a second click, and
    // retypes a selected element; true when it retyped one.
    const QString& gate() const { return gate_; }
    bool selectTool(Tool tool);
    // The plain "up" and "down" tools, also retyping a selected element.
    void selectUpTool();
    void selectDownTool();

    double gatesize() const { return gatesize_; }
    double gatedistance() const { return gatedistance_; }
    double zoomFactor() const { return zoomFactor_; }

    // Mouse-down at p: outside the area nothing; with a selection a drag begins; otherwise the
    // entry to place (the caller adds it through the undo stack, see designer_commands.h).
    enum class Press { outside, drag, place };
    Press press(QPointF p);
    // The element the current tool would place at p, numbered as the next one.
    DesignerEntry makeEntry(QPointF p) const;

    // Entries come and go through the undo commands only.
    void appendEntry(DesignerEntry entry);
    DesignerEntry takeLastEntry();

    // Selection and edits.
    int selectedGate() const { return selectedGate_; }
    int selectedgateTF() const { return selectedgateTF_; }
    bool isDragging() const { return isDragging_; }
    void selectAtPoint(QPointF p);
    void selectFromList(int index);
    void dragSelection(QPointF p);
    void endDrag(QPointF p);
    // m: the relative step; the factor is 1 + m.
    void resizeSelection(double m, bool allElements);
    void rotateSelection(double degrees);
    void commitGateNumber();
    // Removes the whole design and ends the selection.
    void clearCourse();

    // The gate-number field follows the selection.
    bool gateNumberEnabled() const { return gateNumberEnabled_; }
    const QString& gateNumberPlaceholder() const { return gateNumberPlaceholder_; }

signals:
    // Anything shown changed: entries, frames, selection or the gate-number field.
    void changed();

private:
    void beginGateSelection(int index);
    void retypeSelected(bool upstream);
    void endSelection();
    QString nextNumber() const;
    Frame listButtonFrame(int n) const;

    QSizeF area_;
    double listHeight_ = 0;
    QString phase_;
    std::vector<DesignerEntry> entries_;
    QString gate_ = QStringLiteral("up");
    double gatesize_ = 25;
    double gatedistance_ = -80;
    double zoomFactor_ = 1;
    std::optional<QPointF> mousedownpos_;
    std::optional<QPointF> originalGateFramePoint_;
    std::optional<QPointF> originalNumberFramePoint_;
    int selectedGate_ = -1;
    int selectedgateTF_ = -1;
    bool isDragging_ = false;
    QPointF downPoint_;
    bool gateNumberEnabled_ = false;
    QString gateNumberPlaceholder_;
};

}  // namespace gt::course
