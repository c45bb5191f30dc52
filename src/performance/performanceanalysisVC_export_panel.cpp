// The report export panel's controls, its place over the sections and its slide in and out on
// Ctrl+E.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/written_file.h"
#include "performance/performanceanalysisVC.h"
#include "performance/race_report/race_report_saving.h"
#include "performance/season_report/season_report.h"

namespace gt {

// Builds the export panel once, hidden, and slides it in and out from below the bottom edge.
// placeExportPanel sets its size and its resting or lowered position, and toggleExportPanel
// refills the pop-ups, clears the included list and animates the position. exportShown_ holds the
// state being moved towards, not what is on screen, and the closing slide checks it when it ends.
// The two table models must exist before the panel is built, because the tables take them at once.
void performanceanalysisVC::buildExportPanel() {
    exportV = new QWidget(this);
    exportV->setObjectName(QStringLiteral("exportV"));
    // A child widget does not paint its own background by default; without this fill the sections
    // beneath would show through the panel.
    exportV->setAutoFillBackground(true);
    QPalette pal = exportV->palette();
    pal.setColor(QPalette::Window, Qt::white);
    exportV->setPalette(pal);
    auto* grid = new QGridLayout(exportV);
    auto makePop = [this](const char* name) {
        auto* p = new QComboBox(exportV);
        p->setObjectName(QLatin1String(name));
        return p;
    };
    exportSeasonPUB = makePop("exportSeasonPUB");
    exportTypePUB = makePop("exportTypePUB");
    exportSubTypePUB = makePop("exportSubTypePUB");
    auto makeCheck = [this](const char* name, const char* title) {
        auto* c = new QCheckBox(QLatin1String(title), exportV);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    exportAnonymouslyB = makeCheck("exportAnonymouslyB", "Anonymously");
    exportRemoveOutliersB = makeCheck("exportRemoveOutliersB", "Remove outliers");
    exportMidSeasonB = makeCheck("exportMidSeasonB", "Mid season");
    auto makeTable = [this](const char* name, PerformanceTableModel* model) {
        auto* t = new QTableView(exportV);
        t->setObjectName(QLatin1String(name));
        t->setModel(model);
        // setItemDelegate does not take ownership, so the table is made the delegate's parent and
        // deletes it.
        t->setItemDelegate(new MyRowView(t));
        t->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // selectedRows() lists only rows whose columns are all selected, so the handlers behind
        // the two move buttons rely on whole rows being picked.
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->verticalHeader()->hide();
        t->horizontalHeader()->setStretchLastSection(true);
        return t;
    };
    exportToIncludeTV = makeTable("exportToIncludeTV", toIncludeModel);
    exportIncludedTV = makeTable("exportIncludedTV", includedModel);
    auto makeButton = [this](const char* name, const char* title) {
        auto* b = new QPushButton(QLatin1String(title), exportV);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    QPushButton* add = makeButton("addtoExportB", ">");
    QPushButton* remove = makeButton("removefromExportB", "<");
    QPushButton* exportButton = makeButton("exportPDFB", "Export");
    connect(add, &QPushButton::clicked, this, [this] { addtoExportBA(); });
    connect(remove, &QPushButton::clicked, this, [this] { removefromExportBA(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportPDFBA(); });
    grid->addWidget(exportSeasonPUB, 0, 0);
    grid->addWidget(exportTypePUB, 0, 1);
    grid->addWidget(exportSubTypePUB, 0, 2);
    grid->addWidget(exportToIncludeTV, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addWidget(add);
    moves->addWidget(remove);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(exportIncludedTV, 1, 2);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {exportAnonymouslyB, exportRemoveOutliersB, exportMidSeasonB}) checks->addWidget(c);
    checks->addWidget(exportButton);
    grid->addLayout(checks, 2, 0, 1, 3);
    exportV->hide();
}

void performanceanalysisVC::placeExportPanel(bool shown) {
    // The height is half the screen's, kept between 240 and 320: a height of 400 gives 240, 600
    // gives 300 and 900 gives 320.
    const int h = std::min(320, std::max(height() / 2, 240));
    // From x 310, a screen 1200 wide gives a panel of 880, which leaves 10 free on the right.
    // Below a width of 720 the minimum of 400 applies.
    exportV->resize(std::max(width() - 320, 400), h);
    exportV->move(310, shown ? height() - h : height());
}

void performanceanalysisVC::toggleExportPanel() {
    const bool opening = !exportShown_;
    // The race year's seasons may have grown since the last opening (more races dropped).
    if (opening) {
        exportSeasonPUB->clear();
        for (int i = 0; i < raceYearPUB->count(); ++i) exportSeasonPUB->addItem(raceYearPUB->itemText(i));
    }
    // Runs on closing as well as opening. With two or more entries the second becomes current;
    // with fewer, the current one stays.
    if (exportSeasonPUB->count() >= 2) exportSeasonPUB->setCurrentIndex(1);
    // The picked sections do not outlive a toggle: each opening starts with an empty list.
    includedToReport.clear();
    auto* slide = new QPropertyAnimation(exportV, "pos", this);
    slide->setDuration(500);
    if (opening) {
        exportShown_ = true;
        // Puts the panel below the bottom edge at the size for the present window before it is
        // shown, so the slide starts out of sight and the end position below uses the right
        // height.
        placeExportPanel(false);
        exportV->show();
        exportV->raise();
        for (QWidget* v : {icfRankingV, racesV, penaltiesV, xTimesV}) v->hide();
        previewPUB->hide();
        // Needs exportSeasonPUB filled and its entry chosen, which was done above.
        fillExportTypes();
        toIncludeModel->reload();
        includedModel->reload();
        slide->setStartValue(exportV->pos());
        // The same resting place as placeExportPanel(true): a screen 900 high with a panel of 320
        // ends at y 580.
        slide->setEndValue(QPoint(exportV->x(), height() - exportV->height()));
    } else {
        // Cleared at once, not when the slide ends, so another press during the slide counts as an
        // opening.
        exportShown_ = false;
        includedModel->reload();
        slide->setStartValue(exportV->pos());
        slide->setEndValue(QPoint(exportV->x(), height()));
        // Hiding waits for the end of the slide; done at once, the panel would vanish instead of
        // sliding out.
        connect(slide, &QPropertyAnimation::finished, this, [this] {
            if (exportShown_) return;  // opened again meanwhile
            exportV->hide();
            previewPUB->show();
            showSelectedSection();
        });
    }
    // Every toggle makes a new animation that deletes itself once stopped, so its pointer must not
    // be kept.
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace gt
