// The form and the stored session: the slot opened on, the stored values shown, the form read
// back, and the environment's part of the form (the date and time zone in newsessionVC_when.cpp).
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeZone>
#include <QTimer>

#include "app/app_state.h"
#include "core/numbers.h"
#include "core/values.h"
#include "planning/week/newsessionVC.h"
#include "planning/week/week_sessions.h"
#include "records/planning/planned_session.h"

namespace gt {

// The slot the editor was opened on: its day and time in its zone, and what can be done with it.
void newsessionVC::showOpenedSlot() {
    if (!currentSession) {
        // Opened without a slot: a blank record for today at the next full hour.
        const QDateTime now = QDateTime::currentDateTime();
        currentSession =
            planning::blankSlotSession(planning::secondsSince2001(QDateTime(now.date(), QTime(0, 0))), 11);
    }
    // A reference into currentSession, so the start time written further down lands in the session
    // itself.
    sessioninmicro_v5& s = *currentSession;
    // The stored date and time parts are read as clock time in the session's own zone, then shown
    // as the same instant on this computer's clock. A session at 18:00 in a zone two hours ahead
    // of the computer's shows 16:00. An id that Qt does not know gives an invalid zone, and the
    // parts are then read as local time.
    const QTimeZone zone(QByteArray::fromStdString(s.trainingtimezones));
    const QDate day(static_cast<int>(planning::sessionDatePart(s, 0)),
                    static_cast<int>(planning::sessionDatePart(s, 1)),
                    static_cast<int>(planning::sessionDatePart(s, 2)));
    const QTime time(static_cast<int>(planning::sessionTimePart(s, 0)),
                     static_cast<int>(planning::sessionTimePart(s, 1)));
    const QDateTime shown = zone.isValid() ? QDateTime(day, time, zone) : QDateTime(day, time);
    // Parts that form no real date, such as month 0, leave the picker to follow the stored start
    // time instead.
    if (shown.isValid())
        showPickerDateTime(shown.toLocalTime());
    else
        showPickerDateTime(planning::localDateTime(s.trainingtime));
    // From here the session's start and the picker agree, whichever of the two branches filled the
    // picker.
    s.trainingtime = planning::secondsSince2001(pickerDateTime());
    // The box must hold the ids before one can be selected. The computer's own zone is the first
    // choice; fillFormFromSession replaces it when a stored session names another.
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) gmtPUB->addItem(QString::fromLatin1(id));
    selectTimeZone(QString::fromLatin1(QTimeZone::systemTimeZoneId()));
    titleTF->setPlaceholderText(typeCB->currentText());
    emptyB->setEnabled(selectedT >= 0);  // nothing stored yet: nothing to empty
    favsB->setEnabled(isControllerRegistered(QStringLiteral("favouriteSessionsID")));
    saveB->setEnabled(editedWeek() != nullptr);
    // The row number is relied on only here, at opening, and only within the week's range. Later
    // steps find the session through the remembered identity and start time, because rows shift
    // when a week is sorted.
    if (const microsplanning_v5* week = editedWeek();
        week && selectedT >= 0 && static_cast<std::size_t>(selectedT) < week->sessions.size()) {
        storedTime_ = week->sessions[static_cast<std::size_t>(selectedT)].trainingtime;
        rememberIdentity(week->sessions[static_cast<std::size_t>(selectedT)]);
    }
}

// Shows the stored session in the controls. It runs when the signals are already connected, and
// the order matters: applyEnvironment refills the type box and puts a default in the volume, so
// the stored type and volume have to be set after it.
void newsessionVC::fillFormFromSession() {
    if (!exists) return;
    const microsplanning_v5* week = editedWeek();
    const int index = storedSessionIndex();
    if (!week || index < 0) return;
    const sessioninmicro_v5& stored = week->sessions[static_cast<std::size_t>(index)];
    const planning::SessionForm form = planning::formFromSession(stored);
    showPickerDateTime(planning::localDateTime(stored.trainingtime));
    if (!stored.trainingtimezones.empty()) selectTimeZone(QString::fromStdString(stored.trainingtimezones));
    locationTF->setText(QString::fromStdString(stored.trainingplace));
    // Rhythm belongs to the sessions on water, goal and gym kind to the dry ones (environment 2),
    // so only the boxes that apply are touched.
    if (form.environment != 2) rhythmPUB->setCurrentIndex(form.rhythm);
    if (form.environment == 2) {
        drytypesPUB->setCurrentIndex(form.dryGoal);
        weigthPUB->setCurrentIndex(form.gymKind);
        lookUpGymRecord();
    }
    environmentPUB->setCurrentIndex(form.environment);
    // QComboBox::activated fires for a user's choice and not for setCurrentIndex, so the
    // environment's effects are applied by hand.
    applyEnvironment();
    typeCB->setCurrentText(QString::fromStdString(form.type));
    titleTF->setText(QString::fromStdString(form.title));
    descriptionTextV->setPlainText(QString::fromStdString(form.description));
    btS->setValue(form.bt);
    ttfS->setValue(form.ttf);
    rpS->setValue(form.rp);
    // A spin box sends valueChanged only when its value differs. A stored 1 on a stepper already
    // at 1 would send nothing, hence the direct calls.
    for (QSpinBox* s : {btS, ttfS, rpS}) steperA(s);
    volumeTF->setText(QString::fromStdString(form.volume));
    intensityTF->setText(QString::fromStdString(form.intensity));
    // A TS that reads as a number goes through showTs; other stored text is shown as it stands.
    if (const auto ts = parseDecimalNumber(form.ts))
        showTs(*ts);
    else
        tsTF->setText(QString::fromStdString(form.ts));
    reloadExercises();
    // Taken last, so the remembered form is the complete one on screen and not a half-filled
    // state.
    rememberShownForm();
}

