// The group editor's form: the coach, the athletes and their seasons in the working copy, the
// keys and Save.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/stepper.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "core/log.h"
#include "planning/season_builder.h"
#include "planning/season_tools/season_rules.h"
#include "planning/ui/newgroupVC.h"
#include "planning/ui/planningVC.h"
#include "records/coding/equality.h"
#include "records/planning/planned_session.h"

namespace gt {

namespace {

// The coach's name comes filled in from the planning: a click into the field selects it, so
// the name typed replaces it instead of being added to its end.
class SelectAllOnFocus final : public QObject {
public:
    // The filter is a child of the field and is deleted with it.
    explicit SelectAllOnFocus(QLineEdit* field) : QObject(field), field_(field) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Selecting waits for the next turn of the event loop, because the mouse press that gave
        // the focus is handled after this event and would clear the selection again. With the
        // field as context, the call is dropped if the field is gone by then.
        if (watched == field_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, field_, [field = field_] { field->selectAll(); });
        // The event is never swallowed: the field handles its focus as usual.
        return false;
    }

private:
    QLineEdit* field_;
};
const QString addNewAthlete = QStringLiteral("Add new athlete");
const QString mustBeMonday = QStringLiteral("The first day of a season must be a Monday.");
const QString enterAthleteName = QStringLiteral("Enter the athlete's name.");

// Enabled is the sole flag, so the cell is not greyed but can be neither selected nor edited. The
// table that gets the item owns it.
QTableWidgetItem* label(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
}  // namespace

// The widgets are made in viewDidLoad, so the outlets are still null here. A test must set
// makeNetworkWatcher before it creates the editor.
newgroupVC::newgroupVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("newgroupID"));
    setWindowTitle(QStringLiteral("Planning group"));
    reach = makeNetworkWatcher();
}

newgroupVC::~newgroupVC() = default;

