// The template window's layout: the zone, the times, the amounts and the details panel that
// opens and closes below them.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/helpers/view_helpers.h"
#include "planning/intervals/addnewIntervalsessionVC.h"

namespace gt {

namespace {
// Pixels the window grows or shrinks by. The panel itself is 10 lower, 140.
constexpr int detailsHeight = 150;
// Used both as the animation's length and as the wait before the panel appears, so the panel comes
// when the window has finished growing.
constexpr int panelDelayMs = 500;
}  // namespace

// Needs the widgets from buildFields. It also makes intDetailsV, which fillFirstValues hides, so
// it has to run between the two.
void addnewIntervalsessionVC::layOutForm() {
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
    // Row 0 holds the "min" and "sec" headings.
    int row = 1;
    // One row of the grid: label in column 0, the first field and stepper in 1 and 2, the second
    // pair in 3 and 4. `bs` must be given whenever `b` is, as only `b` is tested.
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
    // Made as a child of the window; inside the panel it hides and shows together with it.
    descriptionTextV->setParent(intDetailsV);
    details->addWidget(descriptionTextV);
    intDetailsV->setFixedHeight(detailsHeight - 10);
    intDetailsV->setAutoFillBackground(true);
    // The selector names the panel alone, so the label and the editor inside do not take on its
    // grey and border. It has to match the name given to intDetailsV above.
    intDetailsV->setStyleSheet(
        QStringLiteral("#intDetailsV { background: rgb(178, 178, 178); border: 1px solid black; }"));
    root->addWidget(intDetailsV);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(addsessionB);
    root->addLayout(buttons);
}

// The button has already flipped when its click arrives, so checked means the panel is to close.
// It starts checked, so the first click unchecks it and takes the opening path below.
void addnewIntervalsessionVC::toggleDetailsPanel() {
    QWidget* window = this->window();
    const QRect frame = window->geometry();
    if (intDetailsB->isChecked()) {
        intDetailsV->hide();
        // The window's minimum follows the hidden panel at once, so it can shrink.
        layout()->activate();
        // The top left corner stays and only the height changes: a window 600 high becomes 450.
        const QRect to(frame.topLeft(), QSize(frame.width(), frame.height() - detailsHeight));
        if (!animate) return window->setGeometry(to);
        auto* a = new QPropertyAnimation(window, "geometry", this);
        a->setDuration(panelDelayMs);
        a->setEndValue(to);
        a->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    // Opening goes the other way round from closing: the window grows first and the panel is shown
    // after it, so the form above is not squeezed to make room.
    const QRect to(frame.topLeft(), QSize(frame.width(), frame.height() + detailsHeight));
    if (!animate) {
        window->setGeometry(to);
        intDetailsV->show();
        return;
    }
    // No start value is set, so the animation begins at the geometry the window has when it
    // starts.
    auto* a = new QPropertyAnimation(window, "geometry", this);
    a->setDuration(panelDelayMs);
    a->setEndValue(to);
    a->start(QAbstractAnimation::DeleteWhenStopped);
    // The panel is the timer's context: if it is destroyed during the wait, the call is dropped
    // and no dead pointer is used.
    QTimer::singleShot(panelDelayMs, intDetailsV, [panel = intDetailsV] { panel->show(); });
}

}  // namespace gt
