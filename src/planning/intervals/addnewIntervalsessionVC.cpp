#include "planning/intervals/addnewIntervalsessionVC.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "app/helpers/stepper.h"
#include "app/helpers/view_helpers.h"
#include "core/numbers.h"
#include "planning/intervals/favouriteSessionsVC.h"
#include "planning/intervals/rhythm_zones.h"
#include "planning/ui/planningVC.h"
#include "planning/week/newsessionVC.h"

namespace gt {

namespace {
constexpr int detailsHeight = 150;
constexpr int panelDelayMs = 500;

std::string str(const QString& s) {
    return s.toStdString();
}
float leading(const QLineEdit* field) {
    return planning::leadingNumber(str(field->text()));
}

// A stepper is its arrows only: its value shows in the field beside it.
void arrowsOnly(QAbstractSpinBox* s) {
    makeStepper(s);
}
}  // namespace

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

void addnewIntervalsessionVC::viewDidLoad() {
    auto field = [this](const char* name, int width = 0) {
        auto* f = named(new QLineEdit(this), name);
        if (width) f->setFixedWidth(width);
        return f;
    };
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
    intensityS->setDecimals(6);
    arrowsOnly(intensityS);
    descriptionTextV = named(new QPlainTextEdit(this), "descriptionTextV");
    intDetailsB = named(new QPushButton(QStringLiteral("Details"), this), "intDetailsB");
    intDetailsB->setCheckable(true);
    intDetailsB->setChecked(true);  // on, so the first click opens the panel
    addsessionB = named(new QPushButton(QStringLiteral("Add"), this), "addsessionB");
    addsessionB->setDefault(true);

    auto* root = new QVBoxLayout(this);
    auto* zone = new QGridLayout;
    zone->addWidget(new QLabel(QStringLiteral("Rhythm"), this), 0, 0);
    zone->addWidget(rhythmPUP, 0, 1);
    zone->addWidget(targetTF, 0, 2, 1, 3);
    zone->addWidget(new QLabel(QStringLiteral("HR"), this), 1, 0);
    zone->addWidget(hrTF, 1, 1);
    zone->addWidget(new QLabel(QStringLiteral("Lactate"), this), 1, 2);
    zone->addWidget(lactateTF, 1, 3);
    zone->addWidget(new QLabel(QStringLiteral("VO2"), this), 2, 0);
    zone->addWidget(vo2maxTF, 2, 1);
    zone->addWidget(new QLabel(QStringLiteral("Title"), this), 3, 0);
    zone->addWidget(titleTF, 3, 1, 1, 2);
    zone->addWidget(new QLabel(QStringLiteral("Brake"), this), 3, 3);
    zone->addWidget(brakePUB, 3, 4);
    root->addLayout(zone);

    auto* times = new QGridLayout;
    times->addWidget(new QLabel(QStringLiteral("min"), this), 0, 1, 1, 2, Qt::AlignCenter);
    times->addWidget(new QLabel(QStringLiteral("sec"), this), 0, 3, 1, 2, Qt::AlignCenter);
    int row = 1;
    auto line = [&](const char* label, QLineEdit* a, QSpinBox* as, QLineEdit* b = nullptr,
                    QSpinBox* bs = nullptr) {
        times->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        times->addWidget(a, row, 1);
        times->addWidget(as, row, 2);
        if (b) {
            times->addWidget(b, row, 3);
            times->addWidget(bs, row, 4);
        }
        ++row;
    };
    line("Sets", setsTF, setsS);
    line("Rest between sets", setsRestMinTF, setsRestMinS, setsRestSecTF, setsRestSecS);
    line("Warm-up", wupMinTF, wupMinS, wupSecTF, wupSecS);
    line("Repetitions", repsTF, repsS);
    line("Work", wtMinTF, wtMinS, wtSecTF, wtSecS);
    line("Rest", rMinTF, rMinS, rSecTF, rSecS);
    root->addLayout(times);

    auto* amounts = new QHBoxLayout;
    amounts->addWidget(new QLabel(QStringLiteral("Volume (h)"), this));
    amounts->addWidget(volumeTF);
    amounts->addWidget(new QLabel(QStringLiteral("Intensity"), this));
    amounts->addWidget(intensityTF);
    amounts->addWidget(intensityS);
    amounts->addStretch(1);
    amounts->addWidget(intDetailsB);
    root->addLayout(amounts);

    intDetailsV = named(new QWidget(this), "intDetailsV");
    auto* details = new QVBoxLayout(intDetailsV);
    details->setContentsMargins(6, 6, 6, 6);
    details->addWidget(new QLabel(QStringLiteral("Description"), intDetailsV));
    descriptionTextV->setParent(intDetailsV);
    details->addWidget(descriptionTextV);
    intDetailsV->setFixedHeight(detailsHeight - 10);
    intDetailsV->setAutoFillBackground(true);
    intDetailsV->setStyleSheet(
        QStringLiteral("#intDetailsV { background: rgb(178, 178, 178); border: 1px solid black; }"));
    root->addWidget(intDetailsV);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(addsessionB);
    root->addLayout(buttons);

    // Set-up.
    for (const std::string& code : rhythms) rhythmPUP->addItem(QString::fromStdString(code));
    rhythmPUP->setCurrentIndex(0);
    for (QLineEdit* f : {targetTF, hrTF, lactateTF, vo2maxTF}) f->setReadOnly(true);
    setsTF->setText(QStringLiteral("1"));
    setsS->setValue(1);
    repsTF->setText(QStringLiteral("1"));
    repsS->setValue(1);
    for (QLineEdit* f : {setsRestMinTF, wtMinTF, rMinTF}) f->setText(QStringLiteral("0'"));
    for (QLineEdit* f : {setsRestSecTF, wupSecTF, wtSecTF, rSecTF}) f->setText(QStringLiteral("0''"));
    wupMinTF->setText(QStringLiteral("15'"));
    wupMinS->setValue(15);
    intensityTF->setText(QStringLiteral("7"));
    intensityS->setValue(7);
    brakePUB->addItem(QStringLiteral("No"));
    brakePUB->addItem(QStringLiteral("Yes"));
    intDetailsV->hide();
    // The first zone is applied at once, so a template never lacks its title and target.
    applyRhythmZone();
    adjustSize();

    connect(rhythmPUP, &QComboBox::activated, this, [this] { applyRhythmZone(); });
    for (QSpinBox* s :
         {setsS, setsRestMinS, setsRestSecS, wupMinS, wupSecS, repsS, wtMinS, wtSecS, rMinS, rSecS})
        connect(s, &QSpinBox::valueChanged, this, [this, s] { applyStepperValue(s); });
    connect(intensityS, &QDoubleSpinBox::valueChanged, this, [this] { applyStepperValue(intensityS); });
    for (QLineEdit* f : {setsTF, repsTF, rSecTF, rMinTF, wtSecTF, wtMinTF, wupSecTF, wupMinTF, setsRestSecTF,
                         setsRestMinTF, intensityTF})
        connect(f, &QLineEdit::editingFinished, this, [this, f] { applyTypedValue(f); });
    connect(intDetailsB, &QPushButton::clicked, this, [this] { toggleDetailsPanel(); });
    connect(addsessionB, &QPushButton::clicked, this, [this] {
        if (addIntervalSession()) close();
    });
}

void addnewIntervalsessionVC::applyRhythmZone() {
    const int i = rhythmPUP->currentIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= targets.size()) return;
    const auto at = static_cast<std::size_t>(i);
    targetTF->setText(QString::fromStdString(targets[at]));
    titleTF->setPlaceholderText(QString::fromStdString(targets[at]));
    hrTF->setText(QString::fromStdString(hrs[at]));
    lactateTF->setText(QString::fromStdString(lactates[at]));
    vo2maxTF->setText(QString::fromStdString(vo2s[at]));
}

