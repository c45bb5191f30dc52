/*
 * Builds the screen, fills its lists and starts or edits a series. The constructor makes the
 * widgets and connects them; viewDidLoad later fills the lists, hides the entry and export panels
 * and shows the series in use. The list boxes report only the user's own choices, so filling them
 * from code triggers no reload. The plus button leads to the series editor or to opening a file,
 * depending on whether the program already holds a series.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/column_fit.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "selection/screens/newselectionraceVC.h"
#include "selection/screens/selectionracesVC.h"
#include "selection/series_edits.h"

namespace gt {

namespace {

QCheckBox* checkBox(const char* name, const QString& title) {
    return named(new QCheckBox(title), name);
}

}  // namespace

selectionracesVC::selectionracesVC(QWidget* parent) : ViewControllerBase(parent) {
    // The same name the screen is registered under in registerSelectionScreens.
    setObjectName(QStringLiteral("selectionraces"));
    setWindowTitle(QStringLiteral("Selection races"));
    buildViews();
}

selectionracesVC::~selectionracesVC() = default;

// Most widgets are made without a parent; they get one when their layout joins the root layout,
// and so are deleted with the screen. The members are plain pointers that own nothing. Connections
// come last, when every widget they name exists.
void selectionracesVC::buildViews() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    startSelectionRacesB = named(new QPushButton(QStringLiteral("+")), "startSelectionRacesB");
    categoriesPUB = named(new QComboBox, "categoriesPUB");
    groupPUB = named(new QComboBox, "groupPUB");
    racePUB = named(new QComboBox, "racePUB");
    // As wide as its longest choice ("Overview" or a race's place) once the races are listed.
    racePUB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* updateB = named(new QPushButton(QStringLiteral("Update")), "updateB");
    countPreselectedB = checkBox("countPreselectedB", QStringLiteral("Count preselected"));
    countBonusesB = checkBox("countBonusesB", QStringLiteral("Count bonuses"));
    sortbyClubB = checkBox("sortbyClubB", QStringLiteral("Sort by club"));
    // The list type is spelled out because the widgets have different classes, from which a bare
    // braced list could not deduce one type.
    for (QWidget* w : std::initializer_list<QWidget*>{startSelectionRacesB, categoriesPUB, groupPUB, racePUB,
                                                      updateB, countPreselectedB, countBonusesB, sortbyClubB})
        top->addWidget(w);
    top->addStretch();
    root->addLayout(top);

    auto* middle = new QHBoxLayout;
    resultsTV = named(new QTableWidget, "resultsTV");
    // Whole rows, one at a time: the result entry takes the first selected row as the athlete, so
    // a wider selection would be ambiguous.
    resultsTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsTV->setSelectionMode(QAbstractItemView::SingleSelection);
    resultsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsTV->verticalHeader()->hide();
    // The athlete takes the room the results leave: a long name reads on one line.
    keepColumnTakingTheRoom(resultsTV, 1, 200);
    middle->addWidget(resultsTV, 1);

    auto* side = new QVBoxLayout;
    // One container for the entry fields and their button, so they can be shown or hidden
    // together.
    raceV = named(new QWidget, "raceV");
    auto* raceGrid = new QGridLayout(raceV);
    racePosTF = named(new QLineEdit, "racePosTF");
    raceTimeTF = named(new QLineEdit, "raceTimeTF");
    racePenTF = named(new QLineEdit, "racePenTF");
    auto* acceptTimeChangeB = named(new QPushButton(QStringLiteral("Accept")), "acceptTimeChangeB");
    raceGrid->addWidget(new QLabel(QStringLiteral("Pos")), 0, 0);
    raceGrid->addWidget(racePosTF, 0, 1);
    raceGrid->addWidget(new QLabel(QStringLiteral("Time")), 1, 0);
    raceGrid->addWidget(raceTimeTF, 1, 1);
    raceGrid->addWidget(new QLabel(QStringLiteral("Pen")), 2, 0);
    raceGrid->addWidget(racePenTF, 2, 1);
    raceGrid->addWidget(acceptTimeChangeB, 3, 1);
    side->addWidget(raceV);

    importingCSVfilePUB = named(new QComboBox, "importingCSVfilePUB");
    csvexplTF = named(new QLabel, "csvexplTF");
    // The argument is the screen the drops act on, not the parent; the side layout supplies the
    // parent.
    importDropV = new importRaceDragImageView(this);
    importDropV->setTakesText(QStringLiteral("a race file (.gkx) or a results file (.csv)"));
    importDropV->setObjectName(QStringLiteral("importRaceDragImageView"));
    importDropV->setText(QStringLiteral("Drop results (.csv) or an analysis file (.gkx)"));
    importDropV->setMinimumSize(200, 90);
    importDropV->setFrameShape(QFrame::StyledPanel);
    side->addWidget(importingCSVfilePUB);
    side->addWidget(csvexplTF);
    side->addWidget(importDropV);

    // Starts hidden; Ctrl+E shows and hides the whole panel.
    exportV = named(new QWidget, "exportV");
    auto* exportBox = new QVBoxLayout(exportV);
    exportIncludeResultsB = checkBox("exportIncludeResultsB", QStringLiteral("Include selection results"));
    exportIncludexTimesB = checkBox("exportIncludexTimesB", QStringLiteral("Include xTimes"));
    exportHideJuniorsB = checkBox("exportHideJuniorsB", QStringLiteral("Hide juniors in U23"));
    auto* csvB = named(new QPushButton(QStringLiteral("Export CSV")), "exportAsCSVB");
    auto* pdfB = named(new QPushButton(QStringLiteral("Export PDF")), "exportAsPDFB");
    auto* summaryB = named(new QPushButton(QStringLiteral("PDF summary")), "exportPDFsummaryB");
    for (QWidget* w : std::initializer_list<QWidget*>{exportIncludeResultsB, exportIncludexTimesB,
                                                      exportHideJuniorsB, csvB, pdfB, summaryB})
        exportBox->addWidget(w);
    side->addWidget(exportV);
    side->addStretch();
    middle->addLayout(side);
    root->addLayout(middle, 1);
    resize(980, 620);

    connect(startSelectionRacesB, &QPushButton::clicked, this, &selectionracesVC::promptStartSelectionRaces);
    // activated fires for a choice by the user, not for setCurrentIndex or for filling a list.
    // Code that changes one of these boxes must therefore call the matching handler itself, as the
    // PDF exports do with the group.
    connect(categoriesPUB, &QComboBox::activated, this, [this] { reloadTable(); });
    connect(racePUB, &QComboBox::activated, this, [this] { applyRaceChoice(); });
    connect(groupPUB, &QComboBox::activated, this, [this] { applyGroupFilter(); });
    connect(updateB, &QPushButton::clicked, this, &selectionracesVC::updateStandings);
    connect(acceptTimeChangeB, &QPushButton::clicked, this, &selectionracesVC::applyRaceEntry);
    connect(importingCSVfilePUB, &QComboBox::activated, this, [this] { showCSVExplanation(); });
    connect(csvB, &QPushButton::clicked, this, &selectionracesVC::exportResultsCSV);
    connect(pdfB, &QPushButton::clicked, this, &selectionracesVC::exportGroupResultsPDFs);
    connect(summaryB, &QPushButton::clicked, this, &selectionracesVC::exportSummaryPDF);
    // Each new selection refreshes the placeholders, so the fields show the result that Accept
    // would change.
    connect(resultsTV, &QTableWidget::itemSelectionChanged, this, &selectionracesVC::loadRaceEntryFields);
    // The handler's result tells whether the key was used; false means the key was not one of this
    // screen's.
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleSelectionKeys(e); });
}

void selectionracesVC::viewDidLoad() {
    const QString background =
        isDarkAppearance(this) ? QStringLiteral("background_dark") : QStringLiteral("background_light");
    setAutoFillBackground(true);
    QPalette p = palette();
    // The picture is made for the size the screen has at this moment.
    p.setBrush(QPalette::Window, productPixmap(background, size()));
    setPalette(p);
    appState().screens.curSelectionracesVC = this;
    groupPUB->clear();
    for (const std::string& g : selection::ageGroups) groupPUB->addItem(QString::fromStdString(g));
    categoriesPUB->clear();
    // The position in this list is used as the index into the series' categories by the result
    // entry and the CSV import, so the order of the codes must match the order there.
    for (const std::string& c : selection::categoryCodes) categoriesPUB->addItem(QString::fromStdString(c));
    raceV->hide();
    // Nothing is selected yet; loadRaceEntryFields enables the fields once a row leads to a
    // result.
    for (QLineEdit* f : {racePosTF, raceTimeTF, racePenTF}) f->setEnabled(false);
    exportV->hide();
    // The group and category lists are filled before this point, so the series is shown with a
    // choice in each.
    showSeries();
    rebuildColumns();
    importingCSVfilePUB->clear();
    // The order matters: positions 0 and 1 are cast to the CsvLayout values. The first item added
    // becomes the current one, so the explanation is asked for after both are in.
    importingCSVfilePUB->addItem(QStringLiteral("Type 1"));
    importingCSVfilePUB->addItem(QStringLiteral("Type 2"));
    showCSVExplanation();
}

// The answer is the position of the button in the list given. With a series present, 0 edits it
// and 1 starts afresh; without one, 0 opens a file and 1 starts. Any other answer changes nothing.
void selectionracesVC::promptStartSelectionRaces() {
    Dialogs& dialogs = appState().dialogs();
    if (appState().curSelectionRaces) {
        const int choice = dialogs.alert(
            {QStringLiteral("Careful!"),
             QStringLiteral("There is already an existing data. Be sure the current data has "
                            "been saved before starting a new one or openning a different file."),
             {QStringLiteral("Edit"), QStringLiteral("Start new")}});
        if (choice == 0) {
            openSeriesEditor();
        } else if (choice == 1) {
            // A false answer leaves the series, the remembered file and the table untouched.
            if (!askToSaveChanges()) return;  // the series in use goes
            appState().curSelectionRaces.reset();
            // The new series is not the remembered file's: its first save asks for a place.
            appState().selectionRaceFileURL.reset();
            // The series is gone by now, so the table is redrawn without it, and the editor opened
            // next finds none to load.
            reloadTable();
            openSeriesEditor();
        }
        return;
    }
    const int choice = dialogs.alert(
        {QStringLiteral("No data has been found"),
         QStringLiteral("Would you like to start new selection race file or import an already existing one?"),
         {QStringLiteral("Import"), QStringLiteral("Start new")}});
    if (choice == 0)
        openSelectionRaceFile();
    else if (choice == 1)
        openSeriesEditor();
}

void selectionracesVC::openSeriesEditor() {
    auto editor = std::make_unique<newselectionraceVC>();
    // Tells the editor whether there is a series to edit; it is set before the window is
    // presented.
    editor->hastolaod = appState().curSelectionRaces.has_value();
    // release() gives up ownership here, so the editor is not deleted when this function returns.
    editor.release()->presentInNewWindow();
}

// Ties each name to a factory, so a screen is built when its factory is called, not at
// registration. Each call makes a new one.
void registerSelectionScreens() {
    registerController(QStringLiteral("selectionraces"), [] { return std::make_unique<selectionracesVC>(); });
    registerController(QStringLiteral("newselectionraceID"),
                       [] { return std::make_unique<newselectionraceVC>(); });
}

}  // namespace gt
