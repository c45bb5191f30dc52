#include "season/ui/penaltiesyearVC.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/helpers/key_commands.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/segmented_control.h"
#include "core/log.h"
#include "platform/charts/combined_chart.h"
#include "season/ui/season_ui_kit.h"

namespace gt::season {

namespace {
// In percent. The three views get the same value, so switching segments does not move the target.
constexpr double target = 95;
}

penaltiesyearVC::penaltiesyearVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("penaltiesyear"));
    setWindowTitle(QStringLiteral("Season penalty statistics"));
    importB = new QPushButton(QStringLiteral("Import"), this);
    importB->setObjectName(QStringLiteral("importB"));
    athleteCB = new QComboBox(this);
    athleteCB->setObjectName(QStringLiteral("athleteCB"));
    // Editable so that a name can be typed. NoInsert keeps typed text out of the list, which holds
    // the names of alldata_ and nothing else.
    athleteCB->setEditable(true);
    athleteCB->setInsertPolicy(QComboBox::NoInsert);
    fitPopUpToNames(athleteCB, 220);
    auto box = [this](const char* name, const char* title, bool on) {
        auto* b = new QCheckBox(QString::fromLatin1(title), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(on);
        return b;
    };
    techniqueB = box("techniqueB", "Technique", true);
    bysectionB = box("bysectionB", "By sections", true);
    loopsB = box("loopsB", "Loops", true);
    fullrunsB = box("fullrunsB", "Full runs", true);
    raceB = box("raceB", "Race", false);
    // The order of the titles fixes the segment numbers: updateChartForSegment switches on 0, 1
    // and 2, and showMonthsView selects 1. Reordering them means changing both.
    chartSC = new SegmentedControl(
        {QStringLiteral("Year"), QStringLiteral("Months"), QStringLiteral("Places")}, this);
    chartSC->setObjectName(QStringLiteral("chartSC"));
    chartView = new SeasonChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setMinimumSize(640, 380);
    infoTV = new QTableWidget(0, 3, this);
    infoTV->setObjectName(QStringLiteral("infoTV"));
    infoTV->setHorizontalHeaderLabels(
        {QStringLiteral("Clean rate"), QStringLiteral("Sessions"), QStringLiteral("Clean sessions")});
    infoTV->setMaximumHeight(80);

    auto* top = new QHBoxLayout;
    top->addWidget(importB);
    top->addWidget(athleteCB, 1);
    for (QCheckBox* b : {techniqueB, bysectionB, loopsB, fullrunsB, raceB}) top->addWidget(b);
    top->addWidget(chartSC);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chartView, 1);
    layout->addWidget(infoTV);

    connect(importB, &QPushButton::clicked, this, [this] { importA(); });
    // activated comes from a user's choice and not from clear, addItem or setEditText, so
    // refilling the list in importFolder draws no chart.
    connect(athleteCB, &QComboBox::activated, this, [this] { athleteCBA(); });
    // With NoInsert the box emits no activated for typed text that matches no item; Return in the
    // line edit covers that case.
    connect(athleteCB->lineEdit(), &QLineEdit::returnPressed, this, [this] { athleteCBA(); });
    connect(chartSC, &SegmentedControl::activated, this, [this] { updateChartForSegment(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

void penaltiesyearVC::viewDidLoad() {
    paintLegacyBackground(this);
}

void penaltiesyearVC::importA() {
    // A cancelled panel gives no folder and leaves the window as it was.
    if (const auto folder = chooseLegacyFolder()) importFolder(*folder);
}

// May be called again and again: rows pile up in alldata_, and files that read_ has met before are
// left out.
void penaltiesyearVC::importFolder(const std::filesystem::path& folder) {
    const FolderWalk walk = findLegacyFiles(folder, {"gkp", "gke"});
    // Leaves before read_ and the rows are touched, so a walk that was cut short changes nothing
    // here.
    if (sayWhenFolderNotWalked(folder, walk)) return;
    const auto& found = walk.files;
    const auto fresh = read_.takeNew(found);
    toloadURL_.insert(toloadURL_.end(), fresh.begin(), fresh.end());
    std::size_t read = 0;
    // A file that fails is logged and passed over while the others still load. Each readable file
    // adds to read, so one good file among many bad ones is enough to keep the message below from
    // showing.
    readLegacyFiles(fresh, [&](LegacyFile&& file) {
        if (!file.ok()) {
            log(skipMessage(file));
            return;
        }
        if (file.training)
            addTrainingSession(alldata_, *file.training);
        else if (file.runs)
            addTrainingRuns(alldata_, *file.runs);
        ++read;
    });
    sayWhenNothingImported(folder, QStringLiteral("gkp or gke"), found.size(), fresh.size(), read);
    // Filled afresh from all rows, because alldata_ still holds the athletes of earlier imports
    // and appending would list them twice.
    athleteCB->clear();
    for (const athpenTraining& row : alldata_) athleteCB->addItem(QString::fromStdString(row.athletes));
    // The first addItem makes that athlete current. Blanking the text keeps the box from naming
    // someone whose tables have not been built.
    athleteCB->setEditText({});
    log(QString::number(alldata_.size()));
}

void penaltiesyearVC::buildPenaltyTables() {
    // The season:: prefix is needed: inside the class the plain name finds this method, not the
    // free function. The four flags are passed by position, so their order has to stay technique,
    // sections, loops, full runs.
    tables_ = season::buildPenaltyTables(
        alldata_, athleteCB->currentText().toStdString(),
        {techniqueB->isChecked(), bysectionB->isChecked(), loopsB->isChecked(), fullrunsB->isChecked()});
}

void penaltiesyearVC::athleteCBA() {
    // The rebuild has to come first, since the chart is drawn from tables_.
    buildPenaltyTables();
    showMonthsView();
}

void penaltiesyearVC::showMonthsView() {
    // The selector names the view drawn: it must not read "Year" above the month bars.
    chartSC->setSelectedSegment(1);
    drawPenaltyChart(QStringLiteral("Months"), 12, target);
}

// Draws tables_ without rebuilding them and records the mode that shownMode() reports. labelCount
// is 12 for months, 0 for the year and the number of distinct places for places. The new chart
// passes to chartView, which deletes the one it replaces.
void penaltiesyearVC::drawPenaltyChart(const QString& mode, int labelCount, double t) {
    shownMode_ = mode;
    QChart* chart = charts::makeCombinedChart(penaltyChart(tables_, mode, labelCount, t));
    chart->setTitle(QStringLiteral("Penalty analysis"));
    // titleFont returns a copy, so the changed font has to be set back on the chart.
    QFont f = chart->titleFont();
    f.setBold(true);
    f.setPointSize(14);
    chart->setTitleFont(f);
    chartView->showChart(onWhite(chart));
}

void penaltiesyearVC::updateChartForSegment() {
    switch (chartSC->selectedSegment()) {
        case 0:
            drawPenaltyChart(QStringLiteral("Year"), 0, target);
            break;
        case 1:
            drawPenaltyChart(QStringLiteral("Months"), 12, target);
            break;
        case 2: {
            // The places of every athlete as they stand now; the total row covers those of the last rebuild.
            std::vector<std::string> places;
            // Collects each place once, in the order first met: rows with places A, B and B, C
            // give A, B, C and a label count of 3. With no rows the count is 0.
            for (const athpenTraining& row : alldata_)
                for (const std::string& p : row.place)
                    if (std::find(places.begin(), places.end(), p) == places.end()) places.push_back(p);
            drawPenaltyChart(QStringLiteral("Places"), int(places.size()), target);
            break;
        }
        // Any other segment number leaves the present chart in place.
        default:
            break;
    }
}

bool penaltiesyearVC::handleKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_I || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Picks up the present name and box states, so the key also serves as a refresh after a filter
    // box was changed.
    buildPenaltyTables();
    log("Number of sessions: " + QString::number(tables_.numsess));
    // back() on an empty vector is undefined, so the log of the total row, the last in toshow,
    // depends on this test.
    if (!tables_.toshow.empty()) {
        const RateRow& total = tables_.toshow.back();
        log(QString::fromStdString(total.sessiontype));
        auto join = [](const auto& v) {
            QStringList out;
            for (auto x : v) out << QString::number(x);
            return out.join(' ');
        };
        log(join(total.gates));
        log(join(total.cr));
        log(join(total.tr));
        log(join(total.fr));
    }
    showMonthsView();
    return true;
}

}  // namespace gt::season
