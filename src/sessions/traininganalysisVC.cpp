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

namespace fs = std::filesystem;

traininganalysisVC::traininganalysisVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("traininganalysisVC"));
    setWindowTitle(QStringLiteral("Training analysis"));
    resize(1280, 780);
    auto* root = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    athletesPUB = new QComboBox(this);
    athletesPUB->setObjectName(QStringLiteral("athletesPUB"));
    connect(athletesPUB, &QComboBox::activated, this, &traininganalysisVC::athletePUBA);
    includesUndB = new QCheckBox(QStringLiteral("Include undetermined"), this);
    includesUndB->setObjectName(QStringLiteral("includesUndB"));
    connect(includesUndB, &QCheckBox::clicked, this, &traininganalysisVC::includesUndBA);
    trainingSessionsTV = new QTableWidget(0, 2, this);
    trainingSessionsTV->setObjectName(QStringLiteral("trainingSessionsTV"));
    trainingSessionsTV->setHorizontalHeaderLabels({QString(), QStringLiteral("Session")});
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
            if (drop.folder)
                mainFolder_ = drop.folder;
            else
                log("Not a folder");
            loadTrainingFiles(drop.files);
        },
        this);
    importTrainignsDragIV->setObjectName(QStringLiteral("importTrainignsDragIV"));
    importTrainignsDragIV->hide();
    importTrainignsDragIV->watch(trainingSessionsTV);
    importTrainignsDragIV->watch(trainingSessionsTV->viewport());
}

traininganalysisVC::~traininganalysisVC() {
    if (loading_) loading_->waitForFinished();
}

charts::PieChartView* traininganalysisVC::chartView(TrainingChart chart) const {
    switch (chart) {
        case TrainingChart::gateKind:
            return gateKindPieChartView;
        case TrainingChart::penaltyKind:
            return penaltyKindPieChartView;
        case TrainingChart::pole:
            return poleKindPieChartView;
        case TrainingChart::movement:
            return movementPieChartView;
        case TrainingChart::direction:
            return directionPieChartView;
        case TrainingChart::style:
            return stylePieChartView;
    }
    return gateKindPieChartView;
}

void traininganalysisVC::viewDidLoad() {
    appState().screens.curTraininganalysisVC = this;
    setUpTrainingAnalysis();
}

void traininganalysisVC::setUpTrainingAnalysis() {
    // The background is chosen once, as the screen opens.
    dark_ = isDarkAppearance(this);
    for (TrainingChart chart : trainingCharts) {
        charts::PieChartView* view = chartView(chart);
        connect(view, &charts::PieChartView::sliceSelected, this, [this, chart, view](int index) {
            const auto& slices = view->spec().slices;
            if (index >= 0 && index < static_cast<int>(slices.size()))
                applyChartSelection(chart, slices[index].label);
        });
        connect(view, &charts::PieChartView::nothingSelected, this,
                [this, chart] { clearChartFilter(chart); });
    }
    trainingSessionsTV->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; }"));
    athletesPUB->clear();
    athletesPUB->addItem(QStringLiteral("-"));
    athletesPUB->setEnabled(false);
}

void traininganalysisVC::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(),
                 productPixmap(dark_ ? QStringLiteral("background_dark") : QStringLiteral("background_light"),
                               size()));
}

void traininganalysisVC::loadTrainingFiles(std::vector<fs::path> files) {
    pending_.push_back(std::move(files));
    if (!loading_) startNextLoad();
}

void traininganalysisVC::startNextLoad() {
    if (pending_.empty()) return;
    std::vector<fs::path> files = std::move(pending_.front());
    pending_.erase(pending_.begin());
    loading_ = new QFutureWatcher<TrainingRead>(this);
    connect(loading_, &QFutureWatcherBase::finished, this, [this] {
        QFutureWatcher<TrainingRead>* done = loading_;
        loading_ = nullptr;
        done->deleteLater();
        mergeLoaded(done->result());
        emit trainingsLoaded();
        startNextLoad();
    });
    loading_->setFuture(QtConcurrent::run([files = std::move(files)] { return readTrainingFiles(files); }));
}

