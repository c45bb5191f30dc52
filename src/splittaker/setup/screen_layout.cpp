// The screen's controls laid out: the header, the player, the split panel, the run fields and the
// file row. Each part wires the controls it owns.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/helpers/stepper.h"
#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"
#include "splittaker/setup/control_makers.h"
#include "splittaker/split_drop_targets.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/vocabularies.h"

namespace gt::splittaker {

// Creates the main screen's widgets and arranges them in rows: the header, the player beside the
// details, the split buttons, the run fields, then the gates and the runs table. Each builder
// stores its controls in the screen's fields and returns a widget or a parentless layout, which
// the caller's layout adopts along with the widgets in it. The player row alone has a stretch
// factor, so it gets the spare height, shared three to two in width. Later builders may use what
// earlier steps stored, so the order of creation matters as well as that of placement. The export
// boxes come last and stay out of the layout.
void SplitSetup::buildLayout() {
    auto* root = new QVBoxLayout(&vc_);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);
    root->addWidget(buildHeader());
    auto* middle = new QHBoxLayout;
    middle->addLayout(buildPlayerColumn(), 3);
    middle->addLayout(buildDetailsColumn(), 2);
    root->addLayout(middle, 1);
    root->addWidget(buildSplitPanel());
    root->addWidget(buildRunControls());
    root->addLayout(buildGatesAndRuns());
    buildExportBoxes();
}

// The player carries two layers: the drop target, which a layout inside the player stretches over
// it, and the hint, raised above that. The controls and the key help follow below it, so they
// never cover the picture.
QLayout* SplitSetup::buildPlayerColumn() {
    auto* left = new QVBoxLayout;
    vc_.splitPlayer = new media::PlayerView(&vc_);
    vc_.splitPlayer->setObjectName(QStringLiteral("splitPlayer"));
    vc_.splitPlayer->setFocusPolicy(Qt::ClickFocus);  // a click on the video ends typing in a field
    // The video takes the height the runs table and the panels leave: at its least, 16:9 in a
    // quarter of a 1280 x 800 screen's height.
    vc_.splitPlayer->setMinimumSize(448, 252);
    vc_.splitPlayer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    vc_.videoHintL = new QLabel(QStringLiteral("Press I to import the run video"), vc_.splitPlayer);
    vc_.videoHintL->setObjectName(QStringLiteral("videoHintL"));
    vc_.videoHintL->setStyleSheet(QStringLiteral("color: white; font-size: 18px;"));
    vc_.videoHintL->setAlignment(Qt::AlignCenter);
    // The hint lies above the drop target, so without this it would swallow the clicks and double
    // clicks meant for the target.
    vc_.videoHintL->setAttribute(Qt::WA_TransparentForMouseEvents);
    vc_.splitPlayer->addOverlay(vc_.videoHintL);
    // The video drop target covers the player; a double click on it opens the video chooser.
    vc_.dragsptkIV = new SplittakerDragImageView(&vc_, vc_.splitPlayer);
    vc_.dragsptkIV->setTakesText(QStringLiteral("the run video (.mov, .mp4 or .mpg)"));
    vc_.dragsptkIV->setObjectName(QStringLiteral("dragsptkIV"));
    // A layout on the player itself, without margins, keeps the drop target exactly as large as
    // the player whenever the window is resized.
    auto* playerCover = new QVBoxLayout(vc_.splitPlayer);
    playerCover->setContentsMargins(0, 0, 0, 0);
    playerCover->addWidget(vc_.dragsptkIV);
    // The drop target joined the player after the hint and would otherwise be stacked on top of
    // it; raising has to come after both exist.
    vc_.videoHintL->raise();
    left->addWidget(vc_.splitPlayer, 1);
    // Play, pause, frame steps and the scrub bar; they never take the keys from the screen.
    vc_.splitPlayerControlsV = new media::PlayerControls(&vc_);
    vc_.splitPlayerControlsV->setObjectName(QStringLiteral("splitPlayerControlsV"));
    // Ties the controls to the main view, which therefore has to be built before them.
    vc_.splitPlayerControlsV->followView(vc_.splitPlayer);
    left->addWidget(vc_.splitPlayerControlsV);
    // Two lines of their own rather than a wrapped paragraph: the window's least height then
    // counts both, and the player never grows over its controls on a small screen.
    vc_.keysHelpL = new QLabel(&vc_);
    vc_.keysHelpL->setObjectName(QStringLiteral("keysHelpL"));
    vc_.keysHelpL->setStyleSheet(QStringLiteral("font-size: 11px;"));
    // No text is given to the label here, so this call has to come once keysHelpL exists.
    vc_.marks().showKeysHelp();
    left->addWidget(vc_.keysHelpL);
    return left;
}

