/*
 * Turns a press on the course into an undoable placement. The entry is built first, and pushing
 * its command runs redo at once, which appends it. Undo runs in reverse order, so the last entry
 * is the command's own.
 */
#include "course/designer/designer_commands.h"

namespace gt::course {

PlaceElementCommand::PlaceElementCommand(DesignerModel& model, DesignerEntry entry)
    : model_(model), entry_(std::move(entry)) {
    setText(QStringLiteral("Place ") + entry_.kind);
}

void PlaceElementCommand::redo() {
    model_.appendEntry(entry_);
}

void PlaceElementCommand::undo() {
    // Taken back with its later moves and retyping, so redo restores that state.
    entry_ = model_.takeLastEntry();
}

DesignerModel::Press pressOnCourse(DesignerModel& model, QUndoStack& stack, QPointF p) {
    const auto press = model.press(p);
    if (press == DesignerModel::Press::place) stack.push(new PlaceElementCommand(model, model.makeEntry(p)));
    return press;
}

void clearDesign(DesignerModel& model, QUndoStack& stack) {
    stack.clear();
    model.clearCourse();
}

}  // namespace gt::course
