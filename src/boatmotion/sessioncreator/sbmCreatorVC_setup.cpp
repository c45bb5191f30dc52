/*
 * Builds the session creator's screen, wires its controls to the class's actions and places
 * everything by hand. The constructor makes the widgets first, then connects them, lays them out,
 * fills the lists and draws the chart, since each later step uses what the earlier ones made.
 * layOut computes all positions from the window's size and runs again on every resize and whenever
 * the report options are shown or hidden. The check boxes and prebuilt rows are kept in lists
 * whose order the report code relies on.
 */
#include <QHeaderView>
#include <QResizeEvent>

#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/sessioncreator/creator_drop_targets.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"

namespace gt::boatmotion {

namespace {

// Without a focus policy a click leaves the keyboard focus where it was, for instance in a text
// field.
QPushButton* newButton(QWidget* parent, const char* name, const QString& title) {
    auto* b = named(new QPushButton(title, parent), name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Signed steps in seconds. Each value serves as the button's caption, the end of its object name,
// its "tag" property and the argument of jumpOneStep.
constexpr int kStepTags[] = {-10, -5, -1, 1, 5, 10};
constexpr int kReportWidth = 456;  // the report options' own width

}  // namespace

sbmCreatorVC::sbmCreatorVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("sbmCreator"));
    setWindowTitle(QStringLiteral("BM smart session"));
    // The widget is still hidden here, so Qt holds the resize event back until it is shown.
    // Otherwise resizeEvent would call layOut before the child widgets below exist.
    resize(1400, 900);

    backgroundIV = named(new QLabel(this), "backgroundIV");
    backgroundIV->setScaledContents(true);
    bmChartV = new MotionChart(this);
    bmChartV->setObjectName(QStringLiteral("bmChartV"));
    bmChartSubV = named(new QWidget(this), "bmChartSubV");
    // The attribute covers the children too, so neither the strip nor its label and bar take
    // clicks.
    bmChartSubV->setAttribute(Qt::WA_TransparentForMouseEvents);
    timeL = named(new QLabel(bmChartSubV), "timeL");
    timeBarV = named(new QWidget(bmChartSubV), "timeBarV");
    timeBarV->setStyleSheet(QStringLiteral("background: black"));
    timeL->hide();
    timeBarV->hide();
    sbmChartV = named(new QLabel(this), "sbmChartV");
    sbmChartV->setAlignment(Qt::AlignCenter);
    sbmChartV->setWordWrap(true);
    sbmChartV->setText(QStringLiteral("Drop a session (.bms) or a power-meter file (.csv) here"));
    sbmChartV->setStyleSheet(
        QStringLiteral("QLabel#sbmChartV { border: 1px solid #c8c8c8; border-radius: 6px; "
                       "background: rgba(255, 255, 255, 120); color: gray }"));

    importDragIV = new RecordingDropTarget(
        this, [this](const std::filesystem::path& p) { loadRecording(p); }, this);
    importDragIV->setObjectName(QStringLiteral("importDragIV"));
    // The first callback loads a session, the second merges a power-meter file into what is there.
    importSMBDragIV = new SessionDropTarget(
        this, [this](const std::filesystem::path& p) { loadSessionFile(p); },
        [this](const std::filesystem::path& p) { mergePowerMeterCSV(p); }, this);
    importSMBDragIV->setObjectName(QStringLiteral("importSMBDragIV"));
    // The targets lie over the charts; the chart keeps its clicks, the drags come through.
    for (DropTarget* t : {importDragIV, importSMBDragIV}) t->setAttribute(Qt::WA_TransparentForMouseEvents);
    importDragIV->watch(bmChartV);
    importDragIV->watch(bmChartV->viewport());  // the view under the cursor
    // The viewport, not the chart around it, is the widget that receives the mouse events.
    bmChartV->viewport()->installEventFilter(this);
    importSMBDragIV->watch(sbmChartV);
    chartHintL =
        named(addEmptyHint(bmChartV, QStringLiteral("Drop a boat-motion recording (.gkb), or a folder "
                                                    "holding one, here")),
              "chartHintL");

