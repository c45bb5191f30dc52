#pragma once
// The season copy window: one whole season of any athlete copied over the season the planning
// screen has selected, in memory; the planning screen saves it.
#include "app/view_controller.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace gt {

class copyyearVC final : public ViewControllerBase {
    Q_OBJECT
    Q_PROPERTY(int tocopyAthlete MEMBER tocopyAthlete)
    Q_PROPERTY(int tocopyYear MEMBER tocopyYear)
public:
    explicit copyyearVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void copynamePUBA();  // the source athlete chosen: its seasons listed
    void copySeason();    // acceptA:
    void cancelA();

    int tocopyAthlete = 0;
    int tocopyYear = 0;

private:
    void updateAccept();
    QComboBox* copynamePUB = nullptr;
    QComboBox* copyyearPUB = nullptr;
    QLabel* tocopynameL = nullptr;
    QLabel* tocopyyearL = nullptr;
    QPushButton* acceptB = nullptr;
    QPushButton* cancelB = nullptr;
};

}  // namespace gt
