#pragma once
// The comments-and-tags pane of the run analysis on the screen: the pane shown and hidden, the
// tags of the selected run (their words, start and end marks and comment), the section comment,
// the editing of the pane's three texts and the numbered marks. Every completed change goes to
// the mark saves; the time losses have their own object (time_loss_marking.h).
#include <QObject>

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class MarkingPane : public QObject {
public:
    explicit MarkingPane(mainAnalyzerVC& screen) : screen_(screen) {}

    // Wires the tag box and watches the three text views for the start and end of editing.
    void setUp();
    void toggleTimeLossView();
    // The open pane's tags view gives its tag box the keyboard.
    void focusTagBox();
    void textDidBeginEditing();
    void textDidEndEditing(QObject* textView);

    // Tags: a word from the tag box, a click on a tag's name (0), start (1) or end (2), the
    // start or end set at the player's time, the selected word deleted.
    void addTagsA();
    void tagfunc(int row, int column);
    void markTagAtCurrentTime();
    void deleteSelectedTag();

    // Numbered mark n (1 to 10): jumped to, or set at the players' times.
    void jumpToMark(bool jumpOnly, int markNumber);

private:
    mainAnalyzerVC& screen_;
};

}  // namespace gt::analyzer
