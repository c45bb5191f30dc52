// Week editing: choosing the week (date picker, arrows, "<" and ">"), the editing panel that
// writes each change straight into the planning, the macro- and mesocycle rows, the screen's
// keys and the openers of the group editor and the planning export.
#include <QCalendarWidget>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QVariant>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/values.h"
#include "planning/ui/planningVC.h"
#include "planning/ui/planning_views.h"
#include "planning/week_selection.h"

namespace gt {
namespace {

// Keeps the chosen week, its editing panel and the parts of the screen that show it in step.
// selectedMicro is the shared state: a date pick or an arrow step changes it, then moves the chart
// outline, the date picker's marks, the headers and the panel to that week. In the other
// direction, the panel's controls write to the record from selectedWeek as soon as an edit ends,
// and redraw what depends on the value. Code that fills controls blocks signals where a change
// would otherwise be written back as an edit. handlePlanningKey offers the same actions from the
// keyboard.
QDate dayOf(double date) {
    // The constant shifts the stored count to the 1970 epoch that fromSecsSinceEpoch expects. The
    // cast drops fractions of a second, and the conversion to local time comes before date()
    // because one instant can fall on different days in different zones.
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(date) + 978307200).toLocalTime().date();
}

}  // namespace

// Fills the existing editingV and returns that same widget, which is the parent of the controls
// and so deletes them. The signals are connected last, after the controls have been created and
// set up, so no handler runs on a half-built panel.
QWidget* planningVC::buildEditingPanel() {
    auto* grid = new QGridLayout(editingV);
    grid->setContentsMargins(10, 8, 10, 8);
    auto label = [&](const QString& text, int row, int col) {
        auto* l = new QLabel(text, editingV);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, col);
    };
    auto* previous = named(new QPushButton(QStringLiteral("<"), editingV), "editpreviousB");
    auto* next = named(new QPushButton(QStringLiteral(">"), editingV), "editnextB");
    editmicroTF = named(new QLineEdit(editingV), "editmicroTF");
    editmicroTF->setReadOnly(true);
    editmicroTF->setFixedWidth(40);
    editmicroTF->setAlignment(Qt::AlignCenter);
    auto* weekBox = new QHBoxLayout;
    weekBox->addWidget(previous);
    weekBox->addWidget(editmicroTF);
    weekBox->addWidget(next);
    label(QStringLiteral("Week"), 0, 0);
    grid->addLayout(weekBox, 0, 1);

    editperTF = named(new QLineEdit(editingV), "editperTF");
    editperS = named(new QDoubleSpinBox(editingV), "editperS");
    // A QDoubleSpinBox allows only 0 to 99.99 by default and would clamp a load of 105, so the
    // range is opened wide.
    editperS->setRange(-1e9, 1e9);
    // The box rounds to one decimal, while the planning and the text field can hold more. Handlers
    // that set the box from a finer value must therefore block its signal.
    editperS->setDecimals(1);
    editperS->setSingleStep(1);
    label(QStringLiteral("Load %"), 0, 2);
    grid->addWidget(editperTF, 0, 3);
    grid->addWidget(editperS, 0, 4);

    editplacePUB = named(new QComboBox(editingV), "editplacePUB");
    editplaceTF = named(new QLineEdit(editingV), "editplaceTF");
    label(QStringLiteral("Event"), 1, 0);
    grid->addWidget(editplacePUB, 1, 1);
    label(QStringLiteral("Place"), 1, 2);
    grid->addWidget(editplaceTF, 1, 3, 1, 2);

    editmacroTF = named(new QLineEdit(editingV), "editmacroTF");
    editmesoTF = named(new QLineEdit(editingV), "editmesoTF");
    label(QStringLiteral("Macrocycle"), 2, 0);
    grid->addWidget(editmacroTF, 2, 1);
    label(QStringLiteral("Mesocycle"), 2, 2);
    grid->addWidget(editmesoTF, 2, 3, 1, 2);

    healthstatusPUB = named(new QComboBox(editingV), "healthstatusPUB");
    healthstatus2PUB = named(new QComboBox(editingV), "healthstatus2PUB");
    healthstatus3TF = named(new QLineEdit(editingV), "healthstatus3TF");
    healthstatus3TF->setPlaceholderText(QStringLiteral("Description"));
    label(QStringLiteral("Health"), 0, 5);
    grid->addWidget(healthstatusPUB, 0, 6);
    grid->addWidget(healthstatus2PUB, 1, 6);
    grid->addWidget(healthstatus3TF, 2, 6);

    techgoalsTF = named(new QLineEdit(editingV), "techgoalsTF");
    physiogoalsTF = named(new QLineEdit(editingV), "physiogoalsTF");
    mentalgoalsTF = named(new QLineEdit(editingV), "mentalgoalsTF");
    label(QStringLiteral("Technical goals"), 0, 7);
    grid->addWidget(techgoalsTF, 0, 8);
    label(QStringLiteral("Physiological goals"), 1, 7);
    grid->addWidget(physiogoalsTF, 1, 8);
    label(QStringLiteral("Mental goals"), 2, 7);
    grid->addWidget(mentalgoalsTF, 2, 8);
    grid->setColumnStretch(8, 1);
    editingV->setFixedWidth(1060);
    for (QLineEdit* goal : {techgoalsTF, physiogoalsTF, mentalgoalsTF}) goal->setMinimumWidth(200);
    for (QLineEdit* text : {editplaceTF, editmesoTF}) text->setMinimumWidth(150);

    for (QPushButton* b : {previous, next}) {
        b->setFixedWidth(28);
        // A click leaves the keyboard focus where it was instead of moving it to the button.
        b->setFocusPolicy(Qt::NoFocus);
        // The direction is read from the button's caption, so replacing "<" or ">" with an icon or
        // other text would leave the button without effect.
        connect(b, &QPushButton::clicked, this, [this, b] {  // editchangemicroA:
            if (b->text() == QLatin1String(">"))
                moveSelectedWeek(1);
            else if (b->text() == QLatin1String("<"))
                moveSelectedWeek(-1);
        });
    }
    // valueChanged also fires when code sets the box, so such code has to block it. The combo
    // boxes use activated, which only a user's choice sends. editingFinished also comes when a
    // field merely loses the focus, with its text unchanged.
    connect(editperS, &QDoubleSpinBox::valueChanged, this, [this] { setPercentageFromStepper(); });
    connect(editperTF, &QLineEdit::editingFinished, this, [this] { setPercentageFromText(); });
    connect(editmacroTF, &QLineEdit::editingFinished, this, [this] { setMacrocycle(); });
    connect(editmesoTF, &QLineEdit::editingFinished, this, [this] { setMesocycle(); });
    connect(editplacePUB, &QComboBox::activated, this, [this] { setEvent(); });
    connect(editplaceTF, &QLineEdit::editingFinished, this, [this] { setPlace(); });
    connect(healthstatusPUB, &QComboBox::activated, this, [this] {  // healthstatusPUBA:
        // The controls are shown or hidden for the new status first, then the status is stored.
        updateHealthControls();
        storeHealth();
    });
    connect(healthstatus2PUB, &QComboBox::activated, this, [this] { storeHealth(); });
    connect(healthstatus3TF, &QLineEdit::editingFinished, this, [this] { storeHealth(); });
    for (QLineEdit* goal : {techgoalsTF, physiogoalsTF, mentalgoalsTF})
        connect(goal, &QLineEdit::editingFinished, this, [this] { storeWeekGoals(); });
    return editingV;
}

