#include "course/designer/courserdesignerVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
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

constexpr int listWidth = 232;
constexpr int listHeight = 180;

QString rgb(const QColor& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

QPushButton* toolButton(const char* name, const QString& picture, const QString& tip) {
    auto* b = new QPushButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(QPixmap::fromImage(course::courseImage(picture, QSize(40, 40)))));
    b->setIconSize(QSize(32, 32));
    b->setFixedSize(72, 44);
    b->setToolTip(tip);
    return b;
}

}  // namespace

courserdesignerVC::courserdesignerVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Course designer"));
    buildControls();
    resize(980, 860);
}

courserdesignerVC::~courserdesignerVC() = default;

void courserdesignerVC::buildControls() {
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 8, 0);

    mainSV = new QScrollArea;
    mainSV->setObjectName(QStringLiteral("mainSV"));
    mainSV->setFrameShape(QFrame::NoFrame);
    mainSV->setWidgetResizable(false);
    courseView = new CourseAreaView(this, nullptr);
    mainSV->setWidget(courseView);
    root->addWidget(mainSV, 1);

    auto* panel = new QWidget;
    panel->setFixedWidth(listWidth + 16);
    auto* side = new QVBoxLayout(panel);
    side->setContentsMargins(4, 8, 4, 8);
    root->addWidget(panel);

    auto field = [&](const QString& caption, QWidget* w) {
        auto* l = new QLabel(caption);
        side->addWidget(l);
        side->addWidget(w);
    };
    coursenameCB = new QComboBox;
    coursenameCB->setObjectName(QStringLiteral("coursenameCB"));
    coursenameCB->setEditable(true);
    coursenameCB->setInsertPolicy(QComboBox::NoInsert);
    field(QStringLiteral("Venue"), coursenameCB);
    eventCB = new QComboBox;
    eventCB->setObjectName(QStringLiteral("eventCB"));
    eventCB->setEditable(true);
    eventCB->setInsertPolicy(QComboBox::NoInsert);
    field(QStringLiteral("Event"), eventCB);
    phasePUB = new QComboBox;
    phasePUB->setObjectName(QStringLiteral("phasePUB"));
    field(QStringLiteral("Phase"), phasePUB);
    designer1TF = new QLineEdit;
    designer1TF->setObjectName(QStringLiteral("designer1TF"));
    designer2TF = new QLineEdit;
    designer2TF->setObjectName(QStringLiteral("designer2TF"));
    field(QStringLiteral("Course designers"), designer1TF);
    side->addWidget(designer2TF);

    toolsTF = new QLineEdit(QStringLiteral("Tools"));
    toolsTF->setObjectName(QStringLiteral("toolsTF"));
    toolsTF->setReadOnly(true);
    toolsTF->setFrame(false);
    toolsTF->setFocusPolicy(Qt::NoFocus);
    side->addSpacing(6);
    side->addWidget(toolsTF);
    auto* tools = new QGridLayout;
    upB = toolButton("upB", QStringLiteral("up"), QStringLiteral("Upstream gate"));
    downB = toolButton("downB", QStringLiteral("down"), QStringLiteral("Downstream gate"));
    extremeUpB =
        toolButton("extremeUpB", QStringLiteral("extremeUpRight"), QStringLiteral("Extreme slalom upstream"));
    extremeDownB = toolButton("extremeDownB", QStringLiteral("extremeDownRight"),
                              QStringLiteral("Extreme slalom downstream"));
    roleZoneB = toolButton("roleZoneB", QStringLiteral("rollZone"), QStringLiteral("Roll zone"));
    finishLineB = toolButton("finishLineB", QStringLiteral("finishLine"), QStringLiteral("Finish line"));
    QPushButton* const order[] = {upB, downB, extremeUpB, extremeDownB, roleZoneB, finishLineB};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = order[i];
        tools->addWidget(b, i / 3, i % 3);
        connect(b, &QPushButton::clicked, this, [this, b] { selectTool(b); });
    }
    side->addLayout(tools);

    auto* numberRow = new QHBoxLayout;
    gatenumberB = new QPushButton(QStringLiteral("Gate"));
    gatenumberB->setObjectName(QStringLiteral("gatenumberB"));
    gatenumberTF = new QLineEdit;
    gatenumberTF->setObjectName(QStringLiteral("gatenumberTF"));
    connect(gatenumberTF, &QLineEdit::returnPressed, this, &courserdesignerVC::commitGateNumber);
    numberRow->addWidget(gatenumberB);
    numberRow->addWidget(gatenumberTF);
    side->addLayout(numberRow);

    zoomEqualityB = new QCheckBox(QStringLiteral("Same size for all"));
    zoomEqualityB->setObjectName(QStringLiteral("zoomEqualityB"));
    side->addWidget(zoomEqualityB);

    auto* editRow = new QHBoxLayout;
    undoB = new QPushButton(QStringLiteral("Undo"));
    undoB->setObjectName(QStringLiteral("undoB"));
    redoB = new QPushButton(QStringLiteral("Redo"));
    redoB->setObjectName(QStringLiteral("redoB"));
    cleanB = new QPushButton(QStringLiteral("Clear"));
    cleanB->setObjectName(QStringLiteral("cleanB"));
    connect(undoB, &QPushButton::clicked, this, &courserdesignerVC::undoLastElement);
    connect(redoB, &QPushButton::clicked, this, &courserdesignerVC::redoLastElement);
    connect(cleanB, &QPushButton::clicked, this, &courserdesignerVC::clearCourse);
    editRow->addWidget(undoB);
    editRow->addWidget(redoB);
    editRow->addWidget(cleanB);
    side->addLayout(editRow);

    gatescontainingV = new QWidget;
    gatescontainingV->setObjectName(QStringLiteral("gatescontainingV"));
    gatescontainingV->setFixedSize(listWidth, listHeight);
    side->addWidget(gatescontainingV);
    model_.setListHeight(listHeight);

    importLogoDIV = new importLogoDragImageView(this);
    importLogoDIV->setTakesText(QStringLiteral("a logo picture (.png or .jpg) or a folder holding one"));
    importLogoDIV->setObjectName(QStringLiteral("importLogoDIV"));
    importLogoDIV->setFixedSize(96, 96);
    auto* logoLayout = new QVBoxLayout(importLogoDIV);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    organizerLogoIV = new QLabel;
    organizerLogoIV->setObjectName(QStringLiteral("organizerLogoIV"));
    organizerLogoIV->setAlignment(Qt::AlignCenter);
    organizerLogoIV->setToolTip(QStringLiteral("Drop the organizer's logo here (PNG or JPG)"));
    logoLayout->addWidget(organizerLogoIV);
    side->addWidget(importLogoDIV, 0, Qt::AlignHCenter);

    auto* saveRow = new QHBoxLayout;
    saveB = new QPushButton(QStringLiteral("Save PNG"));
    saveB->setObjectName(QStringLiteral("saveB"));
    saveasPDFB = new QPushButton(QStringLiteral("Save PDF"));
    saveasPDFB->setObjectName(QStringLiteral("saveasPDFB"));
    connect(saveB, &QPushButton::clicked, this, &courserdesignerVC::exportCoursePNG);
    connect(saveasPDFB, &QPushButton::clicked, this, &courserdesignerVC::exportCoursePDF);
    saveRow->addWidget(saveB);
    saveRow->addWidget(saveasPDFB);
    side->addLayout(saveRow);
    side->addStretch(1);

    connect(&model_, &course::DesignerModel::changed, this, &courserdesignerVC::syncFromModel);
    connect(&undoStack_, &QUndoStack::canRedoChanged, this, [this](bool can) { redoB->setEnabled(can); });
}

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
    toolsBs = {upB, downB, extremeUpB, extremeDownB, roleZoneB, finishLineB};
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