void traininganalysisVC::mergeLoaded(const TrainingRead& read) {
    int counted = 0;
    std::vector<LeftOutFile> left;
    for (const TrainingFile& file : read.files) {
        const MergeOutcome outcome = mergeTrainingFile(data_, file);
        if (outcome.counted)
            ++counted;
        else
            left.push_back({displayText(file.file.filename()), file.session != "Training"
                                                                   ? QStringLiteral("not a training session")
                                                                   : QStringLiteral("counted already")});
        if (outcome.newRow) addSessionRow(data_.trainings.size() - 1);
        for (const std::string& name : outcome.newAthletes) {
            if (!athletesPUB->isEnabled()) {
                athletesPUB->setEnabled(true);
                athletesPUB->clear();
                selectedAthlete_ = 0;
            }
            athletesPUB->addItem(QString::fromStdString(name));
        }
    }
    athletes_ = data_.savathletes;
    updateTrainingCharts();
    appState().olderFileNotices.tellAll(appState().dialogs(), read.upgraded);
    if (!read.skipped.empty()) appState().dialogs().message(skippedFilesMessage(read.skipped));
    tellLeftOutFiles(counted, QStringLiteral("training session"), QStringLiteral("training sessions"), left);
}

void traininganalysisVC::addSessionRow(std::size_t row) {
    const int r = static_cast<int>(row);
    trainingSessionsTV->insertRow(r);
    auto* check = new QCheckBox(trainingSessionsTV);
    check->setObjectName(QStringLiteral("check"));
    check->setChecked(true);
    connect(check, &QCheckBox::toggled, this, [this, row](bool on) {
        if (row < data_.trainings.size()) data_.trainings[row].check = on;
        trainingSelection();
    });
    trainingSessionsTV->setCellWidget(r, 0, check);
    auto* item = new QTableWidgetItem(QString::fromStdString(data_.trainings[row].title));
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(QString::fromStdString(data_.trainings[row].location));
    trainingSessionsTV->setItem(r, 1, item);
}

void traininganalysisVC::athletePUBA(int index) {
    if (!athletesPUB->isEnabled()) return;
    selectedAthlete_ = index;
    updateTrainingCharts();
}

void traininganalysisVC::trainingSelection() {
    updateTrainingCharts();
}

void traininganalysisVC::includesUndBA() {
    // The pies count undetermined values in slices of their own either way.
    athletes_ = data_.savathletes;
}

std::vector<bool> traininganalysisVC::ticked() const {
    std::vector<bool> out;
    out.reserve(data_.trainings.size());
    for (const trainingStruct& t : data_.trainings) out.push_back(t.check);
    return out;
}

void traininganalysisVC::updateTrainingCharts() {
    if (selectedAthlete_ < 0 || athletes_.empty() ||
        selectedAthlete_ >= static_cast<std::int64_t>(athletes_.size()))
        return;
    const trainingperformanceStruct& athlete = athletes_[static_cast<std::size_t>(selectedAthlete_)];
    const std::vector<bool> rows = ticked();
    for (TrainingChart chart : trainingCharts) {
        charts::PieChartSpec spec;
        for (const TrainingPieEntry& e :
             trainingEntries(chart, trainingCounts(athlete, chart, filters_, rows)))
            spec.slices.push_back({e.value, e.label, e.color});
        spec.centreText =
            chart == TrainingChart::pole
                ? charts::analysisCentreText(QStringLiteral("Season summary\nby Gate Tracer"), 15, 13, 6, 10)
                : charts::analysisCentreText(QStringLiteral("Performance analysis\nby Gate Tracer"), 11, 10);
        spec.holeColor = Qt::transparent;
        spec.legend = false;  // every slice carries its name; the legend would only cut them short
        charts::PieChartView* view = chartView(chart);
        view->setSpec(spec);
        // The chosen slice stays lifted across redraws.
        const QString chosen = trainingLabelOfFilter(chart, filters_.of(chart));
        for (std::size_t i = 0; i < spec.slices.size(); ++i)
            if (!chosen.isEmpty() && spec.slices[i].label == chosen)
                view->setHighlighted(static_cast<int>(i));
    }
}

void traininganalysisVC::applyChartSelection(TrainingChart chart, const QString& label) {
    if (const auto value = trainingFilterOfLabel(chart, label)) filters_.of(chart) = *value;
    updateTrainingCharts();
}

void traininganalysisVC::clearChartFilter(TrainingChart chart) {
    filters_.of(chart) = 0;
    updateTrainingCharts();
}

void registerTrainingAnalysisScreen() {
    registerController(QStringLiteral("traininganalysis"),
                       [] { return std::make_unique<traininganalysisVC>(); });
}

}  // namespace gt
