// The split taker's controls, their vocabularies and the session header.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/stepper.h"
#include "app/preferences/preferences.h"
#include "kit/playback/frame_step.h"
#include "platform/media/player.h"
#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"
#include "splittaker/split_drop_targets.h"
#include "splittaker/split_file.h"
#include "splittaker/split_resources.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/vocabularies.h"

namespace gt {

using namespace splittaker;

namespace {

// Refills a combo from any list whose items offer data() and size(); the length is passed on, so
// an item needs no terminating zero. Signals are not blocked: clearing and refilling can send
// currentTextChanged. Qt also makes the first item added to an empty combo current, so a caller
// that wants an editable box to start blank must set an empty text afterwards, as fillVocabularies
// does.
template <typename List>
void fillCombo(QComboBox* combo, const List& items) {
    combo->clear();
    for (const auto& item : items)
        combo->addItem(QString::fromUtf8(item.data(), static_cast<int>(item.size())));
}

// The name becomes the Qt object name, by which style sheets and findChild can reach the control.
// The list is left empty for the caller to fill.
QComboBox* combo(QWidget* parent, const char* name, bool editable) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editable);
    // Without NoInsert, pressing Return in an editable box would add the typed text to its list,
    // and the vocabulary would grow with every typed name.
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// A width of 0, the default, leaves the field's size to its layout; a positive width fixes it in
// pixels.
QLineEdit* field(QWidget* parent, const char* name, int width = 0) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    if (width > 0) f->setFixedWidth(width);
    return f;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 11px;"));
    return l;
}

QWidget* pane(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace

// Only window properties are set here. The controls come into being in buildLayout, which
// viewDidLoad calls, so methods that touch them must not run on a freshly constructed object.
splittakerVC::splittakerVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("splitTaker"));
    setWindowTitle(QStringLiteral("Split taker"));
    // The screen itself must accept keyboard focus, or the setFocus call at the end of viewDidLoad
    // would have no effect and the keys would go to some child control.
    setFocusPolicy(Qt::StrongFocus);
    resize(1500, 940);
}

// A destructor's body runs before the members are destroyed and before QWidget deletes its
// children, so both views let go of their players while views and players still exist. The null
// tests cover a view that was not built.
splittakerVC::~splittakerVC() {
    if (splitPlayer) splitPlayer->setPlayer(nullptr);
    if (fixvideoPV) fixvideoPV->setPlayer(nullptr);
}

// The order matters. buildLayout creates the controls that the later calls use. The vocabularies
// go in before the athletes and the split count, and the save status is set after the filling,
// because changes of place, event and category text set it as well through their handlers.
void splittakerVC::viewDidLoad() {
    buildLayout();
    appState().screens.curSplittakerVC = this;
    fillVocabularies();
    fillAthletesFromRanking();
    buildGateButtons(false);
    applySplitCount();
    setSaveStatus(QStringLiteral("Not saved"));
    numberOfNationsL->setText(QStringLiteral("0"));
    // Keys reach the commands from every control that is not editing text.
    new KeyCommandFilter(this, [this](QKeyEvent* event) { return handleKey(event); });
    // Gives the keyboard to the screen rather than to the first text field, so that letter keys
    // act as commands at once and are not typed into a box.
    setFocus();
}