void planningVC::selectWeekForDate(const QDate& day) {
    // A pick is ignored while there are no athletes or while microDPAclick is not zero.
    if (appState().curPlanning.athletes.empty() || microDPAclick != 0) return;
    const double picked = planning::pickedDayInstant(day);
    log(QStringLiteral("CLICKED IN ") + day.toString(Qt::ISODate));
    const std::optional<int> week = planning::weekForDate(selectedSeason(), picked);
    if (!week) return;  // outside the season: the selection stays
    selectedMicro = *week;
    // Moves the picker from the clicked day to the Monday of its week. It blocks the picker's
    // signals, so this does not come back here as another pick.
    showWeekInDatePicker(*week);
    refreshWeekHeaders();
    outlineSelectedWeek();
    fillEditingPanel(*week);
}

void planningVC::moveSelectedWeek(int step) {
    if (selectedAthlete == -1) return;
    // movedWeek works out the new index from the present one and the step, and the calls below
    // then show the result. Buttons and arrow keys both pass through here.
    selectedMicro = planning::movedWeek(selectedMicro, step);
    outlineSelectedWeek();
    refreshWeekHeaders();
    showWeekInDatePicker(selectedMicro);
    fillEditingPanel(selectedMicro);
}

void planningVC::showWeekInDatePicker(int week) {
    const microsplanning_v5* w = planning::weekAt(selectedSeason(), week);
    if (!w) return;
    // The program's own setting of the picker is no pick of the coach's.
    const QSignalBlocker quiet(microDP);
    // A null date clears the format of all days. Without this the week marked before would stay
    // coloured next to the new one.
    microDP->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat marked;
    marked.setBackground(QColor(20, 20, 255, 64));
    const QDate monday = dayOf(w->monday);
    // Counts calendar days from the Monday instead of adding seconds, so a clock change within the
    // week cannot shift a mark. A Monday on the 3rd marks the 3rd to the 9th.
    for (int d = 0; d < 7; ++d) microDP->setDateTextFormat(monday.addDays(d), marked);
    microDP->setSelectedDate(monday);
}

