/*
 * Shows the figure-eight results in a read-only table and sorts them when a header is clicked. The
 * table model reads the window's own `alldata` through a pointer, so sorting or refilling that
 * vector changes the data in place and reload() must follow to bring the table up to date. The
 * sort direction is kept in `minfirst`, shared by the sortable columns.
 */
#include "physical_tests/eight/eighttestresultsVC.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "core/log.h"
#include "physical_tests/eight/eight_models.h"
#include "physical_tests/eight/eight_values.h"

namespace gt::eight {

eighttestresultsVC::eighttestresultsVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("results8"));
    setWindowTitle(QStringLiteral("Figure-eight results"));
    resize(900, 520);
    resultsModel = new ResultsTableModel(&alldata, this);
    resultsTV = named(new QTableView(this), "resultsTV");
    resultsTV->setModel(resultsModel);
    resultsTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultsTV->setSelectionMode(QAbstractItemView::SingleSelection);
    resultsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsTV->verticalHeader()->hide();
    resultsTV->horizontalHeader()->setSectionsClickable(true);
    resultsTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(resultsTV);
    connect(resultsTV->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &eighttestresultsVC::singleClickOnTable);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

void eighttestresultsVC::viewDidLoad() {
    // Without this flag Qt wouldn't paint the Window colour chosen below as the background of a
    // plain child widget.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : lightGrayColor());
    setPalette(p);
}

void eighttestresultsVC::reload() {
    resultsModel->reload();
}

// Columns outside 1 to 7 leave the order and the direction flag alone; the table is reloaded
// either way.
void eighttestresultsVC::singleClickOnTable(int column) {
    if (column >= 1 && column <= 7) sortResultRows(alldata, column, takeSortDirection(minfirst));
    reload();
}

bool eighttestresultsVC::handleKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_I || event->modifiers() != Qt::NoModifier) return false;
    log(minfirst ? "true" : "false");
    return true;
}

}  // namespace gt::eight