// Stacks the screen from top to bottom: header, video beside the detail panes, split buttons, run
// fields, then the gates and the runs table. The header is built first, so its handlers are
// connected while the run fields and the detail panes do not exist yet; no step in between may
// change a header value without allowing for that.
void splittakerVC::buildLayout() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);
    root->addWidget(buildHeader());

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    splitPlayer = new media::PlayerView(this);
    splitPlayer->setObjectName(QStringLiteral("splitPlayer"));
    splitPlayer->setFocusPolicy(Qt::ClickFocus);  // a click on the video ends typing in a field
    // The video takes the height the runs table and the panels leave: at its least, 16:9 in a
    // quarter of a 1280 x 800 screen's height.
    splitPlayer->setMinimumSize(448, 252);
    splitPlayer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    videoHintL = new QLabel(QStringLiteral("Press I to import the run video"), splitPlayer);
    videoHintL->setObjectName(QStringLiteral("videoHintL"));
    videoHintL->setStyleSheet(QStringLiteral("color: white; font-size: 18px;"));
    videoHintL->setAlignment(Qt::AlignCenter);
    // The hint lies over the drop target, so without this attribute it would swallow the double
    // click that opens the video chooser.
    videoHintL->setAttribute(Qt::WA_TransparentForMouseEvents);
    splitPlayer->addOverlay(videoHintL);
    // The video drop target covers the player; a double click on it opens the video chooser.
    dragsptkIV = new SplittakerDragImageView(this, splitPlayer);
    dragsptkIV->setTakesText(QStringLiteral("the run video (.mov, .mp4 or .mpg)"));
    dragsptkIV->setObjectName(QStringLiteral("dragsptkIV"));
    auto* playerCover = new QVBoxLayout(splitPlayer);
    playerCover->setContentsMargins(0, 0, 0, 0);
    playerCover->addWidget(dragsptkIV);
    // Adding dragsptkIV to the player's layout makes it a child that stacks above the older label.
    // Raising the hint puts it back on top, where it stays readable.
    videoHintL->raise();
    left->addWidget(splitPlayer, 1);
    // Play, pause, frame steps and the scrub bar; they never take the keys from the screen.
    splitPlayerControlsV = new media::PlayerControls(this);
    splitPlayerControlsV->setObjectName(QStringLiteral("splitPlayerControlsV"));
    splitPlayerControlsV->followView(splitPlayer);
    left->addWidget(splitPlayerControlsV);
    // Two lines of their own rather than a wrapped paragraph: the window's least height then
    // counts both, and the player never grows over its controls on a small screen.
    keysHelpL = new QLabel(this);
    keysHelpL->setObjectName(QStringLiteral("keysHelpL"));
    keysHelpL->setStyleSheet(QStringLiteral("font-size: 11px;"));
    showKeysHelp();
    left->addWidget(keysHelpL);
    // The stretch factors 3 here and 2 for the right column share out the spare width: of 500
    // spare pixels the video side gets about 300 and the panes about 200.
    middle->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    modePUB = combo(this, "modePUB", false);
    detailsPUB = combo(this, "detailsPUB", false);
    auto* pops = new QHBoxLayout;
    pops->addWidget(caption(QStringLiteral("Mode"), this));
    pops->addWidget(modePUB, 1);
    detailsCaptionL = caption(QStringLiteral("Details"), this);
    detailsCaptionL->setObjectName(QStringLiteral("detailsCaptionL"));
    pops->addWidget(detailsCaptionL);
    pops->addWidget(detailsPUB, 1);
    right->addLayout(pops);
    // The detail panes scroll when the window is too low for the tallest of them, so they never
    // hold the window above the screen's height.
    detailsSV = new QScrollArea(this);
    detailsSV->setObjectName(QStringLiteral("detailsSV"));
    detailsSV->setFrameShape(QFrame::NoFrame);
    // Lets the panes grow to the width of the scroll area. As the horizontal bar is switched off,
    // content wider than the area could not be scrolled to.
    detailsSV->setWidgetResizable(true);
    detailsSV->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the stack, which buildDetailPanes therefore creates
    // without a parent.
    detailsSV->setWidget(buildDetailPanes());
    right->addWidget(detailsSV, 1);
    right->addWidget(buildModePanes());
    middle->addLayout(right, 2);
    root->addLayout(middle, 1);

    root->addWidget(buildSplitPanel());
    root->addWidget(buildRunControls());

    moreinfoV = new QWidget(this);
    moreinfoV->setObjectName(QStringLiteral("moreinfoV"));
    moreinfoV->setFixedHeight(76);
    // moreinfoV has no layout, so the two red bands do not get a place or size from Qt; whatever
    // shows them must set their geometry. They start hidden.
    splitselectionV1 = new QWidget(moreinfoV);
    splitselectionV2 = new QWidget(moreinfoV);
    for (QWidget* band : {splitselectionV1, splitselectionV2}) {
        band->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
        band->hide();
    }
    auto* bottom = new QHBoxLayout;
    auto* gatesBox = new QVBoxLayout;
    gatesBox->addWidget(
        caption(QStringLiteral("Gates: click to mark upstream gates, or a section title then its "
                               "first and last gate"),
                this));
    // Created beside the gates' caption but placed further down in statusRow, together with the
    // save controls.
    gatesshowB = new QPushButton(QStringLiteral("Show / hide gates"), this);
    gatesshowB->setObjectName(QStringLiteral("gatesshowB"));
    gatesBox->addWidget(moreinfoV);
    bottom->addLayout(gatesBox, 0);

    splitsTV = new QTableWidget(this);
    splitsTV->setObjectName(QStringLiteral("splitsTV"));
    splitsTV->setSelectionMode(QAbstractItemView::NoSelection);
    splitsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    splitsTV->verticalHeader()->hide();
    // Rows as high as their text; the table's least height holds ten (reloadRunsTable).
    splitsTV->verticalHeader()->setDefaultSectionSize(splitsTV->fontMetrics().height() + 8);
    bottom->addWidget(splitsTV, 1);

    // The file's state and drop target under the gates: the runs table has the width for a
    // seven-split course with its Total.
    auto* fileBox = new QVBoxLayout;
    savefileB = new QPushButton(QStringLiteral("Not saved"), this);
    savefileB->setObjectName(QStringLiteral("savefileB"));
    savefilestatusB = new QPushButton(this);
    savefilestatusB->setObjectName(QStringLiteral("savefilestatusB"));
    savefilestatusB->setFixedSize(18, 18);
    savefilestatusB->setToolTip(QStringLiteral("Not saved"));
    // This small button only displays a state. Disabled, it takes no clicks, and saving goes
    // through savefileB next to it.
    savefilestatusB->setEnabled(false);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(gatesshowB);
    statusRow->addWidget(savefilestatusB);
    statusRow->addWidget(savefileB, 1);
    forgetdataB = new QPushButton(QStringLiteral("Forget data"), this);
    forgetdataB->setObjectName(QStringLiteral("forgetdataB"));
    statusRow->addWidget(forgetdataB, 1);
    fileBox->addLayout(statusRow);
    // Analysis files, results CSVs and folders are taken here and anywhere on the runs table.
    dragsptkFolderIV = new SplittakerFolderDragImageView(this, this);
    dragsptkFolderIV->setTakesText(
        QStringLiteral("an analysis file (.gkx), a results file (.csv) or a folder"));
    dragsptkFolderIV->setObjectName(QStringLiteral("dragsptkFolderIV"));
    // Lines broken by hand: a wrapped label would hold the whole bottom row at its full height
    // and take the room from the player above it on a small screen.
    dragsptkFolderIV->setWordWrap(false);
    dragsptkFolderIV->setText(
        QStringLiteral("Drop an analysis file, a results CSV or a folder\nhere or on the runs"));
    dragsptkFolderIV->setStyleSheet(QStringLiteral("border: 1px dashed palette(mid); font-size: 11px;"));
    dragsptkFolderIV->setMinimumHeight(44);
    // Qt delivers drag and drop over a table to its viewport, not to the table widget, so it is
    // the viewport that has to be watched.
    dragsptkFolderIV->watch(splitsTV->viewport());
    fileBox->addWidget(dragsptkFolderIV, 1);
    gatesBox->addLayout(fileBox, 1);
    root->addLayout(bottom);

    // The two check boxes get a parent but no layout. They are hidden explicitly because a child
    // without a layout would otherwise appear at the window's top left corner when the window is
    // shown.
    exporttoCSVB = new QCheckBox(QStringLiteral("Save also as .csv file (Excel compatible)"));
    exporttoCSVB->setObjectName(QStringLiteral("exporttoCSVB"));
    exporttoPDFB = new QCheckBox(QStringLiteral("Save also as PDF file"));
    exporttoPDFB->setObjectName(QStringLiteral("exporttoPDFB"));
    exporttoCSVB->setParent(this);
    exporttoPDFB->setParent(this);
    exporttoCSVB->hide();
    exporttoPDFB->hide();

    connect(savefileB, &QPushButton::clicked, this, [this] { saveSplitsFile(); });
    connect(forgetdataB, &QPushButton::clicked, this, [this] { forgetAllData(); });
    connect(gatesshowB, &QPushButton::clicked, this, [this] { toggleGateButtons(); });
    // activated is sent when the user picks an item, not when code changes the index.
    // fillVocabularies can therefore fill these two combos without running modeChosen or
    // detailsChosen.
    connect(modePUB, &QComboBox::activated, this, [this] { modeChosen(); });
    connect(detailsPUB, &QComboBox::activated, this, [this] { detailsChosen(); });
}