void planningVC::fillEditingPanel(int week) {
    const microsplanning_v5* w = planning::weekAt(selectedSeason(), week);
    if (!w) return;
    // Above all the stepper must stay quiet: its valueChanged would run setPercentageFromStepper,
    // which would store the rounded value and mark the planning as unsaved merely because a week
    // was displayed.
    const QSignalBlocker a(editperS), b(editplacePUB), c(healthstatusPUB), d(healthstatus2PUB);
    editplaceTF->setText(QString::fromStdString(w->place));
    editperTF->setText(shortestDecimalString(w->percentaje));
    // Removes the red that a rejected entry may have left, since the text now comes from the week
    // itself.
    editperTF->setStyleSheet(QString());
    editperS->setValue(static_cast<float>(w->percentaje));
    // Weeks count from 0 inside the program and from 1 on the screen, so index 0 shows as 1.
    editmicroTF->setText(QString::number(week + 1));
    editplacePUB->setCurrentText(QString::fromStdString(w->event));
    // A stored status outside the list's range is shown as the first entry. The record itself is
    // left as it is.
    healthstatusPUB->setCurrentIndex(
        w->health >= 0 && w->health < healthstatusPUB->count() ? static_cast<int>(w->health) : 0);
    // Called by hand because setting the index from code does not send activated.
    updateHealthControls();
    if (healthstatusPUB->currentIndex() == 2)
        healthstatus2PUB->setCurrentText(QString::fromStdString(w->injurypart));
    healthstatus3TF->setText(QString::fromStdString(w->healthdes));
    // Weeks with fewer than three goals show the ones they have.
    QLineEdit* goals[] = {techgoalsTF, physiogoalsTF, mentalgoalsTF};
    for (std::size_t i = 0; i < 3; ++i)
        goals[i]->setText(i < w->goals.size() ? QString::fromStdString(w->goals[i]) : QString());
    editmacroTF->setText(QString::fromStdString(w->macrocycle));
    editmesoTF->setText(QString::fromStdString(w->mesocycle));
}

void planningVC::styleEditingPanel() {
    // The style rule selects the frame by this name, so the blue background applies to the panel
    // alone and is not inherited by the fields inside it. Both strings must stay the same.
    editingV->setObjectName(QStringLiteral("editingV"));
    editingV->setStyleSheet(
        QStringLiteral("QFrame#editingV { background-color: rgb(128, 188, 255); border-radius: 4px; }"));
}

// The panel takes turns with the three views below: they are hidden while it is open and return
// when it closes. isediting also decides whether the up and down keys change the load.
void planningVC::toggleEditingPanel() {
    isediting = !isediting;
    if (isediting) styleEditingPanel();
    editingV->setVisible(isediting);
    for (QWidget* sv : {middleSV, lowerSV, testSV}) sv->setVisible(!isediting);
}

void planningVC::setPercentageFromStepper() {
    microsplanning_v5* w = selectedWeek();
    if (!w) return;
    w->percentaje = static_cast<float>(editperS->value());
    // Setting the text from code does not send editingFinished, so this cannot start
    // setPercentageFromText.
    editperTF->setText(shortestDecimalString(w->percentaje));
    refreshLoadChart();
    setSaveStatus(false);
}

