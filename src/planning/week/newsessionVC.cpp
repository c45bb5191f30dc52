#include "planning/week/newsessionVC.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/values.h"
#include "planning/week/week_sessions.h"
#include "records/coding/equality.h"
#include "records/planning/planned_session.h"

namespace gt {
namespace {

template <std::size_t N>
std::vector<std::string> texts(const std::array<std::string_view, N>& list) {
    return {list.begin(), list.end()};
}

void addItems(QComboBox* box, const std::vector<std::string>& items) {
    for (const auto& item : items) box->addItem(QString::fromStdString(item));
}

}  // namespace

void markSessionField(QLineEdit* field, bool accepted) {
    QPalette p = field->palette();
    p.setColor(QPalette::Base, accepted ? QColor(Qt::white) : QColor(Qt::red));
    field->setPalette(p);
}

newsessionVC::newsessionVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("trainingcreatorW"));
    setWindowTitle(QStringLiteral("Session"));
    environments = texts(sessionEnvironments);
    wwtypes = texts(whiteWaterKinds);
    fwtypes = texts(flatWaterKinds);
    drytypes = texts(dryGoals);
    sugexercises = texts(gymExerciseSuggestions);
}

void newsessionVC::viewDidLoad() {
    appState().screens.curNewsessionVC = this;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : QColor(Qt::white));
    setPalette(palette);

    environmentPUB = named(new QComboBox(this), "environmentPUB");
    typeCB = named(new QComboBox(this), "typeCB");
    typeCB->setEditable(true);
    drytypesPUB = named(new QComboBox(this), "drytypesPUB");
    timeDP = named(new QDateTimeEdit(this), "timeDP");
    timeDP->setDisplayFormat(QStringLiteral("HH:mm"));
    timeplusB = named(new QPushButton(QStringLiteral("Date / time"), this), "timeplusB");
    gmtPUB = named(new QComboBox(this), "gmtPUB");
    titleTF = named(new QLineEdit(this), "titleTF");
    descriptionTextV = named(new QPlainTextEdit(this), "descriptionTextV");
    descriptionTextV->setFixedHeight(70);
    locationTF = named(new QLineEdit(this), "locationTF");
    focusV = named(new QWidget(this), "focusV");
    auto* focus = new QHBoxLayout(focusV);
    focus->setContentsMargins(0, 0, 0, 0);
    auto rating = [this, focus](const char* label, const char* fieldName, const char* stepperName,
                                const char* identifier, QLineEdit*& field, QSpinBox*& stepper) {
        field = named(new QLineEdit(focusV), fieldName);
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
    buildGymPanel();
    saveB = named(new QPushButton(QStringLiteral("Save"), this), "saveB");
    emptyB = named(new QPushButton(QStringLiteral("Empty"), this), "emptyB");
    cancelB = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelB");
    favsB = named(new QPushButton(QStringLiteral("Favourites..."), this), "favsB");
    saveB->setDefault(true);

    auto* grid = new QGridLayout;
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    grid->addWidget(label("Environment"), 0, 0);
    grid->addWidget(environmentPUB, 0, 1);
    grid->addWidget(label("Type"), 0, 2);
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
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(dryexercisesV);
    root->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(favsB);
    buttons->addStretch(1);
    buttons->addWidget(emptyB);
    buttons->addWidget(cancelB);
    buttons->addWidget(saveB);
    root->addLayout(buttons);

    // Set-up, in the form's order.
    addItems(environmentPUB, environments);
    addItems(typeCB, wwtypes);
    for (QSpinBox* s : {btS, ttfS, rpS}) {
        s->setRange(1, 4);
        steperA(s);
    }
    rhythms = texts(rhythmZones);
    addItems(rhythmPUB, rhythms);
    rhythmPUB->addItem(QStringLiteral("--"));
    rhythmPUB->setCurrentIndex(planning::noRhythm);
    for (auto kind : dryKinds)
        weigthPUB->addItem(QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size())));
    addItems(drytypesPUB, drytypes);
    for (QLineEdit* f : {volumeTF, intensityTF, tsTF}) f->setText(QStringLiteral("1"));
    drytypesPUB->hide();
    dryexercisesV->hide();
    xgymdata =
        gymdataplanning_v1{planning::secondsSince2001(QDateTime::currentDateTime()), {}, {}, {}, {}, {}};

    if (!currentSession) {
        // Opened without a slot: a blank record for today at the next full hour.
        const QDateTime now = QDateTime::currentDateTime();
        currentSession =
            planning::blankSlotSession(planning::secondsSince2001(QDateTime(now.date(), QTime(0, 0))), 11);
    }
    sessioninmicro_v5& s = *currentSession;
    const QTimeZone zone(QByteArray::fromStdString(s.trainingtimezones));
    const QDate day(static_cast<int>(planning::sessionDatePart(s, 0)),
                    static_cast<int>(planning::sessionDatePart(s, 1)),
                    static_cast<int>(planning::sessionDatePart(s, 2)));
    const QTime time(static_cast<int>(planning::sessionTimePart(s, 0)),
                     static_cast<int>(planning::sessionTimePart(s, 1)));
    const QDateTime shown = zone.isValid() ? QDateTime(day, time, zone) : QDateTime(day, time);
    if (shown.isValid())
        showPickerDateTime(shown.toLocalTime());
    else
        showPickerDateTime(planning::localDateTime(s.trainingtime));
    s.trainingtime = planning::secondsSince2001(pickerDateTime());
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) gmtPUB->addItem(QString::fromLatin1(id));
    selectTimeZone(QString::fromLatin1(QTimeZone::systemTimeZoneId()));
    titleTF->setPlaceholderText(typeCB->currentText());
    emptyB->setEnabled(selectedT >= 0);  // nothing stored yet: nothing to empty
    favsB->setEnabled(isControllerRegistered(QStringLiteral("favouriteSessionsID")));
    saveB->setEnabled(editedWeek() != nullptr);
    if (const microsplanning_v5* week = editedWeek();
        week && selectedT >= 0 && static_cast<std::size_t>(selectedT) < week->sessions.size()) {
        storedTime_ = week->sessions[static_cast<std::size_t>(selectedT)].trainingtime;
        rememberIdentity(week->sessions[static_cast<std::size_t>(selectedT)]);
    }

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
    resize(600, 430);

    if (animate)
        QTimer::singleShot(200, this, [this] { fillFormFromSession(); });
    else
        fillFormFromSession();
    if (!exists) rememberShownForm();  // a new session's blank form
}

