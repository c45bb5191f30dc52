/*
 * Edits one athlete as a private copy, curNewAthl, and puts it into the shared roster only when it
 * is stored. edit() has to come before viewDidLoad(), which fills the widgets from the copy.
 * Categories and seasons change the copy at once, while the name, birth year and retired mark stay
 * in the widgets until formAthlete() reads them. shown_ holds the form as last loaded or stored,
 * and unsaved changes are found by comparing with it. Both ways of saving end in
 * storeEditedAthlete(), but only the Save button first asks about a category without seasons.
 */
#include "team/ui/newAthleteForMyTeamVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "core/log.h"
#include "records/coding/equality.h"
#include "team/athlete_editor.h"
#include "team/ui/myTeamVC.h"

namespace gt {

namespace {
// A read-only list of one column. Whole rows are selected, one at a time, which
// selectedCategoryRow() depends on: selectedRows() reports only rows selected in full. The table
// has no parent until the layout takes it.
QTableWidget* listTable(const char* name, const QString& title) {
    auto* t = new QTableWidget(0, 1);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels({title});
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(22);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

QPushButton* button(const char* name, const QString& title) {
    auto* b = new QPushButton(title);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
}  // namespace

// The editor starts with a new athlete and no index; edit() replaces both for one already in the
// roster.
newAthleteForMyTeamVC::newAthleteForMyTeamVC(myTeamVC* team, QWidget* parent)
    : ViewControllerBase(parent), team_(team), curNewAthl(newEditedAthlete()) {
    setWindowTitle(QStringLiteral("Athlete"));
    auto* grid = new QGridLayout(this);
    nameCB = new QComboBox;
    nameCB->setObjectName(QStringLiteral("nameCB"));
    nameCB->setEditable(true);
    // Without this, pressing Enter would add the typed name to the offered names.
    nameCB->setInsertPolicy(QComboBox::NoInsert);
    // Only the year is shown and used; day and month are always set to 1 January.
    yearDP = new QDateEdit(QDate(1991, 1, 1));
    yearDP->setObjectName(QStringLiteral("yearDP"));
    yearDP->setDisplayFormat(QStringLiteral("yyyy"));
    retiredB = new QCheckBox(QStringLiteral("Retired"));
    retiredB->setObjectName(QStringLiteral("retiredB"));
    grid->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
    grid->addWidget(nameCB, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Born")), 1, 0);
    grid->addWidget(yearDP, 1, 1);
    grid->addWidget(retiredB, 1, 2);

    catPUB = new QComboBox;
    catPUB->setObjectName(QStringLiteral("catPUB"));
    addCatB = button("addCatB", QStringLiteral("Add category"));
    catTV = listTable("catTV", QStringLiteral("Categories"));
    yearPUB = new QComboBox;
    yearPUB->setObjectName(QStringLiteral("yearPUB"));
    addYearB = button("addYearB", QStringLiteral("Add season"));
    yearTV = listTable("yearTV", QStringLiteral("Seasons"));
    grid->addWidget(catPUB, 2, 0);
    grid->addWidget(addCatB, 2, 1);
    grid->addWidget(yearPUB, 2, 2);
    grid->addWidget(addYearB, 2, 3);
    grid->addWidget(catTV, 3, 0, 1, 2);
    grid->addWidget(yearTV, 3, 2, 1, 2);
    seasonHintL = new QLabel;
    seasonHintL->setObjectName(QStringLiteral("seasonHintL"));
    seasonHintL->setWordWrap(true);
    seasonHintL->setEnabled(false);  // grey: a hint, not a value
    grid->addWidget(seasonHintL, 4, 0, 1, 3);
    addB = button("addB", QStringLiteral("Save"));
    grid->addWidget(addB, 4, 3);

    connect(nameCB, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { addCatB->setEnabled(!text.isEmpty()); });
    connect(addCatB, &QPushButton::clicked, this, [this] { addCategoryToAthlete(); });
    connect(addYearB, &QPushButton::clicked, this, [this] { addSeasonToCategory(); });
    connect(addB, &QPushButton::clicked, this, [this] { saveEditedAthlete(); });
    // The selected category decides everything about seasons: whether one can be added, what the
    // hint says and which seasons are listed.
    connect(catTV, &QTableWidget::itemSelectionChanged, this, [this] {
        addYearB->setEnabled(selectedCategoryRow() >= 0);
        updateSeasonHint();
        reloadSeasons();
    });
    resize(520, 380);
}

void newAthleteForMyTeamVC::edit(const myTeamStruct& athlete, int index) {
    curNewAthl = athlete;
    editedIndex_ = index;
}

void newAthleteForMyTeamVC::viewDidLoad() {
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
    nameCB->clear();
    // The first item added to an empty box becomes its current text, so the athlete's own name is
    // set after the loop.
    for (const auto& row : appState().icfRankingList) nameCB->addItem(QString::fromStdString(row.name));
    nameCB->setCurrentText(QString::fromStdString(curNewAthl.name));
    yearDP->setDate(QDate(static_cast<int>(curNewAthl.birthYear), 1, 1));
    retiredB->setChecked(curNewAthl.isretired);
    for (std::int64_t y : offeredSeasonYears(QDate::currentDate().year()))
        yearPUB->addItem(QString::number(y));
    for (auto code : teamCategories)
        catPUB->addItem(QString::fromUtf8(code.data(), static_cast<int>(code.size())));
    // Set by hand because the signal behind it comes only when the text changes, and a new athlete
    // may start with an empty name that never did.
    addCatB->setEnabled(!nameCB->currentText().isEmpty());
    addYearB->setEnabled(false);
    reloadCategories();
    updateSeasonHint();
    // Taken last and from the widgets, not from the copy, so that a value a widget cannot show
    // does not count as an edit. A birth year of 0 is no valid date: the field keeps 1991, and the
    // snapshot says 1991 too.
    shown_ = formAthlete();
}

void newAthleteForMyTeamVC::updateSeasonHint() {
    const int row = selectedCategoryRow();
    // The hint has three cases: no category at all, one selected, or some but none selected.
    const bool chosen = row >= 0 && row < static_cast<int>(curNewAthl.cats.size());
    const QString hint =
        curNewAthl.cats.empty() ? QStringLiteral("Add a category first: seasons are added to a category.")
        : chosen                ? QStringLiteral("Add season adds the season chosen above to %1.")
                       .arg(QString::fromStdString(curNewAthl.cats[static_cast<std::size_t>(row)].cat))
                 : QStringLiteral("Click a category in the list to add seasons to it.");
    seasonHintL->setText(hint);
    // The tooltip explains why the button is disabled, so it is emptied once a category is
    // selected.
    addYearB->setToolTip(chosen ? QString() : hint);
}

myTeamStruct newAthleteForMyTeamVC::formAthlete() const {
    // Starting from the copy keeps the categories and seasons, which have no other home while
    // editing.
    myTeamStruct a = curNewAthl;
    a.name = nameCB->currentText().toStdString();
    a.birthYear = yearDP->date().year();
    a.isretired = retiredB->isChecked();
    return a;
}

bool newAthleteForMyTeamVC::hasUnsavedChanges() const {
    // Before viewDidLoad() there is no snapshot, and so nothing counts as unsaved.
    return shown_ && !sameRecord(formAthlete(), *shown_);
}

bool newAthleteForMyTeamVC::saveChanges() {
    // Storing fails only for an empty name, which is why the message can name the cause.
    if (storeEditedAthlete()) return true;
    appState().dialogs().message(QStringLiteral("The athlete was not saved."),
                                 QStringLiteral("Type the athlete's name first."));
    return false;
}

bool newAthleteForMyTeamVC::handleKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace) return false;
    removeSelectedCategory();
    return true;
}

bool newAthleteForMyTeamVC::storeEditedAthlete() {
    const QString name = nameCB->currentText();
    if (name.isEmpty()) return false;
    curNewAthl = formAthlete();
    auto& roster = appState().myTeamList;
    const AthleteSaveResult saved = gt::saveEditedAthlete(roster, curNewAthl, editedIndex_);
    editedIndex_ = saved.index;  // a second store edits the same entry
    // The stored state becomes the new base, so hasUnsavedChanges() is false until the next edit.
    shown_ = curNewAthl;
    // The pointer turns null if the team screen is destroyed first; the athlete is in the roster
    // all the same.
    if (team_) {
        team_->markTeamChanged();
        team_->loadAthletes();
    }
    return true;
}

void newAthleteForMyTeamVC::saveEditedAthlete() {
    // A category without a season holds no races: ask before keeping the athlete so.
    if (!nameCB->currentText().isEmpty())
        for (const mtCatsStruct& category : curNewAthl.cats) {
            // Only the first category without seasons is asked about; the break below ends the
            // search after one question.
            if (!category.seasons.empty()) continue;
            const QString code = QString::fromStdString(category.cat);
            const int answer = appState().dialogs().alert(
                {QStringLiteral("%1 has no season yet").arg(code),
                 QStringLiteral("Races are kept by season: add a season to %1, or save the athlete without "
                                "one.")
                     .arg(code),
                 {QStringLiteral("Add a season"), QStringLiteral("Save without a season")}});
            // Answers are button positions: 1 is "Save without a season". Any other returns to the
            // editor with that category selected, ready for a season to be added.
            if (answer != 1) {
                selectCategory(category.cat);
                return;
            }
            break;
        }
    if (!storeEditedAthlete()) return;
    // Closed only after storing, when the form no longer has unsaved changes.
    if (QWidget* w = window()) w->close();
}

}  // namespace gt
