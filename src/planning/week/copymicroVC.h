#pragma once
// The week copy window: the week the canvas shows (or another week of its season) filled with
// copies of the sessions of a week of any athlete and season, moved to the target week's days.
#include "app/view_controller.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace gt {

class copymicroVC final : public ViewControllerBase {
    Q_OBJECT
    Q_PROPERTY(int tocopyAthlete MEMBER tocopyAthlete)
    Q_PROPERTY(int tocopyYear MEMBER tocopyYear)
    Q_PROPERTY(int tocopyMicro MEMBER tocopyMicro)
public:
    explicit copymicroVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void copynamePUBA();  // a source athlete chosen: its own seasons listed
    bool acceptA();       // true when the week was copied (the window then closes)
    void cancelA();

    int tocopyAthlete = 0;
    int tocopyYear = 0;
    int tocopyMicro = 0;

    QComboBox* copynamePUB = nullptr;
    QComboBox* copyyearPUB = nullptr;
    QLabel* tocopynameL = nullptr;
    QLabel* tocopyyearL = nullptr;
    QComboBox* copymicroPUB = nullptr;
    QComboBox* tocopymicroPUB = nullptr;
    QPushButton* acceptB = nullptr;
    QPushButton* cancelB = nullptr;

private:
    void updateAccept();
};

}  // namespace gt