    nameTF = named(new QLineEdit(this), "nameTF");
    locationTF = named(new QLineEdit(this), "locationTF");
    for (QLineEdit* f : {nameTF, locationTF}) {
        // These two show values set by the code; the user cannot type in them.
        f->setReadOnly(true);
        f->setFocusPolicy(Qt::NoFocus);
    }
    nameTF->setPlaceholderText(QStringLiteral("Athlete"));
    locationTF->setPlaceholderText(QStringLiteral("Location"));
    bmSlider = named(new QSlider(Qt::Horizontal, this), "bmSlider");
    bmSlider->setFocusPolicy(Qt::NoFocus);
    // With an empty range the slider stays at 0 until a wider one is set.
    bmSlider->setRange(0, 0);
    bmButtonsV = new SeriesButtonBar(this);
    bmButtonsV->setObjectName(QStringLiteral("bmButtonsV"));

    segmentsTV = named(new QTableWidget(0, 3, this), "segmentsTV");
    segmentsTV->setHorizontalHeaderLabels(
        {QStringLiteral("Mark"), QStringLiteral("Duration [s]"), QStringLiteral("From - to [s]")});
    // The header items exist only once the labels are set, so this has to follow
    // setHorizontalHeaderLabels. The ids stay with the columns apart from the visible captions.
    for (int c = 0; c < 3; ++c)
        segmentsTV->horizontalHeaderItem(c)->setData(Qt::UserRole,
                                                     QStringList{"segmentsID", "durationID", "timestamp"}[c]);
    segmentsTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    segmentsTV->verticalHeader()->hide();
    segmentsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    segmentsTV->setSelectionMode(QAbstractItemView::NoSelection);
    segmentsTV->setFocusPolicy(Qt::NoFocus);

    jumpToTF = named(new QLineEdit(this), "jumpToTF");
    jumpToTF->setPlaceholderText(QStringLiteral("Time [s]"));
    jumpToB = newButton(this, "jumpToB", QStringLiteral("Jump to"));
    for (int tag : kStepTags) {
        auto* b =
            newButton(this, "jumpOneB", tag > 0 ? QStringLiteral("+%1").arg(tag) : QString::number(tag));
        // Replaces the shared name given by newButton, so that the six buttons can be told apart,
        // from "jumpOneB_-10" to "jumpOneB_10".
        b->setObjectName(QStringLiteral("jumpOneB_%1").arg(tag));
        b->setProperty("tag", tag);
        b->setToolTip(QStringLiteral("Move the cursor %1 s").arg(tag));
        jumpOneButtons.push_back(b);
        // `tag` is captured by value, as the loop variable is gone when the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, tag] { jumpOneStep(tag); });
    }
    addSegmentB = newButton(this, "addSegmentB", QStringLiteral("Add mark"));
    deleteBeforeB = newButton(this, "deleteBeforeB", QStringLiteral("Delete before"));
    deleteAfterB = newButton(this, "deleteAfterB", QStringLiteral("Delete after"));
    autodetectB = newButton(this, "autodetectB", QStringLiteral("Auto detect"));
    convertB = newButton(this, "convertB", QStringLiteral("Convert"));
    helpB = newButton(this, "helpB", QStringLiteral("?"));

