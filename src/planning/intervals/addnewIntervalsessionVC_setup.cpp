// The template window's controls: made, given their first values and wired when it loads.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/helpers/stepper.h"
#include "app/helpers/view_helpers.h"
#include "planning/intervals/addnewIntervalsessionVC.h"
#include "planning/intervals/rhythm_zones.h"

namespace gt {

namespace {
// A stepper is its arrows only: its value shows in the field beside it.
void arrowsOnly(QAbstractSpinBox* s) {
    makeStepper(s);
}
}  // namespace

// Copies the zone table into five parallel lists, where one index means the same zone in each. No
// control exists yet; the pointers stay null until viewDidLoad.
addnewIntervalsessionVC::addnewIntervalsessionVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("addnewIntervalsessionID"));
    setWindowTitle(QStringLiteral("New interval session"));
    for (const planning::RhythmZone& z : planning::intervalRhythmZones) {
        rhythms.emplace_back(z.code);
        targets.emplace_back(z.name);
        hrs.emplace_back(z.heartRate);
        lactates.emplace_back(z.lactate);
        vo2s.emplace_back(z.vo2);
    }
}

// The order matters. The layout needs the fields, and the first values need the panel the layout
// makes. The signals are connected last, so filling in the first values does not set off
// applyStepperValue.
void addnewIntervalsessionVC::viewDidLoad() {
    buildFields();
    layOutForm();
    fillFirstValues();
    connectControls();
}

void addnewIntervalsessionVC::buildFields() {
    // A width of 0 leaves the field free to stretch.
    auto field = [this](const char* name, int width = 0) {
        auto* f = named(new QLineEdit(this), name);
        if (width) f->setFixedWidth(width);
        return f;
    };
    // The range has to be set before a value: a QSpinBox goes from 0 to 99 by itself, too little
    // for minutes up to 180. Seconds stop at 59 and do not carry into the minutes.
    auto stepper = [this](const char* name, int low, int high) {
        auto* s = named(new QSpinBox(this), name);
        s->setRange(low, high);
        arrowsOnly(s);
        return s;
    };
    rhythmPUP = named(new QComboBox(this), "rhythmPUP");
    targetTF = field("targetTF");
    hrTF = field("hrTF");
    lactateTF = field("lactateTF");
    vo2maxTF = field("vo2maxTF");
    titleTF = field("titleTF");
    brakePUB = named(new QComboBox(this), "brakePUB");
    setsTF = field("setsTF", 50);
    setsS = stepper("setsS", 1, 99);
    setsRestMinTF = field("setsRestMinTF", 50);
    setsRestMinS = stepper("setsRestMinS", 0, 180);
    setsRestSecTF = field("setsRestSecTF", 50);
    setsRestSecS = stepper("setsRestSecS", 0, 59);
    repsTF = field("repsTF", 50);
    repsS = stepper("repsS", 1, 99);
    wtMinTF = field("wtMinTF", 50);
    wtMinS = stepper("wtMinS", 0, 180);
    wtSecTF = field("wtSecTF", 50);
    wtSecS = stepper("wtSecS", 0, 59);
    rMinTF = field("rMinTF", 50);
    rMinS = stepper("rMinS", 0, 180);
    rSecTF = field("rSecTF", 50);
    rSecS = stepper("rSecS", 0, 59);
    wupMinTF = field("wupMinTF", 50);
    wupMinS = stepper("wupMinS", 0, 180);
    wupSecTF = field("wupSecTF", 50);
    wupSecS = stepper("wupSecS", 0, 59);
    volumeTF = field("volumeTF", 90);
    intensityTF = field("intensityTF", 50);
    intensityS = named(new QDoubleSpinBox(this), "intensityS");
    intensityS->setRange(0, 100);
    // A double spin box rounds its value to its decimals, two by default, which would turn 7.125
    // into a two-digit fraction.
    intensityS->setDecimals(6);
    arrowsOnly(intensityS);
    descriptionTextV = named(new QPlainTextEdit(this), "descriptionTextV");
    intDetailsB = named(new QPushButton(QStringLiteral("Details"), this), "intDetailsB");
    intDetailsB->setCheckable(true);
    intDetailsB->setChecked(true);  // on, so the first click opens the panel
    addsessionB = named(new QPushButton(QStringLiteral("Add"), this), "addsessionB");
    addsessionB->setDefault(true);
}

void addnewIntervalsessionVC::fillFirstValues() {
    for (const std::string& code : rhythms) rhythmPUP->addItem(QString::fromStdString(code));
    rhythmPUP->setCurrentIndex(0);
    // These four change only with the zone, through applyRhythmZone.
    for (QLineEdit* f : {targetTF, hrTF, lactateTF, vo2maxTF}) f->setReadOnly(true);
    // Field and stepper are set in pairs by hand, since no signal links them yet. The two must
    // agree.
    setsTF->setText(QStringLiteral("1"));
    setsS->setValue(1);
    repsTF->setText(QStringLiteral("1"));
    repsS->setValue(1);
    // The steppers behind these zeros need no call: their range starts at 0 and so does their
    // value.
    for (QLineEdit* f : {setsRestMinTF, wtMinTF, rMinTF}) f->setText(QStringLiteral("0'"));
    for (QLineEdit* f : {setsRestSecTF, wupSecTF, wtSecTF, rSecTF}) f->setText(QStringLiteral("0''"));
    wupMinTF->setText(QStringLiteral("15'"));
    wupMinS->setValue(15);
    intensityTF->setText(QStringLiteral("7"));
    intensityS->setValue(7);
    // The first entry added to an empty combo box becomes the current one, so "No" is the default.
    brakePUB->addItem(QStringLiteral("No"));
    brakePUB->addItem(QStringLiteral("Yes"));
    intDetailsV->hide();
    // The first zone is applied at once, so a template never lacks its title and target.
    applyRhythmZone();
    // After the panel is hidden, so the window opens at the size of the form without it.
    adjustSize();
}

void addnewIntervalsessionVC::connectControls() {
    // `activated` comes only from the user's choice, not from setCurrentIndex; code that sets the
    // zone has to call applyRhythmZone itself.
    connect(rhythmPUP, &QComboBox::activated, this, [this] { applyRhythmZone(); });
    for (QSpinBox* s :
         {setsS, setsRestMinS, setsRestSecS, wupMinS, wupSecS, repsS, wtMinS, wtSecS, rMinS, rSecS})
        connect(s, &QSpinBox::valueChanged, this, [this, s] { applyStepperValue(s); });
    connect(intensityS, &QDoubleSpinBox::valueChanged, this, [this] { applyStepperValue(intensityS); });
    // editingFinished waits for Enter or the loss of focus, so the 1 of a half-typed 12 is not
    // applied.
    for (QLineEdit* f : {setsTF, repsTF, rSecTF, rMinTF, wtSecTF, wtMinTF, wupSecTF, wupMinTF, setsRestSecTF,
                         setsRestMinTF, intensityTF})
        connect(f, &QLineEdit::editingFinished, this, [this, f] { applyTypedValue(f); });
    connect(intDetailsB, &QPushButton::clicked, this, [this] { toggleDetailsPanel(); });
    connect(addsessionB, &QPushButton::clicked, this, [this] {
        // A refused volume leaves the window open with all its entries.
        if (addIntervalSession()) close();
    });
}

}  // namespace gt
