// The editor's buttons: save the form into the week, empty the session, the favourites window;
// and the wiring of the buttons and fields to their actions.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "core/log.h"
#include "core/numbers.h"
#include "planning/season_view.h"
#include "planning/ui/planningVC.h"
#include "planning/week/gym.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/newsessionVC.h"
#include "planning/week/week_sessions.h"
#include "planning/week/week_totals.h"

namespace gt {
namespace {

void redrawWeekScreens(int week) {
    AppState& state = appState();
    if (auto* canvas = qobject_cast<microcreatorVC*>(state.screens.curMicrocreatorVC.data()))
        canvas->showWeek(week);
    planningEdited();
}

}  // namespace

bool newsessionVC::saveSessionIntoWeek() {
    // Intensity, volume, TS: the first that is no finite number is marked and stops the save.
    for (QLineEdit* field : {intensityTF, volumeTF, tsTF}) {
        const bool number = parseDecimalNumber(field->text().toStdString()).has_value();
        markSessionField(field, number);
        if (!number) return false;
    }
    microsplanning_v5* week = editedWeek();
    yearsplannings_v6* season = const_cast<yearsplannings_v6*>(
        planning::seasonAt(appState().curPlanning, selectedAthlete, selectedYear));
    if (!week || !season || !currentSession) {
        appState().dialogs().message(QStringLiteral("The session could not be saved."),
                                     QStringLiteral("Its week is no longer in the planning in use."));
        return false;
    }
    const planning::SessionForm form = formValues();
    const QString when = planning::localDateTime(form.time).toString(Qt::ISODate);
    log(QStringLiteral("OLD ") + when);
    log(QStringLiteral("NEW ") + when);
    // The stored session is found again by who it is, not by its row: another editor's save may
    // have re-sorted the week, or deleted it.
    if (storedSessionIsGone()) {
        sayStoredSessionIsGone();
        return false;
    }
    // The picker's day is the session's day: a day of another week has no place on this canvas.
    const std::optional<int> day = planning::weekDayOf(week->monday, form.time);
    if (!day) {
        const QDate monday = planning::localDateTime(week->monday).date();
        const QString format = QStringLiteral("dddd d MMMM");
        appState().dialogs().message(
            QStringLiteral("The session could not be saved."),
            QStringLiteral("Its date, %1, is not in this week. Pick a day from %2 to %3.")
                .arg(QLocale::c().toString(planning::localDateTime(form.time).date(), format),
                     QLocale::c().toString(monday, format),
                     QLocale::c().toString(monday.addDays(6), format)));
        return false;
    }
    const int index = storedSessionIndex();
    const bool replaces = index >= 0;
    if (isDry() && xgymdata && !xgymdata->exercise.empty()) {
        // The workout of a stored session replaces the record of its earlier start, so a
        // second save or a changed time leaves one record, dated with the session.
        xgymdata->date = form.time;
        planning::storeGymRecord(*season, *xgymdata, replaces && storedTime_.has_value(),
                                 storedTime_.value_or(0));
    }
    if (planning::saveFormIntoSession(*currentSession, form) != planning::FormField::none) return false;
    planning::placeSessionOnDay(*currentSession, *day);
    log(QStringLiteral("Training ints [%1, %2]")
            .arg(planning::sessionTimePart(*currentSession, 0))
            .arg(planning::sessionTimePart(*currentSession, 1)));
    log("NEW SESSION");
    log(planning::localDateTime(currentSession->trainingtime).toString(Qt::ISODate));
    if (replaces)
        week->sessions[static_cast<std::size_t>(index)] = *currentSession;
    else
        week->sessions.push_back(*currentSession);
    rememberIdentity(*currentSession);
    storedTime_ = currentSession->trainingtime;
    planning::recomputeWeekTotals(*week);
    planning::sortWeekSessions(*week);
    rememberShownForm();
    redrawWeekScreens(selectedMicro);
    return true;
}

void newsessionVC::removeSessionFromWeek() {
    microsplanning_v5* week = editedWeek();
    if (storedSessionIsGone()) {
        sayStoredSessionIsGone();
        return;
    }
    const int index = storedSessionIndex();
    if (!week || index < 0) return;
    week->sessions.erase(week->sessions.begin() + index);
    identity_.reset();
    shownForm_.reset();  // nothing left to save: the window closes without a question
    // The season screen shows the week's totals: they follow the removal.
    planning::recomputeWeekTotals(*week);
    redrawWeekScreens(selectedMicro);
    close();
}

void newsessionVC::openFavouritesWindow() {
    if (!isControllerRegistered(QStringLiteral("favouriteSessionsID"))) return;
    instantiateController(QStringLiteral("favouriteSessionsID")).release()->presentInNewWindow();
}

void newsessionVC::connectControls() {
    connect(environmentPUB, &QComboBox::activated, this, [this] { applyEnvironment(); });
    for (QSpinBox* stepper : {btS, ttfS, rpS})
        connect(stepper, &QSpinBox::valueChanged, this, [this, stepper] { steperA(stepper); });
    connect(timeplusB, &QPushButton::clicked, this, [this] { timeplusA(); });
    // The coach's change, by key or mouse, of what the picker shows.
    connect(timeDP, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        if (timeDP->displayedSections() & QDateTimeEdit::DateSections_Mask) pickerDate_ = value.date();
        if (timeDP->displayedSections() & QDateTimeEdit::TimeSections_Mask) pickerTime_ = value.time();
    });
    connect(volumeTF, &QLineEdit::editingFinished, this, [this] { quantitiesA(volumeTF); });
    connect(intensityTF, &QLineEdit::editingFinished, this, [this] { quantitiesA(intensityTF); });
    connect(saveB, &QPushButton::clicked, this, [this] {
        if (saveSessionIntoWeek()) close();
    });
    connect(emptyB, &QPushButton::clicked, this, [this] { removeSessionFromWeek(); });
    connect(cancelB, &QPushButton::clicked, this, [this] {
        shownForm_.reset();  // Cancel is the coach's own answer: the form goes unasked
        close();
    });
    connect(favsB, &QPushButton::clicked, this, [this] { openFavouritesWindow(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

}  // namespace gt
