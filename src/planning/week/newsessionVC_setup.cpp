// The editor's controls: made, laid out and given their choices when the editor loads.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "planning/week/newsessionVC.h"
#include "planning/week/week_sessions.h"
#include "records/planning/planned_session.h"

namespace gt {
namespace {

// Copies a fixed list of string views into strings the editor owns. The braces pick the
// iterator-pair constructor, which builds one string from each view.
template <std::size_t N>
std::vector<std::string> texts(const std::array<std::string_view, N>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

// Only the window's name, its title and the choice lists are set here. The controls do not exist
// until viewDidLoad, so nothing may touch them before that; the rhythms are filled there too.
newsessionVC::newsessionVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("trainingcreatorW"));
    setWindowTitle(QStringLiteral("Session"));
    environments = texts(sessionEnvironments);
    wwtypes = texts(whiteWaterKinds);
    fwtypes = texts(flatWaterKinds);
    drytypes = texts(dryGoals);
    sugexercises = texts(gymExerciseSuggestions);
}

// The order of the steps counts. All controls are built before layOutForm places them, the choices
// are in the boxes before showOpenedSlot reads the current type, and connectControls comes after
// both, so the first values do not set off the coach's actions.
void newsessionVC::viewDidLoad() {
    appState().screens.curNewsessionVC = this;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : QColor(Qt::white));
    setPalette(palette);

    buildFormFields();
    buildGymPanel();
    buildButtons();
    layOutForm();
    fillChoices();
    showOpenedSlot();
    connectControls();
    // The size without the dry exercise panel; applyEnvironment adds the panel's height when a dry
    // session is shown.
    resize(600, 430);

    // With animation the stored values follow 200 ms later. The timer is bound to the editor, so
    // the call is dropped if the editor is destroyed first. Until it runs, the form shows the
    // first values from fillChoices and the opened slot.
    if (animate)
        QTimer::singleShot(200, this, [this] { fillFormFromSession(); });
    else
        fillFormFromSession();
    // fillFormFromSession returns at once for a new session, so the form to compare with is
    // remembered here instead.
    if (!exists) rememberShownForm();  // a new session's blank form
}

void newsessionVC::buildFormFields() {
    environmentPUB = named(new QComboBox(this), "environmentPUB");
    typeCB = named(new QComboBox(this), "typeCB");
    // Editable, so a type outside the list can be entered.
    typeCB->setEditable(true);
    drytypesPUB = named(new QComboBox(this), "drytypesPUB");
    timeDP = named(new QDateTimeEdit(this), "timeDP");
    // Only the time is on display at first. The handler in connectControls takes over just the
    // parts that the display format shows, so a change of time leaves the date alone.
    timeDP->setDisplayFormat(QStringLiteral("HH:mm"));
    timeplusB = named(new QPushButton(QStringLiteral("Date / time"), this), "timeplusB");
    gmtPUB = named(new QComboBox(this), "gmtPUB");
    titleTF = named(new QLineEdit(this), "titleTF");
    descriptionTextV = named(new QPlainTextEdit(this), "descriptionTextV");
    descriptionTextV->setFixedHeight(70);
    locationTF = named(new QLineEdit(this), "locationTF");
    // The three ratings share one container, which lets applyEnvironment hide or show them in a
    // single call; the rhythm below has its own for the same use.
    focusV = named(new QWidget(this), "focusV");
    auto* focus = new QHBoxLayout(focusV);
    focus->setContentsMargins(0, 0, 0, 0);
    // Builds one rating: a label, a field and a stepper. The last two parameters are references to
    // the member pointers, so the lambda assigns the members themselves.
    auto rating = [this, focus](const char* label, const char* fieldName, const char* stepperName,
                                const char* identifier, QLineEdit*& field, QSpinBox*& stepper) {
        field = named(new QLineEdit(focusV), fieldName);
        // Read-only: a rating is changed through its stepper, and the field only shows it.
        field->setReadOnly(true);
        field->setFixedWidth(30);
        stepper = named(new QSpinBox(focusV), stepperName);
        stepper->setProperty("identifier", QString::fromLatin1(identifier));
        stepper->setFixedWidth(40);
        focus->addWidget(new QLabel(QString::fromLatin1(label), focusV));
        focus->addWidget(field);
        focus->addWidget(stepper);
    };
    rating("BT", "btTF", "btS", "idBTStepper", btTF, btS);
    rating("TTF", "ttfTF", "ttfS", "idTTFStepper", ttfTF, ttfS);
    rating("RP", "rpTF", "rpS", "idRPStepper", rpTF, rpS);
    focus->addStretch(1);
    rhytmV = named(new QWidget(this), "rhytmV");
    auto* rhythm = new QHBoxLayout(rhytmV);
    rhythm->setContentsMargins(0, 0, 0, 0);
    rhythmPUB = named(new QComboBox(rhytmV), "rhythmPUB");
    rhythm->addWidget(new QLabel(QStringLiteral("Rhythm"), rhytmV));
    rhythm->addWidget(rhythmPUB);
    volumeTF = named(new QLineEdit(this), "volumeTF");
    intensityTF = named(new QLineEdit(this), "intensityTF");
    tsTF = named(new QLineEdit(this), "tsTF");
}