// Builds the widgets first and connects them last. viewDidLoad calls it before everything else,
// because the other methods use the outlets without testing them.
void newgroupVC::buildViews() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top, 1);

    // Left: the coach and the athletes.
    auto* left = new QVBoxLayout;
    top->addLayout(left, 1);
    auto* coachRow = new QHBoxLayout;
    coachRow->addWidget(new QLabel(QStringLiteral("Coach"), this));
    coachnameTF = named(new QLineEdit(this), "coachnameTF");
    coachnameTF->setPlaceholderText(QStringLiteral("Coach's name"));
    coachnameTF->installEventFilter(new SelectAllOnFocus(coachnameTF));
    coachRow->addWidget(coachnameTF, 1);
    left->addLayout(coachRow);
    left->addWidget(addReasonLine(coachnameTF, "coachReasonL"));
    athletesTV = named(new QTableWidget(0, 2, this), "athletesTV");
    athletesTV->setHorizontalHeaderLabels({QStringLiteral("Athlete"), QStringLiteral("Seasons")});
    // The column's identifier is kept as header data, apart from the title that is shown.
    athletesTV->horizontalHeaderItem(0)->setData(Qt::UserRole, QStringLiteral("idAthlete"));
    athletesTV->horizontalHeaderItem(1)->setData(Qt::UserRole, QStringLiteral("idSeasons"));
    // The names take the table's width beside the seasons: a start list's longest reads whole.
    athletesTV->setColumnWidth(1, 66);
    athletesTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    athletesTV->setSelectionMode(QAbstractItemView::NoSelection);
    athletesTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    athletesTV->verticalHeader()->hide();
    athletesTV->verticalHeader()->setDefaultSectionSize(22);
    athletesTV->setMinimumWidth(250);
    left->addWidget(athletesTV, 1);

    // Right: the athlete's form and seasons.
    auto* formBox = new QVBoxLayout;
    top->addLayout(formBox, 1);
    auto* form = new QGridLayout;
    formBox->addLayout(form);
    athletesPUB = named(new QComboBox(this), "athletesPUB");
    athletenameCB = named(new QComboBox(this), "athletenameCB");
    athletenameCB->setEditable(true);
    // Without this, Return in the field would add the typed name to the list of suggestions.
    athletenameCB->setInsertPolicy(QComboBox::NoInsert);
    fitPopUpToNames(athletesPUB);
    fitPopUpToNames(athletenameCB);
    emailTF = named(new QLineEdit(this), "emailTF");
    cat1PUB = named(new QComboBox(this), "cat1PUB");
    cat2PUB = named(new QComboBox(this), "cat2PUB");
    seasonyearTF = named(new QLineEdit(this), "seasonyearTF");
    seasonyearTF->setMaximumWidth(70);
    seasonyearStepper = named(new QSpinBox(this), "seasonyearStepper");
    makeStepper(seasonyearStepper);
    startdayDP = named(new QDateEdit(this), "startdayDP");
    startdayDP->setCalendarPopup(true);
    startdayDP->setDisplayFormat(QStringLiteral("ddd d MMM yyyy"));
    editB = named(new QPushButton(QStringLiteral("Edit"), this), "editB");
    // The counter moves on with the last widget of a row: cat1PUB uses row, cat2PUB beside it uses
    // row++. A new form row goes in without renumbering the others.
    int row = 0;
    form->addWidget(new QLabel(QStringLiteral("Athlete"), this), row, 0);
    form->addWidget(athletesPUB, row++, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Name"), this), row, 0);
    form->addWidget(athletenameCB, row++, 1, 1, 2);
    form->addWidget(addReasonLine(athletenameCB, "nameReasonL"), row++, 0, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("E-mail"), this), row, 0);
    form->addWidget(emailTF, row++, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Categories"), this), row, 0);
    form->addWidget(cat1PUB, row, 1);
    form->addWidget(cat2PUB, row++, 2);
    form->addWidget(addReasonLine(cat1PUB, "categoryReasonL"), row++, 0, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Season"), this), row, 0);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(seasonyearTF);
    yearRow->addWidget(seasonyearStepper);
    yearRow->addStretch(1);
    form->addLayout(yearRow, row++, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("First Monday"), this), row, 0);
    form->addWidget(startdayDP, row++, 1, 1, 2);
    form->addWidget(addReasonLine(startdayDP, "startdayReasonL"), row++, 0, 1, 3);
    form->addWidget(editB, row++, 2);
    yearsTV = named(new QTableWidget(0, 1, this), "yearsTV");
    yearsTV->setHorizontalHeaderLabels({QStringLiteral("Seasons")});
    yearsTV->horizontalHeader()->setStretchLastSection(true);
    yearsTV->setSelectionMode(QAbstractItemView::NoSelection);
    yearsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    yearsTV->verticalHeader()->hide();
    yearsTV->verticalHeader()->setDefaultSectionSize(22);
    formBox->addWidget(yearsTV, 1);

    // Bottom: the online panel and the buttons.
    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom);
    onlineS = named(new QCheckBox(QStringLiteral("Online group"), this), "onlineS");
    bottom->addWidget(onlineS, 0, Qt::AlignTop);
    onlineV = named(new QFrame(this), "onlineV");
    onlineV->setFrameShape(QFrame::StyledPanel);
    auto* online = new QGridLayout(onlineV);
    onlineGroupTF = named(new QLineEdit(onlineV), "onlineGroupTF");
    onlineGroupTF->setPlaceholderText(QStringLiteral("Group name"));
    onlineCheckB = named(new QPushButton(QStringLiteral("Check"), onlineV), "onlineCheckB");
    checkPI = named(new QProgressBar(onlineV), "checkPI");
    // Minimum and maximum 0 make the bar a moving busy sign without a percentage.
    checkPI->setRange(0, 0);
    checkPI->setFixedWidth(40);
    checkPI->setTextVisible(false);
    checkIV = named(new QLabel(onlineV), "checkIV");
    checkIV->setFixedSize(20, 20);
    addOnlineB = named(new QPushButton(QStringLiteral("Publish"), onlineV), "addOnlineB");
    onlineUserTF = named(new QLineEdit(onlineV), "onlineUserTF");
    onlineUserTF->setReadOnly(true);
    onlinePasswordTF = named(new QLineEdit(onlineV), "onlinePasswordTF");
    onlinePasswordTF->setReadOnly(true);
    online->addWidget(new QLabel(QStringLiteral("Group"), onlineV), 0, 0);
    online->addWidget(onlineGroupTF, 0, 1);
    online->addWidget(onlineCheckB, 0, 2);
    online->addWidget(checkPI, 0, 3);
    online->addWidget(checkIV, 0, 4);
    online->addWidget(addOnlineB, 0, 5);
    online->addWidget(new QLabel(QStringLiteral("Member"), onlineV), 1, 0);
    online->addWidget(onlineUserTF, 1, 1);
    online->addWidget(new QLabel(QStringLiteral("Password"), onlineV), 1, 2);
    online->addWidget(onlinePasswordTF, 1, 3, 1, 3);
    checkReasonL = named(new QLabel(onlineV), "checkReasonL");
    checkReasonL->setWordWrap(true);
    checkReasonL->setStyleSheet(QStringLiteral("color: #c81e1e;"));
    online->addWidget(checkReasonL, 2, 0, 1, 6);
    bottom->addWidget(onlineV, 1);
    bottom->addStretch(0);
    auto* buttons = new QVBoxLayout;
    cancelB = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelB");
    saveB = named(new QPushButton(QStringLiteral("Save"), this), "saveB");
    saveB->setDefault(true);
    buttons->addWidget(cancelB);
    buttons->addWidget(saveB);
    bottom->addLayout(buttons);
    resize(820, 560);

    // activated is sent for the user's own choice, not for setCurrentIndex. Code that changes the
    // pop-up must call athletesPUBA itself, as addA and deleteSelectedAthlete do.
    connect(athletesPUB, &QComboBox::activated, this, [this] { athletesPUBA(); });
    connect(editB, &QPushButton::clicked, this, [this] { addA(); });
    connect(saveB, &QPushButton::clicked, this, [this] { saveA(); });
    connect(cancelB, &QPushButton::clicked, this, [this] { cancelA(); });
    // valueChanged is sent for values set by code too, which is why viewDidLoad blocks it while it
    // sets the first year.
    connect(seasonyearStepper, &QSpinBox::valueChanged, this, [this] { seasonyearstepperA(); });
    // The coach's own edits only: the form clearing the field is no mistake to show.
    connect(athletenameCB->lineEdit(), &QLineEdit::textEdited, this, [this] { nameCBA(); });
    connect(cat1PUB, &QComboBox::activated, this, [this] { cat1PUBA(); });
    // A name typed into a refused coach field answers the refusal.
    connect(coachnameTF, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Emptying the field again does not flag it here; addA does that when the button is
        // pressed.
        if (!text.isEmpty()) unflag(coachnameTF);
    });
    // Also sent for dates set by code, so the flag follows the dates that the stepper brings in.
    connect(startdayDP, &QDateEdit::dateChanged, this, [this] { startdayDPA(); });
    connect(onlineS, &QCheckBox::toggled, this, [this](bool on) { onlineSwitchA(on); });
    connect(onlineCheckB, &QPushButton::clicked, this, [this] { checkOnline(); });
    connect(addOnlineB, &QPushButton::clicked, this, [this] { addOnlineA(); });
}

