// The penalty statistics section: totals with the gate marker, the penalty probability per
// section, and the gate-kind, penalty-kind, pole, moment, direction and style pies. A click on
// a pie slice narrows the other charts (applyChartSelection); the figures come from
// penalty_statistics.
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVariantAnimation>
#include <functional>

#include "app/helpers/segmented_control.h"
#include "core/log.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {

namespace {

// Builds the penalty section's widgets and redraws its totals, probability line and pies from the
// counted races. The selected mode members are the shared state: penaltyModes() packs them for the
// statistics functions, and the update methods read them afresh on each redraw. A change of gate
// kind or pen mode therefore sets its member first and redraws after. The update methods do
// nothing while the section is hidden or the athlete has no seasons. The gate marker is placed by
// hand, by an animation when the totals are refreshed and by MarkerFollower when the layout
// changes.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Alpha is a fraction from 0 to 1, and leaving it out gives an opaque colour.
QColor colourOf(const Rgb& rgb, double alpha = 1) {
    QColor c(rgb[0], rgb[1], rgb[2]);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

// Keeps the gate marker on its label when the totals are laid out again (a resize, the section
// shown): it slides only when the gate kind changes.
class MarkerFollower final : public QObject {
public:
    // The box becomes the parent, so the follower lives exactly as long as the box and the caller
    // need not keep its pointer.
    MarkerFollower(QWidget* box, std::function<void()> place) : QObject(box), place_(std::move(place)) {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // A filter sees the event before the box does, when the labels may still have their old
        // geometry. The queued call runs once control is back in the event loop, and is dropped if
        // the follower has been deleted by then.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
            event->type() == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(
                this, [this] { place_(); }, Qt::QueuedConnection);
        // False lets the event go on to the box; true would swallow its resizes and layout
        // requests.
        return false;
    }

private:
    std::function<void()> place_;
};

// The alpha written here runs from 0 to 255 like the colour channels, so a fraction of 0.5 given
// to colourOf arrives as about 128.
void paintMarker(QWidget* marker, const QColor& c) {
    marker->setStyleSheet(QStringLiteral("background-color: rgba(%1,%2,%3,%4); border-radius: 5px;")
                              .arg(c.red())
                              .arg(c.green())
                              .arg(c.blue())
                              .arg(c.alpha()));
}

}  // namespace

// Needs sections_ with a layout already set, since the finished section is added to it at the end.
void performanceanalysisVC::buildPenaltiesSection() {
    penaltiesV = new QWidget(sections_);
    penaltiesV->setObjectName(QStringLiteral("penaltiesV"));
    auto* grid = new QGridLayout(penaltiesV);
    auto* phases = new QHBoxLayout;
    // Addresses of the member pointers, so one loop can create the buttons and fill the members.
    // The three arrays are matched by position: a new phase needs an entry in each, at the same
    // place, and a higher loop bound.
    QPushButton** buttons[] = {&roH1B, &roH2B, &roSFB, &roFLB};
    const char* names[] = {"roH1B", "roH2B", "roSFB", "roFLB"};
    const char* titles[] = {"H1", "H2", "SF", "FL"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QLatin1String(titles[i]), penaltiesV);
        b->setObjectName(QLatin1String(names[i]));
        b->setCheckable(true);
        // Checked before the signal is connected; the other way round, refreshSections would run
        // while most of this section does not exist yet.
        b->setChecked(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::toggled, this, [this] { refreshSections(); });
        phases->addWidget(b);
        *buttons[i] = b;
    }
    selectectedPenModeSC = new SegmentedControl(
        {QStringLiteral("All"), QStringLiteral("Touches"), QStringLiteral("Fifties")}, penaltiesV);
    selectectedPenModeSC->setObjectName(QStringLiteral("selectectedPenModeSC"));
    selectectedPenModeSC->setSelectedSegment(0);
    connect(selectectedPenModeSC, &SegmentedControl::activated, this,
            [this](int i) { selectectedPenModeSCA(i); });
    phases->addStretch(1);
    phases->addWidget(selectectedPenModeSC);
    grid->addLayout(phases, 0, 0, 1, 3);

