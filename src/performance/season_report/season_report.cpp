/*
 * Assembles the pages of both reports and saves them as one PDF. The public functions only choose
 * the report kind and the titles; reportPages puts the title page first and calls addSection for
 * each title, which computes that section's data from the input and lays it out. The kind is
 * passed down the whole way, as it decides which sections exist, which data they read and how the
 * file is named. Pages are moved from step to step, so a page must not be used after it was handed
 * on.
 */
#include "performance/season_report/season_report.h"

#include <QDir>
#include <QFileInfo>

#include "performance/season_report/career_penalty_page.h"
#include "performance/season_report/overview_page.h"
#include "performance/season_report/penalty_analysis_page.h"
#include "performance/season_report/penalty_causes_page.h"
#include "performance/season_report/season_title_page.h"
#include "performance/season_report/split_analysis_page.h"
#include "performance/season_report/split_deviation_page.h"
#include "performance/season_report/upstream_analysis_page.h"
#include "performance/season_report/xtimes_page.h"

namespace gt::season_reports {
namespace {

using reports::ChartedPage;

// Appends the page or pages of one title to `out`. Titles are compared exactly, including case,
// and the same strings are used as keys and mostly as the printed heading, so rewording one here
// also changes which selections find it. Branches that test `review` do not apply to a career
// summary: there "Upstream Analysis" or "Split Analysis 2" falls through to the last branch.
void addSection(std::vector<ChartedPage>& out, const SeasonReportInput& input, const QString& title,
                ReportKind kind) {
    const bool review = kind == ReportKind::seasonReview;
    const auto titled = [&](const QString& shown) { return sectionPage(shown); };
    if (title == QLatin1String("Split Analysis")) {
        ChartedPage page = titled(title);
        layoutSplitAnalysis(page, splitAnalysisData(input, kind), kind);
        out.push_back(std::move(page));
    } else if (review && title == QLatin1String("Split Analysis 2")) {
        // The printed heading differs from the key: dropping the last character of "Split Analysis
        // 2" and adding "- SD" gives "Split Analysis - SD".
        ChartedPage page = titled(title.chopped(1) + QStringLiteral("- SD"));
        layoutSplitDeviation(page, splitDeviationData(input));
        out.push_back(std::move(page));
    } else if (title == QLatin1String("Penalty Analysis")) {
        ChartedPage page = titled(title);
        // The one title with a separate data and layout pair for each kind, where other shared
        // sections pass the kind on.
        if (review)
            layoutPenaltyAnalysis(page, penaltyAnalysisData(input));
        else
            layoutCareerPenalty(page, careerPenaltyData(input));
        out.push_back(std::move(page));
    } else if (review && title == QLatin1String("Penalty Analysis 2")) {
        ChartedPage page = titled(title);
        layoutPenaltyCauses(page, penaltyCausesData(input));
        out.push_back(std::move(page));
    } else if (title == QLatin1String("Overview")) {
        // The overview takes the titled page and returns a list, whose pages are added in order so
        // they stay together before the next section.
        for (ChartedPage& page : layoutOverview(titled(title), overviewData(input, kind), kind))
            out.push_back(std::move(page));
    } else if (title == QLatin1String("xTimes")) {
        ChartedPage page = titled(title);
        layoutXTimes(page, xTimesData(input, kind), kind);
        out.push_back(std::move(page));
    } else if (review && title == QLatin1String("Upstream Analysis")) {
        ChartedPage page = titled(title);
        layoutUpstreamAnalysis(page, upstreamAnalysisData(input));
        out.push_back(std::move(page));
    } else {
        // An unmatched title still adds a page, so no chosen title is silently dropped from the
        // page count.
        out.push_back(sectionPage(QString()));
    }
}

std::vector<ChartedPage> reportPages(const SeasonReportInput& input, const QStringList& titles,
                                     ReportKind kind) {
    std::vector<ChartedPage> out;
    // The title page carries no charts, hence the empty second part.
    out.push_back({seasonTitlePage(input, kind), {}});
    for (const QString& title : titles) addSection(out, input, title, kind);
    return out;
}

reports::SaveOutcome save(const SeasonReportInput& input, const QString& folder, ReportKind kind) {
    std::vector<ChartedPage> pages = reportPages(input, input.includedToReport, kind);
    // cleanPath removes a trailing slash first. Otherwise path() would return the folder itself:
    // "/a/Downloads/" must give "/a".
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    // `pages` is emptied by this move, so anything that needs the pages has to come before it.
    return reports::saveReport(reports::pagesOf(std::move(pages)), folder, seasonReportFileName(input, kind),
                               parent);
}

}  // namespace

// Unlike the full reports, this adds no title page.
std::vector<ChartedPage> sectionPages(const SeasonReportInput& input, const QString& title, ReportKind kind) {
    std::vector<ChartedPage> out;
    addSection(out, input, title, kind);
    return out;
}

std::vector<ChartedPage> seasonReviewPages(const SeasonReportInput& input, const QStringList& titles) {
    return reportPages(input, titles, ReportKind::seasonReview);
}

std::vector<ChartedPage> careerSummaryPages(const SeasonReportInput& input, const QStringList& titles) {
    return reportPages(input, titles, ReportKind::careerSummary);
}

QString seasonReportFileName(const SeasonReportInput& input, ReportKind kind) {
    // midSeason matters only for a season review; a career summary is named "Season report_"
    // whatever the flag says. With category "K1" the name ends in "_K1.pdf", with "All" just in
    // ".pdf".
    const QString start = kind == ReportKind::seasonReview && input.midSeason
                              ? QStringLiteral("Mid season report_")
                              : QStringLiteral("Season report_");
    const QString category = input.reportCategory == "All"
                                 ? QString()
                                 : QStringLiteral("_") + QString::fromStdString(input.reportCategory);
    return start + QString::fromStdString(input.athlete.athlete) + category + QStringLiteral(".pdf");
}

reports::SaveOutcome makeMidSeasonReport(const SeasonReportInput& input, const QString& folder) {
    // This builds the season review whether or not input.midSeason is set; the flag affects the
    // file name, not the choice of report kind.
    return save(input, folder, ReportKind::seasonReview);
}

reports::SaveOutcome makeSeasonReport(const SeasonReportInput& input, const QString& folder) {
    // The season report is the career summary, not the season review, so it uses the career pages
    // and race selection.
    return save(input, folder, ReportKind::careerSummary);
}

}  // namespace gt::season_reports