QLineEdit* addnewIntervalsessionVC::fieldOf(QAbstractSpinBox* stepper, const char** mark) const {
    struct Pair {
        QAbstractSpinBox* s;
        QLineEdit* f;
        const char* mark;
    };
    const Pair pairs[] = {{setsS, setsTF, ""},
                          {setsRestMinS, setsRestMinTF, "'"},
                          {setsRestSecS, setsRestSecTF, "''"},
                          {wupMinS, wupMinTF, "'"},
                          {wupSecS, wupSecTF, "''"},
                          {repsS, repsTF, ""},
                          {wtMinS, wtMinTF, "'"},
                          {wtSecS, wtSecTF, "''"},
                          {rMinS, rMinTF, "'"},
                          {rSecS, rSecTF, "''"},
                          {intensityS, intensityTF, ""}};
    for (const Pair& p : pairs)
        if (p.s == stepper) {
            *mark = p.mark;
            return p.f;
        }
    return nullptr;
}

QSpinBox* addnewIntervalsessionVC::stepperOf(QLineEdit* field) const {
    // Sets and repetitions typed count as the steppers' too: the template must hold what the
    // fields show.
    struct Pair {
        QLineEdit* f;
        QSpinBox* s;
    };
    const Pair pairs[] = {{setsTF, setsS},
                          {repsTF, repsS},
                          {rSecTF, rSecS},
                          {rMinTF, rMinS},
                          {wtSecTF, wtSecS},
                          {wtMinTF, wtMinS},
                          {wupSecTF, wupSecS},
                          {wupMinTF, wupMinS},
                          {setsRestSecTF, setsRestSecS},
                          {setsRestMinTF, setsRestMinS}};
    for (const Pair& p : pairs)
        if (p.f == field) return p.s;
    return nullptr;
}