// Takes the working copy and fills the form. The order matters: the widgets come first, then the
// copy, then the pop-ups that are filled from it, and last athletesPUBA, which needs both the
// athlete and the category entries.
void newgroupVC::viewDidLoad() {
    buildViews();
    setAutoFillBackground(true);
    QPalette background = palette();
    // The picture is made for the size the window has now, after buildViews has set it.
    background.setBrush(QPalette::Window,
                        productPixmap(isDarkAppearance(this) ? QStringLiteral("background_dark")
                                                             : QStringLiteral("background_light"),
                                      size()));
    setPalette(background);

    const planningdatac_v6& planning = appState().curPlanning;
    coachnameTF->setText(QString::fromStdString(planning.coach));
    // A full copy: adding and deleting change thedata alone, and the planning in use stays as it
    // is until storeIntoPlanning.
    thedata = planning;
    // A second copy, left unedited, against which hasUnsavedChanges compares.
    storedCopy_ = thedata;
    prepareMembers();

    rebuildAthletePopUp();
    // The names of the ranking list become suggestions for the name field; rows without a name are
    // left out.
    for (const auto& row : appState().icfRankingList)
        if (!row.name.empty()) athletenameCB->addItem(QString::fromStdString(row.name));
    // Adding the first entry to an empty combo box selects it, so the selection and the text are
    // cleared again.
    athletenameCB->setCurrentIndex(-1);
    athletenameCB->setEditText(QString());
    editB->setText(QStringLiteral("Edit"));
    // A season starts on a Monday: the nearest one from today is a date Add takes.
    const QDate today = QDate::currentDate();
    // Monday is 1 and Sunday 7 in Qt. On a Wednesday (1 - 3 + 7) % 7 gives 5 days ahead, on a
    // Sunday 1, and on a Monday 0, so today itself is kept.
    startdayDP->setDate(today.addDays((Qt::Monday - today.dayOfWeek() + 7) % 7));
    onlineV->hide();
    {
        const QSignalBlocker quiet(seasonyearStepper);  // the start day stays on that Monday
        // The range alone already lifts the stepper from 0 to 1936, so it too has to be set while
        // the signals are blocked.
        seasonyearStepper->setRange(1936, 2050);
        seasonyearStepper->setValue(QDate::currentDate().year() + 1);
    }
    // Written by hand, since the blocked signal did not run seasonyearstepperA.
    seasonyearTF->setText(QString::number(seasonyearStepper->value()));
    // When the group already holds next year's season, its stored start day replaces the Monday
    // set above.
    showStoredSeasonStart();
    fillCategoryPopUps();
    checkIV->hide();
    checkPI->hide();
    // Setting the dates above ran startdayDPA, which flags a stored start day that is not a
    // Monday; the form opens without that flag.
    unflag(startdayDP);
    // Entry 0 is current now: the first athlete, or "Add new athlete" in an empty group.
    athletesPUBA();
    // Comes after athletesPUBA, which shows the first athlete's entry when there is one; the panel
    // opens with entry 0, which belongs to no athlete.
    showMemberEntry(0);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleEditorKey(e); });
}