// Rewrites the whole help text, so it can be called again whenever the step or the video changes.
// It needs keysHelpL to exist.
void splittakerVC::showKeysHelp() {
    // With no player or no asset loaded the rate is 0.0, and frameStepText has to word the step
    // without a known frame rate. That is the case on the first call, from buildLayout.
    const double fps = player_ && player_->asset() ? player_->asset()->frameRate.value() : 0.0;
    keysHelpL->setText(
        QStringLiteral("S mark start / next split    A / D  ") + frameStepText(stepKeySeconds, fps) +
        QStringLiteral(
            "    I import video    Esc full screen\n"
            "Ctrl+S save    Ctrl+Shift+S save into the video folder    Ctrl+I open analysis file    "
            "Ctrl+E custom export"));
}

// Builds the row of session fields and connects each one at the end, after its initial value is
// in. This order keeps the setup from calling handlers that use controls built later.
QWidget* splittakerVC::buildHeader() {
    auto* w = new QWidget(this);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    sessionPUB = combo(w, "sessionPUB", false);
    locationCB = combo(w, "locationCB", true);
    locationCB->setMinimumWidth(150);
    dateDP = new QDateTimeEdit(QDateTime::currentDateTime(), w);
    dateDP->setObjectName(QStringLiteral("dateDP"));
    dateDP->setCalendarPopup(true);
    dateDP->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    eventCB = combo(w, "eventCB", true);
    eventCB->setMinimumWidth(120);
    categoryCB = combo(w, "categoryCB", true);
    // The categories are filled here and not in fillVocabularies, before the handler is connected.
    // That handler calls fillAthletesFromRanking, which uses athleteCB, and buildRunControls has
    // not created it yet.
    for (auto c : categoryCodes) categoryCB->addItem(QString::fromUtf8(c.data(), int(c.size())));
    // The first code became current when it was added; an empty text makes the header start with
    // no category chosen.
    categoryCB->setCurrentText(QString());
    categoryCB->setMinimumWidth(70);
    gatesTF = field(w, "gatesTF", 36);
    // The field only shows the gate count. The user changes it with the gatesS stepper, whose
    // handler calls changeGateCount.
    gatesTF->setReadOnly(true);
    gatesS = new QSpinBox(w);
    gatesS->setObjectName(QStringLiteral("gatesS"));
    makeStepper(gatesS);
    fixsplitsPUB = combo(w, "fixsplitsPUB", false);
    siwicodeTF = field(w, "siwicodeTF", 90);
    siwicodeTF->setPlaceholderText(QStringLiteral("Race code"));
    helpB = new QPushButton(QStringLiteral("?"), w);
    helpB->setObjectName(QStringLiteral("helpB"));
    helpB->setFixedWidth(28);
    helpB->setToolTip(QStringLiteral("Quick help"));
    // A click on the help button leaves the keyboard focus where it was, so the key commands go on
    // working.
    helpB->setFocusPolicy(Qt::NoFocus);
    // Pairs each control with its caption in display order. A null caption means the control
    // belongs to the one before it: the gatesS stepper follows gatesTF under the single caption
    // "Gates".
    const std::pair<const char*, QWidget*> items[] = {
        {"Session", sessionPUB}, {"Place", locationCB},    {"Date", dateDP},
        {"Event", eventCB},      {"Category", categoryCB}, {"Gates", gatesTF},
        {nullptr, gatesS},       {"Splits", fixsplitsPUB}, {"Code", siwicodeTF}};
    for (const auto& [label, control] : items) {
        if (label) row->addWidget(caption(QLatin1String(label), w));
        row->addWidget(control);
    }
    row->addStretch();
    row->addWidget(helpB);

    connect(helpB, &QPushButton::clicked, this, [this] { toggleQuickHelp(); });
    // Runs on a user's choice only. Code that sets the session kind itself has to call
    // applySessionKind if the event and phase lists are to follow.
    connect(sessionPUB, &QComboBox::activated, this, [this] { applySessionKind(); });
    // dateTimeChanged is also sent when code sets the date, so loading a file into the header
    // marks the session as not saved unless the status is set again afterwards. The same holds for
    // the text and gate handlers below.
    connect(dateDP, &QDateTimeEdit::dateTimeChanged, this,
            [this] { setSaveStatus(QStringLiteral("Not saved")); });
    connect(eventCB, &QComboBox::currentTextChanged, this, [this] {
        updateResultsOfInterestCaptions();
        setSaveStatus(QStringLiteral("Not saved"));
    });
    // A new category changes two things besides the save status: the captions of the results of
    // interest and the list of ranked athletes.
    connect(categoryCB, &QComboBox::currentTextChanged, this, [this] {
        updateResultsOfInterestCaptions();
        fillAthletesFromRanking();
        setSaveStatus(QStringLiteral("Not saved"));
    });
    connect(locationCB, &QComboBox::currentTextChanged, this,
            [this] { setSaveStatus(QStringLiteral("Not saved")); });
    connect(gatesS, &QSpinBox::valueChanged, this, [this] {
        changeGateCount();
        setSaveStatus(QStringLiteral("Not saved"));
    });
    // The list starts at 1 while its index starts at 0: choosing "7" gives index 6 and totalsplits
    // 7. The count is stored before applySplitCount runs.
    connect(fixsplitsPUB, &QComboBox::activated, this, [this](int index) {
        session_.totalsplits = index + 1;
        applySplitCount();
    });
    return w;
}