    // The totals: a row per count, a column per gate kind; the gate buttons head the columns and
    // the marker slides behind the gate count of the chosen kind.
    auto* totalsBox = new QWidget(penaltiesV);
    totalsBox->setObjectName(QStringLiteral("penaltyTotalsV"));
    auto* totals = new QGridLayout(totalsBox);
    QPushButton** gateButtons[] = {&totalGatesB, &upGatesB, &downGatesB};
    const char* gateButtonNames[] = {"totalGatesB", "upGatesB", "downGatesB"};
    // These titles double as keys: a click passes the button's text to gateSelectionBA, which
    // compares it with the same words.
    const char* gateTitles[] = {"Total", "Ups", "Downs"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QLatin1String(gateTitles[i]), totalsBox);
        b->setObjectName(QLatin1String(gateButtonNames[i]));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, b] { gateSelectionBA(b->text()); });
        totals->addWidget(b, 0, 1 + i);
        *gateButtons[i] = b;
    }
    const char* rowTitles[] = {"Gates", "Penalties", "Touches", "Fifties"};
    // Rows follow rowTitles and columns follow gateTitles, and cellNames has the same shape.
    // Moving an entry in one table alone would put a count under the wrong heading or name.
    QLabel** cells[4][3] = {{&totalGatesL, &totalUpGatesL, &totalDownGatesL},
                            {&totalPenaltiesL, &totalPenaltiesUpL, &totalPenaltiesDownL},
                            {&totalTouchesL, &totalTouchesUpL, &totalTouchesDownL},
                            {&totalFiftiesL, &totalFiftiesUpL, &totalFiftiesDownL}};
    const char* cellNames[4][3] = {{"totalGatesL", "totalUpGatesL", "totalDownGatesL"},
                                   {"totalPenaltiesL", "totalPenaltiesUpL", "totalPenaltiesDownL"},
                                   {"totalTouchesL", "totalTouchesUpL", "totalTouchesDownL"},
                                   {"totalFiftiesL", "totalFiftiesUpL", "totalFiftiesDownL"}};
    for (int r = 0; r < 4; ++r) {
        totals->addWidget(new QLabel(QLatin1String(rowTitles[r]), totalsBox), 1 + r, 0);
        for (int c = 0; c < 3; ++c) {
            *cells[r][c] = namedLabel(totalsBox, cellNames[r][c], QStringLiteral("0"));
            // Shifted by one both ways, because row 0 holds the gate buttons and column 0 the row
            // titles.
            totals->addWidget(*cells[r][c], 1 + r, 1 + c);
        }
    }
    gateLabelMarkerV = new QWidget(totalsBox);  // over no layout: moveGateMarker places it
    gateLabelMarkerV->setObjectName(QStringLiteral("gateLabelMarkerV"));
    // Lets the style sheet that paintMarker sets draw the background of this plain widget.
    gateLabelMarkerV->setAttribute(Qt::WA_StyledBackground);
    gateLabelMarkerV->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Created after the labels, the marker would otherwise lie on top of them and cover the
    // counts.
    gateLabelMarkerV->lower();
    gateMarkerMove = new QPropertyAnimation(gateLabelMarkerV, "pos", this);
    gateMarkerMove->setDuration(500);
    // The colour fades through a value animation because it has to be written into a style sheet:
    // each step passes through paintMarker.
    gateMarkerTint = new QVariantAnimation(this);
    gateMarkerTint->setDuration(500);
    connect(gateMarkerTint, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { paintMarker(gateLabelMarkerV, v.value<QColor>()); });
    // Start and end are both the colour of gate mode 0, so the first real move has a valid colour
    // to fade from.
    gateMarkerTint->setStartValue(colourOf(gateMarkerFor(0).rgb, gateMarkerFor(0).alpha));
    gateMarkerTint->setEndValue(gateMarkerTint->startValue());
    paintMarker(gateLabelMarkerV, gateMarkerTint->endValue().value<QColor>());
    new MarkerFollower(totalsBox, [this] {
        // A running slide is left alone, as placing the marker now would make it jump.
        if (gateMarkerMove->state() == QAbstractAnimation::Running) return;
        const QLabel* target = std::array<QLabel*, 3>{
            totalGatesL, totalUpGatesL,
            totalDownGatesL}[static_cast<std::size_t>(gateMarkerFor(selectedGateMode).label)];
        // Two pixels wider than the label on each side: a label at x 100 and 40 wide gives a
        // marker at 98 and 44 wide. moveGateMarker uses the same margins, and the two must agree
        // or the marker would shift at the next layout.
        gateLabelMarkerV->setGeometry(target->geometry().adjusted(-2, 0, 2, 0));
    });
    grid->addWidget(totalsBox, 1, 0);

    auto* probability = new QVBoxLayout;
    penaltyDistributionChartView = new charts::SelectableChartView(penaltiesV);
    penaltyDistributionChartView->setObjectName(QStringLiteral("penaltyDistributionChartView"));
    totalPenL = namedLabel(penaltiesV, "totalPenL", QStringLiteral("0"));
    auto* counted = new QHBoxLayout;
    counted->addStretch(1);
    counted->addWidget(new QLabel(QStringLiteral("Penalties counted:"), penaltiesV));
    counted->addWidget(totalPenL);
    counted->addStretch(1);
    probability->addWidget(penaltyDistributionChartView, 1);
    probability->addLayout(counted);
    grid->addLayout(probability, 1, 1, 1, 2);

    // Matched by position with the names and captions below. The loop also relies on index 1 being
    // the penalty kind and index 2 the pole kind.
    charts::PieChartView** pies[] = {&gateKindPieChartView,  &penaltyKindPieChartView, &poleKindPieChartView,
                                     &directionPieChartView, &movementPieChartView,    &stylePieChartView};
    const char* pieNames[] = {"gateKindPieChartView",  "penaltyKindPieChartView", "poleKindPieChartView",
                              "directionPieChartView", "movementPieChartView",    "stylePieChartView"};
    const char* captions[] = {"Gate kind", "Penalty kind", "Pole kind", "Direction", "Moment", "Style"};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QVBoxLayout;
        auto* caption = new QLabel(QLatin1String(captions[i]), penaltiesV);
        caption->setAlignment(Qt::AlignCenter);
        // Only these two captions are kept in members, because their pies are shown and hidden
        // later and the caption has to go with the pie.
        if (i == 1) (penaltyKindL = caption)->setObjectName(QStringLiteral("penaltyKindL"));
        if (i == 2) (poleKindL = caption)->setObjectName(QStringLiteral("poleKindL"));
        *pies[i] = new charts::PieChartView(penaltiesV);
        (*pies[i])->setObjectName(QLatin1String(pieNames[i]));
        (*pies[i])->setMinimumSize(140, 140);
        // The pies that show for one pen mode only keep their place while hidden.
        for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(*pies[i])}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
        connectPie(*pies[i]);
        box->addWidget(caption);
        box->addWidget(*pies[i], 1);
        // Three pies to a row from grid row 2 on: index 4, the moment pie, lands in row 3, column
        // 1.
        grid->addLayout(box, 2 + i / 3, i % 3);
    }
    // Height left over is shared 2 to 3 to 3 between the totals row and the two rows of pies; the
    // phase buttons' row has no stretch.
    grid->setRowStretch(1, 2);
    grid->setRowStretch(2, 3);
    grid->setRowStretch(3, 3);
    sections_->layout()->addWidget(penaltiesV);
}

