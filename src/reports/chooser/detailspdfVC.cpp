/*
 * Shows a pop-up of the planning's athletes and two tables with check boxes, one for the selected
 * athlete's seasons and one for the report sections. The constructor makes the widgets;
 * viewDidLoad then sets the columns before it fills the rows, because reloadTable creates cells
 * for the columns it finds. Each cell is a widget whose kind follows from the identifier kept in
 * its column header. Ticks live in the check boxes alone, so reloading a table loses them.
 */
#include "reports/chooser/detailspdfVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/view_helpers.h"

namespace gt {
namespace {

constexpr int checkColumnWidth = 50;
// Applied to the sections table; the seasons table keeps its default row height.
constexpr int sectionRowHeight = 26;

QTableWidget* makeTable(QWidget* parent, const char* name) {
    auto* table = named(new QTableWidget(parent), name);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // The second column takes whatever width the check box column leaves.
    table->horizontalHeader()->setStretchLastSection(true);
    // "Selected" fits its 50-pixel column in a slightly smaller header font.
    QFont headerFont = table->horizontalHeader()->font();
    headerFont.setPointSizeF(headerFont.pointSizeF() - 1.5);
    table->horizontalHeader()->setFont(headerFont);
    return table;
}

// Two columns titled in order; each identifier is its title in lower case followed by "ID".
void setColumns(QTableWidget* table, const QStringList& titles) {
    table->clear();
    table->setColumnCount(static_cast<int>(titles.size()));
    for (int c = 0; c < titles.size(); ++c) {
        auto* header = new QTableWidgetItem(titles[c]);
        header->setTextAlignment(Qt::AlignCenter);
        // "Year" becomes "yearID" and "Selected" becomes "selectedID", the strings
        // reportChooserCellView compares with; a title changed here needs the same change there.
        header->setData(Qt::UserRole, titles[c].toLower() + QStringLiteral("ID"));
        table->setHorizontalHeaderItem(c, header);
    }
}

// A column without a header item gives an empty string, which matches none of the known
// identifiers.
QString columnIdentifier(QTableWidget* table, int column) {
    const QTableWidgetItem* header = table->horizontalHeaderItem(column);
    return header ? header->data(Qt::UserRole).toString() : QString();
}

// The check box centred in its cell.
QWidget* checkCell(QWidget* parent) {
    // A cell widget is stretched over its whole cell, so the box needs a parent with a layout to
    // sit in the middle rather than at the edge.
    auto* cell = new QWidget(parent);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto* box = named(new QCheckBox(cell), "selectedCB");
    box->setChecked(false);
    layout->addWidget(box);
    return cell;
}

QWidget* textCell(QWidget* parent, const QString& text) {
    auto* label = named(new QLabel(text, parent), "titleL");
    label->setContentsMargins(4, 0, 4, 0);
    return label;
}

}  // namespace

detailspdfVC::detailspdfVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Report contents"));
    auto* root = new QVBoxLayout(this);
    athletePUB = named(new QComboBox(this), "athletePUB");
    fitPopUpToNames(athletePUB);
    yearsforreportTV = makeTable(this, "yearsforreportTV");
    itemsforreportTV = makeTable(this, "itemsforreportTV");
    root->addWidget(athletePUB);
    auto* tables = new QHBoxLayout;
    tables->addWidget(yearsforreportTV);
    tables->addWidget(itemsforreportTV);
    // The stretch gives spare height to the tables and not to the pop-up.
    root->addLayout(tables, 1);
    resize(520, 300);
}

void detailspdfVC::viewDidLoad() {
    setUpReportChooser();
}

void detailspdfVC::setUpReportChooser() {
    itemsforreportTV->verticalHeader()->setDefaultSectionSize(sectionRowHeight);
    setColumns(itemsforreportTV, {QStringLiteral("Selected"), QStringLiteral("Title")});
    setColumns(yearsforreportTV, {QStringLiteral("Selected"), QStringLiteral("Year")});
    fillReportChooser();
    // fillReportChooser reloads the seasons table only, so the sections are loaded here.
    reloadTable(itemsforreportTV);
}

void detailspdfVC::fillReportChooser() {
    const planningdatac_v6& planning = appState().curPlanning;
    athletePUB->clear();
    for (const athletesplanning_v6& athlete : planning.athletes)
        athletePUB->addItem(QString::fromStdString(athlete.name));
    // Emptied before the index is checked, so an index out of range leaves no seasons of an
    // earlier fill.
    years_.clear();
    // An index outside the planning (an empty planning, say) shows no athlete and no seasons.
    if (selectedAthlete >= 0 && static_cast<std::size_t>(selectedAthlete) < planning.athletes.size()) {
        athletePUB->setCurrentIndex(selectedAthlete);
        for (const yearsplannings_v6& season :
             planning.athletes[static_cast<std::size_t>(selectedAthlete)].year)
            years_.push_back(season.year);
    } else {
        // Adding names to an empty pop-up selects the first one by itself; -1 takes that selection
        // away.
        athletePUB->setCurrentIndex(-1);
    }
    reloadTable(yearsforreportTV);
}

// Rows come from sections_ or years_, depending on the table passed. Before setColumns has run
// there are no columns and so no cells.
void detailspdfVC::reloadTable(QTableWidget* table) {
    const int rows =
        table == itemsforreportTV ? static_cast<int>(sections_.size()) : static_cast<int>(years_.size());
    table->clearContents();
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            table->setCellWidget(row, column, reportChooserCellView(table, column, row));
}

QWidget* detailspdfVC::reportChooserCellView(QTableWidget* table, int column, int row) {
    const QString id = columnIdentifier(table, column);
    if (id == QLatin1String("selectedID")) {
        // Set as each box cell is made, so a table that has had no rows yet keeps its default
        // column width.
        table->setColumnWidth(column, checkColumnWidth);
        return checkCell(table);
    }
    if (table == itemsforreportTV && id == QLatin1String("titleID")) return textCell(table, sections_[row]);
    if (table == yearsforreportTV && id == QLatin1String("yearID"))
        return textCell(table, QString::number(years_[static_cast<std::size_t>(row)]));
    // An identifier unknown for this table gives an empty widget, so the caller still has
    // something to place in the cell.
    return new QWidget(table);
}

}  // namespace gt