// The two pop-ups stay fixed at the top, the detail panes scroll in the middle, and the mode panes
// lie below, outside the scroll area, so they remain in sight whatever the scroll position.
QLayout* SplitSetup::buildDetailsColumn() {
    auto* right = new QVBoxLayout;
    vc_.modePUB = combo(&vc_, "modePUB", false);
    vc_.detailsPUB = combo(&vc_, "detailsPUB", false);
    auto* pops = new QHBoxLayout;
    pops->addWidget(caption(QStringLiteral("Mode"), &vc_));
    pops->addWidget(vc_.modePUB, 1);
    // The Details caption is kept in a field, unlike the Mode one, so that other code can reach it
    // together with its pop-up.
    vc_.detailsCaptionL = caption(QStringLiteral("Details"), &vc_);
    vc_.detailsCaptionL->setObjectName(QStringLiteral("detailsCaptionL"));
    pops->addWidget(vc_.detailsCaptionL);
    pops->addWidget(vc_.detailsPUB, 1);
    right->addLayout(pops);
    // The detail panes scroll when the window is too low for the tallest of them, so they never
    // hold the window above the screen's height.
    vc_.detailsSV = new QScrollArea(&vc_);
    vc_.detailsSV->setObjectName(QStringLiteral("detailsSV"));
    vc_.detailsSV->setFrameShape(QFrame::NoFrame);
    // The pane stack follows the width of the scroll area. With the horizontal bar turned off, a
    // pane whose least width is larger than the area would be cut at the right with no way to
    // scroll to it.
    vc_.detailsSV->setWidgetResizable(true);
    vc_.detailsSV->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setWidget takes ownership of the stack, which was created without a parent.
    vc_.detailsSV->setWidget(buildDetailPanes());
    // The scroll area takes the spare height; a mode pane that is shown claims its own height from
    // it.
    right->addWidget(vc_.detailsSV, 1);
    right->addWidget(buildModePanes());
    return right;
}