// Builds the Start button, ten section boxes and the total with Save and Reset in one row. The
// controls of a section share an index in the member arrays, so sectionButtons[3] and
// sectionlabels[3] both belong to split 4.
QWidget* splittakerVC::buildSplitPanel() {
    splitsGroupV = pane(this, "splitsGroupV");
    auto* row = new QHBoxLayout(splitsGroupV);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    setStartB = new QPushButton(QStringLiteral("Start"), splitsGroupV);
    setStartB->setObjectName(QStringLiteral("setStartB"));
    setStartB->setMinimumHeight(70);
    setStartB->setProperty("tag", 0);
    row->addWidget(setStartB);
    connect(setStartB, &QPushButton::clicked, this, [this] { markSplit(0); });
    // Ten boxes are built whatever the current split count, to match the ten choices of
    // fixsplitsPUB. Changing the upper limit means changing that list and the arrays as well.
    for (int i = 0; i < 10; ++i) {
        auto* box = new QWidget(splitsGroupV);
        box->setObjectName(QStringLiteral("s%1View").arg(i + 1));
        box->setAutoFillBackground(true);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(4, 4, 4, 4);
        v->setSpacing(2);
        auto* title = new QPushButton(QStringLiteral("Split %1").arg(i + 1), box);
        title->setObjectName(QStringLiteral("s%1titleB").arg(i + 1));
        // Tags count from 1 because 0 is the Start button's. For i = 0 the box is s1View, its
        // buttons carry tag 1 and a click calls markSplit(1), but its array index is 0.
        title->setProperty("tag", i + 1);
        title->setFlat(true);
        title->setAutoFillBackground(true);
        auto* mark = new QPushButton(QStringLiteral("%1").arg(i + 1), box);
        mark->setObjectName(QStringLiteral("s%1Button").arg(i + 1));
        mark->setProperty("tag", i + 1);
        auto* time = new QLabel(QStringLiteral("0.0"), box);
        time->setObjectName(QStringLiteral("s%1Label").arg(i + 1));
        time->setAlignment(Qt::AlignCenter);
        time->setAutoFillBackground(true);
        time->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
        auto* pen = new QLabel(box);
        pen->setObjectName(QStringLiteral("p%1L").arg(i + 1));
        pen->setAlignment(Qt::AlignCenter);
        pen->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
        pen->setToolTip(QStringLiteral("Penalty seconds of the section"));
        v->addWidget(title);
        v->addWidget(mark);
        v->addWidget(time);
        v->addWidget(pen);
        sectionviews[i] = box;
        sectiontitleBs[i] = title;
        sectionButtons[i] = mark;
        sectionlabels[i] = time;
        penlabels[i] = pen;
        row->addWidget(box, 1);
        // i is captured by value. A reference would dangle once the loop has ended, long before
        // the first click.
        connect(mark, &QPushButton::clicked, this, [this, i] { markSplit(i + 1); });
        connect(title, &QPushButton::clicked, this, [this, i] { selectSectionForTitle(i + 1); });
        // The title's events pass through this class's eventFilter first. The hover attribute in
        // the next line makes Qt send enter and leave events for the button and repaint it.
        title->installEventFilter(this);  // hover: the section under the pointer
        title->setAttribute(Qt::WA_Hover);
    }
    saveView = pane(splitsGroupV, "saveView");
    auto* sv = new QVBoxLayout(saveView);
    sv->setContentsMargins(4, 4, 4, 4);
    auto* totalCaption = caption(QStringLiteral("Total"), saveView);
    totalLabel = new QLabel(QStringLiteral("0.0"), saveView);
    totalLabel->setObjectName(QStringLiteral("totalLabel"));
    totalLabel->setAlignment(Qt::AlignCenter);
    totalLabel->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    saveB = new QPushButton(QStringLiteral("Save"), saveView);
    saveB->setObjectName(QStringLiteral("saveB"));
    resetB = new QPushButton(QStringLiteral("Reset"), saveView);
    resetB->setObjectName(QStringLiteral("resetB"));
    sv->addWidget(totalCaption);
    sv->addWidget(totalLabel);
    sv->addWidget(saveB);
    sv->addWidget(resetB);
    row->addWidget(saveView);
    connect(saveB, &QPushButton::clicked, this, [this] { saveOrChangeRun(); });
    connect(resetB, &QPushButton::clicked, this, [this] { resetOrRemoveRun(); });
    return splitsGroupV;
}

// Builds the fields that describe one run. runInputs later reads them back as plain text, together
// with the category from the header.
QWidget* splittakerVC::buildRunControls() {
    auto* w = new QWidget(this);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    athleteCB = combo(w, "athleteCB", true);
    athleteCB->setMinimumWidth(220);
    handPUB = combo(w, "handPUB", false);
    phaseCB = combo(w, "phaseCB", true);
    // A phase typed in full ("Semifinal") shows whole, not only the codes of the list.
    phaseCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    phaseCB->setMinimumContentsLength(10);
    posTF = field(w, "posTF", 50);
    realtimeTF = field(w, "realtimeTF", 80);
    realpenTF = field(w, "realpenTF", 50);
    const std::pair<const char*, QWidget*> items[] = {{"Athlete", athleteCB},    {"Hand", handPUB},
                                                      {"Phase", phaseCB},        {"Pos", posTF},
                                                      {"Real time", realtimeTF}, {"Real pen", realpenTF}};
    for (const auto& [label, control] : items) {
        row->addWidget(caption(QLatin1String(label), w));
        row->addWidget(control);
    }
    row->addStretch();
    connect(phaseCB, &QComboBox::currentTextChanged, this, [this] { updateResultsOfInterestCaptions(); });
    // Any non-empty text removes the colour at once, so the box is plain while a name is being
    // typed. colourAthleteBox judges it again when an item is picked or editing ends. An empty
    // text leaves the style as it is.
    connect(athleteCB, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) athleteCB->setStyleSheet(QString());
    });
    connect(athleteCB, &QComboBox::activated, this, [this] { colourAthleteBox(); });
    // lineEdit() returns null for a combo that is not editable, so this line depends on athleteCB
    // being created as editable. editingFinished comes on Return and when the field loses the
    // focus.
    connect(athleteCB->lineEdit(), &QLineEdit::editingFinished, this, [this] { colourAthleteBox(); });
    return w;
}