    reportV = named(new QWidget(this), "reportV");
    reportV->setAutoFillBackground(true);
    reportV->setStyleSheet(
        QStringLiteral("QWidget#reportV { background: rgb(245, 245, 245); border: 1px solid #b4b4b4; "
                       "border-radius: 8px }"));
    auto* reportTitleL = new QLabel(QStringLiteral("Training report"), reportV);
    reportTitleL->setObjectName(QStringLiteral("reportHeaderL"));
    reportTitleL->setStyleSheet(QStringLiteral("font-weight: bold"));
    reportTitleL->setGeometry(10, 8, 200, 22);
    reportTypePUB = named(new QComboBox(reportV), "reportTypePUB");
    prebuiltIntervalsPUB = named(new QComboBox(reportV), "prebuiltIntervalsPUB");
    weightNormalizedPUB = named(new QComboBox(reportV), "weightNormalizedPUB");
    reportTitleTF = named(new QLineEdit(reportV), "reportTitleTF");
    reportTitleTF->setPlaceholderText(QStringLiteral("Title"));
    reportSubtitleTF = named(new QLineEdit(reportV), "reportSubtitleTF");
    reportSubtitleTF->setPlaceholderText(QStringLiteral("Subtitle"));
    reportExplanationTextV = named(new QPlainTextEdit(reportV), "reportExplanationTextV");
    reportExplanationTextV->setPlaceholderText(QStringLiteral("Explanation"));
    repspersetTF = named(new QLineEdit(reportV), "repspersetTF");
    repspersetTF->setPlaceholderText(QStringLiteral("Reps per set"));
    reportToIncludeSV = named(new QScrollArea(reportV), "reportToIncludeSV");
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    reportToIncludeV = named(new QWidget, "reportToIncludeV");
    reportToIncludeSV->setWidget(reportToIncludeV);
    createPDFB = newButton(reportV, "createPDFB", QStringLiteral("Create PDF"));
    layOutReport(kReportWidth);

    // The new state passed by the signal is ignored; toggleSeries gets only the button's index.
    connect(bmButtonsV, &SeriesButtonBar::stateChanged, this, [this](int i, int) { toggleSeries(i); });
    connect(bmSlider, &QSlider::valueChanged, this, [this] { redrawBoatMotionChart(); });
    connect(jumpToB, &QPushButton::clicked, this, &sbmCreatorVC::jumpToBA);
    connect(jumpToTF, &QLineEdit::returnPressed, this, &sbmCreatorVC::jumpToBA);
    connect(addSegmentB, &QPushButton::clicked, this, &sbmCreatorVC::addSegmentBA);
    connect(deleteBeforeB, &QPushButton::clicked, this, &sbmCreatorVC::deleteBeforeBA);
    connect(deleteAfterB, &QPushButton::clicked, this, &sbmCreatorVC::deleteAfterBA);
    connect(autodetectB, &QPushButton::clicked, this, &sbmCreatorVC::autodetectBA);
    connect(convertB, &QPushButton::clicked, this, &sbmCreatorVC::convertBA);
    connect(helpB, &QPushButton::clicked, this, &sbmCreatorVC::toggleQuickHelp);
    // `activated` fires only when the user picks a row, also when it is the same row again.
    // Filling the box in setUpCreatorScreen therefore does not write the first row's texts into
    // the report fields.
    connect(prebuiltIntervalsPUB, &QComboBox::activated, this, &sbmCreatorVC::applyPrebuiltInterval);
    connect(createPDFB, &QPushButton::clicked, this, &sbmCreatorVC::makeTrainingReport);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleCreatorKey(e); });

    // setUpCreatorScreen sets the starting states of the series buttons, so the first drawing
    // comes after it.
    layOut();
    setUpCreatorScreen();
    redrawBoatMotionChart();
}

void sbmCreatorVC::viewDidLoad() {
    // The same background in light and dark appearance.
    backgroundIV->setPixmap(productPixmap(QStringLiteral("background_light")));
    // Keeps the picture beneath all other children, whatever order they were made in.
    backgroundIV->lower();
}

