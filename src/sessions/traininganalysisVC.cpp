/*
 * Builds the training analysis screen and connects its controls to the handlers that load files
 * and redraw the pies. The constructor creates the widgets and the drop target, and viewDidLoad
 * then connects the pies and puts the athlete list in its empty state. Dropped files go to
 * loadTrainingFiles, while a click on a slice goes to applyChartSelection and a click that selects
 * nothing to clearChartFilter. The pies stay without data until a merge has brought in the first
 * athlete.
 */
#include "sessions/traininganalysisVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "platform/charts/pie_chart.h"
#include "sessions/session_loading.h"

namespace gt {

traininganalysisVC::traininganalysisVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("traininganalysisVC"));
    setWindowTitle(QStringLiteral("Training analysis"));
    resize(1280, 780);
    auto* root = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    athletesPUB = new QComboBox(this);
    athletesPUB->setObjectName(QStringLiteral("athletesPUB"));
    // activated is sent for the user's choices only, so filling the list from code during a merge
    // does not call the handler.
    connect(athletesPUB, &QComboBox::activated, this, &traininganalysisVC::athletePUBA);
    includesUndB = new QCheckBox(QStringLiteral("Include undetermined"), this);
    includesUndB->setObjectName(QStringLiteral("includesUndB"));
    connect(includesUndB, &QCheckBox::clicked, this, &traininganalysisVC::includesUndBA);
    trainingSessionsTV = new QTableWidget(0, 2, this);
    trainingSessionsTV->setObjectName(QStringLiteral("trainingSessionsTV"));
    trainingSessionsTV->setHorizontalHeaderLabels({QString(), QStringLiteral("Session")});
    // The column's identifier travels in the user role, apart from the visible header text, which
    // is empty for the tick column.
    trainingSessionsTV->horizontalHeaderItem(0)->setData(Qt::UserRole, QStringLiteral("checkID"));
    trainingSessionsTV->horizontalHeaderItem(1)->setData(Qt::UserRole, QStringLiteral("sessionID"));
    trainingSessionsTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    trainingSessionsTV->horizontalHeader()->setStretchLastSection(true);
    trainingSessionsTV->verticalHeader()->hide();
    trainingSessionsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trainingSessionsTV->setSelectionMode(QAbstractItemView::NoSelection);
    auto* hint = new QLabel(QStringLiteral("Drop analysis files or a folder of them on the list"), this);
    hint->setObjectName(QStringLiteral("dropHintL"));
    hint->setWordWrap(true);
    left->addWidget(athletesPUB);
    left->addWidget(includesUndB);
    left->addWidget(trainingSessionsTV, 1);
    left->addWidget(hint);
    root->addLayout(left, 1);

    auto* grid = new QGridLayout;
    // Creates a titled pie and stores it in the outlet passed by reference. The position counts
    // cells row by row in three columns: 4 gives row 1, column 1.
    const auto pie = [&](charts::PieChartView*& view, const char* name, const QString& title, int at) {
        auto* box = new QVBoxLayout;
        auto* label = new QLabel(title, this);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        view = new charts::PieChartView(this);
        view->setObjectName(QLatin1String(name));
        view->setMinimumSize(260, 260);
        box->addWidget(label);
        box->addWidget(view, 1);
        grid->addLayout(box, at / 3, at % 3);
    };
    pie(gateKindPieChartView, "gateKindPieChartView", QStringLiteral("Gate kind"), 0);
    pie(penaltyKindPieChartView, "penaltyKindPieChartView", QStringLiteral("Touched with"), 1);
    pie(poleKindPieChartView, "poleKindPieChartView", QStringLiteral("Pole"), 2);
    pie(movementPieChartView, "movementPieChartView", QStringLiteral("Moment"), 3);
    pie(directionPieChartView, "directionPieChartView", QStringLiteral("Direction"), 4);
    pie(stylePieChartView, "stylePieChartView", QStringLiteral("Stroke style"), 5);
    root->addLayout(grid, 3);

    // Drops on the sessions list land on this screen, whichever training analysis opened last.
    importTrainignsDragIV = new AnalysisDropTarget(
        this,
        [this](const AnalysisDrop& drop) {
            // A drop without a folder keeps the folder remembered earlier, and its files are
            // loaded all the same.
            if (drop.folder)
                mainFolder_ = drop.folder;
            else
                log("Not a folder");
            loadTrainingFiles(drop.files);
        },
        this);
    importTrainignsDragIV->setObjectName(QStringLiteral("importTrainignsDragIV"));
    importTrainignsDragIV->hide();
    // The viewport is a widget of its own lying over the table's frame, so both are handed to the
    // drop target.
    importTrainignsDragIV->watch(trainingSessionsTV);
    importTrainignsDragIV->watch(trainingSessionsTV->viewport());
}

traininganalysisVC::~traininganalysisVC() {
    // Blocks until the batch being read is done, so that no reading outlives the screen. The
    // finished handler runs from the event loop and so is not reached from here: that batch is not
    // merged, and waiting batches are dropped.
    if (loading_) loading_->waitForFinished();
}

void traininganalysisVC::viewDidLoad() {
    appState().screens.curTraininganalysisVC = this;
    setUpTrainingAnalysis();
}

void traininganalysisVC::setUpTrainingAnalysis() {
    // The background is chosen once, as the screen opens.
    dark_ = isDarkAppearance(this);
    // The view and chart are captured by value, as both loop variables are gone when a signal
    // arrives. The outlets must exist by now, which the constructor sees to.
    for (TrainingChart chart : trainingCharts) {
        charts::PieChartView* view = chartView(chart);
        connect(view, &charts::PieChartView::sliceSelected, this, [this, chart, view](int index) {
            // The index is checked against the slices now in the view, and the label is passed on
            // instead of the index, because a slice's position can change with each recount while
            // its label still names the value.
            const auto& slices = view->spec().slices;
            if (index >= 0 && index < static_cast<int>(slices.size()))
                applyChartSelection(chart, slices[index].label);
        });
        connect(view, &charts::PieChartView::nothingSelected, this,
                [this, chart] { clearChartFilter(chart); });
    }
    trainingSessionsTV->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; }"));
    // The disabled list with its "-" entry is a state other methods rely on: athletePUBA ignores
    // choices while it lasts, and mergeLoaded takes it to mean that no athlete has been met. The
    // first athlete removes the "-", so that list positions match positions in athletes_.
    athletesPUB->clear();
    athletesPUB->addItem(QStringLiteral("-"));
    athletesPUB->setEnabled(false);
}

void traininganalysisVC::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The pixmap is requested at the current size on each paint, so the background follows a
    // resize.
    p.drawPixmap(rect(),
                 productPixmap(dark_ ? QStringLiteral("background_dark") : QStringLiteral("background_light"),
                               size()));
}

// Each call of the factory builds a new screen with its own sessions, athletes and filters.
void registerTrainingAnalysisScreen() {
    registerController(QStringLiteral("traininganalysis"),
                       [] { return std::make_unique<traininganalysisVC>(); });
}

}  // namespace gt