// Two columns: at the left the gates with the file's state and drop target under them, at the
// right the runs table, which gets the spare width through its stretch factor of 1 against 0.
QLayout* SplitSetup::buildGatesAndRuns() {
    vc_.moreinfoV = new QWidget(&vc_);
    vc_.moreinfoV->setObjectName(QStringLiteral("moreinfoV"));
    vc_.moreinfoV->setFixedHeight(76);
    // No layout holds these two bands, so their position and size inside moreinfoV have to be set
    // by code before they are shown.
    vc_.splitselectionV1 = new QWidget(vc_.moreinfoV);
    vc_.splitselectionV2 = new QWidget(vc_.moreinfoV);
    for (QWidget* band : {vc_.splitselectionV1, vc_.splitselectionV2}) {
        band->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
        band->hide();
    }
    auto* bottom = new QHBoxLayout;
    auto* gatesBox = new QVBoxLayout;
    gatesBox->addWidget(
        caption(QStringLiteral("Gates: click to mark upstream gates, or a section title then its "
                               "first and last gate"),
                &vc_));
    // Created here but placed further down, in the status row beside the save state.
    vc_.gatesshowB = new QPushButton(QStringLiteral("Show / hide gates"), &vc_);
    vc_.gatesshowB->setObjectName(QStringLiteral("gatesshowB"));
    gatesBox->addWidget(vc_.moreinfoV);
    bottom->addLayout(gatesBox, 0);

    vc_.splitsTV = new QTableWidget(&vc_);
    vc_.splitsTV->setObjectName(QStringLiteral("splitsTV"));
    // Neither selection nor editing in place is possible, so the table just displays the runs; a
    // click on a cell has no effect of its own.
    vc_.splitsTV->setSelectionMode(QAbstractItemView::NoSelection);
    vc_.splitsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vc_.splitsTV->verticalHeader()->hide();
    // Rows as high as their text; the table's least height holds ten (reloadRunsTable).
    vc_.splitsTV->verticalHeader()->setDefaultSectionSize(vc_.splitsTV->fontMetrics().height() + 8);
    bottom->addWidget(vc_.splitsTV, 1);

    // The file's state and drop target under the gates: the runs table has the width for a
    // seven-split course with its Total.
    auto* fileBox = new QVBoxLayout;
    // The button's text and the tooltip of the small square start with the same state, before any
    // file has been read or saved.
    vc_.savefileB = new QPushButton(QStringLiteral("Not saved"), &vc_);
    vc_.savefileB->setObjectName(QStringLiteral("savefileB"));
    vc_.savefilestatusB = new QPushButton(&vc_);
    vc_.savefilestatusB->setObjectName(QStringLiteral("savefilestatusB"));
    vc_.savefilestatusB->setFixedSize(18, 18);
    vc_.savefilestatusB->setToolTip(QStringLiteral("Not saved"));
    // Disabled, so the square takes no clicks and serves purely as an indicator beside the button.
    vc_.savefilestatusB->setEnabled(false);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(vc_.gatesshowB);
    statusRow->addWidget(vc_.savefilestatusB);
    statusRow->addWidget(vc_.savefileB, 1);
    vc_.forgetdataB = new QPushButton(QStringLiteral("Forget data"), &vc_);
    vc_.forgetdataB->setObjectName(QStringLiteral("forgetdataB"));
    statusRow->addWidget(vc_.forgetdataB, 1);
    fileBox->addLayout(statusRow);
    // Analysis files, results CSVs and folders are taken here and anywhere on the runs table.
    vc_.dragsptkFolderIV = new SplittakerFolderDragImageView(&vc_, &vc_);
    vc_.dragsptkFolderIV->setTakesText(
        QStringLiteral("an analysis file (.gkx), a results file (.csv) or a folder"));
    vc_.dragsptkFolderIV->setObjectName(QStringLiteral("dragsptkFolderIV"));
    // Lines broken by hand: a wrapped label would hold the whole bottom row at its full height
    // and take the room from the player above it on a small screen.
    vc_.dragsptkFolderIV->setWordWrap(false);
    vc_.dragsptkFolderIV->setText(
        QStringLiteral("Drop an analysis file, a results CSV or a folder\nhere or on the runs"));
    vc_.dragsptkFolderIV->setStyleSheet(QStringLiteral("border: 1px dashed palette(mid); font-size: 11px;"));
    vc_.dragsptkFolderIV->setMinimumHeight(44);
    // Mouse and drag events over the cells of a table go to its viewport, not to the table widget,
    // so the viewport is what must be watched. The table has to exist by now.
    vc_.dragsptkFolderIV->watch(vc_.splitsTV->viewport());
    fileBox->addWidget(vc_.dragsptkFolderIV, 1);
    // gatesBox already sits in the bottom row; a layout can still be filled after it was added.
    // The stretch hands the file box the height that the fixed 76 pixels of the gates leave.
    gatesBox->addLayout(fileBox, 1);
    return bottom;
}

// The boxes the folder save's panel shows; kept on the screen, unseen, for the later saves.
void SplitSetup::buildExportBoxes() {
    vc_.exporttoCSVB = new QCheckBox(QStringLiteral("Save also as .csv file (Excel compatible)"));
    vc_.exporttoCSVB->setObjectName(QStringLiteral("exporttoCSVB"));
    vc_.exporttoPDFB = new QCheckBox(QStringLiteral("Save also as PDF file"));
    vc_.exporttoPDFB->setObjectName(QStringLiteral("exporttoPDFB"));
    vc_.exporttoCSVB->setParent(&vc_);
    vc_.exporttoPDFB->setParent(&vc_);
    // The explicit hide is needed: a child that was never hidden appears together with its parent,
    // and as no layout places these boxes they would lie over the screen's top left corner.
    vc_.exporttoCSVB->hide();
    vc_.exporttoPDFB->hide();
}