// Puts all seven detail panes into one column. fillVocabularies then hides six of them and leaves
// the results of interest showing. The returned widget has no parent; its caller must hand it to
// an owner.
QWidget* splittakerVC::buildDetailPanes() {
    auto* stack = new QWidget;
    auto* v = new QVBoxLayout(stack);
    v->setContentsMargins(0, 0, 0, 0);

    resultsOfInterestV = pane(stack, "resultsOfInterestV");
    auto* results = new QFormLayout(resultsOfInterestV);
    // The four results of interest two to a line.
    auto* ofInterest = new QGridLayout;
    // Columns 0 to 3 hold the labels and fields; the empty column 4 takes the spare width and
    // keeps the pairs together on the left.
    ofInterest->setColumnStretch(4, 1);
    ofInterest->setHorizontalSpacing(12);
    const char* captions[] = {"1st", "3rd", "10th", "20th"};
    for (int i = 0; i < 4; ++i) {
        raceResultsLs[i] = new QLabel(QLatin1String(captions[i]), resultsOfInterestV);
        raceResultsLs[i]->setObjectName(QStringLiteral("raceResults%1L").arg(i + 1));
        // The temporary byte array behind data() lives until the end of this statement, and
        // field() copies the name into a QString before that.
        raceResultsTFs[i] =
            field(resultsOfInterestV, QStringLiteral("raceResults%1TF").arg(i + 1).toLatin1().data(), 90);
        // i / 2 gives the row and (i % 2) * 2 the label's column, with the field one to the right.
        // For i = 3, "20th" goes to row 1, column 2 and its field to column 3.
        ofInterest->addWidget(raceResultsLs[i], i / 2, (i % 2) * 2);
        ofInterest->addWidget(raceResultsTFs[i], i / 2, (i % 2) * 2 + 1);
        // textEdited is sent for typing only, so filling these fields with setText does not mark
        // the session as not saved.
        connect(raceResultsTFs[i], &QLineEdit::textEdited, this,
                [this] { setSaveStatus(QStringLiteral("Not saved")); });
    }
    results->addRow(ofInterest);
    numberOfAthletesL = new QLabel(QStringLiteral("0"), resultsOfInterestV);
    numberOfAthletesL->setObjectName(QStringLiteral("numberOfAthletesL"));
    numberOfNationsL = new QLabel(QStringLiteral("0"), resultsOfInterestV);
    numberOfNationsL->setObjectName(QStringLiteral("numberOfNationsL"));
    results->addRow(QStringLiteral("Athletes in results"), numberOfAthletesL);
    results->addRow(QStringLiteral("Nations in results"), numberOfNationsL);
    results->addRow(buildOfficialResultsControls(resultsOfInterestV));

    pendetailsV = pane(stack, "pendetailsV");
    auto* pen = new QFormLayout(pendetailsV);
    pengatePUB = combo(pendetailsV, "pengatePUB", false);
    sectionforpendetTF = field(pendetailsV, "sectionforpendetTF", 40);
    sectionforpendetTF->setReadOnly(true);
    penkindPUB = combo(pendetailsV, "penkindPUB", false);
    penpolePUB = combo(pendetailsV, "penpolePUB", false);
    penwayPUB = combo(pendetailsV, "penwayPUB", false);
    penmomentPUB = combo(pendetailsV, "penmomentPUB", false);
    pendirectionPUB = combo(pendetailsV, "pendirectionPUB", false);
    penstylePUB = combo(pendetailsV, "penstylePUB", false);
    peneyePUB = combo(pendetailsV, "peneyePUB", false);
    clearpenaltiesB = new QPushButton(QStringLiteral("Clear penalties"), pendetailsV);
    clearpenaltiesB->setObjectName(QStringLiteral("clearpenaltiesB"));
    pen->addRow(QStringLiteral("Gate"), pengatePUB);
    pen->addRow(QStringLiteral("Section"), sectionforpendetTF);
    pen->addRow(QStringLiteral("Penalty"), penkindPUB);
    pen->addRow(QStringLiteral("Pole"), penpolePUB);
    pen->addRow(QStringLiteral("Way"), penwayPUB);
    pen->addRow(QStringLiteral("Moment"), penmomentPUB);
    pen->addRow(QStringLiteral("Direction"), pendirectionPUB);
    pen->addRow(QStringLiteral("Stroke"), penstylePUB);
    pen->addRow(QStringLiteral("Eye"), peneyePUB);
    pen->addRow(clearpenaltiesB);
    connect(pengatePUB, &QComboBox::activated, this, [this] { penaltyGateChosen(); });
    connect(penkindPUB, &QComboBox::activated, this, [this] { penaltyKindChosen(); });
    // The six detail combos share one handler, which learns from the captured pointer which of
    // them was changed.
    for (QComboBox* detail : {penpolePUB, penwayPUB, penmomentPUB, pendirectionPUB, penstylePUB, peneyePUB})
        connect(detail, &QComboBox::activated, this, [this, detail] { penaltyDetailChosen(detail); });
    // Clearing changes the data; showRun afterwards brings the controls in line with it.
    connect(clearpenaltiesB, &QPushButton::clicked, this, [this] {
        clearPenaltyMarks();
        showRun();
    });

    strategyV = pane(stack, "strategyV");
    auto* strategy = new QFormLayout(strategyV);
    strategyPUB = combo(strategyV, "strategyPUB", false);
    // These two entries are the whole list for now; fillVocabularies does not refill this combo.
    strategyPUB->addItems({QStringLiteral("-"), QStringLiteral("Add...")});
    strategy->addRow(QStringLiteral("Strategy"), strategyPUB);
    strategyTittleTF = field(strategyV, "strategyTittleTF");
    strategyTittleTF->setPlaceholderText(QStringLiteral("Strategy title"));
    strategy->addRow(QStringLiteral("Title"), strategyTittleTF);
    connect(strategyPUB, &QComboBox::activated, this, [this] { strategyChosen(); });

    sectioncommentsV = pane(stack, "sectioncommentsV");
    auto* comments = new QVBoxLayout(sectioncommentsV);
    sectcomPUB = combo(sectioncommentsV, "sectcomPUB", false);
    sectcomTextV = new QPlainTextEdit(sectioncommentsV);
    sectcomTextV->setObjectName(QStringLiteral("sectcomTextV"));
    comments->addWidget(sectcomPUB);
    comments->addWidget(sectcomTextV, 1);
    connect(sectcomPUB, &QComboBox::activated, this, [this] { selectCommentSection(); });
    // Unlike textEdited on a line edit, textChanged is also sent when code replaces the text, so
    // storeSectionComment runs while a comment is being loaded too. Set the section before the
    // text, or the loaded words can meet the wrong section.
    connect(sectcomTextV, &QPlainTextEdit::textChanged, this, [this] { storeSectionComment(); });

    fixcamerasV = pane(stack, "fixcamerasV");
    auto* fix = new QVBoxLayout(fixcamerasV);
    selectvideosB = new QPushButton(QStringLiteral("Select videos"), fixcamerasV);
    selectvideosB->setObjectName(QStringLiteral("selectvideosB"));
    fixvideoTV = new QTableWidget(0, 1, fixcamerasV);
    fixvideoTV->setObjectName(QStringLiteral("fixvideoTV"));
    fixvideoTV->horizontalHeader()->hide();
    fixvideoTV->horizontalHeader()->setStretchLastSection(true);
    fixvideoTV->setSelectionMode(QAbstractItemView::NoSelection);
    fixvideoPV = new media::PlayerView(fixcamerasV);
    fixvideoPV->setObjectName(QStringLiteral("fixvideoPV"));
    fixvideoPV->setMinimumHeight(160);
    fixvideoPV->hide();
    fixvideoControlsV = new media::PlayerControls(fixcamerasV);
    fixvideoControlsV->setObjectName(QStringLiteral("fixvideoControlsV"));
    fixvideoControlsV->followView(fixvideoPV);
    fixvideoControlsV->hide();
    fix->addWidget(selectvideosB);
    fix->addWidget(fixvideoTV);
    fix->addWidget(fixvideoPV, 1);
    fix->addWidget(fixvideoControlsV);
    // The table is rebuilt after each click, since the handler does not ask whether the selection
    // changed.
    connect(selectvideosB, &QPushButton::clicked, this, [this] {
        selectFixedCameraVideos();
        reloadFixVideoTable();
    });

    teamradioV = pane(stack, "teamradioV");
    auto* radio = new QVBoxLayout(teamradioV);
    radio->addWidget(new QLabel(QStringLiteral("Team radio"), teamradioV));

    customExportV = pane(stack, "customExportV");
    auto* exp = new QVBoxLayout(customExportV);
    customExportTV = new QTableWidget(0, 3, customExportV);
    customExportTV->setObjectName(QStringLiteral("customExportTV"));
    customExportTV->setHorizontalHeaderLabels({QString(), QStringLiteral("Pos"), QStringLiteral("Name")});
    customExportTV->horizontalHeader()->setStretchLastSection(true);
    customExportTV->setSelectionMode(QAbstractItemView::NoSelection);
    auto* share = new QPushButton(QStringLiteral("Export selected runs"), customExportV);
    share->setObjectName(QStringLiteral("airdropCustomExportB"));
    exp->addWidget(customExportTV, 1);
    exp->addWidget(share);
    connect(share, &QPushButton::clicked, this, [this] { exportCustomSelection(); });

    for (QWidget* p : {resultsOfInterestV, pendetailsV, strategyV, sectioncommentsV, fixcamerasV, teamradioV,
                       customExportV})
        v->addWidget(p);
    v->addStretch();
    return stack;
}

