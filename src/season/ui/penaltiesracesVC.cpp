/*
 * Reads race files from a chosen folder and shows penalty statistics for them, by athlete or by
 * event. importFolder adds records to alldata_ and fills the pop-up from the penalty table;
 * compute then filters all records by the current controls, draws the distribution and replaces
 * the table. The data segment decides which controls are visible and which of the two statistics a
 * new name brings up. An import fills the pop-up but draws nothing, so the chart waits for the
 * next choice.
 */
#include "season/ui/penaltiesracesVC.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/helpers/name_popup.h"
#include "app/helpers/segmented_control.h"
#include "core/log.h"
#include "platform/charts/chart_kinds.h"
#include "season/ui/season_ui_kit.h"

namespace gt::season {

penaltiesracesVC::penaltiesracesVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("penaltiesraces"));
    setWindowTitle(QStringLiteral("Race penalty statistics"));
    importB = new QPushButton(QStringLiteral("Import"), this);
    importB->setObjectName(QStringLiteral("importB"));
    athletesCB = new QComboBox(this);
    athletesCB->setObjectName(QStringLiteral("athletesCB"));
    athletesCB->setEditable(true);
    // The box doubles as a free text filter, and NoInsert keeps typed text from being added to the
    // list.
    athletesCB->setInsertPolicy(QComboBox::NoInsert);
    fitPopUpToNames(athletesCB, 220);
    chartView = new SeasonChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setMinimumSize(640, 380);
    auto box = [this](const char* name, const char* title) {
        auto* b = new QCheckBox(QString::fromLatin1(title), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(true);
        // These boxes ask for the athlete statistics directly, which fits because updateDataMode
        // shows them only in that mode.
        connect(b, &QCheckBox::clicked, this, [this] { computeAthleteStatistics(); });
        return b;
    };
    h1CB = box("h1CB", "H1");
    h2CB = box("h2CB", "H2");
    SFCB = box("SFCB", "SF");
    FLCB = box("FLCB", "FL");
    cleanrateL = new QLabel(this);
    cleanrateL->setObjectName(QStringLiteral("cleanrateL"));
    dataSC = new SegmentedControl({QStringLiteral("Athletes"), QStringLiteral("Events")}, this);
    dataSC->setObjectName(QStringLiteral("dataSC"));
    phaseSC = new SegmentedControl({QStringLiteral("Heats"), QStringLiteral("Semifinal and final")}, this);
    phaseSC->setObjectName(QStringLiteral("phaseSC"));

    auto* top = new QHBoxLayout;
    top->addWidget(importB);
    top->addWidget(dataSC);
    top->addWidget(athletesCB, 1);
    for (QCheckBox* b : {h1CB, h2CB, SFCB, FLCB}) top->addWidget(b);
    top->addWidget(phaseSC);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(cleanrateL);
    layout->addWidget(chartView, 1);

    connect(importB, &QPushButton::clicked, this, [this] { importA(); });
    connect(athletesCB, &QComboBox::activated, this, [this] { updateStatistics(); });
    // Typed text that matches no item raises no activated under NoInsert, so Enter needs its own
    // connection.
    connect(athletesCB->lineEdit(), &QLineEdit::returnPressed, this, [this] { updateStatistics(); });
    connect(dataSC, &SegmentedControl::activated, this, [this] { updateDataMode(); });
    connect(phaseSC, &SegmentedControl::activated, this, [this] { computeEventStatistics(); });
}

void penaltiesracesVC::viewDidLoad() {
    paintLegacyBackground(this);
    cleanrateL->setText({});
    dataSC->setSelectedSegment(0);
    // Matches segment 0 chosen above: the phase choice belongs to the events mode.
    phaseSC->setVisible(false);
}

void penaltiesracesVC::importA() {
    if (const auto folder = chooseLegacyFolder()) importFolder(*folder);
}

