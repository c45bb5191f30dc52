#pragma once
// The interval definition window: a zone, a title and the brake; sets, the rest between sets,
// the warm-up, the repetitions, the work and rest of one repetition and the intensity, by
// stepper or typed. Every change rewrites the structure description and the volume estimate;
// the add button appends the template to the planning's favourites and closes the window.
// One class over three files: the controls made and wired (addnewIntervalsessionVC_setup.cpp),
// the layout and details panel (addnewIntervalsessionVC_layout.cpp), the values (this one's .cpp).
#include <QString>
#include <string>
#include <vector>

#include "app/view_controller.h"
#include "planning/intervals/interval_session.h"

class QAbstractSpinBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace gt {

class addnewIntervalsessionVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit addnewIntervalsessionVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void applyRhythmZone();
    void applyStepperValue(QAbstractSpinBox* sender);
    void applyTypedValue(QLineEdit* sender);
    void toggleDetailsPanel();
    // True when a template was appended (the window then closes).
    bool addIntervalSession();

    // The window's growth and the panel's delay; tests turn them off.
    static inline bool animate = true;

    std::vector<std::string> rhythms, targets, hrs, lactates, vo2s;
    planning::TimePair setresttime{0, 0}, wuptime{0, 0}, worktime{0, 0}, resttime{0, 0};

    QComboBox* rhythmPUP = nullptr;
    QLineEdit* targetTF = nullptr;
    QLineEdit* hrTF = nullptr;
    QLineEdit* lactateTF = nullptr;
    QLineEdit* vo2maxTF = nullptr;
    QLineEdit* titleTF = nullptr;
    QComboBox* brakePUB = nullptr;
    QPushButton* intDetailsB = nullptr;
    QWidget* intDetailsV = nullptr;
    QLineEdit* setsTF = nullptr;
    QLineEdit* setsRestMinTF = nullptr;
    QLineEdit* setsRestSecTF = nullptr;
    QSpinBox* setsS = nullptr;
    QSpinBox* setsRestMinS = nullptr;
    QSpinBox* setsRestSecS = nullptr;
    QLineEdit* wupMinTF = nullptr;
    QLineEdit* wupSecTF = nullptr;
    QSpinBox* wupMinS = nullptr;
    QSpinBox* wupSecS = nullptr;
    QLineEdit* repsTF = nullptr;
    QSpinBox* repsS = nullptr;
    QLineEdit* wtMinTF = nullptr;
    QSpinBox* wtMinS = nullptr;
    QLineEdit* wtSecTF = nullptr;
    QSpinBox* wtSecS = nullptr;
    QLineEdit* rMinTF = nullptr;
    QSpinBox* rMinS = nullptr;
    QLineEdit* rSecTF = nullptr;
    QSpinBox* rSecS = nullptr;
    QPlainTextEdit* descriptionTextV = nullptr;
    QLineEdit* volumeTF = nullptr;
    QLineEdit* intensityTF = nullptr;
    QDoubleSpinBox* intensityS = nullptr;
    QPushButton* addsessionB = nullptr;

private:
    // The steps of viewDidLoad.
    void buildFields();
    void layOutForm();
    void fillFirstValues();
    void connectControls();
    QSpinBox* stepperOf(QLineEdit* field) const;
    QLineEdit* fieldOf(QAbstractSpinBox* stepper, const char** mark) const;
};

}  // namespace gt
