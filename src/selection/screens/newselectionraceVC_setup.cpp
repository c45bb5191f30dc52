/*
 * Builds the editor's widgets, connects them to the handlers and fills them when the view loads.
 * The work is split in two: the constructor creates and connects everything, and viewDidLoad later
 * adds the columns, choices and series data, so `hastolaod` has to be set between the two. Because
 * the connections exist before the filling, value changes made while loading already reach their
 * handlers. The order of entries in the category and group boxes matters, since their indexes are
 * used directly as positions in the editor's lists.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/stepper.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "selection/screens/newselectionraceVC.h"
#include "selection/series_edits.h"

namespace gt {

namespace {

// One whole row at a time is what the editor's selection helpers expect, as they read just the
// first selected row. Editing in the cells is off because the cells only mirror the lists, and a
// change typed there would not reach them.
QTableWidget* table(const char* name) {
    auto* t = named(new QTableWidget, name);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}

}  // namespace

newselectionraceVC::newselectionraceVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("newselectionraceID"));
    setWindowTitle(QStringLiteral("Selection races editor"));
    buildViews();
}

newselectionraceVC::~newselectionraceVC() = default;

void newselectionraceVC::buildViews() {
    // Widgets created here without a parent are adopted by this window through its layouts, so the
    // raw member pointers need no deletion.
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    racesTV = table("racesTV");
    addRaceTF = named(new QLineEdit, "addRaceTF");
    addRaceTF->setPlaceholderText(QStringLiteral("Race location"));
    auto* addRaceB = named(new QPushButton(QStringLiteral("Add race")), "addRaceB");
    left->addWidget(racesTV, 1);
    left->addWidget(addRaceTF);
    left->addWidget(addRaceB);
    root->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    categoryPUB = named(new QComboBox, "categoryPUB");
    athletesTV = table("athletesTV");
    importathletesV = new importnewSRathletesDragImageView(this, athletesTV);
    importathletesV->setTakesText(QStringLiteral("an athlete list (.csv)"));
    importathletesV->setObjectName(QStringLiteral("importathletesV"));
    importathletesV->hide();  // the athletes table itself takes the drops
    // Qt delivers drags over an item view to its viewport, so both the table and its viewport are
    // watched.
    importathletesV->watch(athletesTV);
    importathletesV->watch(athletesTV->viewport());
    right->addWidget(categoryPUB);
    right->addWidget(athletesTV, 1);

    auto* form = new QGridLayout;
    addAthletesCB = named(new QComboBox, "addAthletesCB");
    // Being editable, the box also takes names that the ranking list does not hold.
    addAthletesCB->setEditable(true);
    addAthleteClubTF = named(new QLineEdit, "addAthleteClubTF");
    addAthleteYearTF = named(new QLineEdit, "addAthleteYearTF");
    addAthleteYearS = named(new QSpinBox, "addAthleteYearS");
    // The stepper is its arrows only: the year shows once, in the field beside it.
    makeStepper(addAthleteYearS);
    addAthletePreselectedPUB = named(new QComboBox, "addAthletePreselectedPUB");
    addAthletePreselectedGroupPUB = named(new QComboBox, "addAthletePreselectedGroupPUB");
    addAthleteBonusTF = named(new QLineEdit, "addAthleteBonusTF");
    addAthleteAgeGroupPUB = named(new QComboBox, "addAthleteAgeGroupPUB");
    auto* addAthleteB = named(new QPushButton(QStringLiteral("Add athlete")), "addAthleteB");
    auto* saveB = named(new QPushButton(QStringLiteral("Save")), "saveB");
    auto* helpB = named(new QPushButton(QStringLiteral("?")), "helpB");
    form->addWidget(new QLabel(QStringLiteral("Athlete")), 0, 0);
    form->addWidget(addAthletesCB, 0, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Club")), 1, 0);
    form->addWidget(addAthleteClubTF, 1, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Year")), 2, 0);
    form->addWidget(addAthleteYearTF, 2, 1);
    form->addWidget(addAthleteYearS, 2, 2);
    form->addWidget(new QLabel(QStringLiteral("Preselected")), 3, 0);
    form->addWidget(addAthletePreselectedPUB, 3, 1);
    form->addWidget(addAthletePreselectedGroupPUB, 3, 2);
    form->addWidget(new QLabel(QStringLiteral("Bonus")), 4, 0);
    form->addWidget(addAthleteBonusTF, 4, 1);
    form->addWidget(addAthleteAgeGroupPUB, 4, 2);
    form->addWidget(addAthleteB, 5, 1);
    form->addWidget(saveB, 5, 2);
    form->addWidget(helpB, 5, 3);
    right->addLayout(form);
    root->addLayout(right, 2);
    resize(900, 600);

    connect(addRaceB, &QPushButton::clicked, this, &newselectionraceVC::addOrRenameRace);
    connect(addAthleteB, &QPushButton::clicked, this, &newselectionraceVC::addOrUpdateAthlete);
    connect(saveB, &QPushButton::clicked, this, &newselectionraceVC::saveSeries);
    connect(helpB, &QPushButton::clicked, this, [] {
        appState().dialogs().message(QStringLiteral("Hello there!"),
                                     QStringLiteral("You can drag a .csv file to the table to import "
                                                    "athletes, instead of adding them one on one. "
                                                    "The .csv file must follow the following "
                                                    "structure:\n\nCat;Name;Surname;year;club\n(keep first "
                                                    "row for titles)"));
    });
    // `activated` fires only on a choice by the user, so filling the box in viewDidLoad does not
    // reload the athletes before there are any.
    connect(categoryPUB, &QComboBox::activated, this, [this] { reloadAthletes(); });
    // This also runs when the value is set from code, unless the caller blocks the stepper's
    // signals as selectionChanged does.
    connect(addAthleteYearS, &QSpinBox::valueChanged, this, [this](int year) {
        addAthleteYearTF->setText(QString::number(year));
        refreshAgeGroups();
    });
    // Only a choice by the user shows another slot's bonus; a refill by refreshAgeGroups leaves
    // the bonus field as it is.
    connect(addAthleteAgeGroupPUB, &QComboBox::activated, this, [this] { showBonus(); });
    // This only shows the selected athlete's stored flag for the group; nothing is written until
    // the athlete is updated. The truth value serves as the index, false for "No" and true for
    // "Yes", so these two entries must keep their order.
    connect(addAthletePreselectedGroupPUB, &QComboBox::activated, this, [this](int g) {
        if (srAthleteStruct_v3* a = athleteAt(selectedAthlete()))
            addAthletePreselectedPUB->setCurrentIndex(static_cast<std::size_t>(g) < a->preselected.size() &&
                                                      a->preselected[static_cast<std::size_t>(g)]);
    });
    connect(racesTV, &QTableWidget::itemSelectionChanged, this, &newselectionraceVC::selectionChanged);
    connect(athletesTV, &QTableWidget::itemSelectionChanged, this, &newselectionraceVC::selectionChanged);
    // Only the bare keys count. With the focus in a text field deleteSelected returns false, so
    // Backspace there is not claimed as a deletion of a row.
    new KeyCommandFilter(this, [this](QKeyEvent* e) {
        if (e->modifiers() != Qt::NoModifier || (e->key() != Qt::Key_Delete && e->key() != Qt::Key_Backspace))
            return false;
        return deleteSelected();
    });
}

void newselectionraceVC::viewDidLoad() {
    const QString background =
        isDarkAppearance(this) ? QStringLiteral("background_dark") : QStringLiteral("background_light");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setBrush(QPalette::Window, productPixmap(background, size()));
    setPalette(p);
    appState().screens.curNewselectionraceVC = this;
    // The columns have to exist before reloadRaces and reloadAthletes place items in them, and the
    // header item used below exists only once the labels are set.
    racesTV->setColumnCount(1);
    racesTV->setHorizontalHeaderLabels({QStringLiteral("Race location")});
    racesTV->horizontalHeaderItem(0)->setData(Qt::UserRole, QStringLiteral("locationID"));
    racesTV->horizontalHeader()->setStretchLastSection(true);
    athletesTV->setColumnCount(3);
    athletesTV->setHorizontalHeaderLabels(
        {QStringLiteral("Athlete"), QStringLiteral("Year"), QStringLiteral("Club")});
    // The table may still be narrow at this point, so the widths are worked out from at least 300
    // pixels, which gives 100, 50 and 100.
    const int w = std::max(300, athletesTV->width());
    athletesTV->setColumnWidth(0, w / 3);
    athletesTV->setColumnWidth(1, w / 6);
    athletesTV->setColumnWidth(2, w / 3);
    // The index in this box is used as the position in `categories_`, so the codes have to stand
    // in the same order as the categories of the series.
    for (const std::string& c : selection::categoryCodes) categoryPUB->addItem(QString::fromStdString(c));
    addAthletePreselectedPUB->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    // The index in this box is likewise the position in an athlete's preselected flags.
    for (const std::string& g : selection::ageGroups)
        addAthletePreselectedGroupPUB->addItem(QString::fromStdString(g));
    addAthletesCB->clear();
    for (const auto& row : appState().icfRankingList)
        addAthletesCB->addItem(QString::fromStdString(row.name));
    // A combo box selects the first item added to it, so without this the first name of the
    // ranking would stand in the field as if typed.
    addAthletesCB->setCurrentText(QString());
    addAthleteYearS->setRange(1974, 2007);
    addAthleteYearS->setValue(1990);
    addAthleteYearTF->setText(QStringLiteral("1990"));
    // The editor works on copies, so the series in use stays unchanged until the lists are stored.
    // Without a series to load, the categories come from a new one and `races_` stays empty, which
    // makes the editor ask for a race before it takes athletes.
    if (hastolaod && appState().curSelectionRaces) {
        races_ = appState().curSelectionRaces->races;
        categories_ = appState().curSelectionRaces->categories;
    } else {
        categories_ = selection::newSeries(0).categories;
    }
    // Taken right after loading, these copies make hasUnsavedChanges answer false until something
    // is edited, for a new series as well.
    storedRaces_ = races_;
    storedCategories_ = categories_;
    // Setting the stepper above has already filled this box through its handler. It is emptied
    // again and stays so until a selection changes or the year is stepped.
    addAthleteAgeGroupPUB->clear();
    addAthleteAgeGroupPUB->setEnabled(false);
    // The tables come last, because they need the columns, the chosen category and the lists set
    // up above.
    reloadRaces();
    reloadAthletes();
}

}  // namespace gt