// Builds the panes of the micro split, upstream and tag modes in one holder, all hidden at first.
QWidget* splittakerVC::buildModePanes() {
    auto* holder = new QWidget(this);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);

    microsplitsGroupV = pane(holder, "microsplitsGroupV");
    auto* micro = new QVBoxLayout(microsplitsGroupV);
    micro->addWidget(
        new QLabel(QStringLiteral("Micro splits: S stamps the current gate"), microsplitsGroupV));
    overwritesplitsB = new QCheckBox(QStringLiteral("Overwrite the section times"), microsplitsGroupV);
    overwritesplitsB->setObjectName(QStringLiteral("overwritesplitsB"));
    micro->addWidget(overwritesplitsB);

    upstreamGroupV = pane(holder, "upstreamGroupV");
    auto* up = new QFormLayout(upstreamGroupV);
    upgateL = new QLabel(upstreamGroupV);
    upgateL->setObjectName(QStringLiteral("upgateL"));
    uptimeL = new QLabel(upstreamGroupV);
    uptimeL->setObjectName(QStringLiteral("uptimeL"));
    uptimeentranceL = new QLabel(upstreamGroupV);
    uptimeentranceL->setObjectName(QStringLiteral("uptimeentranceL"));
    uptimeexitL = new QLabel(upstreamGroupV);
    uptimeexitL->setObjectName(QStringLiteral("uptimeexitL"));
    upstreamKeyStatusB = new QPushButton(QStringLiteral("Entry"), upstreamGroupV);
    upstreamKeyStatusB->setObjectName(QStringLiteral("upstreamKeyStatusB"));
    updirectionPUB = combo(upstreamGroupV, "updirectionPUB", false);
    upstylePUB = combo(upstreamGroupV, "upstylePUB", false);
    up->addRow(upgateL, upstreamKeyStatusB);
    up->addRow(uptimeL);
    up->addRow(uptimeentranceL);
    up->addRow(uptimeexitL);
    up->addRow(QStringLiteral("Direction (Q)"), updirectionPUB);
    up->addRow(QStringLiteral("Stroke (E)"), upstylePUB);
    // The step is advanced first and the caption read afterwards, so the button names the step
    // just reached, not the one left.
    connect(upstreamKeyStatusB, &QPushButton::clicked, this, [this] {
        advanceUpstreamStep(upstream_);
        upstreamKeyStatusB->setText(QString::fromStdString(upstreamStepTitle(upstream_.upfuncmode)));
    });
    // Shared by both popups: true stands for the direction, false for the stroke. The lambda
    // captures only this, and each connection keeps its own copy, so it may outlive this method.
    auto storeChoice = [this](bool direction) {
        QComboBox* popup = direction ? updirectionPUB : upstylePUB;
        // A choice is stored only if the run has one passage for each upstream gate and one of
        // them is selected. With 3 gates and 3 passages, selectedUp may be 0 to 2. With -1, or
        // with passages not matching the gates, the popup falls back to its first entry, so it
        // does not show a choice that was not kept.
        if (run_.upstreams.size() == session_.upGates.size() && upstream_.selectedUp >= 0 &&
            upstream_.selectedUp < static_cast<std::int64_t>(run_.upstreams.size())) {
            // The index itself is stored, not the text. The order of pendirections and penstyles
            // thus gives stored runs their meaning, and inserting an entry in the middle would
            // shift it. The cast relies on the test above having ruled out negative values.
            auto& passage = run_.upstreams[static_cast<std::size_t>(upstream_.selectedUp)];
            (direction ? passage.direction : passage.style) = popup->currentIndex();
        } else {
            popup->setCurrentIndex(0);
        }
    };
    connect(updirectionPUB, &QComboBox::activated, this, [storeChoice] { storeChoice(true); });
    connect(upstylePUB, &QComboBox::activated, this, [storeChoice] { storeChoice(false); });
    updirectionPUB->setProperty("storeChoice", true);

    // The editable box offers tag names, tagTV lists the marks with their times, and tagsTV lists
    // the names given to one mark. The mark that the handlers work on is tag_.selectedTag, an
    // index into run_.customData.
    tagGroupV = pane(holder, "tagGroupV");
    auto* tags = new QGridLayout(tagGroupV);
    tagsCB = combo(tagGroupV, "tagsCB", true);
    addTagB = new QPushButton(QStringLiteral("+"), tagGroupV);
    addTagB->setObjectName(QStringLiteral("addTagB"));
    removeTagB = new QPushButton(QStringLiteral("-"), tagGroupV);
    removeTagB->setObjectName(QStringLiteral("removeTagB"));
    tagTV = new QTableWidget(0, 3, tagGroupV);
    tagTV->setObjectName(QStringLiteral("tagTV"));
    tagTV->setHorizontalHeaderLabels({QStringLiteral("Tag"), QStringLiteral("Start"), QStringLiteral("End")});
    tagTV->setSelectionMode(QAbstractItemView::NoSelection);
    // The mark's times as wide as their titles and a time need; the tag's number takes the rest.
    for (int column : {1, 2})
        tagTV->setColumnWidth(column, tagTV->fontMetrics().horizontalAdvance(QStringLiteral("000.00")) + 20);
    tagTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tagTV->horizontalHeader()->setStretchLastSection(false);
    tagsTV = new QTableWidget(0, 1, tagGroupV);
    tagsTV->setObjectName(QStringLiteral("tagsTV"));
    tagsTV->horizontalHeader()->hide();
    tagsTV->horizontalHeader()->setStretchLastSection(true);
    tagCommentTF = field(tagGroupV, "tagCommentTF");
    tagCommentTF->setPlaceholderText(QStringLiteral("Comment"));
    tags->addWidget(tagsCB, 0, 0);
    tags->addWidget(addTagB, 0, 1);
    tags->addWidget(removeTagB, 0, 2);
    tags->addWidget(tagTV, 1, 0);
    // The names table spans the columns of the + and - buttons, and the comment field below spans
    // all three.
    tags->addWidget(tagsTV, 1, 1, 1, 2);
    tags->addWidget(tagCommentTF, 2, 0, 1, 3);
    connect(addTagB, &QPushButton::clicked, this, [this] {
        // The tag text is handed over before the box is cleared, and the tables are reloaded last
        // so that they show the result.
        addTagName(run_, tag_, tagsCB->currentText().toStdString());
        if (!tagsCB->currentText().isEmpty()) tagsCB->setCurrentText(QString());
        reloadTagTables();
    });
    connect(removeTagB, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 while the names table has no current cell; the test below then leaves
        // without touching the run.
        const int row = tagsTV->currentRow();
        if (tag_.selectedTag < 0 || tag_.selectedTag >= static_cast<std::int64_t>(run_.customData.size()) ||
            row < 0)
            return;
        auto& names = run_.customData[static_cast<std::size_t>(tag_.selectedTag)].tags;
        // The row comes from the table and is checked against the data, as the two could differ in
        // length. With three names and row 1, the second is removed and the third moves up to take
        // its place.
        if (row < static_cast<int>(names.size())) names.erase(names.begin() + row);
        reloadTagTables();
    });
    // The comment is written once, on Return or when the field loses the focus, and goes to the
    // mark selected at that moment. With no mark selected the text is not stored.
    connect(tagCommentTF, &QLineEdit::editingFinished, this, [this] {
        if (tag_.selectedTag >= 0 && tag_.selectedTag < static_cast<std::int64_t>(run_.customData.size()))
            run_.customData[static_cast<std::size_t>(tag_.selectedTag)].comments =
                tagCommentTF->text().toStdString();
    });

    for (QWidget* p : {microsplitsGroupV, upstreamGroupV, tagGroupV}) {
        // An explicit hide() keeps a pane hidden when its parent is shown; without it all three
        // would appear together with the window.
        p->hide();
        v->addWidget(p);
    }
    return holder;
}