void planningVC::stepPercentage(double step) {
    microsplanning_v5* w = selectedWeek();
    if (!w) return;
    // Adds to the stored value and not to the box's rounded one, so 72.25 stepped by 1 becomes
    // 73.25.
    w->percentaje += step;
    // Unblocked, the box would answer with setPercentageFromStepper and replace the stored value
    // with its own one-decimal version.
    const QSignalBlocker quiet(editperS);
    editperS->setValue(w->percentaje);
    editperTF->setText(shortestDecimalString(w->percentaje));
    refreshLoadChart();
    setSaveStatus(false);
}

void planningVC::setPercentageFromText() {
    microsplanning_v5* w = selectedWeek();
    if (!w) return;
    // Finite numbers only: "nan" or "inf" would make every later save fail.
    const std::optional<double> value = parseDecimalNumber(editperTF->text().toStdString());
    // Text that is not a number turns the field red and leaves the week's load at its previous
    // value. The typed text stays, so it can be corrected.
    if (!value) {
        editperTF->setStyleSheet(QStringLiteral("QLineEdit { background-color: red; }"));
    } else {
        editperTF->setStyleSheet(QString());
        w->percentaje = *value;
        const QSignalBlocker quiet(editperS);
        editperS->setValue(*value);
        // Rewrites the field from the parsed number, so it shows the stored value in the program's
        // own notation.
        editperTF->setText(shortestDecimalString(*value));
        refreshLoadChart();
    }
    setSaveStatus(false);
}

void planningVC::setMacrocycle() {
    microsplanning_v5* w = selectedWeek();
    // editingFinished also comes when the focus just passes through the field, so unchanged text
    // returns here and does not mark the planning as unsaved.
    if (!w || w->macrocycle == editmacroTF->text().toStdString()) return;
    w->macrocycle = editmacroTF->text().toStdString();
    // Only this row depends on the name, so the full refreshPlaceFields is not needed.
    layoutMacrocycleLabels();
    setSaveStatus(false);
}

void planningVC::setMesocycle() {
    microsplanning_v5* w = selectedWeek();
    if (!w || w->mesocycle == editmesoTF->text().toStdString()) return;
    w->mesocycle = editmesoTF->text().toStdString();
    layoutMesocycleLabels();
    setSaveStatus(false);
}

void planningVC::setEvent() {
    microsplanning_v5* w = selectedWeek();
    if (!w) return;
    w->event = editplacePUB->currentText().toStdString();
    setSaveStatus(false);
    refreshPlaceFields();  // the bars' and labels' colours follow the event
}

void planningVC::setPlace() {
    microsplanning_v5* w = selectedWeek();
    // The comparison spares a full refresh each time the focus leaves the field with the place
    // unchanged.
    if (!w || w->place == editplaceTF->text().toStdString()) return;
    w->place = editplaceTF->text().toStdString();
    setSaveStatus(false);
    refreshPlaceFields();
}

// Status 0 needs no details, 1 takes a description, and 2 takes a choice from the second list as
// well. Any other index, such as -1 for an empty box, leaves the controls as they are.
void planningVC::updateHealthControls() {
    switch (healthstatusPUB->currentIndex()) {
        case 0:
            healthstatus2PUB->hide();
            healthstatus3TF->hide();
            break;
        case 1:
            healthstatus2PUB->hide();
            healthstatus3TF->show();
            break;
        case 2:
            healthstatus2PUB->show();
            healthstatus3TF->show();
            break;
        default:
            break;
    }
}

void planningVC::storeHealth() {
    microsplanning_v5* w = selectedWeek();
    if (!w) return;
    const auto health = healthstatusPUB->currentIndex();
    // Compared before the new status is written, since afterwards the two would be equal. Edits to
    // the description or the second list alone thus skip the full refresh.
    const bool changed = w->health != health;
    w->health = health;
    w->injurypart = healthstatus2PUB->currentText().toStdString();
    w->healthdes = healthstatus3TF->text().toStdString();
    setSaveStatus(false);
    // The labels and bars fade for a week that is not healthy.
    if (changed) refreshPlaceFields();
}

