// The dry exercise panel: the gym kind, the exercise proposals, adding an exercise with its
// estimated one-repetition maximum, and the table of the workout.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <type_traits>

#include "app/app_state.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/values.h"
#include "planning/season_view.h"
#include "planning/week/gym.h"
#include "planning/week/newsessionVC.h"
#include "planning/week/week_sessions.h"

namespace gt {

// Makes the panel and its own connections; the other controls are wired in connectControls. It has
// to run before layOutForm, which places the panel, and before fillChoices, which fills the gym
// kinds and hides it.
void newsessionVC::buildGymPanel() {
    dryexercisesV = named(new viewwithkeyevent(this), "dryexercisesV");
    dryexercisesV->setFixedHeight(210);
    weigthPUB = named(new QComboBox(dryexercisesV), "weigthPUB");
    exnameCB = named(new QComboBox(dryexercisesV), "exnameCB");
    // Editable, so an exercise outside the proposals can be typed in.
    exnameCB->setEditable(true);
    exnameCB->setMinimumWidth(180);
    setsTF = named(new QLineEdit(dryexercisesV), "setsTF");
    repsTF = named(new QLineEdit(dryexercisesV), "repsTF");
    weightTF = named(new QLineEdit(dryexercisesV), "weightTF");
    for (QLineEdit* f : {setsTF, repsTF, weightTF}) f->setFixedWidth(60);
    setsTF->setPlaceholderText(QStringLiteral("Sets"));
    repsTF->setPlaceholderText(QStringLiteral("Reps"));
    weightTF->setPlaceholderText(QStringLiteral("Weight"));
    addexB = named(new QPushButton(QStringLiteral("+"), dryexercisesV), "addexB");
    exTV = named(new QTableWidget(0, 5, dryexercisesV), "exTV");
    // Ids and titles pair up by position, and reloadExercises fills its cells in this same column
    // order. A column added or moved has to change in all three places, along with the count of 5.
    const char* ids[] = {"nameID", "setsID", "repsID", "weightID", "maxID"};
    const char* titles[] = {"Exercise", "Sets", "Reps", "Weight", "1RM"};
    for (int c = 0; c < 5; ++c) {
        auto* item = new QTableWidgetItem(QString::fromLatin1(titles[c]));
        item->setData(Qt::UserRole, QString::fromLatin1(ids[c]));
        exTV->setHorizontalHeaderItem(c, item);
    }
    exTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    exTV->verticalHeader()->hide();
    // The table only displays. The workout itself lives in xgymdata, and an edit made in a cell
    // would be lost at the next reload.
    exTV->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* panel = new QVBoxLayout(dryexercisesV);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* kind = new QHBoxLayout;
    kind->addWidget(new QLabel(QStringLiteral("Gym"), dryexercisesV));
    kind->addWidget(weigthPUB);
    kind->addStretch(1);
    auto* entry = new QHBoxLayout;
    entry->addWidget(exnameCB, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{setsTF, repsTF, weightTF, addexB}) entry->addWidget(w);
    panel->addLayout(kind);
    panel->addLayout(entry);
    panel->addWidget(exTV, 1);

    connect(addexB, &QPushButton::clicked, this, [this] { addexA(); });
    // Leaving the field only marks it; the text is judged again by addExercise when the exercise
    // is added.
    connect(setsTF, &QLineEdit::editingFinished, this, [this] { besureisint(setsTF); });
    connect(repsTF, &QLineEdit::editingFinished, this, [this] { besureisint(repsTF); });
}

// Refills the proposals each time the form turns dry; clearing first keeps them from piling up.
void newsessionVC::refreshExerciseSuggestions() {
    exnameCB->clear();
    for (const std::string& name : planning::exerciseSuggestions(appState().curPlanning, selectedAthlete))
        exnameCB->addItem(QString::fromStdString(name));
    // Index -1 leaves the box blank, so the first proposal is not taken for the coach's choice.
    exnameCB->setCurrentIndex(-1);
}

// Finds the workout that belongs to the session by its start time, since saving dates the record
// with the session. When there is no season or no matching record, xgymdata keeps what it held,
// which after loading is the blank workout from fillChoices.
void newsessionVC::lookUpGymRecord() {
    const yearsplannings_v6* season =
        planning::seasonAt(appState().curPlanning, selectedAthlete, selectedYear);
    log("GYM data I have");
    if (!season) return;
    for (const gymdataplanning_v1& record : season->gymdata)
        log(QStringLiteral("%1 %2 exercises")
                .arg(planning::localDateTime(record.date).toString(Qt::ISODate))
                .arg(record.exercise.size()));
    // The stored start is preferred because the picker may have been moved since; the picker
    // serves only when no stored session was found at opening.
    const double date = storedTime_.value_or(planning::secondsSince2001(pickerDateTime()));
    if (std::optional<gymdataplanning_v1> found = planning::gymRecordAt(*season, date))
        xgymdata = std::move(found);
}

// Adds the typed exercise to the workout in memory. Nothing reaches the season until
// saveSessionIntoWeek stores the record.
void newsessionVC::addexA() {
    // With any other caption than "+", the button only redraws the table.
    if (addexB->text() != QLatin1String("+")) return reloadExercises();
    if (!xgymdata) return;
    // The raw texts go in, and the answer says which one was refused. A refused number marks its
    // field and keeps all the typed text, so the coach can correct it and press again.
    const planning::ExerciseRefusal refusal =
        planning::addExercise(*xgymdata, exnameCB->currentText().toStdString(), setsTF->text().toStdString(),
                              repsTF->text().toStdString(), weightTF->text().toStdString());
    switch (refusal) {
        case planning::ExerciseRefusal::repetitions:
            return markSessionField(repsTF, false);
        case planning::ExerciseRefusal::sets:
            return markSessionField(setsTF, false);
        case planning::ExerciseRefusal::weight:
            return markSessionField(weightTF, false);
        // An empty name or an exercise already in the list ends the action without marking a
        // field.
        case planning::ExerciseRefusal::emptyName:
        case planning::ExerciseRefusal::alreadyListed:
            return;
        case planning::ExerciseRefusal::none:
            break;
    }
    // Reached only after a successful add: the entry row is emptied and earlier marks are taken
    // off, ready for the next exercise.
    exnameCB->setCurrentText(QString());
    for (QLineEdit* f : {setsTF, repsTF, weightTF}) {
        f->clear();
        markSessionField(f, true);
    }
    reloadExercises();
}

// Marks the field by whether its text reads as a whole number; the text is left alone.
void newsessionVC::besureisint(QLineEdit* sender) {
    markSessionField(sender, parseWholeNumber(sender->text().toStdString()).has_value());
}

// Rebuilds the whole table from xgymdata; without a workout it ends up with no rows. Call it after
// each change to the workout, as the table does not follow by itself.
void newsessionVC::reloadExercises() {
    // Declared outside the next expression so that the reference w stays valid to the end of the
    // method.
    const gymdataplanning_v1 empty{};
    const gymdataplanning_v1& w = xgymdata ? *xgymdata : empty;
    const int rows = static_cast<int>(w.exercise.size());
    exTV->setRowCount(rows);
    // The record keeps parallel lists, and the names decide the number of rows. A shorter list
    // yields a zero for the missing place: with three names and two set counts, the third row
    // shows 0 sets. The decay strips the const reference so that a plain value can be made.
    auto at = [](const auto& list, int r) {
        return static_cast<std::size_t>(r) < list.size() ? list[static_cast<std::size_t>(r)]
                                                         : std::decay_t<decltype(list[0])>{};
    };
    for (int r = 0; r < rows; ++r) {
        const QString cells[] = {QString::fromStdString(w.exercise[static_cast<std::size_t>(r)]),
                                 QString::number(at(w.sets, r)), QString::number(at(w.rep, r)),
                                 shortestDecimalString(at(w.weight, r)),
                                 shortestDecimalString(at(w.maxweight, r))};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item and deletes the one that stood in the cell
            // before.
            exTV->setItem(r, c, item);
        }
    }
}

}  // namespace gt
