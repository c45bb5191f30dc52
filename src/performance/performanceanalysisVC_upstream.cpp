// The upstream analysis section: how many upstreams went which way, the stroke styles, and the
// time lost against the podium runs, overall, per style and per direction (upstream_analysis).
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/helpers/segmented_control.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {

namespace {
QColor colourOf(const Rgb& rgb) {
    return QColor(rgb[0], rgb[1], rgb[2]);
}
// The size is in points, and the family is the application's default font.
QFont systemFont(double size) {
    QFont f;
    f.setPointSizeF(size);
    return f;
}
// Unscoped on purpose of use: the values convert to the plain int that setUpstreamBars takes as
// which.
enum BarChart { overallLoss, styleLoss, directionLoss };
}  // namespace

// Creates what the update methods below use without a null check, so it has to run before them.
// The widgets are owned through their parents, upAnalysisV and above it sections_, which must
// already have a layout.
void performanceanalysisVC::buildUpstreamSection() {
    upAnalysisV = new QWidget(sections_);
    upAnalysisV->setObjectName(QStringLiteral("upAnalysisV"));
    auto* v = new QVBoxLayout(upAnalysisV);
    auto* top = new QHBoxLayout;
    upDataModeSC = new SegmentedControl({QStringLiteral("Seconds"), QStringLiteral("Percent")}, upAnalysisV);
    upDataModeSC->setObjectName(QStringLiteral("upDataModeSC"));
    // The starting segment is set before the signal is connected, so it cannot reach upDataModeSCA
    // while the charts do not exist yet.
    upDataModeSC->setSelectedSegment(0);
    connect(upDataModeSC, &SegmentedControl::activated, this, [this] { upDataModeSCA(); });
    top->addWidget(upDataModeSC);
    top->addStretch(1);
    QLabel** labels[] = {&upTotalL, &upRightL, &upLeftL};
    const char* names[] = {"upTotalL", "upRightL", "upLeftL"};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(QStringLiteral("-"), upAnalysisV);
        (*labels[i])->setObjectName(QLatin1String(names[i]));
        top->addSpacing(12);
        top->addWidget(*labels[i]);
    }
    v->addLayout(top);
    // Two by two: the overall loss and the loss per style above, per direction and the styles below.
    auto* grid = new QGridLayout;
    const char* captions[] = {"Time lost per part", "Time lost per style", "Time lost per direction",
                              "Styles"};
    charts::SelectableChartView** bars[] = {&upOverallLossBarCV, &uptimeLossStylesBarCV, &upDirectionBarCV};
    const char* barNames[] = {"upOverallLossBarCV", "uptimeLossStylesBarCV", "upDirectionBarCV"};
    // The pie is created ahead of the loop because the loop takes it as the chart of the last
    // cell. The three bar views are created inside the loop.
    upStylesPieCV = new charts::PieChartView(upAnalysisV);
    upStylesPieCV->setObjectName(QStringLiteral("upStylesPieCV"));
    connectPie(upStylesPieCV);
    for (int i = 0; i < 4; ++i) {
        // Stays the pie for i = 3 only; for i = 0 to 2 it is replaced by the bar view just
        // created. captions therefore has four entries, while bars and barNames have three.
        QWidget* chart = upStylesPieCV;
        if (i < 3) {
            *bars[i] = new charts::SelectableChartView(upAnalysisV);
            (*bars[i])->setObjectName(QLatin1String(barNames[i]));
            connectChart(*bars[i]);
            chart = *bars[i];
        }
        chart->setMinimumSize(200, 160);
        auto* caption = new QLabel(QLatin1String(captions[i]), upAnalysisV);
        caption->setAlignment(Qt::AlignCenter);
        auto* box = new QVBoxLayout;
        box->addWidget(caption);
        // Only the chart has a stretch factor, so the caption keeps its own height and the chart
        // takes the rest of the cell.
        box->addWidget(chart, 1);
        grid->addLayout(box, i / 2, i % 2);
    }
    // Equal factors for both rows and both columns let the four cells share spare room evenly.
    for (int i = 0; i < 2; ++i) {
        grid->setRowStretch(i, 1);
        grid->setColumnStretch(i, 1);
    }
    v->addLayout(grid, 1);
    sections_->layout()->addWidget(upAnalysisV);
}

// The unit is not stored here: the charts read the selected segment each time they are drawn, so a
// refresh is enough to switch them.
void performanceanalysisVC::upDataModeSCA() {
    refreshSections();
}

bool performanceanalysisVC::upstreamShown() const {
    const performanceStruct* a = currentAthlete();
    return !upAnalysisV->isHidden() && a && !a->years.empty();
}

// Counted anew on each call. A full refresh asks five times, once per update method, which keeps
// those methods independent of each other and of their order.
std::vector<UpstreamPassage> performanceanalysisVC::upstreamPassages() const {
    return countedPassages(countedRaces(), phaseFilter());
}

// The check for a shown section and an athlete with seasons is made here and not in the five
// update methods, so a direct call to one of them needs upstreamShown() to hold first.
void performanceanalysisVC::refreshUpstreamAnalysis() {
    if (!upstreamShown()) return;
    updateUpstreamTotals();
    updateUpstreamStylesChart();
    updateUpstreamOverallLossChart();
    updateUpstreamStyleLossChart();
    updateUpstreamDirectionChart();
}