PenaltyModes performanceanalysisVC::penaltyModes() const {
    // The values are matched to the struct by position, so their order must follow its fields.
    return {selectedPenMode,  selectedGateMode, selectedPoleMode, selectedPenKindMode,
            selectedMomeMode, selectedDireMode, selectedStyleMode};
}

// isHidden() asks whether the section itself was hidden, so a window not yet on screen still
// counts as shown. Opening the export panel hides the section, and updates made during that time
// are skipped, not stored up: the figures stay old until an update runs with the section shown
// again.
bool performanceanalysisVC::penaltiesShown() const {
    const performanceStruct* a = currentAthlete();
    return !penaltiesV->isHidden() && a && !a->years.empty();
}

void performanceanalysisVC::selectectedPenModeSCA(int segment) {
    // A segment without a mode leaves the current one in place; the sections are redrawn either
    // way.
    if (const auto mode = penModeOfSegment(segment)) selectedPenMode = *mode;
    refreshSections();
}

// Sets the gate mode and the pie's highlight together, then redraws. Modes and slices are numbered
// differently: "Ups" is mode 2 but slice 0, "Downs" is mode 1 and slice 1, and "Total" is mode 0
// with no slice lifted, given as -1. Any other title changes neither and only causes a redraw.
void performanceanalysisVC::gateSelectionBA(const QString& title) {
    // The highlight is the pie's own and reports nothing: one press, one redraw.
    if (title == QLatin1String("Total")) {
        selectedGateMode = 0;
        gateKindPieChartView->setHighlighted(-1);
    }
    if (title == QLatin1String("Ups")) {
        selectedGateMode = 2;
        gateKindPieChartView->setHighlighted(0);
    }
    if (title == QLatin1String("Downs")) {
        selectedGateMode = 1;
        gateKindPieChartView->setHighlighted(1);
    }
    // Lives until the function returns, so it spans all the updates below.
    const RedrawScope counted(*this);
    updatePenaltyProbability();
    updateGateKindPie();
    updatePenaltyKindPie();
    updatePoleKindPie();
    updateMovementPie();
    updateDirectionPie();
    updateStylePie();
    // Also starts the marker's slide, through moveGateMarker, so it must come after the mode is
    // set.
    updatePenaltyTotals();
}