// Both boxes get the same list in the same order. A string_view need not end in a zero, so its
// length is passed along.
void newgroupVC::fillCategoryPopUps() {
    for (QComboBox* box : {cat1PUB, cat2PUB}) {
        box->clear();
        for (std::string_view c : planningCategories)
            box->addItem(QString::fromUtf8(c.data(), static_cast<qsizetype>(c.size())));
    }
}

// Entry i is athlete i, and "Add new athlete" comes last, so an index equal to the number of
// athletes means a new one. The pop-up stays locked until Edit is pressed. The form is not
// refilled here; the callers run athletesPUBA next.
void newgroupVC::rebuildAthletePopUp() {
    athletesPUB->clear();
    for (const auto& athlete : thedata.athletes) athletesPUB->addItem(QString::fromStdString(athlete.name));
    athletesPUB->addItem(addNewAthlete);
    athletesPUB->setCurrentIndex(0);
    athletesPUB->setEnabled(false);
}

// Makes the line and notes which field it belongs to, so that flag and unflag can find it. The
// caller still has to put it into a layout.
QLabel* newgroupVC::addReasonLine(QWidget* field, const char* name) {
    auto* line = named(new QLabel(this), name);
    line->setStyleSheet(QStringLiteral("color: #c81e1e;"));
    line->setFixedHeight(line->fontMetrics().height());
    // Its text never widens the column; it ends where its field ends.
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A styled field takes another height than a plain one: held at the plain one.
    field->setFixedHeight(field->sizeHint().height());
    reasonLines_.emplace_back(field, line);
    return line;
}

// Colours the field, marks it with a property that can be read without looking at the style, and
// fills its reason line. A field that was never given to addReasonLine would get the colour and
// the mark alone.
void newgroupVC::flag(QWidget* field, int red, int green, int blue, const QString& reason) {
    field->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); border-radius: 2px;")
                             .arg(red)
                             .arg(green)
                             .arg(blue));
    field->setProperty("flagged", true);
    for (auto& [flagged, line] : reasonLines_)
        if (flagged == field) line->setText(reason);
}

void newgroupVC::unflag(QWidget* field) {
    field->setStyleSheet(QString());
    field->setProperty("flagged", false);
    for (auto& [flagged, line] : reasonLines_)
        if (flagged == field) line->clear();
}

