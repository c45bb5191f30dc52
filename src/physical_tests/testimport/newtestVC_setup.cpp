/*
 * Builds the tests screen, fills it with its starting values and registers the factories of two
 * screens. The constructor creates the widgets and connects their signals; viewDidLoad then sets
 * the choices and the column headers, copies distance and turnLimit into the spin boxes and loads
 * the table. The ids stored in the headers are what the table code later uses to decide the
 * content of a column. After that the spin boxes write back to distance and turnLimit, which the
 * next import reads.
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "physical_tests/testimport/newtestVC.h"
#include "physical_tests/testimport/testmanagerVC.h"

namespace gt {
namespace {

// The table keeps five lap columns whatever the lap count is set to. With the name in column 0 the
// laps take columns 1 to 5 and the total takes column 6.
constexpr int lapColumnCount = 5;
constexpr int madeColumnWidth = 60;
// The rows a window of its own shows at its opening size: a test day of a squad.
constexpr int openingRows = 12;

// A field that displays the value of the spin box next to it. Without focus it is also left out
// when the user moves through the controls with Tab.
QLineEdit* readOnlyField(const char* name) {
    auto* field = named(new QLineEdit, name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setMaximumWidth(70);
    return field;
}

// The range also bounds values set from code: with 1 to 200, setValue(0) gives 1.
QSpinBox* stepper(const char* name, int minimum, int maximum) {
    auto* s = named(new QSpinBox, name);
    s->setRange(minimum, maximum);
    s->setSingleStep(1);
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return s;
}

}  // namespace

newtestVC::newtestVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("test"));
    setWindowTitle(QStringLiteral("Physical tests"));
    buildViews();
    // Passes key events to handleKey, whose result says whether the key was a command.
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

newtestVC::~newtestVC() = default;

void newtestVC::buildViews() {
    // The widgets are created without a parent. They become children of this screen, and are
    // deleted with it, once the layout that holds them is added to root.
    auto* root = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    dataChoicesSC = named(new SegmentedControl({QStringLiteral("Times"), QStringLiteral("Straight"),
                                                QStringLiteral("Stroke rate"), QStringLiteral("Efficiency"),
                                                QStringLiteral("Left turns"), QStringLiteral("Right turns")}),
                          "dataChoicesSC");
    rotationDataChoice = named(new SegmentedControl({QStringLiteral("Peak"), QStringLiteral("Duration")}),
                               "rotationDataChoice");
    isTVEditableS = named(new QCheckBox(QStringLiteral("Editable")), "isTVEditableS");
    exportaccetoCSV = named(new QCheckBox(QStringLiteral("Accelerations in CSV")), "exportaccetoCSV");
    controls->addWidget(dataChoicesSC);
    controls->addWidget(rotationDataChoice);
    controls->addWidget(isTVEditableS);
    controls->addStretch();
    root->addLayout(controls);

    auto* settings = new QHBoxLayout;
    athleteSearchTF = named(new QLineEdit, "athleteSearchTF");
    athleteSearchTF->setPlaceholderText(QStringLiteral("Search athlete"));
    athleteSearchTF->setClearButtonEnabled(true);
    distanceTF = readOnlyField("distanceTF");
    distanceS = stepper("distanceS", 1, 200);
    turnLimitTF = readOnlyField("turnLimitTF");
    turnLimitS = stepper("turnLimitS", 1, 20);
    // The stretch of 1 gives the search field the width that the other controls of the row leave
    // over.
    settings->addWidget(athleteSearchTF, 1);
    settings->addWidget(new QLabel(QStringLiteral("Distance")));
    settings->addWidget(distanceTF);
    settings->addWidget(distanceS);
    settings->addWidget(new QLabel(QStringLiteral("Laps")));
    settings->addWidget(turnLimitTF);
    settings->addWidget(turnLimitS);
    settings->addWidget(exportaccetoCSV);
    root->addLayout(settings);

    dataTV = named(new QTableWidget, "dataTV");
    dataTV->verticalHeader()->hide();
    dataTV->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line an athlete: a name too long for its column elides, its tooltip holding the whole.
    dataTV->setWordWrap(false);
    // sectionClicked is sent only by clickable sections, and the sort by total depends on it.
    dataTV->horizontalHeader()->setSectionsClickable(true);
    root->addWidget(dataTV, 1);

    auto* help = new QLabel(
        QStringLiteral("Ctrl+I import   Ctrl+E CSV   Ctrl+A sprint reports   Ctrl+S 8 test reports"));
    help->setObjectName(QStringLiteral("keysL"));
    root->addWidget(help);

    // Connected at the end, when all the widgets the handlers use exist. A changed choice or edit
    // switch rebuilds the whole table, because both the text and the flags of the cells depend on
    // them.
    connect(dataChoicesSC, &SegmentedControl::activated, this, [this] { reloadTable(); });
    connect(rotationDataChoice, &SegmentedControl::activated, this, [this] { reloadTable(); });
    connect(isTVEditableS, &QCheckBox::toggled, this, [this] { reloadTable(); });
    connect(athleteSearchTF, &QLineEdit::textChanged, this, [this] { filterByAthlete(); });
    connect(distanceS, &QSpinBox::valueChanged, this, [this] { distanceSA(); });
    connect(turnLimitS, &QSpinBox::valueChanged, this, [this] { turnLimitSA(); });
    connect(dataTV->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { sortByTotalColumn(c); });
    connect(dataTV, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { txtAction(item); });
}

// The order matters: reloadTable reads the selected segments and the id in each column header, so
// the choices and the columns have to be set before it runs.
void newtestVC::viewDidLoad() {
    dataChoicesSC->setSelectedSegment(0);
    rotationDataChoice->setSelectedSegment(0);
    makeLapColumns();
    {
        // Without the blocker setValue would run distanceSA, which overwrites distance with the
        // value as bounded by the spin box.
        const QSignalBlocker quiet(distanceS);
        distanceS->setValue(distance);
    }
    distanceTF->setText(QString::number(distance) + QStringLiteral(" m"));
    {
        const QSignalBlocker quiet(turnLimitS);
        turnLimitS->setValue(turnLimit);
    }
    turnLimitTF->setText(QString::number(turnLimitS->value()));
    reloadTable();
    // A window of its own opens showing a squad's rows and every column whole, unless it was
    // given its size already (the fitting to the screen bounds it).
    if (isWindow() && !testAttribute(Qt::WA_Resized)) {
        // Brings the layout up to date, so that the size hints read next count the columns and
        // controls as they are now.
        if (layout()) layout()->activate();
        const QSize whole = sizeHint(), table = dataTV->sizeHint();
        const int frame = 2 * dataTV->frameWidth();
        const int scrollBar = dataTV->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dataTV);
        // Room for the name column at its widest, then five laps and the total at 60 pixels each,
        // which is 360, then the frame and a vertical scroll bar. reloadTable never makes the name
        // column wider than widestNameColumn.
        const int tableWidth = widestNameColumn + (lapColumnCount + 1) * madeColumnWidth + frame + scrollBar;
        // The vertical header is hidden, but its default section size is still the height of a
        // row.
        const int tableHeight = dataTV->horizontalHeader()->sizeHint().height() +
                                openingRows * dataTV->verticalHeader()->defaultSectionSize() + frame;
        // The table's own hint is exchanged for the wanted size. A window hint 500 high with a
        // table hint of 200 and a wanted 420 gives 500 - 200 + 420 = 720. The maximum keeps the
        // window from opening smaller than its own hint.
        resize(std::max(whole.width(), whole.width() - table.width() + tableWidth),
               std::max(whole.height(), whole.height() - table.height() + tableHeight));
    }
}

// Creates the headers and stores an id in each one under Qt::UserRole. makeTestCell chooses the
// content by these ids and sortByTotalColumn looks for the one of the total, so a changed id has
// to be changed there too.
void newtestVC::makeLapColumns() {
    dataTV->setColumnCount(1 + lapColumnCount + 1);
    auto header = [](const QString& title, const QString& id) {
        auto* item = new QTableWidgetItem(title);
        item->setData(Qt::UserRole, id);
        item->setTextAlignment(Qt::AlignCenter);
        return item;
    };
    dataTV->setHorizontalHeaderItem(0, header(QStringLiteral("Name"), QStringLiteral("nameID")));
    // Starts at 1 so that k is both the column and the lap number: k = 3 gives "Lap 3" with the id
    // "lap3ID", and k = 6 gives the total.
    for (int k = 1; k <= lapColumnCount + 1; ++k) {
        const bool total = k == lapColumnCount + 1;
        dataTV->setHorizontalHeaderItem(
            k, header(total ? QStringLiteral("Total") : QStringLiteral("Lap %1").arg(k),
                      total ? QStringLiteral("totalID") : QStringLiteral("lap%1ID").arg(k)));
        dataTV->setColumnWidth(k, madeColumnWidth);
    }
    dataTV->setColumnWidth(0, nameColumnWidth);
}

// Stores the new distance without touching the rows: lap figures are computed during an import, so
// the value takes effect with the next one.
void newtestVC::distanceSA() {
    distance = distanceS->value();
    distanceTF->setText(QString::number(distance) + QStringLiteral(" m"));
}

// The rows stay as imported here as well. The new lap count goes into the next import, the CSV
// file and the figure-eight reports.
void newtestVC::turnLimitSA() {
    turnLimitTF->setText(QString::number(turnLimitS->value()));
    turnLimit = turnLimitS->value();
}

// Gives each id a function that creates its screen, so no screen is built at registration.
void registerPhysicalTestsImportScreens() {
    registerController(QStringLiteral("testID"), [] { return std::make_unique<newtestVC>(); });
    registerController(QStringLiteral("testmanagerID"), [] { return std::make_unique<testmanagerVC>(); });
}

}  // namespace gt
