/*
 * Keeps the template window's fields, steppers and computed texts in step, and turns them into a
 * favourite. A stepper's change goes straight to applyStepperValue; typed text goes through
 * applyTypedValue, which first brings the number into the stepper. applyStepperValue then rewrites
 * the field, the four time pairs, the description and the volume estimate. addIntervalSession
 * reads those results back, so the pairs must be current by then.
 */
#include "planning/intervals/addnewIntervalsessionVC.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "core/numbers.h"
#include "planning/intervals/favouriteSessionsVC.h"
#include "planning/intervals/rhythm_zones.h"
#include "planning/ui/planningVC.h"
#include "planning/week/newsessionVC.h"

namespace gt {
namespace {
std::string str(const QString& s) {
    return s.toStdString();
}
float leading(const QLineEdit* field) {
    return planning::leadingNumber(str(field->text()));
}
}  // namespace

// The zone's place in the pop-up is its index in all the parallel lists. The title gets the zone's
// name as a placeholder only, so a typed title survives a change of zone.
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

// `mark` is written only when a field is found; for an unknown stepper the caller's value stays.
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

// intensityTF is not in the table because its stepper is a QDoubleSpinBox; applyTypedValue deals
// with it before asking here.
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

// A null or unknown `sender` skips the field and only recomputes the rest. Otherwise the field
// shows the number with its mark: 5 in wtMinS becomes 5' in wtMinTF.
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
    // The warm-up, and the seconds of the rest below, are read from the fields, not the steppers.
    // The sender's field must therefore be rewritten first: when wupMinS goes from 15 to 16,
    // reading earlier would still give 15.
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
    // This replaces whatever stands in the description, so text edited by hand lasts only until
    // the next change of a stepper.
    descriptionTextV->setPlainText(QString::fromStdString(planning::intervalDescription(in)));
    // The estimate is a placeholder, so it never overwrites a typed volume; addIntervalSession
    // passes both texts to storedVolume.
    volumeTF->setPlaceholderText(
        QString::fromStdString(planning::volumeEstimateText(planning::intervalVolume(in))));
}

// Text that does not parse as a number leaves the stepper and the computed texts as they were.
void addnewIntervalsessionVC::applyTypedValue(QLineEdit* sender) {
    if (sender == intensityTF) {
        const std::optional<double> number = parseDecimalNumber(str(sender->text()));
        if (!number) return;
        markSessionField(sender, true);
        {
            // Blocked so that applyStepperValue runs once, by the call below. That call cannot be
            // left to the signal: an unchanged value emits none, and the field's text would not be
            // rewritten.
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
        // Clamped while still 64 bits wide, so a huge number cannot wrap in the cast to int. With
        // a range of 0 to 59, a typed 75 becomes 59.
        stepper->setValue(
            static_cast<int>(std::clamp<std::int64_t>(*number, stepper->minimum(), stepper->maximum())));
    }
    applyStepperValue(stepper);
}

// Without a usable volume nothing is appended, the field is marked, and false keeps the window
// open.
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
    // The pairs left by the last applyStepperValue; they are still 0 and 0 if no stepper or amount
    // was changed.
    in.setrest = setresttime;
    in.work = worktime;
    in.rest = resttime;
    AppState& state = appState();
    state.curPlanning.favintses.push_back(planning::intervalRecord(c, in));
    planningEdited();
    // The cast gives null when no favourites screen is open. An open one holds copies of the
    // records, so it has to load them again to show the new template.
    if (auto* favourites = qobject_cast<favouriteSessionsVC*>(state.screens.curFavouriteSessionsVC.data()))
        favourites->showAllFavourites();
    return true;
}

}  // namespace gt
