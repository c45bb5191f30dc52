/*
 * Plays mouse clicks, drags, tool choices and undo steps on the course designer and checks the
 * resulting entries. A press inside the area goes through pressOnCourse with both model and undo
 * stack: with nothing selected it places an element as an undoable step, otherwise it starts a
 * drag. Tool, variant, phase, selection and sizes stay in the model between steps, so the order of
 * calls inside a test decides what is expected. Points and frames count y from the bottom, and
 * selection indices start at 0, with -1 for none.
 */
#include <gtest/gtest.h>

#include <QUndoStack>

#include "course/designer/designer_commands.h"
#include "course/designer/designer_model.h"

namespace {

using gt::course::DesignerModel;
using gt::course::Frame;
using gt::course::Tool;

class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.setAreaSize({600, 860});
        model.setListHeight(180);
        model.setPhase("Semifinal");
    }
    // A left click on the course area.
    DesignerModel::Press click(double x, double y) {
        // The result is that of the press. The release at the same point closes a drag the press
        // may have begun, so the next click starts from rest.
        const auto press = gt::course::pressOnCourse(model, stack, {x, y});
        model.endDrag({x, y});
        return press;
    }
    QStringList numbers() const {
        QStringList n;
        for (const auto& e : model.entries()) n << e.labelText;
        return n;
    }

    // Declared before the stack and so destroyed after it: the commands on the stack act on this
    // model.
    DesignerModel model;
    QUndoStack stack;
};

TEST_F(DesignerTest, PlacesAGateWithItsLabelAndListButton) {
    EXPECT_EQ(click(300, 400), DesignerModel::Press::place);
    ASSERT_EQ(model.entries().size(), 1u);
    const auto& e = model.entries()[0];
    EXPECT_EQ(e.kind, "up");
    EXPECT_EQ(e.tag, 1);
    // The 25 x 25 frame is centred on the click: 300 - 12.5 = 287.5 and 400 - 12.5 = 387.5. The
    // label starts 80 further left, at 207.5.
    EXPECT_EQ(e.frame, (Frame{287.5, 387.5, 25, 25}));
    EXPECT_EQ(e.label.origin(), QPointF(207.5, 387.5));
    EXPECT_EQ(e.labelFontSize, 16);
    EXPECT_EQ(e.labelText, "1");
    EXPECT_GT(e.label.width, 4);
    EXPECT_EQ(e.buttonTitle, "1");
    EXPECT_EQ(e.button, (Frame{20, 180 - 50, 50, 22}));

    // Outside the area nothing is placed.
    EXPECT_EQ(click(-1, 10), DesignerModel::Press::outside);
    EXPECT_EQ(click(10, 860), DesignerModel::Press::outside);
    EXPECT_EQ(model.entries().size(), 1u);
}

TEST_F(DesignerTest, ListButtonsFourToARow) {
    for (int i = 0; i < 5; ++i) click(100 + 60 * i, 300);
    // Buttons are 50 wide and step by 52; the fifth goes back to x 20 one row lower, 130 - 25 =
    // 105.
    const double xs[] = {20, 72, 124, 176, 20};
    const double ys[] = {130, 130, 130, 130, 105};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(model.entries()[std::size_t(i)].button.x, xs[i]) << i;
        EXPECT_EQ(model.entries()[std::size_t(i)].button.y, ys[i]) << i;
    }
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(DesignerTest, ToolVariantsAndRetyping) {
    struct Step {
        Tool tool;
        const char* gate;
    };
    // A tool chosen twice running switches to its other variant; coming from another tool gives
    // the first one. The model starts on "up", so the first step already yields "up_arrow". The
    // steps share one model, so their order can't be changed freely.
    const Step steps[] = {
        {Tool::up, "up_arrow"},
        {Tool::up, "up"},
        {Tool::down, "down"},
        {Tool::down, "down_arrow"},
        {Tool::up, "up"},
        {Tool::extremeUp, "extremeUpRight"},
        {Tool::extremeUp, "extremeUpLeft"},
        {Tool::extremeDown, "extremeDownRight"},
        {Tool::extremeDown, "extremeDownLeft"},
        {Tool::rollZone, "rollZone"},
        {Tool::finishLine, "finishLine"},
        {Tool::extremeUp, "extremeUpRight"},
    };
    for (const auto& s : steps) {
        model.selectTool(s.tool);
        EXPECT_EQ(model.gate(), s.gate);
    }

    // Choosing a gate tool with element 2 selected retypes it; a line tool does not.
    model.selectDownTool();
    click(100, 100);
    click(200, 100);
    model.selectFromList(1);
    EXPECT_TRUE(model.selectTool(Tool::extremeUp));
    EXPECT_EQ(model.entries()[1].kind, "extremeUpRight");
    // The tag follows the kind, 1 for an up gate and 0 for a down gate, so retyping has to change
    // both.
    EXPECT_EQ(model.entries()[1].tag, 1);
    EXPECT_FALSE(model.selectTool(Tool::rollZone));
    EXPECT_EQ(model.entries()[1].kind, "extremeUpRight");
    model.selectDownTool();
    EXPECT_EQ(model.entries()[1].kind, "down");
    EXPECT_EQ(model.entries()[1].tag, 0);
    EXPECT_EQ(model.entries()[0].kind, "down");
}