void performanceanalysisVC::updateUpstreamTotals() {
    const UpstreamTotals t = upstreamTotals(upstreamPassages());
    upTotalL->setText(QString::fromStdString(t.total));
    upRightL->setText(QString::fromStdString(t.right));
    upLeftL->setText(QString::fromStdString(t.left));
}

void performanceanalysisVC::updateUpstreamStylesChart() {
    charts::PieChartSpec spec;
    for (const PieEntry& e : upstreamStylesPie(upstreamPassages()))
        spec.slices.push_back({e.value, QString::fromStdString(e.label), colourOf(e.rgb)});
    spec.centreText =
        charts::analysisCentreText(QStringLiteral("Performance analysis\nby Gate Tracer"), 11, 10);
    spec.holeColor = Qt::transparent;
    upStylesPieCV->setSpec(spec);
    // selectedUpStyle indexes upstreamStyleLabels, while the highlight needs a slice index, so the
    // label links the two. A style without a slice leaves the pie without a highlight from here,
    // and -1 fails the range check.
    if (selectedUpStyle >= 0 && selectedUpStyle < static_cast<int>(upstreamStyleLabels.size())) {
        const QString chosen =
            QString::fromUtf8(upstreamStyleLabels[static_cast<std::size_t>(selectedUpStyle)]);
        for (std::size_t i = 0; i < spec.slices.size(); ++i)
            if (spec.slices[i].label == chosen) upStylesPieCV->setHighlighted(static_cast<int>(i));
    }
}

// Turns ready bars into a chart. The bars carry bare numbers, so the unit is read again from the
// segment for the formatter; callers have to compute the bars with that same unit, as the three
// below do.
void performanceanalysisVC::setUpstreamBars(charts::SelectableChartView* chart, const UpstreamBars& bars,
                                            int which) {
    const bool seconds = upstreamUnitOfSegment(upDataModeSC->selectedSegment()) == UpstreamUnit::seconds;
    charts::BarChartSpec spec;
    charts::BarDataSet set;
    for (const UpstreamBar& b : bars.bars) {
        // Bars and colours are appended in step, so the colour at position k belongs to the bar at
        // position k.
        set.bars.append({b.x, b.value});
        set.colors.append(colourOf(b.rgb));
    }
    auto formatter = std::make_shared<barValueFormatter>();
    // Exactly one of the two flags is set, so a value is written either as seconds or as a
    // percentage.
    formatter->wantsSeconds = seconds;
    formatter->wantsPercentage = !seconds;
    set.valueFormatter = formatter;
    set.valueFont = systemFont(14);
    spec.dataSets.push_back(set);
    auto axis = std::make_shared<stringToAxis>();
    QStringList labels;
    for (const std::string& l : bars.labels) labels << QString::fromStdString(l);
    // No styles counted: the axis's one place stays unnamed rather than "?".
    if (labels.isEmpty()) labels << QString();
    axis->xString = labels;
    spec.xAxis.formatter = axis;
    spec.xAxis.granularity = 1;
    // Every label keeps its place, also above a part, style or direction without a bar.
    spec.xAxis.minimum = -0.5;
    // Labels sit at 0, 1, 2 and so on, with half a place of room at both ends: three labels give
    // -0.5 to 2.5, and the single blank label of an empty chart gives -0.5 to 0.5.
    spec.xAxis.maximum = std::max<double>(static_cast<double>(labels.size()), 1) - 0.5;
    spec.legend = false;
    // The loss per style switches off the right axis and the loss per direction the left one, so
    // each keeps its scale on one side. The overall loss leaves both value axes at their defaults.
    switch (which) {
        case overallLoss:
            spec.xAxis.font = systemFont(14);
            spec.xAxis.rotatedLabelHeight = 20;
            break;
        case styleLoss:
            spec.xAxis.font = systemFont(14);
            spec.xAxis.rotatedLabelHeight = 15;
            spec.leftAxis.font = systemFont(14);
            spec.rightAxis.enabled = false;
            break;
        default:
            spec.rightAxis.font = systemFont(14);
            spec.leftAxis.enabled = false;
            break;
    }
    chart->setSpec(spec);
}

// The chosen style is passed on here and to the direction chart.
void performanceanalysisVC::updateUpstreamOverallLossChart() {
    const UpstreamUnit unit = upstreamUnitOfSegment(upDataModeSC->selectedSegment());
    setUpstreamBars(upOverallLossBarCV, upstreamOverallLoss(upstreamPassages(), unit, selectedUpStyle),
                    overallLoss);
}

// Takes no chosen style, unlike the other two bar charts, because the styles themselves are its
// bars.
void performanceanalysisVC::updateUpstreamStyleLossChart() {
    const UpstreamUnit unit = upstreamUnitOfSegment(upDataModeSC->selectedSegment());
    setUpstreamBars(uptimeLossStylesBarCV, upstreamStyleLoss(upstreamPassages(), unit), styleLoss);
}

void performanceanalysisVC::updateUpstreamDirectionChart() {
    const UpstreamUnit unit = upstreamUnitOfSegment(upDataModeSC->selectedSegment());
    setUpstreamBars(upDirectionBarCV, upstreamDirectionLoss(upstreamPassages(), unit, selectedUpStyle),
                    directionLoss);
}

}  // namespace gt
