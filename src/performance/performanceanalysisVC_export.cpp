// The report export panel: its controls as the set-up leaves them, filling its pop-ups, and its
// slide in and out (Ctrl+E). Its three buttons belong to the race report, which fills them in.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableView>

#include "app/helpers/key_event_views.h"
#include "performance/performanceanalysisVC.h"

namespace gt {

void performanceanalysisVC::buildExportPanel() {
    exportV = new QWidget(this);
    exportV->setObjectName(QStringLiteral("exportV"));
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
        t->setItemDelegate(new MyRowView(t));
        t->setSelectionMode(QAbstractItemView::ExtendedSelection);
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
    grid->addWidget(exportSeasonPUB, 0, 0);
    grid->addWidget(exportTypePUB, 0, 1);
    grid->addWidget(exportSubTypePUB, 0, 2);
    grid->addWidget(exportToIncludeTV, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addWidget(makeButton("addtoExportB", ">"));
    moves->addWidget(makeButton("removefromExportB", "<"));
    grid->addLayout(moves, 1, 1);
    grid->addWidget(exportIncludedTV, 1, 2);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {exportAnonymouslyB, exportRemoveOutliersB, exportMidSeasonB}) checks->addWidget(c);
    checks->addWidget(makeButton("exportPDFB", "Export"));
    grid->addLayout(checks, 2, 0, 1, 3);
    exportV->hide();
}

void performanceanalysisVC::placeExportPanel(bool shown) {
    const int h = std::min(320, std::max(height() / 2, 240));
    exportV->resize(std::max(width() - 320, 400), h);
    exportV->move(310, shown ? height() - h : height());
}

void performanceanalysisVC::toggleExportPanel() {
    if (exportSeasonPUB->count() == 0) {
        for (int i = 0; i < raceYearPUB->count(); ++i) exportSeasonPUB->addItem(raceYearPUB->itemText(i));
        if (exportSeasonPUB->count() >= 2) exportSeasonPUB->setCurrentIndex(1);
    }
    includedToReport.clear();
    auto* slide = new QPropertyAnimation(exportV, "pos", this);
    slide->setDuration(300);
    if (!exportShown_) {
        exportShown_ = true;
        placeExportPanel(false);
        exportV->show();
        exportV->raise();
        for (QWidget* v : {icfRankingV, racesV, penaltiesV, xTimesV}) v->hide();
        previewPUB->hide();
        exportSeasonPUBA();
        includedModel->reload();
        slide->setStartValue(exportV->pos());
        slide->setEndValue(QPoint(exportV->x(), height() - exportV->height()));
    } else {
        exportShown_ = false;
        slide->setStartValue(exportV->pos());
        slide->setEndValue(QPoint(exportV->x(), height()));
        connect(slide, &QPropertyAnimation::finished, this, [this] {
            if (exportShown_) return;  // opened again meanwhile
            exportV->hide();
            previewPUB->show();
            showSelectedSection();
        });
    }
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void performanceanalysisVC::exportSeasonPUBA() {
    exportTypePUB->clear();
    if (exportSeasonPUB->currentText() == QStringLiteral("All")) {
        exportTypePUB->addItem(QStringLiteral("Career summary"));
        selectedExportYear = -1;
    } else {
        exportTypePUB->addItems({QStringLiteral("Race"), QStringLiteral("Season review")});
        selectedExportYear = exportSeasonPUB->currentIndex() - 1;
    }
    fillExportItems();
}

void performanceanalysisVC::fillExportItems() {
    const performanceStruct* a = currentAthlete();
    if (!a) {
        toIncludeModel->reload();
        return;
    }
    exportSubTypePUB->hide();
    exportSubTypePUB->clear();
    exportMidSeasonB->setEnabled(true);
    if (exportTypePUB->currentText() == QStringLiteral("Race")) {
        QStringList events;
        if (selectedExportYear >= 0 && selectedExportYear < static_cast<int>(a->years.size())) {
            const auto& season = a->years[static_cast<std::size_t>(selectedExportYear)];
            for (const raceStruct& row : data.races)
                for (const auto& race : season.races)
                    if (race.event == row.event) {
                        const QString e = QString::fromStdString(race.event);
                        events.removeAll(e);
                        events << e;  // an event met again moves to the end
                    }
        }
        exportSubTypePUB->addItems(events);
        exportMidSeasonB->setEnabled(false);
        exportSubTypePUB->show();
    }
    toIncludeModel->reload();
}

}  // namespace gt
