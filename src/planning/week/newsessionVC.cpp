// The editor's state: who the edited session is, what is unsaved, the ratings and the quantities.
#include "planning/week/newsessionVC.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "app/app_state.h"
#include "core/numbers.h"
#include "core/values.h"
#include "planning/week/week_sessions.h"
#include "records/coding/equality.h"

namespace gt {
// Keeps the editor's form in step with the stored session and its derived numbers. The session is
// recognised by a remembered start and slot, since its index changes when the week is sorted
// again, and unsaved changes are found by comparing the form with a snapshot taken earlier. Volume
// and intensity are checked and multiplied into TS, with the field colours showing what was
// refused.
void addChoiceTexts(QComboBox* box, const std::vector<std::string>& items) {
    for (const auto& item : items) box->addItem(QString::fromStdString(item));
}

void markSessionField(QLineEdit* field, bool accepted) {
    QPalette p = field->palette();
    p.setColor(QPalette::Base, accepted ? QColor(Qt::white) : QColor(Qt::red));
    field->setPalette(p);
}

void newsessionVC::rememberIdentity(const sessioninmicro_v5& stored) {
    identity_ = StoredIdentity{stored.trainingtime, stored.dayPosition};
}

int newsessionVC::storedSessionIndex() const {
    const microsplanning_v5* week = editedWeek();
    if (!week || !identity_) return -1;
    for (std::size_t i = 0; i < week->sessions.size(); ++i) {
        const sessioninmicro_v5& s = week->sessions[i];
        // Exact comparison of the times works because the remembered value is a copy of the stored
        // one. If two sessions share start and slot, the first is taken.
        if (s.trainingtime == identity_->trainingtime && s.dayPosition == identity_->dayPosition)
            return static_cast<int>(i);
    }
    return -1;
}

// A new session has no identity and so never counts as gone, although its index is also -1.
bool newsessionVC::storedSessionIsGone() const {
    return identity_ && storedSessionIndex() < 0;
}

void newsessionVC::sayStoredSessionIsGone() {
    appState().dialogs().message(
        QStringLiteral("The session is no longer in the week."),
        QStringLiteral("It was deleted or moved in another window after this one opened. "
                       "Nothing was saved."));
}

void newsessionVC::rememberShownForm() {
    shownForm_ = formValues();
    shownGym_ = xgymdata;
}

bool newsessionVC::hasUnsavedChanges() const {
    if (!shownForm_ || !saveB->isEnabled()) return false;
    if (!(formValues() == *shownForm_)) return true;
    // Comparing presence first guarantees that both records exist when the next line dereferences
    // them.
    if (xgymdata.has_value() != shownGym_.has_value()) return true;
    return xgymdata && !sameRecord(*xgymdata, *shownGym_);
}

microsplanning_v5* newsessionVC::editedWeek() const {
    return planning::weekAt(appState().curPlanning, selectedAthlete, selectedYear, selectedMicro);
}

bool newsessionVC::isDry() const {
    return environmentPUB->currentText() == QLatin1String("Dry Session");
}

// A null sender or an unknown identifier leaves field null, so sender->value() is not reached.
void newsessionVC::steperA(QSpinBox* sender) {
    const QString id = sender ? sender->property("identifier").toString() : QString();
    QLineEdit* field = id == QLatin1String("idBTStepper")    ? btTF
                       : id == QLatin1String("idTTFStepper") ? ttfTF
                       : id == QLatin1String("idRPStepper")  ? rpTF
                                                             : nullptr;
    if (field) field->setText(QString::number(sender->value()));
}

// Stops at the first text that is not a number, marks that field and leaves the shown TS
// untouched. A volume of 60 and an intensity of 1.5 give 90. The sender may be null when the
// recalculation was not started by a field.
void newsessionVC::quantitiesA(QLineEdit* sender) {
    const auto number = [](const QLineEdit* f) { return parseDecimalNumber(f->text().toStdString()); };
    if (sender && !number(sender)) return markSessionField(sender, false);
    const std::optional<double> volume = number(volumeTF);
    if (!volume) return markSessionField(volumeTF, false);
    const std::optional<double> intensity = number(intensityTF);
    if (!intensity) return markSessionField(intensityTF, false);
    const double ts = *volume * *intensity;
    // A product too large for a number would be stored as infinity: the field that gave it is refused.
    if (!std::isfinite(ts)) return markSessionField(sender ? sender : volumeTF, false);
    if (sender) markSessionField(sender, true);
    showTs(ts);
    markSessionField(tsTF, true);
}

// For 12.3456 the field shows 12.35, while the full value stays in tsBehindText_.
void newsessionVC::showTs(double ts) {
    tsBehindText_ = ts;
    tsTF->setText(shortestDecimalString(roundToHundredths(ts)));
}

bool newsessionVC::handleKey(QKeyEvent* event) {
    // The keypad flag is ignored, but any other modifier, Shift included, leaves the key
    // unhandled.
    if (event->key() != Qt::Key_I || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (QObject* season = appState().screens.curPlanningVC.data())
        if (auto* middle = season->findChild<QWidget*>(QStringLiteral("middleTV"))) {
            QPalette p = middle->palette();
            p.setColor(QPalette::Base, Qt::red);
            middle->setPalette(p);
        }
    return true;
}

}  // namespace gt
