#pragma once
// The designer's undo: one command per placement. Undoing it takes the element, its number
// label and its list button out together, so the numbering, the gate list and the page's counts
// forget it; redo brings all three back. A new placement ends the redo list (the stack's own
// rule), and a cleared course empties the stack.
#include <QUndoCommand>
#include <QUndoStack>

#include "course/designer/designer_model.h"

namespace gt::course {

class PlaceElementCommand : public QUndoCommand {
public:
    PlaceElementCommand(DesignerModel& model, DesignerEntry entry);
    void redo() override;
    void undo() override;

private:
    DesignerModel& model_;
    DesignerEntry entry_;  // as it was when last taken away
};

// A mouse-down at p on the course area: places an element of the current tool through the
// stack, or begins a drag of the selection. The answer of the model's press.
DesignerModel::Press pressOnCourse(DesignerModel& model, QUndoStack& stack, QPointF p);

// The whole design removed, the selection ended and the undo stack emptied.
void clearDesign(DesignerModel& model, QUndoStack& stack);

}  // namespace gt::course
