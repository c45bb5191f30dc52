/*
 * Builds the sprint test creator's screen, connects its controls and places them. The constructor
 * makes the widgets, lets setUpSettings add the four steppers, connects the signals and calls
 * layOut last, because layOut uses the widget pointers without checking them. Video events, slider
 * moves, buttons, typed fields and keys all lead to handlers of the screen. Typed settings and
 * arrow clicks take separate paths: typing checks one field, an arrow rewrites all four from the
 * stored values.
 */
#include <QDateTime>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QToolButton>
#include <cmath>

#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "boatmotion/sprintcreator/sprint_settings.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

const std::array<const char*, 10> smartBMCreatorVC::toshowValues{"video", "xacce", "yacce", "zacce", "xrot",
                                                                 "yrot",  "zrot",  "pitch", "roll",  "yaw"};
const std::array<const char*, 3> smartBMCreatorVC::toshowSmartValues{"strokerate", "rotation", "video"};

namespace {

// The constructor drops the returned pointer for most captions, so the object name is what layOut
// uses to find them; both places must spell it alike.
QLabel* caption(QWidget* parent, const char* name, const QString& text) {
    auto* label = named(new QLabel(text, parent), name);
    label->setStyleSheet(QStringLiteral("color: gray"));
    return label;
}

// Without a focus policy a click leaves the keyboard focus where it is, so pressing a button does
// not by itself end the editing of a field.
QPushButton* button(QWidget* parent, const char* name, const QString& title) {
    auto* b = named(new QPushButton(title, parent), name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Read-only and outside the focus chain, so the text can come from code but not from the coach.
QLineEdit* resultField(QWidget* parent, const char* name) {
    auto* field = named(new QLineEdit(parent), name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// A point's field: it shows the point's time and takes a typed one.
QLineEdit* pointField(QWidget* parent, const char* name) {
    auto* field = named(new QLineEdit(parent), name);
    field->setPlaceholderText(QStringLiteral("seconds"));
    field->setToolTip(
        QStringLiteral("Type the time in seconds and press Return, or move the slider there "
                       "and press the button"));
    return field;
}

}  // namespace

smartBMCreatorVC::smartBMCreatorVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("smartBMCreator"));
    setWindowTitle(QStringLiteral("Sprint test creator"));
    // The widget is still hidden here, so Qt holds the resize event back until it is shown. layOut
    // is therefore not reached through resizeEvent before the widgets exist.
    resize(1280, 820);
    const double now =
        static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001;
    startdate = startDate = endDate = testDate = now;

    bmPlayerV = new VideoFollower(this, this);
    bmPlayerV->setObjectName(QStringLiteral("bmPlayerV"));
    chartView = new MotionChart(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setDescription(QStringLiteral("Boat motion analysis"));
    smartChartView = new MotionChart(this);
    smartChartView->setObjectName(QStringLiteral("smartChartView"));
    smartChartView->setDescription(QStringLiteral("Boat motion analysis"));
    chartOptionsV = new SeriesButtonBar(this);
    chartOptionsV->setObjectName(QStringLiteral("chartOptionsV"));
    controlSlider = named(new QSlider(Qt::Horizontal, this), "controlSlider");
    controlSlider->setFocusPolicy(Qt::NoFocus);
    // An empty range pins the slider at 0 until a real range is set.
    controlSlider->setRange(0, 0);

    testDateP = named(new QDateTimeEdit(this), "testDateP");
    testDateP->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    testDateP->setCalendarPopup(true);
    // Done before dateTimeChanged is connected below, so testDate keeps the exact time taken
    // above.
    testDateP->setDateTime(QDateTime::currentDateTime());
    athleteNameTF = named(new QLineEdit(this), "athleteNameTF");
    startTimeTF = pointField(this, "startTimeTF");
    endTimeTF = pointField(this, "endTimeTF");
    turnsTF = resultField(this, "turnsTF");
    fullViewB = button(this, "fullViewB", QStringLiteral("Full View"));
    convertB = button(this, "convertB", QStringLiteral("Convert"));
    startPointB = button(this, "startPointB", QStringLiteral("Start point"));
    endPointB = button(this, "endPointB", QStringLiteral("End point"));
    hintL = caption(
        this, "hintL",
        QStringLiteral("I: open the video    Ctrl+I: import a recording    Ctrl+T: number the intervals    "
                       "Ctrl+E: save the session    Ctrl+R: make the report"));
    caption(this, "athleteNameL", QStringLiteral("Athlete"));
    caption(this, "testDateL", QStringLiteral("Test date"));
    caption(this, "turnSensibilityL", QStringLiteral("Turn sensitivity"));
    caption(this, "strokeSensibilityL", QStringLiteral("Stroke sensitivity"));
    caption(this, "weightL", QStringLiteral("Weight (kg)"));
    caption(this, "upperLimitL", QStringLiteral("Upper limit (strokes/min)"));
    caption(this, "turnsL", QStringLiteral("Turns"));
    // Has to come before layOut, which places the steppers this call creates.
    setUpSettings();

    connect(bmPlayerV, &VideoFollower::tick, this, &smartBMCreatorVC::followPlayingVideo);
    connect(bmPlayerV, &VideoFollower::videoOpened, this, &smartBMCreatorVC::takeOpenedVideo);
    connect(bmPlayerV, &VideoFollower::openFailed, this, &smartBMCreatorVC::tellVideoNotOpened);
    connect(controlSlider, &QSlider::valueChanged, this, [this](int value) {
        // Only the coach's moves reach here: the screen sets the slider with its signals blocked.
        sliderValue_ = static_cast<double>(static_cast<float>(value / 100.0));
        controlSliderA();
    });
    connect(testDateP, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& date) {
        // The coach's own date; the import sets testDate exactly with the picker's signals blocked.
        testDate = static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001;
    });
    connect(chartOptionsV, &SeriesButtonBar::stateChanged, this, [this](int tag, int) { toggleSeries(tag); });
    connect(fullViewB, &QPushButton::clicked, this, &smartBMCreatorVC::toggleFullView);
    connect(convertB, &QPushButton::clicked, this, &smartBMCreatorVC::convertBA);
    connect(startPointB, &QPushButton::clicked, this, &smartBMCreatorVC::startPointBA);
    connect(endPointB, &QPushButton::clicked, this, &smartBMCreatorVC::endPointBA);
    // Both point fields share one handler, and the captured pointer tells it which of them was
    // edited. Qt sends editingFinished on Return and also when the field loses focus.
    for (QLineEdit* field : {startTimeTF, endTimeTF})
        connect(field, &QLineEdit::editingFinished, this, [this, field] { pointTyped(field); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
    layOut();
}

// Matches settings to members purely by position: turn sensitivity, stroke sensitivity, weight,
// upper limit. The loop runs over the settings and indexes both arrays unchecked, so the list may
// not grow beyond four entries without extending them, and a reordering must be made in all three
// places.
void smartBMCreatorVC::setUpSettings() {
    const auto& settings = sprintSettings();
    std::array<QLineEdit**, 4> fields{&turnSensibilityTF, &strokeSensibilityTF, &weightTF, &upperLimitTF};
    std::array<StepperField**, 4> stepperOutlets{&turnSensibilityS, &strokeSensibilityS, &weightS,
                                                 &upperLimitS};
    for (std::size_t i = 0; i < settings.size(); ++i) {
        auto* stepper = new StepperField(this);
        stepper->setObjectName(QString::fromLatin1(settings[i].stepper));
        stepper->field()->setObjectName(QString::fromLatin1(settings[i].field));
        stepper->setBounds(settings[i].minimum, settings[i].maximum);
        stepper->setStep(settings[i].step);
        stepper->setFormatter(&settingText);
        stepper->setValue(settings[i].initial);
        // Typed text follows the settings' own rule (over the maximum shows it, the value stays).
        QObject::disconnect(stepper->field(), &QLineEdit::editingFinished, stepper, nullptr);
        QLineEdit* field = stepper->field();
        connect(field, &QLineEdit::editingFinished, this, [this, field] { sensibilityTFA(field); });
        // Qt runs slots in the order of connection, so this handler comes after any that the
        // stepper connected to its arrows in its own constructor.
        for (QToolButton* arrow : {stepper->upButton(), stepper->downButton()})
            connect(arrow, &QToolButton::clicked, this, &smartBMCreatorVC::sensibilityStepperA);
        *stepperOutlets[i] = stepper;
        *fields[i] = field;
    }
    // Taken after the loop, which is what fills turnSensibilityTF. This is the normal look that
    // setRejected goes back to, for all four fields.
    fieldPalette_ = turnSensibilityTF->palette();
}

// The order is the same as in setUpSettings, and layOut pairs its captions with it by index.
std::array<StepperField*, 4> smartBMCreatorVC::steppers() const {
    return {turnSensibilityS, strokeSensibilityS, weightS, upperLimitS};
}

// Starts from the saved palette each time instead of the field's current one, so clearing a
// rejection brings the normal background back.
void smartBMCreatorVC::setRejected(QLineEdit* field, bool rejected) {
    QPalette palette = fieldPalette_;
    if (rejected) palette.setColor(QPalette::Base, Qt::red);
    field->setPalette(palette);
}

// Finds the stepper that owns the field, to judge the text against that stepper's bounds. Text
// that is no number stays visible on red and the stored value is untouched; an accepted number is
// stored; the other outcomes leave the value alone and show the text the reader returned.
void smartBMCreatorVC::sensibilityTFA(QLineEdit* field) {
    const QString typed = field->text();
    const auto all = steppers();
    for (StepperField* stepper : all) {
        if (stepper->field() != field) continue;
        const TypedSettingResult read = readTypedSetting(typed, stepper->minimum(), stepper->maximum());
        // Any outcome other than notANumber also clears a red background left by an earlier
        // attempt.
        setRejected(field, read.outcome == TypedSetting::notANumber);
        if (read.outcome == TypedSetting::taken) {
            // The value goes in before the typed text is put back, so a field rewritten by
            // setValue still ends up showing what the coach typed.
            stepper->setValue(read.value);
            field->setText(typed);  // the coach's text stays until a stepper is clicked
        } else if (read.outcome != TypedSetting::notANumber) {
            field->setText(read.text);
        }
        return;
    }
}

// Refreshes all four fields, not just the one whose arrow was clicked. Rejected text in the weight
// field, for example, gives way to the stored weight when the upper limit is stepped.
void smartBMCreatorVC::sensibilityStepperA() {
    for (StepperField* stepper : steppers()) {
        stepper->field()->setText(settingText(stepper->value()));
        setRejected(stepper->field(), false);
    }
}

// Returns true when the key is used up. Keys other than I, E, T and R give false whatever the
// modifiers.
bool smartBMCreatorVC::handleKey(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_I && key != Qt::Key_E && key != Qt::Key_T && key != Qt::Key_R) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier) {
        // Plain E, T and R fall through to the final return: they start nothing but still count as
        // handled.
        if (key == Qt::Key_I) openVideo();
    } else if (modifiers == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_I:
                importRecording();
                break;
            case Qt::Key_E:
                // The result can be ignored, since the method tells the coach about a failed write
                // itself.
                saveSprintTestSession();
                break;
            case Qt::Key_T:
                numberSprintIntervals();
                break;
            case Qt::Key_R:
                makeSprintTestReportPDF();
                break;
            default:
                break;
        }
    }
    return true;  // these keys with any other modifier do nothing, and go no further
}

void smartBMCreatorVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    layOut();
}

