/*
 * Loads race files into runs per athlete, computes the named athlete's section percentages and
 * shows them as a chart beside a table of that athlete's races. Control runs through renewchart:
 * prepareplot fills toplot_ and table_, then drawchart and reloadTable show them. table_ is shared
 * both ways, as the check boxes in the rows write their state into it. A tick there goes through
 * checkbuttonaction, which recomputes and redraws but leaves the rows alone.
 */
#include "season/ui/percentageyearVC.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/helpers/key_commands.h"
#include "app/helpers/name_popup.h"
#include "core/log.h"
#include "platform/charts/chart_kinds.h"
#include "season/ui/season_ui_kit.h"

namespace gt::season {

percentageyearVC::percentageyearVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("percentageyear"));
    setWindowTitle(QStringLiteral("Season percentages"));
    importB = new QPushButton(QStringLiteral("Import"), this);
    importB->setObjectName(QStringLiteral("importB"));
    athletenameCB = new QComboBox(this);
    athletenameCB->setObjectName(QStringLiteral("athletenameCB"));
    athletenameCB->setEditable(true);
    athletenameCB->setInsertPolicy(QComboBox::NoInsert);
    fitPopUpToNames(athletenameCB, 220);
    // The box is ticked before the connection is made, and clicked is emitted for user clicks, not
    // for setChecked. The handler uses chartView and toplotTV, which are created further down;
    // that works because no click can arrive until the constructor has finished.
    auto box = [this](const char* name, const char* title) {
        auto* b = new QCheckBox(QString::fromLatin1(title), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(true);
        connect(b, &QCheckBox::clicked, this, [this] { renewchart(); });
        return b;
    };
    h1B = box("h1B", "H1");
    h2B = box("h2B", "H2");
    sfB = box("sfB", "SF");
    flB = box("flB", "FL");
    chartView = new SeasonChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setMinimumSize(560, 380);
    toplotTV = new QTableWidget(0, 3, this);
    toplotTV->setObjectName(QStringLiteral("toplotTV"));
    // The middle column has no title because it holds the check boxes that reloadTable puts in.
    toplotTV->setHorizontalHeaderLabels({QStringLiteral("Race"), QString(), QStringLiteral("Pos")});
    toplotTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    toplotTV->setColumnWidth(1, 30);
    toplotTV->setColumnWidth(2, 50);
    toplotTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    toplotTV->setMinimumWidth(280);

    auto* top = new QHBoxLayout;
    top->addWidget(importB);
    top->addWidget(athletenameCB, 1);
    for (QCheckBox* b : {h1B, h2B, sfB, flB}) top->addWidget(b);
    auto* body = new QHBoxLayout;
    body->addWidget(toplotTV);
    body->addWidget(chartView, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    connect(importB, &QPushButton::clicked, this, [this] { importA(); });
    // Both a choice from the list and Return after typing recompute everything, so typed text need
    // not match an item.
    connect(athletenameCB, &QComboBox::activated, this, [this] { renewchart(); });
    connect(athletenameCB->lineEdit(), &QLineEdit::returnPressed, this, [this] { renewchart(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

void percentageyearVC::viewDidLoad() {
    paintLegacyBackground(this);
}

void percentageyearVC::importA() {
    if (const auto folder = chooseLegacyFolder()) importFolder(*folder);
}

void percentageyearVC::importFolder(const std::filesystem::path& folder) {
    const FolderWalk walk = findLegacyFiles(folder, {"gkw"});
    // A walk that stopped early ends the import before read_, alldata_ or the name list change.
    if (sayWhenFolderNotWalked(folder, walk)) return;
    const auto& found = walk.files;
    const auto fresh = read_.takeNew(found);
    toloadURL_.insert(toloadURL_.end(), fresh.begin(), fresh.end());
    // Marks where this import's new athletes begin, for the name list and the redraw test below.
    const std::size_t before = alldata_.size();
    std::size_t read = 0;
    readLegacyFiles(fresh, [&](LegacyFile&& file) {
        if (!file.ok()) {
            log(skipMessage(file));
            return;
        }
        // The last file that yields a section count decides it for the whole window; files without
        // one leave the value alone, which starts at 7. The race is read without a test because
        // the search asks for gkw files only.
        if (const auto sections = timedSections(*file.race)) totalsplits_ = *sections;
        addPercentageRuns(alldata_, *file.race);
        ++read;
    });
    sayWhenNothingImported(folder, QStringLiteral("gkw"), found.size(), fresh.size(), read);
    // Names new to this window; a name read before is listed once.
    for (std::size_t i = before; i < alldata_.size(); ++i)
        athletenameCB->addItem(QString::fromStdString(alldata_[i].athlete));
    // The pop-up shows a name from now on: its races and chart are shown with it.
    if (!athletenameCB->currentText().isEmpty() && alldata_.size() > before) renewchart();
}

void percentageyearVC::prepareplot() {
    // The prefix selects the free function over this method of the same name. The phase flags go
    // by position: H1, H2, SF, FL. table_ is passed along because it carries the ticks of the race
    // rows into the calculation and the list of races out of it.
    toplot_ = season::prepareplot(alldata_, athletenameCB->currentText().toStdString(),
                                  {h1B->isChecked(), h2B->isChecked(), sfB->isChecked(), flB->isChecked()},
                                  totalsplits_, table_);
}

// Uses toplot_ and the name in table_, so prepareplot must have run for the present choice.
// showChart takes over the new chart.
void percentageyearVC::drawchart() {
    QChart* chart =
        charts::makeChart(percentageChart(toplot_, QString::fromStdString(table_.nametoshow), true));
    chart->setTitle(QStringLiteral("Percentage"));
    onWhite(chart);
    chartView->showChart(chart);
}

void percentageyearVC::reloadTable() {
    // The pointers in checkbuttons are dead once the rows are gone, so the vector is emptied
    // before new rows are made.
    toplotTV->setRowCount(0);  // deletes the rows' check boxes
    checkbuttons.clear();
    toplotTV->setRowCount(int(table_.eventstotable.size()));
    for (std::size_t i = 0; i < table_.eventstotable.size(); ++i) {
        const int r = int(i);
        // Two races of one event are told apart by their places.
        QString race = QString::fromStdString(table_.eventstotable[i]);
        // placestotable may be shorter than the list of events or hold empty entries; such a race
        // shows its event name alone. The ticks and positions are indexed without a test, so they
        // need one entry per event.
        if (i < table_.placestotable.size() && !table_.placestotable[i].empty())
            race += QStringLiteral(", ") + QString::fromStdString(table_.placestotable[i]);
        toplotTV->setItem(r, 0, new QTableWidgetItem(race));
        auto* check = new QCheckBox;
        check->setObjectName(QStringLiteral("raceCheck%1").arg(i));
        // Set before toggled is connected; otherwise filling the table would recompute the chart
        // for ticked rows.
        check->setChecked(table_.checked[i]);
        // The row number is captured by value and tested against the present table_, so a box
        // never writes past the end of a shorter list.
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
            if (i < table_.checked.size()) table_.checked[i] = on;
            checkbuttonaction();
        });
        toplotTV->setCellWidget(r, 1, check);
        checkbuttons.push_back(check);
        auto* pos = new QTableWidgetItem(QString::number(table_.postotable[i]));
        pos->setTextAlignment(Qt::AlignCenter);
        toplotTV->setItem(r, 2, pos);
    }
}

// The order matters: the chart and the rows both show what prepareplot has just computed.
void percentageyearVC::renewchart() {
    prepareplot();
    drawchart();
    reloadTable();
}

// Does not call reloadTable, because that would delete the check box whose toggled signal is still
// being handled.
void percentageyearVC::checkbuttonaction() {
    prepareplot();
    drawchart();
}

bool percentageyearVC::handleKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_I || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Rebuilds the rows from table_ as it stands, without computing or drawing the chart again.
    reloadTable();
    return true;
}

}  // namespace gt::season