// Rebuilds both tables from the working copy. They follow different choices: the bold name is
// selectedAthelte, set by the name buttons, while the seasons are those of the athlete in the
// pop-up.
void newgroupVC::reloadTables() {
    // Going through 0 rows removes the old buttons, so none is left with a row number from before
    // an add or a delete.
    athletesTV->setRowCount(0);
    athletesTV->setRowCount(static_cast<int>(thedata.athletes.size()));
    for (int r = 0; r < athletesTV->rowCount(); ++r) {
        const auto& athlete = thedata.athletes[static_cast<std::size_t>(r)];
        auto* button = new QPushButton(QString::fromStdString(athlete.name));
        button->setObjectName(QStringLiteral("athleteB%1").arg(r));
        button->setFlat(true);
        QFont font = button->font();
        font.setBold(r == selectedAthelte);  // which athlete Delete would remove
        button->setFont(font);
        // The row is captured by value and fits the list as it is now; a change to the list must
        // be followed by a reload.
        connect(button, &QPushButton::clicked, this, [this, r] { butaction(r); });
        athletesTV->setCellWidget(r, 0, button);
        athletesTV->setItem(r, 1, label(QString::number(athlete.year.size())));
    }
    const int chosen = athletesPUB->currentIndex();
    // False for "Add new athlete", whose index equals the number of athletes; the season table is
    // then empty.
    const bool athlete = chosen >= 0 && static_cast<std::size_t>(chosen) < thedata.athletes.size();
    const auto* seasons = athlete ? &thedata.athletes[static_cast<std::size_t>(chosen)].year : nullptr;
    yearsTV->setRowCount(seasons ? static_cast<int>(seasons->size()) : 0);
    for (int r = 0; r < yearsTV->rowCount(); ++r)
        yearsTV->setItem(r, 0, label(QString::number((*seasons)[static_cast<std::size_t>(r)].year)));
}

// Fills the form from the athlete in the pop-up, or empties it for "Add new athlete". The season
// year and the start day are left alone in both cases.
void newgroupVC::athletesPUBA() {
    const int chosen = athletesPUB->currentIndex();
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= thedata.athletes.size()) {
        athletenameCB->setEditText(QString());
        emailTF->clear();
        onlineUserTF->clear();
        onlinePasswordTF->clear();
        onlinePasswordTF->setPlaceholderText(QString());
        cat1PUB->setCurrentIndex(0);
        cat2PUB->setCurrentIndex(0);
    } else {
        const auto& athlete = thedata.athletes[static_cast<std::size_t>(chosen)];
        athletenameCB->setEditText(QString::fromStdString(athlete.name));
        const auto select = [](QComboBox* box, const std::vector<std::string>& categories, std::size_t i) {
            // A category the athlete does not have, or one that is not in the list, gives -1 and
            // so the first entry. With one stored category the second box shows entry 0.
            const int at = i < categories.size() ? box->findText(QString::fromStdString(categories[i])) : -1;
            box->setCurrentIndex(at < 0 ? 0 : at);
        };
        select(cat1PUB, athlete.categories, 0);
        select(cat2PUB, athlete.categories, 1);
        emailTF->setText(QString::fromStdString(athlete.email));
        // Entry 0 of the member lists is no athlete's, so athlete i has entry i + 1.
        showMemberEntry(static_cast<std::size_t>(chosen) + 1);
    }
    reloadTables();
}

// A click on the bold name takes the selection back; a click on another moves it. The name also
// goes into the form, but the pop-up and with it the season table stay with their athlete.
void newgroupVC::butaction(int row) {
    if (row == selectedAthelte) {
        selectedAthelte = -1;
        reloadTables();
        showMemberEntry(0);
        return;
    }
    if (row < 0 || static_cast<std::size_t>(row) >= thedata.athletes.size()) return;
    selectedAthelte = row;
    athletenameCB->setEditText(QString::fromStdString(thedata.athletes[static_cast<std::size_t>(row)].name));
    showMemberEntry(static_cast<std::size_t>(row) + 1);
    reloadTables();
}

// Two steps in a fixed order: the start day is first moved to the new year, then a stored start of
// that season replaces it. Turned round, the computed day would overwrite the stored one. An
// invalid result leaves the date as it was.
void newgroupVC::seasonyearstepperA() {
    const int year = seasonyearStepper->value();
    seasonyearTF->setText(QString::number(year));
    const QDate moved = planning::seasonStartDay(year, startdayDP->date());
    if (moved.isValid()) startdayDP->setDate(moved);
    showStoredSeasonStart();
}

// Without a stored season of that year the start day is not touched.
void newgroupVC::showStoredSeasonStart() {
    if (const auto stored = planning::storedSeasonStartDay(thedata, seasonyearStepper->value()))
        startdayDP->setDate(*stored);
}