void sbmCreatorVC::setUpCreatorScreen() {
    // Series buttons 60 x 25, 65 apart, from the top left; a new row 30 lower when the next
    // would not fit. "Y acce" alone starts shown.
    bmButtonsV->setFrameRule([](int index, QSize bar) {
        // The place is found by walking from the first button each time, so the rule keeps no
        // state. In a bar 300 wide and 60 high, buttons 0 to 3 get x = 0, 65, 130 and 195 with y =
        // 35; button 4 would end at 320, so it goes to x = 0, y = 5.
        int x = 0, y = bar.height() - 25;
        for (int i = 0; i < index; ++i) {
            x += 65;
            if (bar.width() < x + 60) {
                y -= 30;
                x = 0;
            }
        }
        return QRect(x, y, 60, 25);
    });
    // One state for each title, in the same order; index 1 is the series that starts shown.
    std::vector<int> states(static_cast<std::size_t>(creatorSeriesTitles().size()), 0);
    states[1] = 1;
    bmButtonsV->build(creatorSeriesTitles(), states);

    // Also runs layOut, which gives the session area its full height while the options are hidden.
    showReportOptions(false);
    reportTypePUB->clear();
    reportTypePUB->addItems(creatorReportTypes());

    // Fifteen checkboxes, 25 apart from the top of a document view 375 high.
    reportToInclude.clear();
    reportToIncludeV->resize(reportToIncludeSV->viewport()->width(), 375);
    int y = reportToIncludeV->height();
    for (const ReportOption& option : creatorReportOptions()) {
        // y counts up from the bottom of the view, while Qt counts down from the top, so the
        // geometry turns it round. The first box has y = 350 and its top at 375 - 350 - 22 = 3;
        // the second has y = 325 and its top at 28.
        y -= 25;
        auto* box = new QCheckBox(option.title, reportToIncludeV);
        box->setObjectName(QStringLiteral("reportOption_%1").arg(reportToInclude.size()));
        box->setFocusPolicy(Qt::NoFocus);
        // 150 wide as laid out on the desktop it was made for; wider where the font needs it.
        box->setGeometry(0, reportToIncludeV->height() - y - 22, std::max(150, box->sizeHint().width()), 22);
        box->setChecked(true);
        // The view owns the box as its parent; the list only points to it. The order must stay
        // that of creatorReportOptions, because setHeartRateOptions and makeTrainingReport find a
        // measure by its index.
        reportToInclude.push_back({box, option.toAddName, option.toAddNameN});
    }
    // The view grows to its widest box, so that a long title is not cut off at the view's own
    // edge.
    int widest = reportToIncludeV->width();
    for (const reportToIncludeStruct& option : reportToInclude)
        widest = std::max(widest, option.but->width());
    reportToIncludeV->resize(widest, 375);
    reportToIncludeSV->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reportToIncludeSV->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none }"));
    reportToIncludeV->setStyleSheet(QStringLiteral("background: transparent"));

    // The box and the list are emptied and filled together, so that a row of one is always the
    // same row of the other, as applyPrebuiltInterval needs.
    prebuiltIntervalsPUB->clear();
    prebuiltIntervals.clear();
    for (const prebuiltStruct& row : creatorPrebuiltIntervals()) {
        prebuiltIntervals.push_back(row);
        prebuiltIntervalsPUB->addItem(row.name);
    }
    weightNormalizedPUB->clear();
    weightNormalizedPUB->addItems(weightNormalizationChoices());
}

void sbmCreatorVC::resizeEvent(QResizeEvent* event) {
    ViewControllerBase::resizeEvent(event);
    layOut();
}