TEST_F(DesignerTest, Numbering) {
    struct Case {
        const char* phase;
        std::vector<Tool> tools;  // each selected once from the tool before, then a click
        QStringList numbers;
    };
    // Tools are chosen fresh before each click: a repeated tool gives its other variant.
    const Case cases[] = {
        {"Extreme Slalom", {Tool::extremeUp, Tool::extremeUp, Tool::extremeDown}, {"1", "1", "2"}},
        {"Extreme Slalom", {Tool::extremeDown, Tool::extremeDown}, {"1", "2"}},
        {"Extreme Slalom", {Tool::extremeDown, Tool::rollZone, Tool::extremeDown}, {"1", "", "2"}},
        {"Extreme Slalom", {Tool::finishLine, Tool::extremeUp, Tool::extremeUp}, {"", "1", "1"}},
        {"Extreme Slalom", {Tool::extremeUp, Tool::rollZone, Tool::extremeUp}, {"1", "", "2"}},
        {"Extreme Slalom - Time trials", {Tool::extremeUp, Tool::extremeUp}, {"1", "2"}},
        {"Heats",
         {Tool::down, Tool::down, Tool::down, Tool::finishLine, Tool::down},
         {"1", "2", "3", "", "5"}},
    };
    for (const auto& c : cases) {
        DesignerModel m;
        QUndoStack s;
        m.setAreaSize({600, 860});
        m.setListHeight(180);
        m.setPhase(c.phase);
        double x = 50;
        for (Tool t : c.tools) {
            m.selectTool(t);
            gt::course::pressOnCourse(m, s, {x, 400});
            x += 60;
        }
        QStringList got;
        for (const auto& e : m.entries()) got << e.labelText;
        EXPECT_EQ(got, c.numbers) << c.phase;
    }
}

TEST_F(DesignerTest, LineKindsHaveNoNumberAndNoButton) {
    model.setPhase("Heats");
    model.selectDownTool();
    for (int i = 0; i < 3; ++i) click(60 + 60 * i, 300);
    model.selectTool(Tool::finishLine);
    click(300, 300);
    model.selectDownTool();
    click(400, 300);
    const auto& line = model.entries()[3];
    // A line keeps the gate's corner offset of 12.5 from the click but is 100 x 10, so it is not
    // centred on the click.
    EXPECT_EQ(line.frame, (Frame{287.5, 287.5, 100, 10}));
    EXPECT_TRUE(line.labelText.isEmpty());
    EXPECT_TRUE(line.buttonTitle.isEmpty());
    EXPECT_EQ(line.tag, 0);
    const auto& fifth = model.entries()[4];
    EXPECT_EQ(fifth.labelText, "5");
    // The line has no button title but still uses the fourth list place, so this gate opens the
    // second row.
    EXPECT_EQ(fifth.button.x, 20);
    EXPECT_EQ(fifth.button.y, 105);
    EXPECT_EQ(model.upstreamCount(), 0);
    EXPECT_EQ(model.downstreamCount(), 5);
}

TEST_F(DesignerTest, CountsForThePages) {
    // Two upstream gates, three downstream gates and a finish line: the finish line counts as
    // downstream; an undone placement counts no more.
    const Tool tools[] = {Tool::up,   Tool::extremeUp,   Tool::down,
                          Tool::down, Tool::extremeDown, Tool::finishLine};
    double x = 40;
    for (Tool t : tools) {
        // selectTool(Tool::down) twice running would place a down_arrow the second time, hence the
        // separate methods for up and down.
        if (t == Tool::up)
            model.selectUpTool();
        else if (t == Tool::down)
            model.selectDownTool();
        else
            model.selectTool(t);
        click(x, 500);
        x += 70;
    }
    EXPECT_EQ(model.upstreamCount(), 2);
    EXPECT_EQ(model.downstreamCount(), 4);
    // Steps come off last first: the finish line, then the extremeDown gate, so downstream falls
    // from 4 to 2.
    stack.undo();
    stack.undo();
    EXPECT_EQ(model.downstreamCount(), 2);
}