void newgroupVC::nameCBA() {
    if (athletenameCB->currentText().isEmpty())
        flag(athletenameCB, 255, 130, 130, enterAthleteName);
    else
        unflag(athletenameCB);
}

// This just takes the flag away; it is set in addA, so going back to "-" shows nothing until the
// next add.
void newgroupVC::cat1PUBA() {
    if (cat1PUB->currentText() != QLatin1String("-")) unflag(cat1PUB);
}

void newgroupVC::startdayDPA() {
    if (startdayDP->date().dayOfWeek() == Qt::Monday)
        unflag(startdayDP);
    else
        flag(startdayDP, 255, 40, 40, mustBeMonday);
}

// The button's text is the state. At "Edit" a press unlocks the pop-up and changes the text to
// "Add" or "Add Season" without adding anything; the next press checks the form and adds. A
// refused form keeps the text, so the coach can correct it and press again.
void newgroupVC::addA() {
    // Matches both "Add" and "Add Season".
    if (!editB->text().contains(QLatin1String("Add"))) {
        if (editB->text() == QLatin1String("Edit")) {
            editB->setText(thedata.athletes.empty() ? QStringLiteral("Add") : QStringLiteral("Add Season"));
            athletesPUB->setEnabled(true);
        }
        reloadTables();
        return;
    }
    planning::GroupForm form;
    form.coach = coachnameTF->text();
    form.athleteName = athletenameCB->currentText();
    form.email = emailTF->text();
    form.seasonYear = seasonyearTF->text();
    form.category1 = cat1PUB->currentText();
    form.category2 = cat2PUB->currentText();
    form.startDay = startdayDP->date();
    // One problem is reported at a time. The tests below go through the fields in turn, and the
    // coach, name and start day flags are cleared as soon as the problem is found not to be
    // theirs.
    const auto problem = planning::checkGroupForm(form);
    if (problem == planning::FormProblem::CoachName) {
        flag(coachnameTF, 255, 130, 130, QStringLiteral("Enter the coach's name."));
        return;
    }
    unflag(coachnameTF);
    if (problem == planning::FormProblem::AthleteName) {
        flag(athletenameCB, 255, 130, 130, enterAthleteName);
        return;
    }
    unflag(athletenameCB);
    if (problem == planning::FormProblem::SeasonYearEmpty) return;
    if (problem == planning::FormProblem::Category) {
        flag(cat1PUB, 255, 130, 130, QStringLiteral("Choose the first category."));
        return;
    }
    if (problem == planning::FormProblem::StartDay) {
        flag(startdayDP, 255, 40, 40, mustBeMonday);
        appState().dialogs().message(QStringLiteral("Careful!"), mustBeMonday);
        return;
    }
    unflag(startdayDP);
    if (problem) return;  // a year that is not a number

    // Taken before the add, which makes the list longer. Member lists that fit have one entry more
    // than there are athletes: 4 entries for 3 athletes.
    const std::size_t athletesBefore = thedata.athletes.size();
    const auto added = planning::addFormToPlanning(thedata, form);
    // The button keeps its text, so another year can be tried at once.
    if (added.result == planning::GroupAdd::YearExists) {
        appState().dialogs().message(QStringLiteral("Careful!"),
                                     QStringLiteral("That year is already existing in your database."));
        return;
    }
    if (added.result == planning::GroupAdd::NewAthlete) {
        // Only lists that fit the athletes before get the new entry at its place; lists that do
        // not (an unreadable group file) are completed when the group is published.
        if (members.size() == athletesBefore + 1) {
            planning::addAthleteMember(members, thedata.athletes[added.athlete].name, added.athlete);
            ++memberEdits_;
        }
    }
    // The form returns to its locked state and shows the first entry of the pop-up, not
    // necessarily the athlete just added.
    editB->setText(QStringLiteral("Edit"));
    rebuildAthletePopUp();
    athletesPUBA();
}