void sbmCreatorVC::layOut() {
    // For a window of 1400 x 900 the chart is 913 wide and 430 high, the side column starts at 933
    // and is 457 wide, the slider lies at y = 526 and the two button rows at 556 and 588.
    const int w = width(), h = height();
    backgroundIV->setGeometry(rect());
    const int chartW = (w - 30) * 2 / 3, sideX = 20 + chartW, sideW = w - sideX - 10;
    nameTF->setGeometry(10, 10, 240, 26);
    locationTF->setGeometry(260, 10, 240, 26);
    bmButtonsV->setGeometry(510, 6, std::max(300, chartW - 500), 60);
    const int chartH = h / 2 - 20;
    bmChartV->setGeometry(10, 70, chartW, chartH);
    // Under the chart: the strip with the cursor's clock time just right of its black bar; the
    // strip ends above the slider, so it never covers it.
    constexpr int stripTop = 2, stripH = 24;
    bmChartSubV->setGeometry(10, 70 + chartH, chartW, stripH);
    timeL->move(25, stripTop);
    timeBarV->setGeometry(21, stripTop, 4, 22);
    importDragIV->setGeometry(bmChartV->geometry());
    // Whether the hint shows is decided here alone in this layout code, from whether a recording
    // is loaded, so it changes only when layOut runs.
    chartHintL->setVisible(!bmdata);
    const int sliderY = 70 + chartH + 26;
    const int row1 = sliderY + 30, row2 = row1 + 32;
    // The report options lie in the side column, under the session's area: as wide as the column
    // (at most their own width) and, where the window is low, the area ends above them.
    layOutReport(std::min(kReportWidth, sideW));
    reportV->move(std::max(sideX, w - reportV->width() - 10),
                  std::max(70, std::min(row1, h - reportV->height() - 10)));
    // isHidden() tells whether the options were hidden on purpose; isVisible() would also be false
    // while the window itself is not yet shown. In a window 700 high the options start at y = 330,
    // so the session area shrinks from 330 to 330 - 8 - 70 = 252.
    const int sessionH = !reportV->isHidden() ? std::min(chartH, reportV->y() - 8 - 70) : chartH;
    sbmChartV->setGeometry(sideX, 70, sideW, sessionH);
    importSMBDragIV->setGeometry(sbmChartV->geometry());
    bmSlider->setGeometry(10, sliderY, chartW, 22);
    int x = 10;
    for (QPushButton* b : jumpOneButtons) {
        b->setGeometry(x, row1, 44, 26);
        x += 48;
    }
    // After the six step buttons x is 10 + 6 * 48 = 298, which puts the field at 308 and its
    // button at 402.
    jumpToTF->setGeometry(x + 10, row1, 90, 26);
    jumpToB->setGeometry(x + 104, row1, 80, 26);
    x = 10;
    for (QPushButton* b : {addSegmentB, deleteBeforeB, deleteAfterB, autodetectB, convertB}) {
        b->setGeometry(x, row2, 110, 26);
        x += 116;
    }
    helpB->setGeometry(w - 40, 10, 28, 26);
    segmentsTV->setGeometry(10, row2 + 36, chartW, h - row2 - 46);
    // The last one raised lies on top: the drop targets over the charts, the report options over
    // the targets, the help over them all.
    importDragIV->raise();
    importSMBDragIV->raise();
    reportV->raise();
    if (helpView) helpView->raise();
}

// Two columns: the report's kind and texts on the left, the measures to include and Create PDF
// on the right.
void sbmCreatorVC::layOutReport(int width) {
    // The 26 taken off are margins of 10 on both sides and a gap of 6. A width of 456 gives
    // columns of 215, at x = 10 and x = 231. Both columns end at y0 + 312, and the panel adds 10
    // below that, which makes it 360 high.
    const int column = (width - 26) / 2, left = 10, right = 16 + column, y0 = 38;
    reportTypePUB->setGeometry(left, y0, column, 26);
    prebuiltIntervalsPUB->setGeometry(left, y0 + 32, column, 26);
    weightNormalizedPUB->setGeometry(left, y0 + 64, column, 26);
    reportTitleTF->setGeometry(left, y0 + 96, column, 26);
    reportSubtitleTF->setGeometry(left, y0 + 128, column, 26);
    repspersetTF->setGeometry(left, y0 + 160, column, 26);
    reportExplanationTextV->setGeometry(left, y0 + 192, column, 120);
    reportToIncludeSV->setGeometry(right, y0, column, 274);
    createPDFB->setGeometry(right, y0 + 282, column, 30);
    reportV->resize(width, y0 + 322);
}

void sbmCreatorVC::showReportOptions(bool shown) {
    // The visibility has to change before layOut, which reads it to choose the height of the
    // session area.
    reportV->setVisible(shown);
    layOut();
    if (shown) reportV->raise();
}

// Only a factory is stored under the name; a screen is built when the factory is called.
void registerSessionCreatorScreens() {
    registerController(QStringLiteral("sbmCreator"), [] { return std::make_unique<sbmCreatorVC>(); });
}

}  // namespace gt::boatmotion