namespace {

// Lays one label per run side by side, starting at the title's right edge. The two loops first
// bring the number of labels to the number of runs, so the indexing further down is in range; with
// no runs, all labels are removed.
void layOutCycleRow(std::vector<QLabel*>& labels, QWidget* row, const QLabel* title,
                    const std::vector<planning::CycleRun>& runs) {
    // The labels are kept and reused: a season change usually only changes their texts.
    while (labels.size() > runs.size()) {
        // Deleting a label also takes it out of the row. The pointer is then dropped from the list
        // so that it is not used again.
        delete labels.back();
        labels.pop_back();
    }
    QFont bold = row->font();
    bold.setBold(true);
    // As high as the 22-pixel row holds within the label's box.
    bold.setPixelSize(16);
    while (labels.size() < runs.size()) {
        auto* l = new QLabel(row);
        l->setFont(bold);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        // A child widget added to a parent that is already visible stays hidden until it is shown.
        l->show();
        labels.push_back(l);
    }
    // The title must have its final position and width by now, because they fix where the first
    // label begins.
    int x = title->x() + title->width();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QLabel* l = labels[i];
        const QString text = QString::fromStdString(runs[i].text);
        if (l->text() != text) l->setText(text);
        // The width is cut to whole pixels and x advances by that same cut width, so neighbours
        // touch without gaps or overlap. Widths of 40.6 and 20.2 become 40 and 20, and the second
        // label starts 40 pixels after the first.
        const QRect frame(x, 0, static_cast<int>(runs[i].width), 22);
        // Text and geometry are set only when they differ, which spares needless layout and
        // repainting on each refresh.
        if (l->geometry() != frame) l->setGeometry(frame);
        x += frame.width();
    }
}

}  // namespace

void planningVC::layoutMacrocycleLabels() {
    layOutCycleRow(macrosTFs, macroRow, macroL,
                   planning::cycleRuns(selectedSeason(), planning::CycleField::Macrocycle));
}

void planningVC::layoutMesocycleLabels() {
    layOutCycleRow(mesosTFs, mesoRow, mesoL,
                   planning::cycleRuns(selectedSeason(), planning::CycleField::Mesocycle));
}

// Returns true when the key was used here, and false to leave it to the caller.
bool planningVC::handlePlanningKey(QKeyEvent* event) {
    const int key = event->key();
    // Keeps just the four modifiers of interest. Others, such as the keypad flag that can
    // accompany a key, would make the exact comparisons below fail.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    bool took = false;
    if (key == Qt::Key_E) {
        if (selectedMicro == -1) return true;  // no week: the whole key press is ignored
        toggleEditingPanel();
        took = true;
    }
    if (key == Qt::Key_Left) moveSelectedWeek(-1), took = true;
    if (key == Qt::Key_Right) moveSelectedWeek(1), took = true;
    // Up and down count as used only while the panel is open; otherwise they are left to the
    // caller.
    if (key == Qt::Key_Down && isediting) stepPercentage(-1), took = true;
    if (key == Qt::Key_Up && isediting) stepPercentage(1), took = true;
    if (key == Qt::Key_A) stepChartMode(), took = true;
    if (key == Qt::Key_D) exportCombinedChart(), took = true;
    // Modifiers are compared for equality, so Ctrl+Shift+S calls savePlanning(false) and does not
    // also reach the Ctrl+S case, which passes true.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_S) {
        savePlanning(false);
        took = true;
    } else if (mods == Qt::ControlModifier) {
        if (key == Qt::Key_I) openPlanningFile(), took = true;
        if (key == Qt::Key_E) openExportWindow(), took = true;
        if (key == Qt::Key_S) savePlanning(true), took = true;
    }
    return took;
}

ViewControllerBase* planningVC::openWindow(const QString& identifier,
                                           const std::vector<std::pair<const char*, QVariant>>& fields) {
    // An unregistered identifier gives null and a log line, so callers that use the result must
    // test it.
    if (!isControllerRegistered(identifier)) {
        log(QStringLiteral("No window ") + identifier);
        return nullptr;
    }
    auto window = instantiateController(identifier);
    // The fields are set before the window is presented, so they are in place when it appears.
    // setProperty accepts unknown names by creating a dynamic property, so a misspelt name here
    // raises no error.
    for (const auto& [name, value] : fields) window->setProperty(name, value);
    // Ownership is given up here, and nothing in this method deletes the window afterwards. The
    // returned pointer is for use only.
    ViewControllerBase* shown = window.release();
    shown->presentInNewWindow();
    return shown;
}

void planningVC::openGroupEditor() {
    openWindow(QStringLiteral("newgroupID"), {});
}

void planningVC::openExportWindow() {
    log("going");
    // Passes the athlete but no season, unlike the details and goals windows.
    openWindow(QStringLiteral("exportID"), {{"selectedAthlete", selectedAthlete}});
}

}  // namespace gt