// Creates the controls first and then lays them out from one table of captions, whose order is the
// order from left to right. Apart from the categories, the pop-ups get no items here.
QWidget* SplitSetup::buildHeader() {
    auto* w = new QWidget(&vc_);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    vc_.sessionPUB = combo(w, "sessionPUB", false);
    vc_.locationCB = combo(w, "locationCB", true);
    vc_.locationCB->setMinimumWidth(150);
    // Starts at the present moment, so a new session carries today's date until another is set.
    vc_.dateDP = new QDateTimeEdit(QDateTime::currentDateTime(), w);
    vc_.dateDP->setObjectName(QStringLiteral("dateDP"));
    vc_.dateDP->setCalendarPopup(true);
    vc_.dateDP->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    vc_.eventCB = combo(w, "eventCB", true);
    vc_.eventCB->setMinimumWidth(120);
    vc_.categoryCB = combo(w, "categoryCB", true);
    for (auto c : categoryCodes) vc_.categoryCB->addItem(QString::fromUtf8(c.data(), int(c.size())));
    // Adding the first code made it current, which would show a category nobody chose. On an
    // editable box this empties the text and leaves the list as it is.
    vc_.categoryCB->setCurrentText(QString());
    vc_.categoryCB->setMinimumWidth(70);
    // The number of gates is shown in a read-only field and changed with the stepper beside it, so
    // code has to keep the two in step.
    vc_.gatesTF = field(w, "gatesTF", 36);
    vc_.gatesTF->setReadOnly(true);
    vc_.gatesS = new QSpinBox(w);
    vc_.gatesS->setObjectName(QStringLiteral("gatesS"));
    makeStepper(vc_.gatesS);
    vc_.fixsplitsPUB = combo(w, "fixsplitsPUB", false);
    vc_.siwicodeTF = field(w, "siwicodeTF", 90);
    vc_.siwicodeTF->setPlaceholderText(QStringLiteral("Race code"));
    vc_.helpB = new QPushButton(QStringLiteral("?"), w);
    vc_.helpB->setObjectName(QStringLiteral("helpB"));
    vc_.helpB->setFixedWidth(28);
    vc_.helpB->setToolTip(QStringLiteral("Quick help"));
    // A click on the help button leaves the keyboard focus where it was.
    vc_.helpB->setFocusPolicy(Qt::NoFocus);
    // A null caption marks a control that belongs to the one before it: the stepper follows the
    // gates field directly, without a label between them.
    const std::pair<const char*, QWidget*> items[] = {
        {"Session", vc_.sessionPUB}, {"Place", vc_.locationCB},    {"Date", vc_.dateDP},
        {"Event", vc_.eventCB},      {"Category", vc_.categoryCB}, {"Gates", vc_.gatesTF},
        {nullptr, vc_.gatesS},       {"Splits", vc_.fixsplitsPUB}, {"Code", vc_.siwicodeTF}};
    for (const auto& [label, control] : items) {
        if (label) row->addWidget(caption(QLatin1String(label), w));
        row->addWidget(control);
    }
    row->addStretch();
    row->addWidget(vc_.helpB);
    return w;
}

