/*
 * Connects the designer's controls to its DesignerModel. The constructor builds the controls,
 * viewDidLoad fills them and connects their signals, and later input changes the model through the
 * tool and phase methods. syncFromModel carries the result back, matching the list buttons to the
 * model's entries and repainting the course. The model holds the design; the widgets just mirror
 * it, so a change belongs in the model first.
 */
#include "course/designer/courserdesignerVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "course/course_images.h"
#include "course/designer/designer_lists.h"

namespace gt {
namespace {

// Example names the exports print for an empty designer field.
const QString designer1Placeholder = QStringLiteral("Marta Lindqvist");
const QString designer2Placeholder = QStringLiteral("Tomas Berger");

// Writes a colour for a style sheet, with alpha as a fraction from 0 to 1 and the other channels
// from 0 to 255.
QString rgb(const QColor& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

}  // namespace

courserdesignerVC::courserdesignerVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Course designer"));
    buildControls();
    resize(980, 860);
}

courserdesignerVC::~courserdesignerVC() = default;

// The selectors are filled before their signals are connected, so filling them does not run the
// handlers. The phase and the background are therefore set by hand once at the end.
void courserdesignerVC::viewDidLoad() {
    coursenameCB->clear();
    coursenameCB->addItems(course::venueNames());
    mainSV->horizontalScrollBar()->setValue(0);
    mainSV->verticalScrollBar()->setValue(0);
    redoB->setEnabled(false);
    gatenumberTF->setEnabled(false);
    gatenumberTF->setPlaceholderText(QStringLiteral("-"));
    eventCB->clear();
    eventCB->addItems(course::eventNames());
    phasePUB->clear();
    phasePUB->addItems(course::phaseNames());
    zoomEqualityB->setChecked(false);
    appState().screens.curCourserdesignerVC = this;
    designer1TF->setPlaceholderText(designer1Placeholder);
    designer2TF->setPlaceholderText(designer2Placeholder);
    // The buttons that share one highlight: a tool button left out here would keep its old style
    // when another is chosen.
    toolsBs = {upB, downB, extremeUpB, extremeDownB, roleZoneB, finishLineB};
    // The same state updateToolsForPhase gives for a phase that is not extreme slalom. The finish
    // line button is left alone in both places.
    upB->setEnabled(true);
    downB->setEnabled(true);
    extremeUpB->setEnabled(false);
    extremeDownB->setEnabled(false);
    roleZoneB->setEnabled(false);
    organizerLogoIV->setPixmap(
        QPixmap::fromImage(course::courseImage(QStringLiteral("draglogo"), QSize(88, 88))));
    model_.setPhase(phasePUB->currentText());

    new KeyCommandFilter(this, [this](QKeyEvent* event) { return handleKey(event); });
    connect(coursenameCB, &QComboBox::currentTextChanged, this, &courserdesignerVC::showCourseBackground);
    connect(phasePUB, &QComboBox::currentTextChanged, this, &courserdesignerVC::updateToolsForPhase);
    showCourseBackground();
}

void courserdesignerVC::viewWillAppear() {
    layoutCourseArea();
}

void courserdesignerVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    layoutCourseArea();
}

// Runs before the screen appears and after each resize, as the height comes from the viewport.
void courserdesignerVC::layoutCourseArea() {
    // A portrait area of aspect 706 : 1024, as high as the screen.
    const int h = std::max(1, mainSV->viewport()->height());
    // A height of 1024 gives a width of 706; 860 gives 592, the fraction being cut off.
    const int w = int(h * 706.0 / 1024.0);
    courseView->setFixedSize(w, h);
    // The model gets the same size as the view, so its positions and the drawn area stay in one
    // scale.
    model_.setAreaSize(QSizeF(w, h));
}

// The background depends on both venue and phase, so a change of either selector has to come
// through here.
void courserdesignerVC::showCourseBackground() {
    courseView->setBackgroundName(
        course::courseBackgroundName(coursenameCB->currentText(), phasePUB->currentText()));
}

// Swaps the plain gate tools for the extreme ones, or back, so just those that fit the phase can
// be clicked. The model is told of the phase as well, since disabling buttons does not change it.
void courserdesignerVC::updateToolsForPhase() {
    const bool extreme = course::isExtremeSlalomPhase(phasePUB->currentText());
    upB->setEnabled(!extreme);
    downB->setEnabled(!extreme);
    extremeUpB->setEnabled(extreme);
    extremeDownB->setEnabled(extreme);
    roleZoneB->setEnabled(extreme);
    model_.setPhase(phasePUB->currentText());
    showCourseBackground();
}