// Fills the lists and sets the starting state; all the controls must exist. Handlers on activated
// stay quiet during this, while those on currentTextChanged, such as the ones of event and phase,
// do run.
void splittakerVC::fillVocabularies() {
    fillCombo(handPUB, hands);
    locationCB->clear();
    locationCB->addItems(shippedPlaces());
    // The first place became current on filling; the session should start with none. The event,
    // phase and tag boxes are emptied for the same reason.
    locationCB->setCurrentText(QString());
    countries_ = shippedCountries();
    fillCombo(sessionPUB, sessionKinds);
    fillCombo(eventCB, events);
    eventCB->setCurrentText(QString());
    fillCombo(phaseCB, racePhases);
    phaseCB->setCurrentText(QString());
    fixsplitsPUB->clear();
    for (int n = 1; n <= 10; ++n) fixsplitsPUB->addItem(QString::number(n));
    // Index 6 is the entry "7". This only moves the popup: activated is not sent, so
    // session_.totalsplits is not written here and must agree by itself.
    fixsplitsPUB->setCurrentIndex(6);
    fillCombo(modePUB, modeStrings);
    fillCombo(detailsPUB, detailsStrings);
    detailsPUB->setEnabled(false);
    fillCombo(upstylePUB, penstyles);
    fillCombo(updirectionPUB, pendirections);
    for (QWidget* p : {sectioncommentsV, pendetailsV, fixcamerasV, teamradioV, strategyV, customExportV})
        p->hide();
    resultsOfInterestV->show();
    sectcomPUB->clear();
    // With 7 splits the list reads S1 to S7 and "Run" follows at index 7, so an index equal to
    // totalsplits means the whole run. The list has to be rebuilt when the split count changes.
    for (int n = 1; n <= session_.totalsplits; ++n) sectcomPUB->addItem(QStringLiteral("S%1").arg(n));
    sectcomPUB->addItem(QStringLiteral("Run"));
    pengatePUB->clear();
    for (int n = 1; n <= 23; ++n) pengatePUB->addItem(QString::number(n));
    fillCombo(penpolePUB, penpoles);
    fillCombo(penwayPUB, touchways);
    fillCombo(penkindPUB, penkind);
    fillCombo(penmomentPUB, penmoments);
    fillCombo(pendirectionPUB, pendirections);
    fillCombo(penstylePUB, penstyles);
    fillCombo(peneyePUB, peneye);
    // Goes with the gate popup, which stands on its first entry, gate 1, after the filling.
    sectionforpendetTF->setText(QStringLiteral("1"));
    updatePenaltyDetailEnabled();
    tagsCB->clear();
    const QVariant saved = Preferences().rawValue(pref::savedtags);
    // A preference that cannot be read as a list of strings, as when none has been saved, leaves
    // the tag box empty.
    if (saved.canConvert<QStringList>()) tagsCB->addItems(saved.toStringList());
    tagsCB->setCurrentText(QString());
}