void newsessionVC::buildButtons() {
    saveB = named(new QPushButton(QStringLiteral("Save"), this), "saveB");
    emptyB = named(new QPushButton(QStringLiteral("Empty"), this), "emptyB");
    cancelB = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelB");
    favsB = named(new QPushButton(QStringLiteral("Favourites..."), this), "favsB");
    saveB->setDefault(true);
}

// Places controls that already exist, so the three build methods must have run; a pointer not yet
// set would end up in the layout calls.
void newsessionVC::layOutForm() {
    auto* grid = new QGridLayout;
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    grid->addWidget(label("Environment"), 0, 0);
    grid->addWidget(environmentPUB, 0, 1);
    grid->addWidget(label("Type"), 0, 2);
    // Both type boxes share one cell. applyEnvironment hides one of them, and the other takes the
    // room.
    auto* types = new QHBoxLayout;
    types->addWidget(typeCB);
    types->addWidget(drytypesPUB);
    grid->addLayout(types, 0, 3);
    grid->addWidget(label("Date"), 1, 0);
    auto* when = new QHBoxLayout;
    when->addWidget(timeDP);
    when->addWidget(timeplusB);
    grid->addLayout(when, 1, 1);
    grid->addWidget(label("Time zone"), 1, 2);
    grid->addWidget(gmtPUB, 1, 3);
    grid->addWidget(label("Title"), 2, 0);
    grid->addWidget(titleTF, 2, 1, 1, 3);
    grid->addWidget(label("Description"), 3, 0, Qt::AlignTop);
    grid->addWidget(descriptionTextV, 3, 1, 1, 3);
    grid->addWidget(label("Place"), 4, 0);
    grid->addWidget(locationTF, 4, 1, 1, 3);
    grid->addWidget(focusV, 5, 0, 1, 2);
    grid->addWidget(rhytmV, 5, 2, 1, 2);
    auto* quantities = new QHBoxLayout;
    quantities->addWidget(label("Volume (h)"));
    quantities->addWidget(volumeTF);
    quantities->addWidget(label("Intensity"));
    quantities->addWidget(intensityTF);
    quantities->addWidget(label("TS"));
    quantities->addWidget(tsTF);
    grid->addLayout(quantities, 6, 0, 1, 4);
    // The outer layout belongs to the editor and takes over the nested layouts added to it.
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    // The panel stands between the form and the buttons. While hidden it takes no room, which is
    // why the window is resized when it comes and goes.
    root->addWidget(dryexercisesV);
    // Takes up the spare height, keeping the form at the top and the buttons at the bottom.
    root->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(favsB);
    buttons->addStretch(1);
    buttons->addWidget(emptyB);
    buttons->addWidget(cancelB);
    buttons->addWidget(saveB);
    root->addLayout(buttons);
}

// The choices, the steppers' ranges and the first values, in the form's order.
void newsessionVC::fillChoices() {
    addChoiceTexts(environmentPUB, environments);
    addChoiceTexts(typeCB, wwtypes);
    // A new spin box stands at 0, so the range 1 to 4 lifts it to 1. The signals are not connected
    // yet, so steperA is called by hand.
    for (QSpinBox* s : {btS, ttfS, rpS}) {
        s->setRange(1, 4);
        steperA(s);
    }
    rhythms = texts(rhythmZones);
    addChoiceTexts(rhythmPUB, rhythms);
    // The "--" goes in after the zones, so each zone's index in the box equals its index in
    // rhythmZones. It must be there before the starting index is set.
    rhythmPUB->addItem(QStringLiteral("--"));
    rhythmPUB->setCurrentIndex(planning::noRhythm);
    // A string view need not end in a null character, so its length is passed along.
    for (auto kind : dryKinds)
        weigthPUB->addItem(QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size())));
    addChoiceTexts(drytypesPUB, drytypes);
    for (QLineEdit* f : {volumeTF, intensityTF, tsTF}) f->setText(QStringLiteral("1"));
    // Hidden explicitly, because applyEnvironment reads this state to decide whether the window
    // has to grow or shrink.
    drytypesPUB->hide();
    dryexercisesV->hide();
    // A blank workout gives addexA something to add to. While its exercise list is empty, saving
    // stores no record, and the date set here is replaced by the session's start when one is
    // stored. For a stored dry session, lookUpGymRecord may put the saved workout in its place.
    xgymdata =
        gymdataplanning_v1{planning::secondsSince2001(QDateTime::currentDateTime()), {}, {}, {}, {}, {}};
}

}  // namespace gt
