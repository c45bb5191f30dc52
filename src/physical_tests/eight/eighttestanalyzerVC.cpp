/*
 * Builds the analyzer window and drives it from the keyboard, from loading a test file to moving
 * through its scores. A loaded file is read as a session and scored athlete by athlete; each score
 * is appended to alldata, after which the results table and the chart are refreshed. The two table
 * models point at the vectors alldata and compareAthletes, so a change to a vector shows only
 * after its model is reloaded. The selection lives in selectedAthlete and selectedData, which the
 * arrow keys move within their limits.
 */
#include "physical_tests/eight/eighttestanalyzerVC.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/highlight_header.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "physical_tests/eight/eight_chart_view.h"
#include "physical_tests/eight/eight_models.h"

namespace gt::eight {

namespace {

// Makes a read-only table in which one whole row is selected at a time. The header comes back
// through the reference parameter, since the caller keeps it by its own type to mark columns. The
// view does not own the model, whose parent is the window.
QTableView* makeTable(QWidget* parent, const char* name, QAbstractItemModel* model,
                      HighlightHeaderView*& header) {
    auto* table = named(new QTableView(parent), name);
    header = new HighlightHeaderView(Qt::Horizontal, table);
    table->setHorizontalHeader(header);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    header->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

}  // namespace

eighttestanalyzerVC::eighttestanalyzerVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("eighttestanalyzer"));
    setWindowTitle(QStringLiteral("Figure-eight analyzer"));
    resize(1200, 800);
    // The models get the addresses of member vectors, so loading may append to them but the
    // vectors themselves must stay in place.
    resultsModel = new AnalyzerTableModel(&alldata, this);
    compareModel = new AnalyzerTableModel(&compareAthletes, this);
    resultsTV = makeTable(this, "resultsTV", resultsModel, resultsHeader_);
    compresultsTV = makeTable(this, "compresultsTV", compareModel, compareHeader_);
    compresultsTV->setFixedHeight(90);
    chartView = new EightChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    // With this policy Qt passes a right click on the chart to the parent, so it arrives in this
    // window's contextMenuEvent.
    chartView->setContextMenuPolicy(Qt::NoContextMenu);
    auto* hint =
        named(new QLabel(QStringLiteral("I: load a test (.gkx)    Up/Down: athlete    Left/Right: value    "
                                        "C: compare    right click on the chart: save it"),
                         this),
              "hintL");
    hint->setStyleSheet(QStringLiteral("color: gray"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(resultsTV, 3);
    layout->addWidget(compresultsTV);
    layout->addWidget(chartView, 3);
    layout->addWidget(hint);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

void eighttestanalyzerVC::viewDidLoad() {
    // Needed for the white to be painted when this widget sits inside another one, as Qt does not
    // fill a child's background by default.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

bool eighttestanalyzerVC::handleKey(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int count = int(alldata.size());
    switch (event->key()) {
        case Qt::Key_I:
            loadEightTestSession(false);
            return true;
        case Qt::Key_C:
            toggleCompareAthlete();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (count > 0) {
                // selectedAthlete starts at -1, so the first press of either key chooses row 0.
                // The ends do not wrap: with 3 athletes, Down on row 2 stays on 2.
                selectedAthlete = event->key() == Qt::Key_Up ? std::max(selectedAthlete - 1, 0)
                                                             : std::min(selectedAthlete + 1, count - 1);
                resultsTV->selectRow(selectedAthlete);
                showEightTestChart();
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // selectedData starts at 0, and the first press of either key makes it 1: Left gives
            // -1, raised to 1, and Right gives 1. After that it stays within 1 to 6. This works
            // with no athletes loaded too.
            selectedData =
                event->key() == Qt::Key_Left ? std::max(selectedData - 1, 1) : std::min(selectedData + 1, 6);
            highlightDataColumn();
            showEightTestChart();
            return true;
        default:
            return false;
    }
}

void eighttestanalyzerVC::loadEightTestSession(bool useSessionURL) {
    if (useSessionURL) {
        // This path never opens the file dialog; with no session file set it does nothing.
        if (fromsessionURL) loadEightTestFile(*fromsessionURL);
        return;
    }
    OpenPanelRequest request;
    request.title = QStringLiteral("Load a figure-eight test");
    request.extensions = {QStringLiteral("gkx")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    loadEightTestFile(QFile::encodeName(chosen->front()).toStdString());
}

// Adds the runs of one file after those already listed, as nothing here empties alldata. A file
// that cannot be read leaves the rows as they were, though folderpath has already moved to its
// folder.
void eighttestanalyzerVC::loadEightTestFile(const std::filesystem::path& file) {
    folderpath = file.parent_path();
    auto session = readEightTestSession(file);
    if (!session) {
        log(file.string() + ": " + session.error());
        appState().dialogs().message(QStringLiteral("The file could not be read as a figure-eight test."),
                                     QFile::decodeName(file.filename().c_str()) + QStringLiteral(": ") +
                                         QString::fromStdString(session.error()));
        return;
    }
    // Only a warning: a session of another kind is still scored and listed.
    if (session->session != "Test")
        appState().dialogs().message(QStringLiteral("Careful!"), QStringLiteral("This is not a test!"));
    // The table and the chart fill athlete by athlete.
    const EightTestScores scores = scoreSession(*session, *folderpath, [this](const eighttestcodable& r) {
        alldata.push_back(r);
        // The reload is followed by selecting the row again. New runs go to the end, so the index
        // still means the same athlete; -1 means none was chosen yet and nothing is selected.
        const int row = selectedAthlete;
        resultsModel->reload();
        if (row >= 0) resultsTV->selectRow(row);
        showEightTestChart();
    });
    // Recordings that failed are gathered during scoring and reported in one message at the end, a
    // line for each, so a bad one does not interrupt the others.
    if (!scores.unreadable.empty()) {
        QStringList lines;
        for (const auto& line : scores.unreadable) lines << QString::fromStdString(line);
        appState().dialogs().message(
            QStringLiteral("Some boat-motion recordings could not be read."),
            QStringLiteral("These athletes are listed without turns:\n") + lines.join('\n'));
    }
}

}  // namespace gt::eight