void addnewIntervalsessionVC::applyStepperValue(QAbstractSpinBox* sender) {
    const auto value = [](QAbstractSpinBox* s) {
        if (auto* d = qobject_cast<QDoubleSpinBox*>(s)) return d->value();
        return static_cast<double>(static_cast<QSpinBox*>(s)->value());
    };
    const char* mark = "";
    if (QLineEdit* f = sender ? fieldOf(sender, &mark) : nullptr)
        f->setText(QString::number(static_cast<long long>(std::trunc(value(sender)))) +
                   QString::fromLatin1(mark));

    const auto f32 = [](double v) { return static_cast<float>(v); };
    setresttime = planning::timePair(f32(setsRestMinS->value()), f32(setsRestSecS->value()));
    wuptime = planning::timePair(leading(wupMinTF), leading(wupSecTF));
    worktime = planning::timePair(f32(wtMinS->value()), f32(wtSecS->value()));
    resttime = planning::timePair(f32(rMinS->value()), leading(rSecTF));

    planning::IntervalInputs in;
    in.sets = setsS->value();
    in.reps = repsS->value();
    in.setrest = setresttime;
    in.warmup = wuptime;
    in.work = worktime;
    in.rest = resttime;
    in.lactate = str(lactateTF->text());
    in.vo2 = str(vo2maxTF->text());
    descriptionTextV->setPlainText(QString::fromStdString(planning::intervalDescription(in)));
    volumeTF->setPlaceholderText(
        QString::fromStdString(planning::volumeEstimateText(planning::intervalVolume(in))));
}

void addnewIntervalsessionVC::applyTypedValue(QLineEdit* sender) {
    if (sender == intensityTF) {
        const std::optional<double> number = parseDecimalNumber(str(sender->text()));
        if (!number) return;
        markSessionField(sender, true);
        {
            const QSignalBlocker quiet(intensityS);
            intensityS->setValue(*number);
        }
        applyStepperValue(intensityS);
        return;
    }
    QSpinBox* stepper = stepperOf(sender);
    if (!stepper) return;
    const std::optional<std::int64_t> number = parseWholeNumber(str(sender->text()));
    if (!number) return;
    markSessionField(sender, true);
    {
        // Out of the stepper's range is brought into it.
        const QSignalBlocker quiet(stepper);
        stepper->setValue(
            static_cast<int>(std::clamp<std::int64_t>(*number, stepper->minimum(), stepper->maximum())));
    }
    applyStepperValue(stepper);
}

void addnewIntervalsessionVC::toggleDetailsPanel() {
    QWidget* window = this->window();
    const QRect frame = window->geometry();
    if (intDetailsB->isChecked()) {
        intDetailsV->hide();
        // The window's minimum follows the hidden panel at once, so it can shrink.
        layout()->activate();
        const QRect to(frame.topLeft(), QSize(frame.width(), frame.height() - detailsHeight));
        if (!animate) return window->setGeometry(to);
        auto* a = new QPropertyAnimation(window, "geometry", this);
        a->setDuration(panelDelayMs);
        a->setEndValue(to);
        a->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    const QRect to(frame.topLeft(), QSize(frame.width(), frame.height() + detailsHeight));
    if (!animate) {
        window->setGeometry(to);
        intDetailsV->show();
        return;
    }
    auto* a = new QPropertyAnimation(window, "geometry", this);
    a->setDuration(panelDelayMs);
    a->setEndValue(to);
    a->start(QAbstractAnimation::DeleteWhenStopped);
    QTimer::singleShot(panelDelayMs, intDetailsV, [panel = intDetailsV] { panel->show(); });
}

bool addnewIntervalsessionVC::addIntervalSession() {
    const std::optional<double> volume =
        planning::storedVolume(str(volumeTF->text()), str(volumeTF->placeholderText()));
    if (!volume) {
        markSessionField(volumeTF, false);
        return false;
    }
    markSessionField(volumeTF, true);
    planning::IntervalChoices c;
    c.title = str(titleTF->text().isEmpty() ? titleTF->placeholderText() : titleTF->text());
    c.target = str(targetTF->text().isEmpty() ? targetTF->placeholderText() : targetTF->text());
    c.rhythm = str(rhythmPUP->currentText());
    c.brake = str(brakePUB->currentText());
    c.sets = setsS->value();
    c.reps = repsS->value();
    c.description = str(descriptionTextV->toPlainText());
    c.volume = *volume;
    c.intensity = intensityS->value();
    planning::IntervalInputs in;
    in.setrest = setresttime;
    in.work = worktime;
    in.rest = resttime;
    AppState& state = appState();
    state.curPlanning.favintses.push_back(planning::intervalRecord(c, in));
    planningEdited();
    if (auto* favourites = qobject_cast<favouriteSessionsVC*>(state.screens.curFavouriteSessionsVC.data()))
        favourites->showAllFavourites();
    return true;
}

}  // namespace gt