// May be called repeatedly: records pile up in alldata_, and only the files that takeNew hands
// back are read.
void penaltiesracesVC::importFolder(const std::filesystem::path& folder) {
    const FolderWalk walk = findLegacyFiles(folder, {"gkw"});
    if (sayWhenFolderNotWalked(folder, walk)) return;
    const auto& found = walk.files;
    const auto fresh = read_.takeNew(found);
    toloadURL_.insert(toloadURL_.end(), fresh.begin(), fresh.end());
    bool added = false;
    readLegacyFiles(fresh, [&](LegacyFile&& file) {
        // A file that can't be read is logged and skipped, and the rest of the folder still loads.
        if (!file.ok()) {
            log(skipMessage(file));
            return;
        }
        // Keeps one set of sections for all races: each file that has them overwrites the last,
        // and a file without them leaves the value alone.
        if (const auto sections = timedSections(*file.race)) totalsplits_ = *sections;
        alldata_.push_back(makeRaceRecord(file.path, *file.race));
        added = true;
    });
    sayWhenNothingImported(folder, QStringLiteral("gkw"), found.size(), fresh.size(), added ? 1 : 0);
    // Without a new record the table and the pop-up stay as they are.
    if (!added) return;
    // Built from all records and not just the new ones, so athletes from earlier imports stay in
    // the list.
    athwithpen_ = buildPenaltyTable(alldata_);
    fillCombo(athwithpen_.athletes);
}

void penaltiesracesVC::fillCombo(const std::vector<std::string>& items) {
    // Clearing the box and adding items both change the edit text, so the user's filter is saved
    // first and put back last, even if it is not in the new list.
    const QString text = athletesCB->currentText();
    athletesCB->clear();
    for (const std::string& s : items) athletesCB->addItem(QString::fromStdString(s));
    athletesCB->setEditText(text);
}

void penaltiesracesVC::updateStatistics() {
    if (dataSC->selectedSegment() == 0)
        computeAthleteStatistics();
    else if (dataSC->selectedSegment() == 1)
        computeEventStatistics();
}

void penaltiesracesVC::computeAthleteStatistics() {
    compute(0);
}
void penaltiesracesVC::computeEventStatistics() {
    compute(1);
}

// Recomputes everything from alldata_ on each call; only the data mode comes from the caller, the
// rest from the controls, hidden ones included.
void penaltiesracesVC::compute(int dataMode) {
    RaceFilter f;
    f.dataMode = dataMode;
    f.text = athletesCB->currentText().toStdString();
    f.phases = {h1CB->checkState() != Qt::Unchecked, h2CB->checkState() != Qt::Unchecked,
                SFCB->checkState() != Qt::Unchecked, FLCB->checkState() != Qt::Unchecked};
    f.phaseSegment = phaseSC->selectedSegment();
    RaceStatistics st = computeRaceStatistics(alldata_, f, totalsplits_);
    // Only the table is moved out; the distribution, totals and text of st are still read below.
    // updateDataMode later takes its items from this table.
    athwithpen_ = std::move(st.table);
    QChart* chart = charts::makeChart(penaltyDistributionChart(st.distribution, true));
    chart->setTitle(QStringLiteral("Penalty distribution"));
    onWhite(chart);
    chartView->showChart(chart);
    log(QString::number(st.penaltyTotal));
    log(QString::number(st.gateTotal));
    cleanrateL->setText(st.cleanRateText);
}

void penaltiesracesVC::updateDataMode() {
    const int mode = dataSC->selectedSegment();
    // Any other value, such as no selection, leaves the controls untouched.
    if (mode != 0 && mode != 1) return;
    for (QCheckBox* b : {h1CB, h2CB, SFCB, FLCB}) b->setVisible(mode == 0);
    phaseSC->setVisible(mode == 1);
    // Swaps the list between athletes and events but keeps the typed text. The chart is not
    // recomputed here.
    fillCombo(comboItems(athwithpen_, mode));
}

}  // namespace gt::season