void performanceanalysisVC::updatePenaltyTotals() {
    if (!penaltiesShown()) return;
    const PenaltyTotals t = penaltyTotals(countedRaces(), phaseFilter(), penaltyModes());
    const std::pair<QLabel*, std::int64_t> values[] = {{totalGatesL, t.gates},
                                                       {totalUpGatesL, t.upGates},
                                                       {totalDownGatesL, t.downGates},
                                                       {totalTouchesUpL, t.touchesUp},
                                                       {totalTouchesDownL, t.touchesDown},
                                                       {totalTouchesL, t.touches()},
                                                       {totalFiftiesUpL, t.fiftiesUp},
                                                       {totalFiftiesDownL, t.fiftiesDown},
                                                       {totalFiftiesL, t.fifties()},
                                                       {totalPenaltiesUpL, t.penaltiesUp},
                                                       {totalPenaltiesDownL, t.penaltiesDown},
                                                       {totalPenaltiesL, t.penalties()}};
    for (const auto& [label, value] : values) label->setText(QString::number(value));
    moveGateMarker();
}

// Slides and tints the marker towards the count of the chosen gate kind. The label's number in
// GateMarker indexes the array: 0 for the total, 1 for ups and 2 for downs.
void performanceanalysisVC::moveGateMarker() {
    const GateMarker m = gateMarkerFor(selectedGateMode);
    const QLabel* target = std::array<QLabel*, 3>{totalGatesL, totalUpGatesL,
                                                  totalDownGatesL}[static_cast<std::size_t>(m.label)];
    const QRect at = target->geometry();
    // Both are stopped before their ends are changed, so a second press halfway goes on from where
    // the marker stands at that moment.
    gateMarkerMove->stop();
    gateMarkerTint->stop();
    // The size changes at once; only position and colour are animated.
    gateLabelMarkerV->resize(at.width() + 4, at.height());
    gateMarkerMove->setStartValue(gateLabelMarkerV->pos());
    gateMarkerMove->setEndValue(QPoint(at.x() - 2, at.y()));
    // Fades on from the colour currently showing, or from the last end colour when the animation
    // has no current value yet. It must be read before the new end value is set.
    gateMarkerTint->setStartValue(gateMarkerTint->currentValue().isValid() ? gateMarkerTint->currentValue()
                                                                           : gateMarkerTint->endValue());
    gateMarkerTint->setEndValue(colourOf(m.rgb, m.alpha));
    gateMarkerMove->start();
    gateMarkerTint->start();
}

void performanceanalysisVC::updatePenaltyProbability() {
    if (!penaltiesShown()) return;
    // The total and the points come from one result, so the count under the chart always belongs
    // to the line drawn.
    const PenaltyProbability p =
        penaltyProbability(countedRaces(), phaseFilter(), penaltyModes(), data.totalsplits);
    totalPenL->setText(QString::number(p.total));
    charts::LineChartSpec spec;
    charts::LineDataSet set;
    set.label = QStringLiteral("Penalty probability");
    set.color = Qt::red;
    set.width = 2.5;
    set.horizontalBezier = true;
    for (const auto& [x, y] : p.points) set.points.append({x, y});
    spec.dataSets.push_back(set);
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.xAxis.granularity = 1;
    // Both axes start at 0, so the left and the right scale share one baseline, and small
    // probabilities are not stretched by a raised lower bound.
    spec.leftAxis.minimum = 0;
    spec.rightAxis.minimum = 0;
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    penaltyDistributionChartView->setSpec(spec);
}

