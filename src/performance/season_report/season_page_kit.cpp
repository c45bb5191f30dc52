/*
 * Builds the pieces the section pages are put together from: a page with its title, text labels,
 * line and pie chart settings, and the frames of the phase charts. The text helpers end in
 * label(), which fills the text item, so a change there reaches titles, captions and fitted texts
 * alike. The chart helpers return settings without data; the calling page adds its points or
 * slices before placing the chart. Page coordinates grow upwards, so a frame's y is its bottom
 * edge.
 */
#include "performance/season_report/season_page_kit.h"

#include <algorithm>

#include "core/colors.h"
#include "platform/charts/chart_formatters.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "reports/a4_page.h"

namespace gt::season_reports {

ChartedPage sectionPage(const QString& title) {
    // The chart list starts empty; layout functions add to it and to the page.
    ChartedPage page{makeA4PageView(), {}};
    if (!title.isEmpty()) page.page.add(pageTitleLabel(835, title));
    return page;
}

pdf::TextItem pageTitleLabel(double top, const QString& title) {
    // The title's line is taller than the 35 points of the design: the field grows downwards
    // so the letters are not cut at its foot.
    const QFont font = copperplate(40);
    // The top edge stays fixed because the height is subtracted from it: with top 835, a height of
    // 35 puts the frame at y 800 and a height of 48 at y 787.
    const double height = std::max(35.0, pdf::oneLineFieldHeight(font));
    return label({pdf::pageWidth * 0.5 - 200, top - height, 400, height}, title, font, Qt::AlignHCenter,
                 darkGoldColor());
}

QFont copperplate(double size) {
    return fonts::productFont(QStringLiteral("Copperplate"), size);
}
QFont copperplateBold(double size) {
    return fonts::productFont(QStringLiteral("Copperplate Bold"), size);
}

pdf::TextItem label(const pdf::PageRect& frame, const QString& text, const QFont& font,
                    Qt::Alignment alignment, const QColor& colour) {
    pdf::TextItem item;
    item.frame = frame;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    item.textColor = colour;
    item.background = Qt::transparent;
    return item;
}

pdf::TextItem fittedLabel(const pdf::PageRect& frame, const QString& text, QFont font,
                          Qt::Alignment alignment) {
    // Shrinks in half-point steps and stops once the size is 4 or less, so a very long text can
    // still be wider than its frame. The font is a copy, so the caller's font keeps its size.
    while (font.pointSizeF() > 4 && pdf::textWidth(text, font) > pdf::textRoom(frame.width))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return label(frame, text, font, alignment);
}

void addGoldLabel(ChartedPage& page, const pdf::PageRect& frame, const QString& text, double size,
                  Qt::Alignment alignment, bool bold) {
    // Bold is a font of its own here, not a weight set on the regular one.
    page.page.add(
        label(frame, text, bold ? copperplateBold(size) : copperplate(size), alignment, darkGoldColor()));
}

charts::LineDataSet reportLine(QList<QPointF> points, const QColor& colour, const QString& label,
                               bool rightAxis) {
    charts::LineDataSet set;
    set.points = std::move(points);
    set.label = label;
    set.color = colour;
    set.width = 2.5;
    set.horizontalBezier = true;
    set.rightAxis = rightAxis;
    return set;
}

charts::LineChartSpec sectionPercentChart(bool small) {
    charts::LineChartSpec spec;
    // A page picture needs fewer curve samples than a zoomable screen chart.
    spec.bezierSamples = 12;
    // Font size and label count shrink together; both vertical axes get the same values so that
    // the two sides match.
    const double size = small ? 7 : 9;
    spec.xAxis.font = fonts::systemFont(size);
    spec.leftAxis.font = fonts::systemFont(size);
    spec.rightAxis.font = fonts::systemFont(size);
    spec.leftAxis.labelCount = small ? 3 : 5;
    spec.rightAxis.labelCount = small ? 3 : 5;
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    // One unit on the x axis is one section, as the points lie at x = 1, 2 and so on.
    spec.xAxis.granularity = 1;
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.legend = false;
    return spec;
}

charts::PieChartSpec analysisPie(double wholeSize, double partSize) {
    charts::PieChartSpec spec;
    spec.centreText = charts::analysisCentreText(QStringLiteral("Performance analysis\nby Gate Tracer"),
                                                 wholeSize, partSize);
    spec.holeColor = Qt::transparent;
    return spec;
}

double share(double count, double total) {
    // The check avoids a division by zero, so callers can pass empty tallies. 3 of 12 gives 25.
    return total > 0 ? count * 100 / total : 0;
}

pdf::PageRect belowPastAverage(std::size_t k) {
    // Works on a copy, as the shared frames are constant. k must be 0 to 4; the index is not
    // checked.
    pdf::PageRect frame = phaseChartFrames[k];
    // Less height with the same y lowers only the top edge: the overall chart goes from 300 to
    // 284, a phase chart from 150 to 140.
    frame.height -= k == 0 ? 16 : 10;
    return frame;
}

void addPhaseCaptions(ChartedPage& page) {
    const QString texts[4] = {QStringLiteral("Heats 1"), QStringLiteral("Heats 2"),
                              QStringLiteral("Semifinal"), QStringLiteral("Final")};
    // Starts at 1 because frame 0 is the overall chart, which gets no caption here; hence texts[k
    // - 1].
    for (int k = 1; k <= 4; ++k) {
        const pdf::PageRect& c = phaseChartFrames[k];
        // The caption starts 8 points below the chart's top edge and rises above it: for a chart
        // at y 230 with height 150 it spans 372 to 402.
        addGoldLabel(page, {c.x, c.y + c.height - 8, 250, 30}, texts[k - 1], 22,
                     k % 2 == 1 ? Qt::AlignLeft : Qt::AlignRight);
    }
}

}  // namespace gt::season_reports
