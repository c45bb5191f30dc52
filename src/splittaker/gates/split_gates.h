#pragma once
// The split taker's gates: the row of gate buttons ("S", the gates, "F"), the upstream gates
// and the sections defined on them with the title buttons, and the penalty pane of the gate
// shown. It owns the section being defined and the gates chosen for it.
#include <cstdint>

class QComboBox;
class QPushButton;

namespace gt {
class splittakerVC;
}

namespace gt::splittaker {

class SplitGates {
public:
    explicit SplitGates(splittakerVC& screen) : vc_(screen) {}

    void wireControls();

    // The buttons, built anew for the gate count (`keepCount`: the spin box's count stays).
    void buildGateButtons(bool keepCount);
    void titleGateButton(QPushButton* button, int gate);
    void highlightCurrentGate(std::int64_t gate);
    void restrictGateButtons(bool restricted, bool disableAll);
    void enableSectionButtons(bool enabled);
    void toggleGateButtons();
    // The section title buttons after the session's defined sections.
    void titleSectionButtons(std::int64_t gates);
    // False, after telling the coach, when the gate count is not a number.
    bool checkGates();

    // The penalty pane.
    void refillPenaltyGates();
    // The pane's section follows the gate it shows (sectionforpendetTF, curpenSectionIndex).
    void followPenaltyGate();
    void penaltyGateChosen();
    void updatePenaltyDetailEnabled();
    void clearPenaltyMarks();

private:
    void changeGateCount();
    void gateButtonClicked(int tag);
    void selectSectionForTitle(int n);
    void penaltyKindChosen();
    void penaltyDetailChosen(QComboBox* sender);

    splittakerVC& vc_;
    int setSectionIndex_ = 0;
    int puttitlephase_ = 0;
    int gate1index_ = 0;
    int gate2index_ = 0;
};

}  // namespace gt::splittaker