void newsessionVC::rememberIdentity(const sessioninmicro_v5& stored) {
    identity_ = StoredIdentity{stored.trainingtime, stored.dayPosition};
}

int newsessionVC::storedSessionIndex() const {
    const microsplanning_v5* week = editedWeek();
    if (!week || !identity_) return -1;
    for (std::size_t i = 0; i < week->sessions.size(); ++i) {
        const sessioninmicro_v5& s = week->sessions[i];
        if (s.trainingtime == identity_->trainingtime && s.dayPosition == identity_->dayPosition)
            return static_cast<int>(i);
    }
    return -1;
}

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
    if (xgymdata.has_value() != shownGym_.has_value()) return true;
    return xgymdata && !sameRecord(*xgymdata, *shownGym_);
}

void newsessionVC::selectTimeZone(const QString& zone) {
    // A zone the system's list lacks (a bare "UTC", a file from elsewhere) is offered too, so
    // the session keeps the zone it names.
    int index = gmtPUB->findText(zone);
    if (index < 0 && !zone.isEmpty()) {
        gmtPUB->insertItem(0, zone);
        index = 0;
    }
    gmtPUB->setCurrentIndex(index);
}

microsplanning_v5* newsessionVC::editedWeek() const {
    return planning::weekAt(appState().curPlanning, selectedAthlete, selectedYear, selectedMicro);
}