TEST_F(DesignerTest, RightClickSelectsAndADragMovesElementAndLabel) {
    click(300, 400);
    click(400, 400);
    model.selectAtPoint({400, 400});
    // Element and label are selected separately: selectedGate is the index of an element,
    // selectedgateTF that of a label, and the one not in use is -1. The number field shows the
    // label text, not the index.
    EXPECT_EQ(model.selectedGate(), 1);
    EXPECT_EQ(model.selectedgateTF(), -1);
    EXPECT_TRUE(model.gateNumberEnabled());
    EXPECT_EQ(model.gateNumberPlaceholder(), "2");

    // Left drag by (30, -20): element and label move together; a new mouse-down places nothing.
    EXPECT_EQ(gt::course::pressOnCourse(model, stack, {400, 400}), DesignerModel::Press::drag);
    model.dragSelection({430, 380});
    model.endDrag({430, 380});
    EXPECT_EQ(model.entries().size(), 2u);
    EXPECT_EQ(model.entries()[1].frame.origin(), QPointF(417.5, 367.5));
    EXPECT_EQ(model.entries()[1].label.origin(), QPointF(337.5, 367.5));
    // The next drag starts where this one ended.
    gt::course::pressOnCourse(model, stack, {430, 380});
    model.dragSelection({440, 380});
    model.endDrag({440, 380});
    // Only the 10 since the new press are added, 417.5 + 10; measuring from the first press would
    // add the earlier 30 again.
    EXPECT_EQ(model.entries()[1].frame.origin(), QPointF(427.5, 367.5));

    // A right click on empty course ends the selection.
    model.selectAtPoint({10, 10});
    EXPECT_EQ(model.selectedGate(), -1);
    EXPECT_FALSE(model.gateNumberEnabled());
    EXPECT_EQ(model.gateNumberPlaceholder(), "-");
}

TEST_F(DesignerTest, ALabelAloneIsSelectedAndMovedAlone) {
    click(300, 400);
    const QPointF onLabel(210, 390);
    model.selectAtPoint(onLabel);
    EXPECT_EQ(model.selectedGate(), -1);
    EXPECT_EQ(model.selectedgateTF(), 0);
    gt::course::pressOnCourse(model, stack, onLabel);
    model.dragSelection(onLabel + QPointF(0, 50));
    model.endDrag(onLabel + QPointF(0, 50));
    EXPECT_EQ(model.entries()[0].label.origin(), QPointF(207.5, 437.5));
    EXPECT_EQ(model.entries()[0].frame.origin(), QPointF(287.5, 387.5));
    // A mouse-up outside leaves the drag on until one inside.
    gt::course::pressOnCourse(model, stack, onLabel);
    // The press just before was at y 390, under the label's new lower edge of 437.5, and the drag
    // is on all the same: once a label is selected, the press need not hit it.
    model.endDrag({-5, 0});
    EXPECT_TRUE(model.isDragging());
}

TEST_F(DesignerTest, ResizeAndRotate) {
    click(100, 100);
    click(200, 100);
    model.selectTool(Tool::finishLine);
    click(300, 100);
    model.selectFromList(0);
    // Every element, the roll zones and finish lines too, takes the grown size.
    model.resizeSelection(0.1, true);
    for (const auto& e : model.entries()) {
        EXPECT_DOUBLE_EQ(e.frame.width, 27.5);
        EXPECT_DOUBLE_EQ(e.frame.height, 27.5);
    }
    // Resizing all elements sets gatesize, which later placements take, and leaves zoomFactor at
    // 1.
    EXPECT_DOUBLE_EQ(model.gatesize(), 27.5);
    EXPECT_EQ(model.zoomFactor(), 1);
    model.selectUpTool();
    // With element 0 still selected, the click would start a drag instead of placing.
    model.commitGateNumber();
    click(400, 100);
    EXPECT_DOUBLE_EQ(model.entries().back().frame.width, 27.5);

    // Alone: only the selected element grows, and new labels take the factor.
    model.selectFromList(1);
    model.resizeSelection(-0.2, false);
    // 27.5 x 0.8 = 22: the amount applies to the present size, not to the first 25.
    EXPECT_DOUBLE_EQ(model.entries()[1].frame.width, 22);
    EXPECT_DOUBLE_EQ(model.entries()[0].frame.width, 27.5);
    EXPECT_DOUBLE_EQ(model.zoomFactor(), 0.8);
    model.resizeSelection(-1.5, false);  // would turn it inside out: ignored
    EXPECT_DOUBLE_EQ(model.entries()[1].frame.width, 22);

    model.rotateSelection(30);
    model.rotateSelection(-5);
    EXPECT_DOUBLE_EQ(model.entries()[1].rotation, 25);
    // A rotated element is still hit within its unrotated frame.
    model.commitGateNumber();
    model.selectAtPoint({201, 101});
    EXPECT_EQ(model.selectedGate(), 1);

    // A selected label is refitted to a font of 16 x the factor.
    model.commitGateNumber();
    model.selectAtPoint({100 - 12.5 - 80 + 2, 100 - 12.5 + 2});
    ASSERT_EQ(model.selectedgateTF(), 0);
    const double before = model.entries()[0].label.width;
    model.resizeSelection(0.5, false);
    // 16 x 1.5 = 24. The factor comes from this call alone; multiplied onto the earlier 0.8 it
    // would give 19.2.
    EXPECT_DOUBLE_EQ(model.entries()[0].labelFontSize, 24);
    EXPECT_GT(model.entries()[0].label.width, before);
}