// Deletes the athlete with the bold name, not the one in the pop-up; without such a name the key
// does nothing. The working copy alone loses the athlete, so Cancel still brings the athlete back.
void newgroupVC::deleteSelectedAthlete() {
    if (selectedAthelte < 0 || static_cast<std::size_t>(selectedAthelte) >= thedata.athletes.size()) return;
    const auto index = static_cast<std::size_t>(selectedAthelte);
    const QString name = QString::fromStdString(thedata.athletes[index].name);
    const int answer = appState().dialogs().alert(
        {QStringLiteral("Careful!"),
         QStringLiteral("Are you sure you want to delete ") + name + QStringLiteral("?"),
         {QStringLiteral("Delete"), QStringLiteral("Cancel")}});
    // The answer is the button's index: 0 is Delete, and anything else keeps the athlete.
    if (answer != 0) return;
    thedata.athletes.erase(thedata.athletes.begin() + static_cast<std::ptrdiff_t>(index));
    // The member entries follow: entry i + 1 goes and the later athletes' permissions move down.
    planning::removeAthleteMember(members, index);
    ++memberEdits_;
    // The same index would now name the next athlete in the list, and a second press of Delete
    // would offer that one.
    selectedAthelte = -1;
    rebuildAthletePopUp();
    athletesPUBA();
    showMemberEntry(0);
}

void newgroupVC::printStartDay() {
    const QDate day = startdayDP->date();
    log("THE DAY");
    // Qt counts Monday as 1, so a Monday is logged as 1 % 7 + 1 = 2 and a Sunday as 7 % 7 + 1 = 1.
    log(QString::number(day.dayOfWeek() % 7 + 1));  // Sunday 1 ... Saturday 7
    log(QDateTime(day, QTime(10, 0)).toString(Qt::ISODate));
}

// True means that the key was used here. Combinations with Ctrl, Alt or Meta are passed on, so
// that Ctrl+S, for one, does not write the test file.
bool newgroupVC::handleEditorKey(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (event->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            deleteSelectedAthlete();
            return true;
        case Qt::Key_I:
            printStartDay();
            return true;
        case Qt::Key_S:
            writeTestGroupFile();
            return true;
        default:
            return false;
    }
}

// Shared by Save and saveChanges. The seasons are sorted in the working copy first, so the
// planning and the comparison copy get the same order. Coach and athletes are the two parts
// written back. The planning screen is refreshed if it is open; otherwise the cast gives null and
// nothing more happens.
void newgroupVC::storeIntoPlanning() {
    planning::sortSeasonsForSave(thedata);
    // A coach's name typed after the last add is the one the coach sees: it is saved too.
    if (!coachnameTF->text().isEmpty()) thedata.coach = coachnameTF->text().toStdString();
    planningdatac_v6& planning = appState().curPlanning;
    planning.coach = thedata.coach;
    planning.athletes = thedata.athletes;
    // From here on hasUnsavedChanges compares with what was just written and finds no difference.
    storedCopy_ = thedata;
    // The favourites stay those of the planning: another window may have changed them meanwhile.
    if (auto* screen = qobject_cast<planningVC*>(appState().screens.curPlanningVC.data()))
        screen->refreshAfterGroupEdit();
}

// The planning is written before the online step, so the coach's work is kept whatever becomes of
// the publishing.
void newgroupVC::saveA() {
    storeIntoPlanning();
    onlineSaveStep();
}

// There is nothing to compare before viewDidLoad has run or after Cancel, so the answer is no; the
// early return also keeps the coach field from being used before it exists.
bool newgroupVC::hasUnsavedChanges() const {
    if (!storedCopy_) return false;
    // The field itself is compared, because its text reaches thedata only with an add or a save.
    // An empty field does not count, just as storeIntoPlanning ignores it.
    const bool coachTyped =
        !coachnameTF->text().isEmpty() && coachnameTF->text().toStdString() != storedCopy_->coach;
    // Text typed into the athlete's form but not yet added does not count as a change.
    return coachTyped || !sameRecord(thedata.athletes, storedCopy_->athletes);
}

// Writes the planning without the online step and leaves the window open; this cannot be refused,
// so the result is always true.
bool newgroupVC::saveChanges() {
    storeIntoPlanning();
    return true;
}

void newgroupVC::cancelA() {
    // Has to come before the closing: with the copy gone, hasUnsavedChanges answers no.
    storedCopy_.reset();  // Cancel is the coach's own answer: the working copy goes unasked
    closeEditor();
}

// As a window of its own the editor is closed. Placed inside another window it is merely hidden,
// and the window around it stays open.
void newgroupVC::closeEditor() {
    if (window() == this)
        close();
    else
        hide();
}

}  // namespace gt
