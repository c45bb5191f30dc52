/*
 * Builds the race ranking screen and connects its controls to the ranking functions. A drop on the
 * races list goes through importRaceFiles, which merges the files into state_, brings the category
 * pop-up up to date and ranks again; a choice in either pop-up only ranks again. Both table models
 * read state_ through the screen, so each change to it has to be followed by a reload of the model
 * concerned. The constructor creates the controls, and viewDidLoad fills the section pop-up and
 * sets the column widths.
 */
#include "reports/ranking/racereportVC.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/column_fit.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "core/values.h"

namespace gt {
namespace {

// In column order: position, name, total, races. They add up to 300 of the table's 450, and the
// name column takes what is left over.
constexpr int columnWidths[] = {40, 170, 50, 40};
constexpr int nameColumn = 1;
constexpr int totalColumn = 2;
constexpr int rankingTableWidth = 450;

}  // namespace

// --- the screen -----------------------------------------------------------------------------

racereportVC::racereportVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Race ranking"));
    rankingModel_ = new RaceRankingModel(this);
    // The model's constructor passes no parent to its base, so this call is what makes the screen
    // own and delete it.
    rankingModel_->setParent(this);
    racesModel_ = new ImportedRacesModel(this);
    racesModel_->setParent(this);

    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    categoryPUB = named(new QComboBox(this), "categoryPUB");
    countedSectionsPUB = named(new QComboBox(this), "countedSectionsPUB");
    countedRacesSC = named(new SegmentedControl({QStringLiteral("All races")}, this), "countedRacesSC");
    racesTV = named(new QTableView(this), "racesTV");
    racesTV->setModel(racesModel_);
    racesTV->setSelectionMode(QAbstractItemView::NoSelection);
    racesTV->horizontalHeader()->setStretchLastSection(true);
    racesTV->horizontalHeader()->hide();
    racesTV->verticalHeader()->hide();
    left->addWidget(new QLabel(QStringLiteral("Category"), this));
    left->addWidget(categoryPUB);
    left->addWidget(new QLabel(QStringLiteral("Counted sections"), this));
    left->addWidget(countedSectionsPUB);
    left->addWidget(countedRacesSC);
    left->addWidget(racesTV, 1);
    racesHintL =
        named(addEmptyHint(racesTV, QStringLiteral("Drop race files or folders of them here")), "racesHintL");
    showWhileEmpty(racesHintL, racesModel_);

    analysisTV = named(new QTableView(this), "analysisTV");
    analysisTV->setModel(rankingModel_);
    analysisTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    analysisTV->setSelectionMode(QAbstractItemView::SingleSelection);
    analysisTV->verticalHeader()->hide();
    auto* controls = new QWidget(this);
    // The layout was filled before it had a widget; setting it here moves the controls created on
    // the screen into this fixed-width panel.
    controls->setLayout(left);
    controls->setFixedWidth(220);
    left->setContentsMargins(0, 0, 0, 0);
    root->addWidget(controls);
    root->addWidget(analysisTV);

    // Drops anywhere on the races area import on this screen, whichever ranking opened last.
    importRacesIV = named(new AnalysisDropTarget(
                              this, [this](const AnalysisDrop& drop) { importRaceFiles(drop.files); }, this),
                          "importRacesIV");
    // The target itself is never seen: it takes the drops that reach the widgets it watches.
    importRacesIV->hide();
    importRacesIV->watch(racesTV);
    // A table view is a scroll area, and drags over its cells arrive at the viewport, so watching
    // the view alone would miss them.
    importRacesIV->watch(racesTV->viewport());

    // activated fires only when the user chooses, not on setCurrentIndex, so importRaceFiles can
    // switch the category without ranking an extra time.
    connect(categoryPUB, &QComboBox::activated, this, [this] { refreshFromSender(); });
    connect(countedSectionsPUB, &QComboBox::activated, this, [this] { refreshFromSender(); });
    connect(analysisTV->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortRankingByColumn(column); });
    resize(700, 480);
}

void racereportVC::viewDidLoad() {
    setUpRaceRankingScreen();
}

void racereportVC::setUpRaceRankingScreen() {
    appState().screens.curRacereportVC = this;
    buildRankingColumns();
    categoryPUB->clear();
    countedSectionsPUB->clear();
    countedRacesSC->setSelectedSegment(0);
    for (int n = 3; n <= 7; ++n) countedSectionsPUB->addItem(QString::number(n));
    countedSectionsPUB->setCurrentIndex(0);
}

void racereportVC::buildRankingColumns() {
    QHeaderView* header = analysisTV->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < 4; ++c) analysisTV->setColumnWidth(c, columnWidths[c]);
    analysisTV->setFixedWidth(rankingTableWidth);
    // The name takes the room the numbers leave: a start list's long name reads on one line.
    keepColumnTakingTheRoom(analysisTV, nameColumn, columnWidths[nameColumn]);
    rankingModel_->reload();
}

int racereportVC::countedSections() const {
    bool ok = false;
    const int n = countedSectionsPUB->currentText().toInt(&ok);
    // Before viewDidLoad fills the pop-up its text is empty and does not convert; 3 is also the
    // first choice it offers.
    return ok ? n : 3;
}

QString racereportVC::selectedCategory() const {
    return categoryPUB->currentText();
}

void racereportVC::refreshFromSender() {
    computeRaceRanking();
}

void racereportVC::computeRaceRanking() {
    // The gt:: prefix is needed because the member function of the same name hides the free one.
    gt::computeRaceRanking(state_, selectedCategory().toStdString(), countedSections());
    rankingModel_->reload();
}

void racereportVC::importRaceFiles(const std::vector<std::filesystem::path>& files) {
    const RaceImportResult result = gt::importRaceFiles(files, state_);
    for (const std::string& category : state_.categories) {
        const QString title = QString::fromStdString(category);
        // The search keeps a title from being added twice when later files bring the same
        // category. Adding the first title to an empty pop-up also selects it, so
        // selectedCategory() below can already name a category without rows.
        if (categoryPUB->findText(title, Qt::MatchExactly) < 0) categoryPUB->addItem(title);
    }
    // A category of files without named runs would show an empty table.
    const QString shown = QString::fromStdString(categoryWithRows(state_, selectedCategory().toStdString()));
    // When no title matches, the index is -1, and setting that would clear the selection.
    if (const int at = categoryPUB->findText(shown, Qt::MatchExactly); at >= 0)
        categoryPUB->setCurrentIndex(at);
    racesModel_->reload();
    // Ranking comes after the category is set, since it reads the pop-up, and before the notices,
    // so the tables already show the new state.
    computeRaceRanking();
    Dialogs& dialogs = appState().dialogs();
    appState().olderFileNotices.tellAll(dialogs, result.upgraded);
    if (!result.unreadable.empty())
        dialogs.message(QStringLiteral("Some files could not be read"),
                        QString::fromStdString(unreadableRaceFilesText(result.unreadable)));
}

void racereportVC::sortRankingByColumn(int column) {
    // This is the same order computeRaceRanking uses, so the row numbers shown as positions stay
    // correct. Clicks on other headers leave the order alone.
    if (column == totalColumn)
        std::stable_sort(state_.tabledata.begin(), state_.tabledata.end(), ranksBefore);
    rankingModel_->reload();
}

}  // namespace gt