// Marks one tool as chosen and clears the style of the others in the same pass, so at most one
// stays highlighted. An alpha of 0.4 becomes 102 of 255.
void courserdesignerVC::highlightToolButton(QPushButton* button, double alpha) {
    const QColor blue(0, 0, 255, qRound(alpha * 255));
    for (QPushButton* b : toolsBs)
        b->setStyleSheet(b == button ? QStringLiteral("QPushButton { background: %1; }").arg(rgb(blue))
                                     : QString());
}

// Finds the tool by comparing button pointers. A button that is none of the six leaves the model
// untouched.
void courserdesignerVC::selectTool(QPushButton* button) {
    highlightToolButton(button, 0.4);
    course::Tool tool;
    if (button == upB)
        tool = course::Tool::up;
    else if (button == downB)
        tool = course::Tool::down;
    else if (button == extremeUpB)
        tool = course::Tool::extremeUp;
    else if (button == extremeDownB)
        tool = course::Tool::extremeDown;
    else if (button == roleZoneB)
        tool = course::Tool::rollZone;
    else if (button == finishLineB)
        tool = course::Tool::finishLine;
    else
        return;
    model_.selectTool(tool);
    if (tool != course::Tool::rollZone && tool != course::Tool::finishLine) {
        // The picture's name is read from the model, so the model's selectTool call has to come
        // before this.
        button->setIcon(QIcon(QPixmap::fromImage(course::courseImage(model_.gate(), QSize(40, 40)))));
        gatenumberB->setStyleSheet({});
    }
}

// The plain up tool goes through its own model call and gets a stronger highlight, 0.6 against the
// 0.4 of selectTool.
void courserdesignerVC::selectUpTool() {
    model_.selectUpTool();
    highlightToolButton(upB, 0.6);
    gatenumberB->setStyleSheet({});
}

void courserdesignerVC::selectDownTool() {
    model_.selectDownTool();
    highlightToolButton(downB, 0.6);
    gatenumberB->setStyleSheet({});
}

// Brings the list buttons, the gate number field and the course picture in line with the model.
// Existing buttons are reused and restyled, and widgets are created or deleted just for the
// difference in count: five entries after three add two buttons.
void courserdesignerVC::syncFromModel() {
    const auto& entries = model_.entries();
    // One list button per entry; roll zones and finish lines keep theirs hidden.
    while (gatesBs_.size() > entries.size()) {
        // Deleting the widget also takes it out of its parent; the pointer must leave the vector
        // in the same step so that nothing reaches it later.
        delete gatesBs_.back();
        gatesBs_.pop_back();
    }
    while (gatesBs_.size() < entries.size()) {
        auto* b = new QPushButton(gatescontainingV);
        const int index = int(gatesBs_.size());
        b->setObjectName(QStringLiteral("gatesB%1").arg(index + 1));
        // The index is captured by value and stays right because buttons are added and removed at
        // the back alone. Taking one from the middle would leave the later buttons selecting the
        // wrong entry.
        connect(b, &QPushButton::clicked, this, [this, index] { model_.selectFromList(index); });
        gatesBs_.push_back(b);
    }
    const double h = gatescontainingV->height();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        QPushButton* b = gatesBs_[i];
        // The container's height is needed to turn the entry's rectangle into Qt's coordinates,
        // where y grows downwards.
        b->setGeometry(course::toQt(e.button, h).toRect());
        b->setText(e.buttonTitle);
        const QColor border = e.isUp() ? QColor(220, 20, 20) : QColor(20, 220, 20);
        // Yellow marks the selected entry; when the selected index matches no entry, all buttons
        // stay grey.
        const QColor fill = int(i) == model_.selectedGate() ? QColor(253, 214, 86) : QColor(240, 240, 240);
        b->setStyleSheet(
            QStringLiteral(
                "QPushButton { border: 2px solid %1; border-radius: 5px; background: %2; color: black; }")
                .arg(rgb(border), rgb(fill)));
        // Hidden buttons still hold their place in the vector, which keeps button i paired with
        // entry i. The call also shows new buttons, since Qt does not show a child added to a
        // visible parent by itself.
        b->setVisible(!e.buttonTitle.isEmpty());
    }
    gatenumberTF->setEnabled(model_.gateNumberEnabled());
    // An empty placeholder from the model leaves the previous one standing.
    if (!model_.gateNumberPlaceholder().isEmpty())
        gatenumberTF->setPlaceholderText(model_.gateNumberPlaceholder());
    // Asks for a repaint, which Qt does later from the event loop, so several changes in a row can
    // share one.
    courseView->update();
}

void courserdesignerVC::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the screen itself stop here: it has no other command.
    event->accept();
}

// Ties the name to a factory that makes a new designer on each call; it has to run before a screen
// is asked for by that name.
void registerCourseScreens() {
    registerController(QStringLiteral("courserdesigner"),
                       [] { return std::make_unique<courserdesignerVC>(); });
}

}  // namespace gt