bool newsessionVC::isDry() const {
    return environmentPUB->currentText() == QLatin1String("Dry Session");
}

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
    if (form.environment != 2) rhythmPUB->setCurrentIndex(form.rhythm);
    if (form.environment == 2) {
        drytypesPUB->setCurrentIndex(form.dryGoal);
        weigthPUB->setCurrentIndex(form.gymKind);
        lookUpGymRecord();
    }
    environmentPUB->setCurrentIndex(form.environment);
    applyEnvironment();
    typeCB->setCurrentText(QString::fromStdString(form.type));
    titleTF->setText(QString::fromStdString(form.title));
    descriptionTextV->setPlainText(QString::fromStdString(form.description));
    btS->setValue(form.bt);
    ttfS->setValue(form.ttf);
    rpS->setValue(form.rp);
    for (QSpinBox* s : {btS, ttfS, rpS}) steperA(s);
    volumeTF->setText(QString::fromStdString(form.volume));
    intensityTF->setText(QString::fromStdString(form.intensity));
    if (const auto ts = parseDecimalNumber(form.ts))
        showTs(*ts);
    else
        tsTF->setText(QString::fromStdString(form.ts));
    reloadExercises();
    rememberShownForm();
}

void newsessionVC::applyEnvironment() {
    typeCB->clear();
    typeCB->show();
    if (isDry()) {
        volumeTF->setText(QStringLiteral("1.5"));
        addItems(typeCB, drytypes);
        refreshExerciseSuggestions();
        drytypesPUB->show();
        typeCB->hide();
        focusV->hide();
        rhytmV->hide();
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
            const bool grown = !dryexercisesV->isHidden();
            drytypesPUB->hide();
            dryexercisesV->hide();
            if (grown) resizeWindowBy(-218);
        }
        if (environmentPUB->currentText() == QLatin1String("White Water")) {
            addItems(typeCB, wwtypes);
            volumeTF->setText(QStringLiteral("1"));
        } else if (environmentPUB->currentText() == QLatin1String("Flat Water")) {
            addItems(typeCB, fwtypes);
            volumeTF->setText(QStringLiteral("1"));
        }
    }
    quantitiesA(volumeTF);
}

void newsessionVC::resizeWindowBy(int height) {
    QWidget* window = this->window();
    // The views just hidden or shown count in the window's least size before it is resized.
    if (window->layout()) window->layout()->activate();
    const QSize target(window->width(), std::max(1, window->height() + height));
    if (!animate || !window->isVisible()) {
        window->resize(target);
        return;
    }
    auto* animation = new QPropertyAnimation(window, "size", this);
    animation->setDuration(500);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void newsessionVC::steperA(QSpinBox* sender) {
    const QString id = sender ? sender->property("identifier").toString() : QString();
    QLineEdit* field = id == QLatin1String("idBTStepper")    ? btTF
                       : id == QLatin1String("idTTFStepper") ? ttfTF
                       : id == QLatin1String("idRPStepper")  ? rpTF
                                                             : nullptr;
    if (field) field->setText(QString::number(sender->value()));
}

void newsessionVC::timeplusA() {
    const bool timeOnly = timeDP->displayFormat() == QLatin1String("HH:mm");
    const QDateTime kept = pickerDateTime();
    timeDP->setDisplayFormat(timeOnly ? QStringLiteral("d MMM yyyy") : QStringLiteral("HH:mm"));
    showPickerDateTime(kept);
    timeDP->adjustSize();
}

void newsessionVC::showPickerDateTime(const QDateTime& value) {
    pickerDate_ = value.date();
    pickerTime_ = value.time();
    const QSignalBlocker quiet(timeDP);
    // A time-only format pins the picker to one day: any day may be shown.
    timeDP->clearMinimumDateTime();
    timeDP->clearMaximumDateTime();
    timeDP->setDateTime(value);
}

QDateTime newsessionVC::pickerDateTime() const {
    return QDateTime(pickerDate_, pickerTime_);
}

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

void newsessionVC::showTs(double ts) {
    tsBehindText_ = ts;
    tsTF->setText(shortestDecimalString(roundToHundredths(ts)));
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
    const bool shownAsComputed =
        tsBehindText_ && tsTF->text() == shortestDecimalString(roundToHundredths(*tsBehindText_));
    f.ts = (shownAsComputed ? shortestDecimalString(*tsBehindText_) : tsTF->text()).toStdString();
    f.time = planning::secondsSince2001(pickerDateTime());
    f.timeZone = gmtPUB->currentText().toStdString();
    return f;
}

bool newsessionVC::handleKey(QKeyEvent* event) {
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