// Recomputes every position from the current size, so it can be called any number of times. The
// left column stacks video, slider, fields and buttons by advancing y; the right column holds the
// two charts with the series bar between them.
void smartBMCreatorVC::layOut() {
    const int w = width(), h = height();
    // The left column takes 45% of the width but at least 420 pixels: 1280 gives 576, while 900
    // would give 405 and is raised to 420.
    const int left = std::max(420, w * 9 / 20);
    bmPlayerV->setGeometry(10, 10, left - 20, h * 9 / 20);
    // QRect's bottom is top plus height minus 1. At a height of 820 the video is 369 high, its
    // bottom is 378 and the slider starts at 386.
    int y = bmPlayerV->geometry().bottom() + 8;
    controlSlider->setGeometry(10, y, left - 20, 22);
    y += 34;
    auto place = [this](const char* name, int x, int top, int width, int height = 24) {
        // An unknown name is skipped silently, so a misspelled one leaves its widget unplaced.
        // Searching direct children alone keeps fields nested inside a stepper out of reach.
        if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            widget->setGeometry(x, top, width, height);
    };
    const int labelW = 170, fieldW = 130;
    place("athleteNameL", 10, y, labelW);
    place("athleteNameTF", 10 + labelW, y, 2 * fieldW);
    y += 32;
    place("testDateL", 10, y, labelW);
    place("testDateP", 10 + labelW, y, 2 * fieldW);
    y += 40;
    // Must follow the order of steppers(), or captions would stand beside the wrong settings.
    const char* labels[] = {"turnSensibilityL", "strokeSensibilityL", "weightL", "upperLimitL"};
    const auto all = steppers();
    for (std::size_t i = 0; i < all.size(); ++i) {
        place(labels[i], 10, y, labelW);
        all[i]->setGeometry(10 + labelW, y, fieldW, 24);
        y += 30;
    }
    y += 10;
    const int actionsX = 10, resultX = 10 + labelW;
    convertB->setGeometry(actionsX, y, labelW - 10, 26);
    place("turnsL", resultX, y + 1, 50);
    turnsTF->setGeometry(resultX + 50, y + 1, fieldW - 50, 24);
    y += 32;
    startPointB->setGeometry(actionsX, y, labelW - 10, 26);
    startTimeTF->setGeometry(resultX, y + 1, fieldW, 24);
    y += 32;
    endPointB->setGeometry(actionsX, y, labelW - 10, 26);
    endTimeTF->setGeometry(resultX, y + 1, fieldW, 24);

    const int cx = left, cw = w - left - 10;
    // The 130 pixels taken off leave room for the margins, the series bar and the hint line. At a
    // height of 820 each chart gets 345.
    const int chartH = (h - 130) / 2;
    chartView->setGeometry(cx, 10, cw, chartH);
    // Stops 120 pixels short of the chart's right edge, which keeps the bar clear of the Full View
    // button.
    chartOptionsV->setGeometry(cx, 10 + chartH + 4, std::min(cw - 120, 340), 45);
    fullViewB->setGeometry(w - 120, 10 + chartH + 14, 110, 26);
    smartChartView->setGeometry(cx, 10 + chartH + 55, cw, chartH);
    hintL->setGeometry(10, h - 30, w - 20, 22);
}

}  // namespace gt::boatmotion

namespace gt::boatmotion {

// Registers a factory, not a screen: each call of the lambda builds a new one without a parent.
void registerSprintCreatorScreens() {
    registerController(QStringLiteral("smartBMCreator"), [] { return std::make_unique<smartBMCreatorVC>(); });
}

}  // namespace gt::boatmotion
