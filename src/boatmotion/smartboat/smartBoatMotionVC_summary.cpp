#include <QLabel>

#include "app/helpers/view_helpers.h"
#include "boatmotion/smartboat/smartBoatMotionVC.h"

namespace gt::boatmotion {

namespace {

QLabel* gridCell(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("gridL"));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(x, y, w, h);
    l->show();
    return l;
}

void clear(QWidget* view) {
    for (QWidget* child : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

}  // namespace

// One column pair per selected row, filled with the session of that row (the coach compares
// what they selected).
void smartBoatMotionVC::buildSummaryTable() {
    const auto rows = selectedRows();
    if (rows.empty()) return;
    clear(summaryV);
    const int n = static_cast<int>(rows.size());
    // Bottom-left frames of the grid, turned to Qt's top-left here.
    const int H = summaryV->height();
    auto at = [&](int x, int y, int w, int h, const QString& text) {
        return gridCell(summaryV, text, x, H - y - h, w, h);
    };
    const int y0 = H - 30;
    // The label column is wide enough for "Impulse (Ns)"; two sessions fit the panel's width.
    constexpr int labelW = 85, valueW = 51, gap = 2;
    const auto columnX = [&](int c) { return c == 1 ? 0 : labelW + gap + (valueW + gap) * (c - 2); };
    // A session's name heads its two columns, cut to them with the whole name in its tooltip.
    for (int k = 0; k < n; ++k) {
        const QString name = sessionName(static_cast<std::size_t>(rows[static_cast<std::size_t>(k)]));
        QLabel* head = at(columnX(2 + 2 * k), y0, 2 * valueW + gap, 22, name);
        // A few points short of the columns, so that two cut names do not read as one.
        setElidedText(head, name, head->contentsRect().width() - 6);
    }
    const struct {
        const char* label;
        GridMetric metric;
    } metrics[] = {{"Force (N)", GridMetric::force},
                   {"Impulse (Ns)", GridMetric::impulse},
                   {"Drag (N)", GridMetric::drag}};
    for (int r = 1; r <= 4; ++r) {
        const int y = y0 - 30 * r;
        for (int c = 1; c <= 2 * n + 1; ++c) {
            QString text;
            if (r == 1) {
                text = c == 1 ? QString() : (c % 2 == 0 ? QStringLiteral("MAX") : QStringLiteral("AVE"));
            } else if (c == 1) {
                text = QString::fromLatin1(metrics[r - 2].label);
            } else {
                const int k = (c - 2) / 2;
                const GridValues v =
                    gridValues(thedatas[static_cast<std::size_t>(rows[static_cast<std::size_t>(k)])],
                               metrics[r - 2].metric);
                text = gridText(c % 2 == 0 ? v.max : v.ave);
            }
            at(columnX(c), y, c == 1 ? labelW : valueW, 22, text);
        }
    }
}

void smartBoatMotionVC::showSegmentInfo() {
    if (segmentSummary.empty() || selectedAthlete < 0) return;
    const smartAlldata_v4& s = thedatas[static_cast<std::size_t>(selectedAthlete)];
    if (s.strokesData.empty()) return;
    clear(summaryV);
    const std::int64_t segment =
        s.strokesData[static_cast<std::size_t>(nearestStrokeIndex(sliderSeconds()))].segment;
    // The panel shows this segment now, so the next change of segment is measured from it.
    currentSegment = segment;
    const segmentStruct* entry = findSegment(segmentSummary, segment);
    const segmentStruct none{segment, std::nullopt, std::nullopt, std::nullopt};
    const segmentStruct& e = entry ? *entry : none;
    const QStringList lines{QStringLiteral("Current segment: %1").arg(segment + 1),
                            QStringLiteral("Strokerate drop: ") + dropText(e.strokerate),
                            QStringLiteral("Force drop: ") + dropText(e.force),
                            QStringLiteral("Power drop: ") + dropText(e.power)};
    for (int i = 0; i < lines.size(); ++i) {
        auto* field = new QLabel(lines[i], summaryV);
        field->setObjectName(QStringLiteral("segmentL"));
        field->setGeometry(5, 60 + 40 * i - 22, 200, 22);
        field->show();
    }
}

}  // namespace gt::boatmotion
