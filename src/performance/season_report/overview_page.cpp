/*
 * Gathers the ranking curves and the furthest result per event, then lays them out as two charts,
 * a pie and a table that may run over several pages. overviewData reads the report input and
 * leaves plain lists; layoutOverview needs nothing but those lists and the report kind. The kind
 * decides which seasons count, whether the latest release line exists and how high the blocks sit.
 * Charts belong to the first page only, so they are set aside while the table is paged and put
 * back at the end.
 */
#include "performance/season_report/overview_page.h"

#include <algorithm>

#include "core/colors.h"
#include "core/values.h"
#include "performance/race_selection.h"
#include "performance/ranking_section.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "reports/report_layout.h"

namespace gt::season_reports {
namespace {

// One line of the results table while it is being gathered: phase and pos are those of the last
// race seen for the event.
struct EventResult {
    std::string event;
    std::string phase;
    std::int64_t pos = 0;
};

// The kind filter of the ranking releases: none when the kind control is hidden or stands on
// its "all kinds" choice.
std::string rankingKind(const SeasonReportInput& input) {
    if (!input.categoryControlShown || input.categorySegment < 0 ||
        input.categorySegment >= static_cast<int>(cati.size()))
        return {};
    // The test above has ruled out a negative segment, which the cast would turn into a huge
    // index. Segment 1 gives "C1", segment 2 an empty filter.
    return cati[static_cast<std::size_t>(input.categorySegment)];
}

bool seasonChosen(const SeasonReportInput& input, ReportKind kind, const performanceyearStruct& season) {
    return kind == ReportKind::seasonReview ? isReportSeason(input, season) : isCareerSeason(input, season);
}

}  // namespace

std::int64_t shownPosition(const std::string& event, const std::string& reportCategory,
                           const std::string& lastPhase, std::int64_t pos) {
    // Only a result ending in "H2" is moved. Position 3 there becomes 18 for "EUROS" without "MK1"
    // in the category, 33 for another event with "MK1", and 23 in the two remaining cases.
    if (lastPhase != "H2") return pos;
    const bool euros = event == "EUROS";
    const bool mk1 = reportCategory.find("MK1") != std::string::npos;
    if (euros && !mk1) return pos + 15;
    if (!euros && mk1) return pos + 30;
    return pos + 20;
}

OverviewData overviewData(const SeasonReportInput& input, ReportKind kind) {
    OverviewData data;
    const std::string kindFilter = rankingKind(input);
    const RankingHistory history = rankingHistory(&input.athlete.athlete, input.rankingHistory, kindFilter);
    // Points count from x = 1, so a blank entry 0 makes the list index equal to x.
    data.releaseLabels << QString();
    // positions and points always have the same length, so one index serves both.
    for (std::size_t i = 0; i < history.positions.size(); ++i) {
        data.positions.append({history.positions[i].x, history.positions[i].y});
        data.points.append({history.points[i].x, history.points[i].y});
        data.releaseLabels << QString::fromStdString(history.positions[i].release);
    }
    if (kind == ReportKind::seasonReview) {
        // RankingHistory keeps the release number only inside its label text, so it is looked up
        // again here. The kind and name tests have to stay the same as in rankingHistory, or the
        // number would belong to another release than the position and points beside it. It stays
        // 0 when no release lists the athlete.
        std::int64_t latestRelease = 0;
        for (const allRankingsDataCodable& release : input.rankingHistory) {
            if (!kindFilter.empty() && release.category.find(kindFilter) == std::string::npos) continue;
            for (const allRankingsCodable& row : release.ranking)
                if (row.name == input.athlete.athlete) latestRelease = release.release;
        }
        const QString gap(12, QLatin1Char(' '));
        data.latestLine = QStringLiteral("Latest realease: ") + QString::fromStdString(input.reportSeason) +
                          QStringLiteral(" - ") + QString::number(latestRelease) + gap +
                          QStringLiteral("ICF ranking: ") + QString::number(qint64(history.latestPosition)) +
                          gap + QStringLiteral("ICF points: ") +
                          twoDecimalString(double(history.latestPoints));
    }

    std::vector<EventResult> events;
    for (const performanceyearStruct& season : input.athlete.years) {
        if (!seasonChosen(input, kind, season)) continue;
        for (const auto& race : season.races) {
            if (!equalityRule(race.category, input.reportCategory)) continue;
            for (const raceStruct& row : input.races) {
                // Several ticked rows with the same event do no harm: the second one finds the
                // entry and writes the same values again.
                if (!row.check || row.event != race.event) continue;
                bool known = false;
                for (EventResult& e : events)
                    if (e.event == race.event) {
                        // The later race replaces the earlier one, so "H1", "SF", "FL" leave a
                        // single entry with "FL" and its position. The entry keeps the place of
                        // its first appearance, and the same event in two chosen seasons shares
                        // it.
                        e.phase = race.phase;
                        e.pos = race.pos;
                        known = true;
                    }
                if (!known) events.push_back({race.event, race.phase, race.pos});
            }
        }
    }
    // Every phase other than "SF" and "FL" counts as heats, so the four counts add up to the
    // number of events. Medals are judged on the raced position, not on the one shownPosition
    // returns.
    int heats = 0, semis = 0, finals = 0, medals = 0;
    for (const EventResult& e : events) {
        if (e.phase == "SF")
            ++semis;
        else if (e.phase == "FL")
            (e.pos >= 1 && e.pos <= 3 ? medals : finals) += 1;
        else
            ++heats;
        data.rows.push_back({QString::fromStdString(e.event),
                             QString::number(shownPosition(e.event, input.reportCategory, e.phase, e.pos)),
                             QString::fromStdString(e.phase)});
    }
    const double n = double(events.size());
    const std::pair<int, charts::PieSlice> slices[4] = {
        {heats, {0, QStringLiteral("Heats"), QColor(215, 11, 11)}},
        {semis, {0, QStringLiteral("Semifinal"), QColor(215, 120, 11)}},
        {finals, {0, QStringLiteral("Final"), QColor(18, 215, 11)}},
        {medals, {0, QStringLiteral("Medal"), QColor(204, 204, 0)}}};
    // The binding copies each pair, which allows the value to be filled in although the array is
    // const. Two of eight events give 25, and with no events no count reaches 1, so n is never a
    // zero divisor.
    for (auto [count, slice] : slices)
        if (count >= 1) {
            slice.value = count * 100.0 / n;
            data.progression.push_back(slice);
        }
    return data;
}

// Takes the page by value because its drawing surface is moved into the pager; the returned list
// begins with that same page. Headings, charts and pie must be added before the move.
std::vector<ChartedPage> layoutOverview(ChartedPage page, const OverviewData& data, ReportKind kind) {
    const bool review = kind == ReportKind::seasonReview;
    const double c = review ? 460 : 500;
    const double p = review ? 100 : 140;
    addGoldLabel(page, {30, c + 190, 250, 30}, QStringLiteral("ICF Ranking"));
    addGoldLabel(page, {330, c + 190, 250, 30}, QStringLiteral("ICF Points"));
    if (review) page.page.add(label({47.5, 690, 500, 35}, data.latestLine, fonts::systemFont(11)));

    // Pass 0 draws the positions on the left, pass 1 the points on the right.
    for (int which = 0; which < 2; ++which) {
        charts::LineChartSpec spec;
        charts::LineDataSet set =
            reportLine(which == 0 ? data.positions : data.points, darkGoldColor(),
                       which == 0 ? QStringLiteral("Pos") : QStringLiteral("Points"), which == 1);
        spec.dataSets.push_back(set);
        auto releases = std::make_shared<stringToAxis>();
        releases->xString = data.releaseLabels;
        // Without releases the axis still has its one place, unnamed rather than "?".
        while (releases->xString->size() < 2) releases->xString->append(QString());
        spec.xAxis.formatter = releases;
        spec.xAxis.labelRotation = -90;
        // The entries sit on whole numbers, and a finer step would ask the formatter for labels
        // between them.
        spec.xAxis.granularity = 1;
        spec.xAxis.labelWidth = 40;
        // Half a step is left free on both sides: 12 entries span 0.5 to 12.5.
        spec.xAxis.minimum = 0.5;
        spec.xAxis.maximum = double(data.positions.size()) + 0.5;
        spec.xAxis.gridLines = false;
        spec.leftAxis.granularity = 1;
        spec.rightAxis.granularity = 1;
        spec.legend = false;
        reports::addChart(page, {which == 0 ? 30.0 : 330.0, c, 250, 200}, std::move(spec));
    }

    // Centres the 280 wide pie on three quarters of the page width, clear of the table in the left
    // half.
    const pdf::PageRect pieFrame{pdf::pageWidth * 3 / 4 - 140, p, 280, 280};
    addGoldLabel(page, {pieFrame.x, p + 260, 280, 30}, QStringLiteral("Progression Rate"));
    charts::PieChartSpec pie = analysisPie(11, 10);
    pie.slices = data.progression;
    if (review) {
        pie.labelColor = Qt::black;
        pie.labelFont = fonts::systemFont(10);
    }
    reports::addChart(page, pieFrame, std::move(pie));

    addGoldLabel(page, {40, p + 260, 160, 30}, QStringLiteral("Race Results"));
    // The columns hold a phase written out ("Semifinal") whole, and an event's name wraps in its
    // cell, whose row grows to it ("World Cup" on two lines).
    struct Column {
        double x, width;
    };
    constexpr Column race{50, 100}, pos{155, 35}, phase{195, 70};
    // Used for the first page here and handed to the pager, which draws the same headers on each
    // continuation page. It captures by value and so carries its own copy of the columns.
    const auto headers = [=](pdf::Page& onto, double y) {
        const QFont bold = fonts::boldSystemFont(12);
        onto.add(label({race.x, y, race.width, 22}, QStringLiteral("Race"), bold));
        onto.add(label({pos.x, y, pos.width, 22}, QStringLiteral("Pos"), bold));
        onto.add(label({phase.x, y, phase.width, 22}, QStringLiteral("Phase"), bold));
    };
    headers(page.page, p + 225);
    // The pager takes only the drawing surface, so the charts already placed are held here until
    // the pages come back.
    std::vector<ChartedPage::PlacedChart> charts = std::move(page.charts);
    reports::RowGeometry rows;
    rows.firstRowY = p + 200;
    // A one-line cell is 22 high, which leaves 3 between rows.
    rows.step = 25;
    rows.nextPageHeaderY = 780;
    rows.lowestY = 40;
    reports::TablePager pager(std::move(page.page), headers, rows);
    const QFont cell = fonts::systemFont(12);
    for (const OverviewRow& r : data.rows) {
        // The tallest of the three cells sets the row: if the event's name wraps to a height of
        // 40, extra is 18 and all three cells become 40 high.
        double extra = 0;
        for (const auto& [text, column] : {std::pair{r.event, race}, {r.pos, pos}, {r.phase, phase}})
            extra = std::max(extra, pdf::wrappedFieldHeight(text, cell, column.width) - 22);
        // nextRow has to come before page(), since the row may land on a new page and the cells
        // must be added to that one.
        const double y = pager.nextRow(extra);
        const double height = 22 + extra;
        pager.page().add(label({race.x, y, race.width, height}, r.event, cell));
        pager.page().add(label({pos.x, y, pos.width, height}, r.pos, cell));
        pager.page().add(label({phase.x, y, phase.width, height}, r.phase, cell));
    }
    std::vector<ChartedPage> out;
    for (pdf::Page& laid : pager.finish()) out.push_back({std::move(laid), {}});
    // The first page always exists, as the pager was started with it, so front() is valid even for
    // an empty table.
    out.front().charts = std::move(charts);
    return out;
}

}  // namespace gt::season_reports