TEST_F(DesignerTest, UndoTakesTheWholePlacementOut) {
    click(100, 100);
    click(200, 100);
    click(300, 100);
    stack.undo();
    ASSERT_EQ(model.entries().size(), 2u);
    EXPECT_TRUE(stack.canRedo());
    EXPECT_EQ(model.upstreamCount(), 2);
    // The number slot and the list place are free again: the next gate is 3 in the third place.
    click(350, 100);
    EXPECT_FALSE(stack.canRedo());  // a placement ends the redo list
    ASSERT_EQ(model.entries().size(), 3u);
    EXPECT_EQ(model.entries()[2].labelText, "3");
    EXPECT_EQ(model.entries()[2].button.x, 124);
    EXPECT_EQ(model.entries()[2].frame.origin(), QPointF(337.5, 87.5));

    stack.undo();
    stack.undo();
    EXPECT_EQ(numbers(), QStringList{"1"});
    stack.redo();
    EXPECT_EQ(numbers(), (QStringList{"1", "2"}));
    EXPECT_TRUE(stack.canRedo());
    stack.redo();
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    EXPECT_FALSE(stack.canRedo());
}

TEST_F(DesignerTest, UndoOfTheSelectedElementEndsTheSelection) {
    click(100, 100);
    click(200, 100);
    model.selectFromList(1);
    gt::course::pressOnCourse(model, stack, {200, 100});
    model.dragSelection({220, 100});
    model.endDrag({220, 100});
    // The drag is no step of its own on the stack, so this one undo takes out the placement.
    stack.undo();
    EXPECT_EQ(model.selectedGate(), -1);
    EXPECT_FALSE(model.gateNumberEnabled());
    EXPECT_FALSE(model.isDragging());
    // Redo brings it back where it was left.
    stack.redo();
    ASSERT_EQ(model.entries().size(), 2u);
    // 187.5 + 20 = 207.5: the element has to be kept as it is when undone, since rebuilding it
    // from the first click would put it back at 187.5.
    EXPECT_EQ(model.entries()[1].frame.origin(), QPointF(207.5, 87.5));
    EXPECT_EQ(click(50, 50), DesignerModel::Press::place);  // nothing is selected any more
    EXPECT_EQ(model.entries().size(), 3u);
}

TEST_F(DesignerTest, ClearEndsTheSelectionAndTheUndoList) {
    click(100, 100);
    click(200, 100);
    // Leaves one step to undo and one to redo, so that clearing has both lists to empty.
    stack.undo();
    model.selectFromList(0);
    // The stack is emptied together with the entries, or its commands would refer to elements that
    // are gone.
    gt::course::clearDesign(model, stack);
    EXPECT_TRUE(model.entries().empty());
    EXPECT_EQ(model.selectedGate(), -1);
    EXPECT_EQ(model.selectedgateTF(), -1);
    EXPECT_FALSE(stack.canUndo());
    EXPECT_FALSE(stack.canRedo());
    // Later edits find nothing selected, and the numbering starts again.
    model.resizeSelection(0.5, true);
    model.rotateSelection(10);
    model.selectFromList(0);
    EXPECT_EQ(model.selectedGate(), -1);
    EXPECT_EQ(click(300, 300), DesignerModel::Press::place);
    EXPECT_EQ(numbers(), QStringList{"1"});
    EXPECT_EQ(model.entries()[0].button.x, 20);
}

TEST(DesignerCoordinates, BottomLeftToQtAndBack) {
    // A Qt rectangle starts at its top edge: 800 - (20 + 40) = 740. Going back, 800 - 740 = 60 is
    // the upper edge of the same frame.
    EXPECT_EQ(gt::course::toQt(Frame{10, 20, 30, 40}, 800), QRectF(10, 740, 30, 40));
    EXPECT_EQ(gt::course::fromQt({10, 740}, 800), QPointF(10, 60));
    EXPECT_TRUE((Frame{0, 0, 10, 10}).contains({0, 0}));
    // The lower left corner counts as inside, the right edge at 0 + 10 does not, so two frames
    // side by side never both claim a point.
    EXPECT_FALSE((Frame{0, 0, 10, 10}).contains({10, 5}));
}

}  // namespace
