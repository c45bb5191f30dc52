#pragma once
// The time losses of the run analysis on the screen: made at the players' times, chosen (which
// may open or leave the comparison), their start and end marks set, deleted, and the panel of
// the selected one (its four pop-ups, reasons and comment) filled and read back.
#include <QObject>

#include "app/preferences/preferences.h"

class QComboBox;

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class TimeLossMarking : public QObject {
public:
    explicit TimeLossMarking(mainAnalyzerVC& screen) : screen_(screen) {}

    // Makes the "New time loss" button and wires the panel's pop-ups and reason box.
    void setUp();
    void createTimeLoss();
    void selectTimeLoss(int row);
    // Which of the selected time loss's marks the next marking sets: 0 start, 1 end.
    void selectTimeLossMark(int which);
    void markTimeLoss();
    void deleteSelectedTimeLoss();
    // The panel shows the selected time loss, or nothing and disabled without one.
    void refreshTimeLossPanel();
    // A pop-up's choice into the record; `byCoach` marks a completed change (a refresh only
    // shows the record).
    void timeLossPopUpChanged(QComboBox* sender, bool byCoach = false);
    void addTimeLossReason();

private:
    mainAnalyzerVC& screen_;
    Preferences prefs_;  // the coach's reusable reasons
};

}  // namespace gt::analyzer