void courserdesignerVC::layoutCourseArea() {
    // A portrait area of aspect 706 : 1024, as high as the screen.
    const int h = std::max(1, mainSV->viewport()->height());
    const int w = int(h * 706.0 / 1024.0);
    courseView->setFixedSize(w, h);
    model_.setAreaSize(QSizeF(w, h));
}

void courserdesignerVC::showCourseBackground() {
    courseView->setBackgroundName(
        course::courseBackgroundName(coursenameCB->currentText(), phasePUB->currentText()));
}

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

void courserdesignerVC::highlightToolButton(QPushButton* button, double alpha) {
    const QColor blue(0, 0, 255, qRound(alpha * 255));
    for (QPushButton* b : toolsBs)
        b->setStyleSheet(b == button ? QStringLiteral("QPushButton { background: %1; }").arg(rgb(blue))
                                     : QString());
}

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
        button->setIcon(QIcon(QPixmap::fromImage(course::courseImage(model_.gate(), QSize(40, 40)))));
        gatenumberB->setStyleSheet({});
    }
}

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

void courserdesignerVC::syncFromModel() {
    const auto& entries = model_.entries();
    // One list button per entry; roll zones and finish lines keep theirs hidden.
    while (gatesBs_.size() > entries.size()) {
        delete gatesBs_.back();
        gatesBs_.pop_back();
    }
    while (gatesBs_.size() < entries.size()) {
        auto* b = new QPushButton(gatescontainingV);
        const int index = int(gatesBs_.size());
        b->setObjectName(QStringLiteral("gatesB%1").arg(index + 1));
        connect(b, &QPushButton::clicked, this, [this, index] { model_.selectFromList(index); });
        gatesBs_.push_back(b);
    }
    const double h = gatescontainingV->height();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        QPushButton* b = gatesBs_[i];
        b->setGeometry(course::toQt(e.button, h).toRect());
        b->setText(e.buttonTitle);
        const QColor border = e.isUp() ? QColor(220, 20, 20) : QColor(20, 220, 20);
        const QColor fill = int(i) == model_.selectedGate() ? QColor(253, 214, 86) : QColor(240, 240, 240);
        b->setStyleSheet(
            QStringLiteral(
                "QPushButton { border: 2px solid %1; border-radius: 5px; background: %2; color: black; }")
                .arg(rgb(border), rgb(fill)));
        b->setVisible(!e.buttonTitle.isEmpty());
    }
    gatenumberTF->setEnabled(model_.gateNumberEnabled());
    if (!model_.gateNumberPlaceholder().isEmpty())
        gatenumberTF->setPlaceholderText(model_.gateNumberPlaceholder());
    courseView->update();
}

bool courserdesignerVC::handleKey(QKeyEvent* event) {
    // Ctrl+S exactly (no Shift, Alt or Meta) saves the PDF page, also from a field.
    if (event->key() != Qt::Key_S || (event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    exportCoursePDF();
    return true;
}

void courserdesignerVC::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the screen itself stop here: it has no other command.
    event->accept();
}

void registerCourseScreens() {
    registerController(QStringLiteral("courserdesigner"),
                       [] { return std::make_unique<courserdesignerVC>(); });
}

}  // namespace gt
