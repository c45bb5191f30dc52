// The designer's controls: the tool buttons by phase, the course area, the gate list and the
// fields of the export, made once.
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

constexpr int listWidth = 232;
constexpr int listHeight = 180;

// The button has no parent yet; the layout it is added to gives it one, and with it an owner. The
// picture is made at 40 pixels and shown at 32.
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

// Fills the members that the other methods read without a null test, such as the name boxes in
// pageInput, so it has to run before any of them. Widgets are created bare and get their parent
// from the layout or scroll area that takes them in.
void courserdesignerVC::buildControls() {
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 8, 0);

    mainSV = new QScrollArea;
    mainSV->setObjectName(QStringLiteral("mainSV"));
    mainSV->setFrameShape(QFrame::NoFrame);
    // The course area keeps the size it is given, and scroll bars appear when it is larger than
    // the view. Resizing it to the view would change its height, from which every course position
    // is converted.
    mainSV->setWidgetResizable(false);
    courseView = new CourseAreaView(this, nullptr);
    mainSV->setWidget(courseView);
    root->addWidget(mainSV, 1);

    auto* panel = new QWidget;
    panel->setFixedWidth(listWidth + 16);
    auto* side = new QVBoxLayout(panel);
    side->setContentsMargins(4, 8, 4, 8);
    root->addWidget(panel);

    // Adds a caption and its control as two rows of the side panel, so the order of the calls is
    // the order on screen.
    auto field = [&](const QString& caption, QWidget* w) {
        auto* l = new QLabel(caption);
        side->addWidget(l);
        side->addWidget(w);
    };
    coursenameCB = new QComboBox;
    coursenameCB->setObjectName(QStringLiteral("coursenameCB"));
    coursenameCB->setEditable(true);
    // A typed name is used as the current text without joining the list; pageInput and the file
    // names read that text.
    coursenameCB->setInsertPolicy(QComboBox::NoInsert);
    field(QStringLiteral("Venue"), coursenameCB);
    eventCB = new QComboBox;
    eventCB->setObjectName(QStringLiteral("eventCB"));
    eventCB->setEditable(true);
    eventCB->setInsertPolicy(QComboBox::NoInsert);
    field(QStringLiteral("Event"), eventCB);
    // Not editable, unlike the two boxes above: the phase is compared with exact texts to choose
    // numbering and background, so it has to come from the list.
    phasePUB = new QComboBox;
    phasePUB->setObjectName(QStringLiteral("phasePUB"));
    field(QStringLiteral("Phase"), phasePUB);
    designer1TF = new QLineEdit;
    designer1TF->setObjectName(QStringLiteral("designer1TF"));
    designer2TF = new QLineEdit;
    designer2TF->setObjectName(QStringLiteral("designer2TF"));
    field(QStringLiteral("Course designers"), designer1TF);
    // Added without a caption of its own, as the one above the first designer serves both.
    side->addWidget(designer2TF);

    toolsTF = new QLineEdit(QStringLiteral("Tools"));
    toolsTF->setObjectName(QStringLiteral("toolsTF"));
    toolsTF->setReadOnly(true);
    toolsTF->setFrame(false);
    // Read-only, frameless and out of the focus order, the field behaves as a heading.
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
        // Three buttons to a row: index 3, the extreme downstream tool, lands in row 1, column 0.
        tools->addWidget(b, i / 3, i % 3);
        // The button is captured by value, since the loop variable is gone by the time of a click.
        // The slot learns from it which tool was meant.
        connect(b, &QPushButton::clicked, this, [this, b] { selectTool(b); });
    }
    side->addLayout(tools);

    auto* numberRow = new QHBoxLayout;
    gatenumberB = new QPushButton(QStringLiteral("Gate"));
    gatenumberB->setObjectName(QStringLiteral("gatenumberB"));
    gatenumberTF = new QLineEdit;
    gatenumberTF->setObjectName(QStringLiteral("gatenumberTF"));
    // Only Enter commits; leaving the field does not.
    connect(gatenumberTF, &QLineEdit::returnPressed, this, &courserdesignerVC::commitGateNumber);
    numberRow->addWidget(gatenumberB);
    numberRow->addWidget(gatenumberTF);
    side->addLayout(numberRow);

    // Read anew at each resize step, so ticking it takes effect from the next step on.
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
    // The model counts list rows from the bottom of this height, so it must get the same value as
    // the widget above. With 180 the first row sits at 130 and each further row 25 lower.
    model_.setListHeight(listHeight);

    importLogoDIV = new importLogoDragImageView(this);
    importLogoDIV->setTakesText(QStringLiteral("a logo picture (.png or .jpg) or a folder holding one"));
    importLogoDIV->setObjectName(QStringLiteral("importLogoDIV"));
    importLogoDIV->setFixedSize(96, 96);
    auto* logoLayout = new QVBoxLayout(importLogoDIV);
    // Without margins the label fills the whole drop target, and takeOrganizerLogo scales the
    // preview to the label's size.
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
    // The export methods return whether a page was written; a click has no use for the answer and
    // drops it.
    connect(saveB, &QPushButton::clicked, this, &courserdesignerVC::exportCoursePNG);
    connect(saveasPDFB, &QPushButton::clicked, this, &courserdesignerVC::exportCoursePDF);
    saveRow->addWidget(saveB);
    saveRow->addWidget(saveasPDFB);
    side->addLayout(saveRow);
    // Takes up the spare height, so the controls stay together at the top of the panel.
    side->addStretch(1);

    // Placing, undoing, selecting, dragging and resizing all end in this one signal, so the
    // controls are brought up to date in one place and need no call after each action.
    connect(&model_, &course::DesignerModel::changed, this, &courserdesignerVC::syncFromModel);
    // A placement made after an undo discards the commands that could be redone, and the button is
    // disabled along with them.
    connect(&undoStack_, &QUndoStack::canRedoChanged, this, [this](bool can) { redoB->setEnabled(can); });
}

}  // namespace gt