// Swaps the event and phase lists for the chosen session kind. Both texts are read first, because
// refilling the combos overwrites them.
void splittakerVC::applySessionKind() {
    const QString eventText = eventCB->currentText();
    const QString phaseText = phaseCB->currentText();
    // Any kind other than "Race", an empty choice included, gets the training lists. The literal
    // must match the entry in sessionKinds.
    if (sessionPUB->currentText() == QLatin1String("Race")) {
        fillCombo(eventCB, events);
        fillCombo(phaseCB, racePhases);
    } else {
        fillCombo(eventCB, eventsTrainings);
        fillCombo(phaseCB, trainingPhases);
    }
    // The typed texts stay; only the lists change.
    eventCB->setCurrentText(eventText);
    // An editable combo accepts a text that its list lacks, so a race phase survives the change to
    // training. The refill has sent passing texts to the caption handler; this last change lets it
    // settle on the restored ones.
    phaseCB->setCurrentText(phaseText);
    setSaveStatus(QStringLiteral("Not saved"));
}

void splittakerVC::updateResultsOfInterestCaptions() {
    // The labels are built after the header, so a header signal during setup could arrive before
    // them; the method then does nothing.
    if (!raceResultsLs[2]) return;
    // The first athlete's phase is passed along as a second clue to the session's phase, or an
    // empty string while there are no athletes.
    const std::string firstPhase =
        session_.athletesdata.empty() ? std::string() : session_.athletesdata.front().phase;
    const auto captions = resultsOfInterestCaptions(phaseCB->currentText().toStdString(), firstPhase,
                                                    categoryCB->currentText().toStdString(),
                                                    eventCB->currentText().toStdString());
    raceResultsLs[2]->setText(QString::fromStdString(captions.third));
    // The fourth caption is optional; when it is missing the label keeps its earlier text. The
    // first two captions stay fixed.
    if (captions.fourth) raceResultsLs[3]->setText(QString::fromStdString(*captions.fourth));
    raceResultsLs[2]->setVisible(captions.showThird);
    // Hiding a field has an effect beyond the screen: sessionHeader skips the text of a hidden
    // field, though the text itself stays in the control.
    raceResultsTFs[2]->setVisible(captions.showThird);
    raceResultsLs[3]->setVisible(captions.showFourth);
    raceResultsTFs[3]->setVisible(captions.showFourth);
}

// Reloads the names ranked in the current category but keeps what the user has typed, even a name
// that is not in the new list. If the box was empty it stays empty, instead of showing the first
// ranked athlete.
void splittakerVC::fillAthletesFromRanking() {
    const QString typed = athleteCB->currentText();
    athleteCB->clear();
    for (const auto& name :
         athletesFromRanking(appState().icfRankingList, categoryCB->currentText().toStdString()))
        athleteCB->addItem(QString::fromStdString(name));
    athleteCB->setCurrentText(typed);
}

// Collects the header controls into plain values and changes nothing. Texts are copied as typed,
// without checks.
SessionHeader splittakerVC::sessionHeader() const {
    SessionHeader h;
    h.date = secondsSince2001(dateDP->dateTime());
    h.place = locationCB->currentText().toStdString();
    // With nothing chosen the session counts as a training.
    h.sessionTitle = sessionPUB->currentIndex() >= 0 ? sessionPUB->currentText().toStdString() : "Training";
    h.event = eventCB->currentText().toStdString();
    h.category = categoryCB->currentText().toStdString();
    h.gatesText = gatesTF->text().toStdString();
    h.siwicode = siwicodeTF->text().toStdString();
    // isHidden() asks about the field itself, not about its pane. Results are therefore kept while
    // another detail pane is showing; isVisible() would drop them. A skipped field leaves its
    // entry at the default.
    for (std::size_t i = 0; i < 4; ++i)
        if (!raceResultsTFs[i]->isHidden()) h.resultsOfInterest[i] = raceResultsTFs[i]->text().toStdString();
    return h;
}

// Position, time and penalty are passed on as raw text, so any empty or malformed entry is left
// for the receiver to deal with. The category comes from the header, not from a field of the run.
RunInputs splittakerVC::runInputs() const {
    RunInputs in;
    in.name = athleteCB->currentText().toStdString();
    in.hand = handPUB->currentText().toStdString();
    in.phase = phaseCB->currentText().toStdString();
    in.category = categoryCB->currentText().toStdString();
    in.posText = posTF->text().toStdString();
    in.realtimeText = realtimeTF->text().toStdString();
    in.realpenText = realpenTF->text().toStdString();
    return in;
}

void splittakerVC::openSplitsFileFromBrowser(const QString& path) {
    // loadSplitsFile takes no path as an argument, so the path has to be in the session before the
    // call.
    session().splitsfile = path;
    loadSplitsFile(true, false);
}

void registerSplittakerScreens() {
    // The lambda builds a new screen each time it is called, and registering creates none. The
    // name equals the object name set in the constructor; keep the two alike.
    registerController(QStringLiteral("splitTaker"), [] { return std::make_unique<splittakerVC>(); });
}

}  // namespace gt