namespace {

// Turns statistics entries into slices, in the order given. The flag only changes the words and
// sizes of the centre text. An empty list gives a pie without slices, which updatePenaltyKindPie
// uses to clear its chart.
charts::PieChartSpec penaltyPieSpec(const std::vector<PieEntry>& entries, bool seasonSummary = false) {
    charts::PieChartSpec spec;
    for (const PieEntry& e : entries)
        spec.slices.push_back({e.value, QString::fromStdString(e.label), colourOf(e.rgb)});
    spec.centreText =
        seasonSummary
            ? charts::analysisCentreText(QStringLiteral("Season summary\nby Gate Tracer"), 15, 13, 6, 10)
            : charts::analysisCentreText(QStringLiteral("Performance analysis\nby Gate Tracer"), 11, 10);
    spec.holeColor = Qt::transparent;
    return spec;
}

// Keeps the slice of the pie's chosen code lifted across its redraws.
void liftChosen(charts::PieChartView* pie, const QString& chosenLabel) {
    // To be called after setSpec, as it searches the slices now in the pie. It goes by label and
    // not by a stored index, because a slice's place depends on the entries drawn. With an empty
    // or absent label the highlight is not touched.
    const auto& slices = pie->spec().slices;
    for (std::size_t i = 0; i < slices.size(); ++i)
        if (!chosenLabel.isEmpty() && slices[i].label == chosenLabel)
            return pie->setHighlighted(static_cast<int>(i));
}

QString wordOf(const std::vector<PenaltyCode>& codes, std::int64_t code) {
    // Code 0 means nothing is chosen; the empty word makes liftChosen do nothing. A code that is
    // not in the list ends the same way.
    if (code == 0) return {};
    for (const PenaltyCode& c : codes)
        if (c.code == code) return QString::fromLatin1(c.word);
    return {};
}

}  // namespace

void performanceanalysisVC::updateGateKindPie() {
    if (!penaltiesShown()) return;
    gateKindPieChartView->setSpec(
        penaltyPieSpec(gateKindPie(countedRaces(), phaseFilter(), penaltyModes()).entries));
    // Lifts the slice of the chosen gate kind again after the new spec; the codes are copied into
    // a vector because wordOf takes one.
    liftChosen(gateKindPieChartView, wordOf({gateKindCodes.begin(), gateKindCodes.end()}, selectedGateMode));
}

void performanceanalysisVC::updatePenaltyKindPie() {
    if (!penaltiesShown()) return;
    // The result is optional: without a value for the current modes, the pie and its caption are
    // hidden together.
    const auto pie = penaltyKindPie(countedRaces(), phaseFilter(), penaltyModes());
    penaltyKindPieChartView->setVisible(pie.has_value());
    penaltyKindL->setVisible(pie.has_value());
    // Hidden, the pie is emptied once rather than rebuilt on every redraw.
    if (pie || !penaltyKindPieChartView->spec().slices.empty())
        penaltyKindPieChartView->setSpec(penaltyPieSpec(pie ? pie->entries : std::vector<PieEntry>{}));
    // selectedPenKindMode is looked up among the touch parts, so it is used for a highlight only
    // in pen mode 2.
    if (selectedPenMode == 2)
        liftChosen(penaltyKindPieChartView,
                   wordOf({touchPartCodes.begin(), touchPartCodes.end()}, selectedPenKindMode));
}

namespace {
// The shared path of the pole, moment, direction and style pies: compute, log, draw, then lift the
// chosen slice. The caller checks penaltiesShown() first, since nothing here does.
void drawDetailPie(performanceanalysisVC& vc, PenaltyDetail detail, charts::PieChartView* pie, int chosen) {
    const PenaltyPie p = gt::detailPie(detail, vc.countedRaces(), vc.phaseFilter(), vc.penaltyModes());
    for (const std::string& line : p.console) log(line);
    // Only the pole pie carries the season summary text in its centre; the other three use the
    // performance analysis text.
    pie->setSpec(penaltyPieSpec(p.entries, detail == PenaltyDetail::pole));
    // The code list is fetched with the current gate mode, so a chosen code is turned into a word
    // from the list that belongs to that gate kind.
    liftChosen(pie, wordOf(detailPieKind(detail, vc.selectedGateMode).codes, chosen));
}
}  // namespace

// Shown only in pen mode 2. In the other modes the pie is hidden with its caption and its figures
// are not computed, so it keeps its last slices until it is drawn again.
void performanceanalysisVC::updatePoleKindPie() {
    if (!penaltiesShown()) return;
    const bool touches = selectedPenMode == 2;
    poleKindPieChartView->setVisible(touches);
    poleKindL->setVisible(touches);
    if (touches) drawDetailPie(*this, PenaltyDetail::pole, poleKindPieChartView, selectedPoleMode);
}

void performanceanalysisVC::updateMovementPie() {
    if (penaltiesShown()) drawDetailPie(*this, PenaltyDetail::moment, movementPieChartView, selectedMomeMode);
}

void performanceanalysisVC::updateDirectionPie() {
    if (penaltiesShown())
        drawDetailPie(*this, PenaltyDetail::direction, directionPieChartView, selectedDireMode);
}

void performanceanalysisVC::updateStylePie() {
    if (penaltiesShown()) drawDetailPie(*this, PenaltyDetail::style, stylePieChartView, selectedStyleMode);
}

}  // namespace gt