// Switches the form between dry and water sessions. An environment that is none of the three
// handled here leaves the type box empty and the volume as it was.
void newsessionVC::applyEnvironment() {
    typeCB->clear();
    typeCB->show();
    if (isDry()) {
        volumeTF->setText(QStringLiteral("1.5"));
        addChoiceTexts(typeCB, drytypes);
        refreshExerciseSuggestions();
        drytypesPUB->show();
        typeCB->hide();
        focusV->hide();
        rhytmV->hide();
        // isHidden tells whether the panel itself was hidden, even while the window is not yet on
        // screen. The window grows only if the panel was away, and with animation the panel
        // appears after 500 ms, when the resize has run its course.
        if (dryexercisesV->isHidden()) {
            resizeWindowBy(218);
            if (animate)
                QTimer::singleShot(500, this, [this] { dryexercisesV->show(); });
            else
                dryexercisesV->show();
        }
    } else {
        focusV->show();
        rhytmV->show();
        if (!dryexercisesV->isHidden() || !drytypesPUB->isHidden()) {
            // Read before the hide calls, which would change the answer. The 218 added for the
            // panel is taken back only if the panel was there.
            const bool grown = !dryexercisesV->isHidden();
            drytypesPUB->hide();
            dryexercisesV->hide();
            if (grown) resizeWindowBy(-218);
        }
        if (environmentPUB->currentText() == QLatin1String("White Water")) {
            addChoiceTexts(typeCB, wwtypes);
            volumeTF->setText(QStringLiteral("1"));
        } else if (environmentPUB->currentText() == QLatin1String("Flat Water")) {
            addChoiceTexts(typeCB, fwtypes);
            volumeTF->setText(QStringLiteral("1"));
        }
    }
    // setText does not send editingFinished, so the new default volume is passed on by hand.
    quantitiesA(volumeTF);
}

void newsessionVC::resizeWindowBy(int height) {
    QWidget* window = this->window();
    // The views just hidden or shown count in the window's least size before it is resized.
    if (window->layout()) window->layout()->activate();
    // The width stays and the height never falls below 1. From the initial 430, a dry session asks
    // for 430 + 218 = 648, and going back asks for 430 again.
    const QSize target(window->width(), std::max(1, window->height() + height));
    if (!animate || !window->isVisible()) {
        window->resize(target);
        return;
    }
    // The animation starts from the window's present size and deletes itself when it stops.
    auto* animation = new QPropertyAnimation(window, "size", this);
    animation->setDuration(500);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

planning::SessionForm newsessionVC::formValues() const {
    planning::SessionForm f;
    f.environment = environmentPUB->currentIndex();
    f.type = typeCB->currentText().toStdString();
    f.title = titleTF->text().toStdString();
    f.description = descriptionTextV->toPlainText().toStdString();
    f.place = locationTF->text().toStdString();
    f.bt = btS->value();
    f.ttf = ttfS->value();
    f.rp = rpS->value();
    f.rhythm = rhythmPUB->currentIndex();
    f.dryGoal = drytypesPUB->currentIndex();
    f.gymKind = weigthPUB->currentIndex();
    f.volume = volumeTF->text().toStdString();
    f.intensity = intensityTF->text().toStdString();
    // The TS field shows a computed value rounded to hundredths. While its text is still that
    // rounding, the full value is returned: 66.6667 shown as 66.67 goes out as 66.6667. Once the
    // coach types something else, such as 70, the typed text counts.
    const bool shownAsComputed =
        tsBehindText_ && tsTF->text() == shortestDecimalString(roundToHundredths(*tsBehindText_));
    f.ts = (shownAsComputed ? shortestDecimalString(*tsBehindText_) : tsTF->text()).toStdString();
    f.time = planning::secondsSince2001(pickerDateTime());
    f.timeZone = gmtPUB->currentText().toStdString();
    return f;
}

}  // namespace gt