// One row holds the Start button, ten equal split boxes and the total with Save and Reset. The
// boxes beyond a course's number of splits are built too, so showing fewer is a matter of hiding,
// not of rebuilding.
QWidget* SplitSetup::buildSplitPanel() {
    vc_.splitsGroupV = pane(&vc_, "splitsGroupV");
    auto* row = new QHBoxLayout(vc_.splitsGroupV);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    vc_.setStartB = new QPushButton(QStringLiteral("Start"), vc_.splitsGroupV);
    vc_.setStartB->setObjectName(QStringLiteral("setStartB"));
    vc_.setStartB->setMinimumHeight(70);
    // The tag tells the marking buttons apart: 0 is the start, 1 to 10 are the splits.
    vc_.setStartB->setProperty("tag", 0);
    row->addWidget(vc_.setStartB);
    // Arrays count from 0, names and tags from 1: i = 0 fills sectionviews[0] with "s1View" and
    // tag 1, i = 9 fills index 9 with "s10View" and tag 10. Code going from a tag to an array has
    // to subtract one.
    for (int i = 0; i < 10; ++i) {
        auto* box = new QWidget(vc_.splitsGroupV);
        box->setObjectName(QStringLiteral("s%1View").arg(i + 1));
        box->setAutoFillBackground(true);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(4, 4, 4, 4);
        v->setSpacing(2);
        auto* title = new QPushButton(QStringLiteral("Split %1").arg(i + 1), box);
        title->setObjectName(QStringLiteral("s%1titleB").arg(i + 1));
        title->setProperty("tag", i + 1);
        title->setFlat(true);
        // A flat button does not paint its own background, so this lets a colour set in its
        // palette show.
        title->setAutoFillBackground(true);
        auto* mark = new QPushButton(QStringLiteral("%1").arg(i + 1), box);
        mark->setObjectName(QStringLiteral("s%1Button").arg(i + 1));
        mark->setProperty("tag", i + 1);
        auto* time = new QLabel(QStringLiteral("0.0"), box);
        time->setObjectName(QStringLiteral("s%1Label").arg(i + 1));
        time->setAlignment(Qt::AlignCenter);
        time->setAutoFillBackground(true);
        time->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
        // Left without text, so no penalty shows until one is set, while the time above starts at
        // 0.0.
        auto* pen = new QLabel(box);
        pen->setObjectName(QStringLiteral("p%1L").arg(i + 1));
        pen->setAlignment(Qt::AlignCenter);
        pen->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
        pen->setToolTip(QStringLiteral("Penalty seconds of the section"));
        v->addWidget(title);
        v->addWidget(mark);
        v->addWidget(time);
        v->addWidget(pen);
        vc_.sectionviews[i] = box;
        vc_.sectiontitleBs[i] = title;
        vc_.sectionButtons[i] = mark;
        vc_.sectionlabels[i] = time;
        vc_.penlabels[i] = pen;
        // The same stretch for all ten lets the boxes share the width evenly; Start and the total
        // column keep their own.
        row->addWidget(box, 1);
        title->installEventFilter(&vc_);  // hover: the section under the pointer
        // Makes the button receive hover enter, move and leave events, which then pass through the
        // filter installed above before the button handles them.
        title->setAttribute(Qt::WA_Hover);
    }
    vc_.saveView = pane(vc_.splitsGroupV, "saveView");
    auto* sv = new QVBoxLayout(vc_.saveView);
    sv->setContentsMargins(4, 4, 4, 4);
    auto* totalCaption = caption(QStringLiteral("Total"), vc_.saveView);
    vc_.totalLabel = new QLabel(QStringLiteral("0.0"), vc_.saveView);
    vc_.totalLabel->setObjectName(QStringLiteral("totalLabel"));
    vc_.totalLabel->setAlignment(Qt::AlignCenter);
    vc_.totalLabel->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    vc_.saveB = new QPushButton(QStringLiteral("Save"), vc_.saveView);
    vc_.saveB->setObjectName(QStringLiteral("saveB"));
    vc_.resetB = new QPushButton(QStringLiteral("Reset"), vc_.saveView);
    vc_.resetB->setObjectName(QStringLiteral("resetB"));
    sv->addWidget(totalCaption);
    sv->addWidget(vc_.totalLabel);
    sv->addWidget(vc_.saveB);
    sv->addWidget(vc_.resetB);
    row->addWidget(vc_.saveView);
    // The same widget is kept in a field as well, so the whole panel can be reached later; the
    // header and run rows are merely returned.
    return vc_.splitsGroupV;
}

// Follows the header's pattern of controls first, then a table of captions. Every entry here has a
// caption, so the loop does without the null check, and an entry with a null one would get an
// empty label.
QWidget* SplitSetup::buildRunControls() {
    auto* w = new QWidget(&vc_);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    vc_.athleteCB = combo(w, "athleteCB", true);
    vc_.athleteCB->setMinimumWidth(220);
    vc_.handPUB = combo(w, "handPUB", false);
    vc_.phaseCB = combo(w, "phaseCB", true);
    // A phase typed in full ("Semifinal") shows whole, not only the codes of the list.
    vc_.phaseCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    vc_.phaseCB->setMinimumContentsLength(10);
    // The position, time and penalty fields have fixed widths, so a wider window gives its spare
    // room to the stretch at the end of the row.
    vc_.posTF = field(w, "posTF", 50);
    vc_.realtimeTF = field(w, "realtimeTF", 80);
    vc_.realpenTF = field(w, "realpenTF", 50);
    const std::pair<const char*, QWidget*> items[] = {
        {"Athlete", vc_.athleteCB}, {"Hand", vc_.handPUB},         {"Phase", vc_.phaseCB},
        {"Pos", vc_.posTF},         {"Real time", vc_.realtimeTF}, {"Real pen", vc_.realpenTF}};
    for (const auto& [label, control] : items) {
        row->addWidget(caption(QLatin1String(label), w));
        row->addWidget(control);
    }
    row->addStretch();
    return w;
}

}  // namespace gt::splittaker
