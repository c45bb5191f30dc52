// The season review and the career summary as documents: title page, section dispatch, file
// names, saving, whole reports from analysis files read back through the race loading, and
// pages that stay sound on empty or odd inputs.
#include <gtest/gtest.h>
#include <QFile>

#include "app/app_state.h"
#include "chart_audit.h"
#include "pdf_tools.h"
#include "performance/race_fixture.h"
#include "performance/race_loading.h"
#include "performance/season_report/season_report.h"
#include "performance/season_report/season_title_page.h"
#include "platform/pdf/page_renderer.h"
#include "scripted_dialogs.h"
#include "season_fixture.h"

namespace {

using namespace gt;
using namespace gt::season_reports;
using gt::test::inputWith;
using gt::test::seasonRace;

// The seven titles a report can include. With the title page in front a full report has eight
// pages, and the page for entry i of this list is at index i + 1.
const QStringList allTitles{
    "Overview",          "Split Analysis", "Split Analysis 2", "Penalty Analysis", "Penalty Analysis 2",
    "Upstream Analysis", "xTimes"};

TEST(SeasonReport, FileNames) {
    // No races are needed, since the name is built from the athlete, the category and the
    // mid-season flag.
    auto in = inputWith({});
    in.athlete.athlete = "N";
    in.midSeason = true;
    in.reportCategory = "MK1";
    EXPECT_EQ(seasonReportFileName(in, ReportKind::seasonReview),
              QStringLiteral("Mid season report_N_MK1.pdf"));
    in.anonymous = true;  // the file still carries the name
    EXPECT_EQ(seasonReportFileName(in, ReportKind::seasonReview),
              QStringLiteral("Mid season report_N_MK1.pdf"));
    // The career summary pays no heed to midSeason, which is still true here.
    EXPECT_EQ(seasonReportFileName(in, ReportKind::careerSummary), QStringLiteral("Season report_N_MK1.pdf"));
    in.midSeason = false;
    // "All" is not a real category, so the name drops it together with its underscore.
    in.reportCategory = "All";
    EXPECT_EQ(seasonReportFileName(in, ReportKind::seasonReview), QStringLiteral("Season report_N.pdf"));
}

// The heights (points from the page's foot) of the rules a cover picture draws across its
// middle: rows darker than the paper a few rows above them over most of the page's width.
std::vector<double> ruleHeights(const QImage& picture) {
    std::vector<double> heights;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // Starts at 8 because each row is compared with the one 8 rows above it.
    for (int y = 8; y < image.height(); ++y) {
        int darker = 0, looked = 0;
        // Samples every fourth pixel of the middle three fifths of the width, which keeps the
        // page's edges out of the count.
        for (int x = image.width() / 5; x < image.width() * 4 / 5; x += 4, ++looked) {
            const QColor here = image.pixelColor(x, y), paper = image.pixelColor(x, y - 8);
            darker += int(
                paper.red() + paper.green() + paper.blue() - here.red() - here.green() - here.blue() > 15);
        }
        // Four fifths of the samples must be darker, so letters or a small drawing do not pass for
        // a rule. Image rows count from the top and points from the foot, hence 1 - y / height: a
        // row at a quarter of the height lies at three quarters of pageHeight. A thick rule yields
        // several neighbouring heights.
        if (darker * 10 >= looked * 8) heights.push_back(pdf::pageHeight * (1 - double(y) / image.height()));
    }
    return heights;
}

TEST(SeasonReport, TitlePageTexts) {
    auto in = inputWith({});
    struct Case {
        ReportKind kind;
        bool mid, anonymous;
        std::string season;
        const char *title, *subtitle, *athlete, *country;
    };
    // The second case has an empty season, so its subtitle begins with the blank before the dash,
    // and being anonymous it replaces both name and country. The third shows that the career
    // summary ignores the mid-season flag and leaves the season out of its subtitle.
    for (const Case& c : {Case{ReportKind::seasonReview, true, false, "2024", "MID-SEASON REPORT",
                               "2024 - Report - Beta version", "ATHLETE Anna", "FRA"},
                          Case{ReportKind::seasonReview, false, true, "", "SEASON REPORT",
                               " - Report - Beta version", "Athlete: UNKNOWN", "---"},
                          Case{ReportKind::careerSummary, true, false, "2024", "CAREER SUMARY",
                               "Report - Beta version", "ATHLETE Anna", "FRA"}}) {
        in.midSeason = c.mid;
        in.anonymous = c.anonymous;
        in.reportSeason = c.season;
        const pdf::Page page = seasonTitlePage(in, c.kind);
        const pdf::TextItem* title = page.findText(QLatin1String(c.title));
        ASSERT_TRUE(title) << c.title;
        EXPECT_EQ(title->frame, (pdf::PageRect{100, 500, 400, 200}));
        const pdf::TextItem* subtitle = page.findText(QLatin1String(c.subtitle));
        ASSERT_TRUE(subtitle) << c.subtitle;
        // The line's letters end above the cover picture's lower rule.
        const double foot = subtitle->frame.y + subtitle->frame.height -
                            pdf::wrappedFieldHeight(subtitle->text, subtitle->font, subtitle->frame.width);
        // Text hangs from the top of its frame, so its foot is the frame's top less the wrapped
        // height. Comparing the frame's own lower edge would test the box and not the letters.
        int under = 0;
        // Takes the rules below the frame's top and above 200 points, so rules higher up or near
        // the foot of the cover do not count.
        for (double rule : ruleHeights(page.background()))
            if (rule < subtitle->frame.y + subtitle->frame.height && rule > 200) {
                EXPECT_GT(foot, rule + 1) << c.subtitle << " crossed by the rule at " << rule;
                ++under;
            }
        // Without this check a cover on which no rule was found would pass, because the loop would
        // have compared nothing.
        EXPECT_GT(under, 0) << "the cover's lower rule";
        EXPECT_TRUE(page.findText(QLatin1String(c.athlete))) << c.athlete;
        EXPECT_TRUE(page.findText(QLatin1String(c.country))) << c.country;
    }
}

TEST(SeasonReport, OnePagePerTitleAndTheFrameAloneForAnUnknownOne) {
    const auto in = inputWith({{2024, {seasonRace("H1", {10, 11, 12}, std::vector<double>(10, 10))}}});
    // An empty list still gives the title page.
    EXPECT_EQ(seasonReviewPages(in, {}).size(), 1u);
    // A title asked for twice gives two pages; repeats are not merged.
    EXPECT_EQ(seasonReviewPages(in, {"Overview", "Overview"}).size(), 3u);
    // Titles are matched by case. A title that matches nothing keeps its place in the report as a
    // page with the footer alone, so page counts still follow the list.
    const auto odd = seasonReviewPages(in, {"overview"});
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd[1].page.texts().size(), 1u);  // the footer only
    EXPECT_TRUE(odd[1].charts.empty());

    // The title that selects the page differs from the heading printed on it.
    const auto sd = seasonReviewPages(in, {"Split Analysis 2"});
    const pdf::TextItem* title = sd[1].page.findText(QStringLiteral("Split Analysis - SD"));
    ASSERT_TRUE(title);
    // Centred, its top 7 points below the page's; tall enough for its 40-point line.
    EXPECT_EQ(title->frame.x, 97.5);
    // On a page 595 points wide this leaves 195, half of it on each side, which is the 97.5 above.
    EXPECT_EQ(title->frame.width, 400);
    EXPECT_EQ(title->frame.y + title->frame.height, 835);
    EXPECT_GE(title->frame.height, 35);
    EXPECT_EQ(title->textColor, QColor(147, 133, 81));

    const auto career =
        careerSummaryPages(in, {"Upstream Analysis", "Split Analysis 2", "Penalty Analysis 2", "xTimes"});
    ASSERT_EQ(career.size(), 5u);
    // The first three titles belong to the season review alone. The career summary gives each a
    // page with just the footer, and xTimes still lands at index 4.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(career[static_cast<std::size_t>(i)].page.texts().size(), 1u);
    EXPECT_TRUE(career[4].page.findText(QStringLiteral("xTimes")));
}

// Athletes with nothing to show, or data the pages must not turn into "nan".
TEST(SeasonReport, DegenerateInputsBuildEveryPageWithFiniteValues) {
    std::vector<SeasonReportInput> inputs;
    inputs.push_back(inputWith({}));  // no seasons
    // back() is the input just added, so each change must follow its own push_back.
    inputs.back().reportSeason = "";
    // Each section lacks something the loss needs: sections 1 and 3 have a time of 0, and section
    // 2 has a minimum of 0 to divide by.
    auto odd = seasonRace("H1", {0, 12, 0}, {99.9, 0, 10});
    odd.gates = 0;
    odd.xTimeDiff = std::nan("");
    odd.pendetail = {pendata030{}};
    // A fifty and a clean passage with the other lists empty: code that reads those lists at the
    // same index must check their length.
    odd.pendetail[0].penkind = {2, 0};
    odd.upstreamdata = {{0, 1, 1, {}, 0, 0, 0}};
    inputs.push_back(inputWith({{2024, {odd}}}));
    inputs.push_back(inputWith({{2024, {odd}}}));
    // Here no race passes the category rule, and the split count is 0 as well, so the pages must
    // cope with empty data and no sections at once.
    inputs.back().reportCategory = "WC1";  // no race of the category
    inputs.back().totalsplits = 0;
    for (const SeasonReportInput& in : inputs) {
        for (const auto& pages : {seasonReviewPages(in, allTitles), careerSummaryPages(in, allTitles)}) {
            // The title page and seven more for both kinds, even where there is nothing to show.
            EXPECT_EQ(pages.size(), 8u);
            for (const auto& page : pages) {
                EXPECT_TRUE(gt::test::allFinite(page));
                for (const QString& text : gt::test::textsOf(page)) {
                    // The search looks at whole texts and ignores case, so a new label or athlete
                    // name containing "nan" or "inf" as part of a word would fail here too.
                    EXPECT_FALSE(text.contains(QLatin1String("nan"), Qt::CaseInsensitive))
                        << text.toStdString();
                    EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                        << text.toStdString();
                }
            }
        }
    }
}

// ---- whole reports from analysis files ---------------------------------------------------------

class SeasonReportFiles : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<gt::test::ScriptedDialogs>();
        // The plain pointer is taken before the move, since state owns the object afterwards. It
        // stays valid as long as state keeps these dialogs.
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        gt::installAppState(&state);
    }
    // Clears the installed pointer while state still exists; the fixture's members are destroyed
    // after TearDown.
    void TearDown() override { gt::installAppState(nullptr); }

    static athletedata031 run(const std::string& name, const std::string& phase, const std::string& cat,
                              std::int64_t pos, double pace) {
        // The four section times add up to 20 + 22 + 18 + 25 = 85 before scaling. Everything
        // scales with pace, so a run at 1.03 loses 3 percent in each section to one at 1.0.
        athletedata031 a = gt::test::raceRun(name, phase, {20 * pace, 22 * pace, 18 * pace, 25 * pace},
                                             85 * pace, 2, cat, pos);
        a.sectioninfo.pendetails.assign(4, pendata030{});
        // The reference points into the vector, so the records are assigned before it is taken and
        // the vector does not grow afterwards.
        pendata030& second = a.sectioninfo.pendetails[1];
        second = {{5}, {2}, {1}, {2}, {3}, {1}, {2}, {1}, {0}};  // a touch at an upstream
        a.sectioninfo.pendetails[3] = {{12}, {1}, {2}, {1}, {1}, {1}, {1}, {1}, {0}};  // a fifty
        // At pace 1 the two passages take 4 and 5, mean 4.5, the figure the upstream check is
        // built on.
        a.upstreams = {{4, 1, 1, {}, 4 * pace, 2 * pace, 2 * pace},
                       {9, 2, 4, {}, 5 * pace, 2.5 * pace, 2.5 * pace}};
        return a;
    }

    std::vector<std::filesystem::path> writeSeasons() {
        struct File {
            const char* event;
            int year;
            const char* phase;
            const char* cat;
        };
        // 2024 is the report season with four races, one of them "MK1 Senior" to bring in the
        // contains rule. 2023 and 2025 supply the other seasons, and the TEAMS race must load like
        // the rest.
        const File files[6] = {{"WC1", 2023, "H1", "MK1"}, {"WC1", 2024, "H1", "MK1"},
                               {"WC1", 2024, "H2", "MK1"}, {"WC2", 2024, "SF", "MK1 Senior"},
                               {"WC2", 2024, "FL", "MK1"}, {"TEAMS", 2025, "TEAMS", "MK1"}};
        std::vector<std::filesystem::path> paths;
        int i = 0;
        for (const File& f : files) {
            std::vector<athletedata031> runs;
            // The athlete is second at 1.03, with first and third around her. The run in fourth
            // place is there to be left out of the podium's mean.
            runs.push_back(run("ATHLETE Anna", f.phase, f.cat, 2, 1.03));
            runs.push_back(run("FAST One", f.phase, f.cat, 1, 1.0));
            runs.push_back(run("THIRD Three", f.phase, f.cat, 3, 1.05));
            runs.push_back(run("FOURTH Four", f.phase, f.cat, 4, 1.08));
            // The running number keeps the names apart, since an event appears in several files.
            paths.push_back(file("race" + std::to_string(i++) + ".gkx"));
            gt::test::writeRace(paths.back(), gt::test::raceFile(f.event, f.year, runs));
        }
        return paths;
    }

    SeasonReportInput loaded() {
        PerformanceData data;
        const RaceLoadResult r = loadRaceFiles(data, writeSeasons(), {});
        EXPECT_TRUE(r.unreadable.empty());
        SeasonReportInput in;
        // Copies the athlete's seasons out before data goes out of scope at the end of the
        // function.
        for (const performanceStruct& a : data.savathletes)
            if (a.athlete == "ATHLETE Anna") in.athlete = a;
        // 2023, 2024 and 2025; a missing year would mean a file was not merged into this athlete.
        EXPECT_EQ(in.athlete.years.size(), 3u);
        in.races = data.races;
        in.totalsplits = data.totalsplits;
        in.reportSeason = "2024";
        in.raceYearTitle = "All";
        in.reportCategory = "MK1";
        in.rankingHistory = {{2024, 1, "MK1", {{"ATHLETE Anna", "FRA", 12, 185.5f}}},
                             {2024, 2, "MK1", {{"ATHLETE Anna", "FRA", 9, 201.f}}}};
        return in;
    }

    // The folder's name matters: the reports save straight into one called Downloads, while
    // another folder brings up the save panel.
    QString downloads() {
        const QString path = qdir() + QStringLiteral("/Downloads");
        std::filesystem::create_directories(path.toStdString());
        return path;
    }

    gt::AppState state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(SeasonReportFiles, SeasonReviewAndCareerSummaryOfLoadedRaces) {
    SeasonReportInput in = loaded();
    // The title page takes index 0, so Split Analysis is pages[2], Penalty Analysis 2 is pages[5]
    // and Upstream Analysis is pages[6].
    const auto pages = seasonReviewPages(in, allTitles);
    ASSERT_EQ(pages.size(), 8u);
    // Split Analysis: 2024 runs lose 3 % in each section against the fastest.
    EXPECT_TRUE(pages[2].page.findText(QStringLiteral("Average time loss per section: 3.00%")));
    EXPECT_TRUE(pages[2].page.findText(QStringLiteral("Past average time loss per section: 3.00%")));
    // Penalty Analysis 2: the season's MK1 races (the "MK1 Senior" one included), 22 gates each.
    EXPECT_TRUE(pages[5].page.findText(QStringLiteral("Total gates: 88    -    Total penalties: 4 (4.55%)")));
    // Upstream Analysis: 3 % of the podium's mean (1.0 and 1.05 placed 1 and 3, 1.03 itself).
    const auto& overall = std::get<charts::BarChartSpec>(pages[6].charts[1].spec);
    ASSERT_EQ(overall.dataSets[0].bars.size(), 3);
    // The podium's mean pace is 3.08 / 3 = 1.02667, so the expected loss is 4.5 * (1.03 - 1.02667)
    // = 0.015. The athlete's own run is part of that mean.
    EXPECT_NEAR(overall.dataSets[0].bars[0].y(), (4.5 * 1.03 - 4.5 * (1.0 + 1.03 + 1.05) / 3), 1e-9);

    in.includedToReport = allTitles;
    in.athlete.athlete = "ATHLETE Anna";
    const reports::SaveOutcome out = makeMidSeasonReport(in, downloads());
    ASSERT_EQ(out.kind, reports::SaveOutcome::written);
    // midSeason was not set, so the name begins with "Season report": the flag decides it and not
    // the function called.
    EXPECT_TRUE(out.path.endsWith(QStringLiteral("/Downloads/Season report_ATHLETE Anna_MK1.pdf")));
    // Four titles and the title page make the five pages counted below.
    in.includedToReport = {"Overview", "Split Analysis", "Penalty Analysis", "xTimes"};
    in.reportCategory = "All";
    const reports::SaveOutcome career = makeSeasonReport(in, downloads());
    ASSERT_EQ(career.kind, reports::SaveOutcome::written);
    EXPECT_TRUE(career.path.endsWith(QStringLiteral("/Season report_ATHLETE Anna.pdf")));
    // Neither report may have opened a save panel for the Downloads folder.
    EXPECT_TRUE(dialogs->savePanels.empty());

    // The checks above have already run at this point; what follows reads the files with outside
    // tools and is skipped without them.
    if (!gt::test::havePopplerTools()) GTEST_SKIP() << "poppler tools missing";
    for (const auto& [path, count] : {std::pair{out.path, 8}, std::pair{career.path, 5}}) {
        EXPECT_EQ(gt::test::pdfInfoValue(path, QStringLiteral("Pages")).toInt(), count);
        EXPECT_TRUE(
            gt::test::pdfInfoValue(path, QStringLiteral("Page size")).startsWith(QStringLiteral("595")));
        const auto images = gt::test::pdfImages(path);
        // Each page of the file is one picture, 1190 by 1684 pixels, twice the page's 595 by 842
        // points.
        ASSERT_EQ(images.size(), std::size_t(count));
        for (std::size_t i = 0; i < images.size(); ++i) {
            EXPECT_EQ(images[i].page, int(i) + 1);
            EXPECT_EQ(images[i].width, 1190);
            EXPECT_EQ(images[i].height, 1684);
        }
    }
}

// Every page of both reports on loaded races: texts whole, on the printable page, over no other
// text and under no rule.
TEST_F(SeasonReportFiles, EveryPageReadsWhole) {
    SeasonReportInput in = loaded();
    // Set after loading, so the races are still found under the short name. The long one, with a
    // letter outside ASCII, tests whether the title page can hold it.
    in.athlete.athlete = "CHOURRAUT YURRAMENDIÑO Maialen";
    for (const auto& charted : {seasonReviewPages(in, allTitles), careerSummaryPages(in, allTitles)}) {
        const auto findings = gt::test::auditChartedPages(charted);
        EXPECT_TRUE(findings.empty()) << gt::test::findingLines(findings).join('\n').toStdString();
    }
}

// A full season of World Cups under their long names, every phase raced: the results table, the
// xTimes bars and the performance axes keep every text whole.
TEST_F(SeasonReportFiles, AFullSeasonOfLongEventNamesReadsWhole) {
    // Six events in four phases give 24 files, all in one season, so the page gets six result rows
    // and 24 races' worth of bars. The names also carry accents and apostrophes.
    const char* events[] = {"World Cup: Pau Pyrénées Stade d'Eaux Vives",
                            "World Cup: La Seu d'Urgell",
                            "World Cup: Augsburg Eiskanal",
                            "World Cup: Ljubljana Tacen",
                            "World Cup: Prague Troja",
                            "World Championships: Lee Valley"};
    const char* phases[] = {"H1", "H2", "SF", "FL"};
    std::vector<std::filesystem::path> paths;
    int i = 0;
    for (const char* event : events)
        for (const char* phase : phases) {
            // Three runs are enough here: the athlete and the two others on the podium.
            std::vector<athletedata031> runs;
            runs.push_back(run("ATHLETE Anna", phase, "MK1", 2, 1.03));
            runs.push_back(run("FAST One", phase, "MK1", 1, 1.0));
            runs.push_back(run("THIRD Three", phase, "MK1", 3, 1.05));
            paths.push_back(file("race" + std::to_string(i++) + ".gkx"));
            gt::test::writeRace(paths.back(), gt::test::raceFile(event, 2024, runs));
        }
    PerformanceData data;
    // Asserts, because with a file unread the pages would be short of texts and the audit would
    // pass too easily.
    ASSERT_TRUE(loadRaceFiles(data, paths, {}).unreadable.empty());
    SeasonReportInput in;
    for (const performanceStruct& a : data.savathletes)
        if (a.athlete == "ATHLETE Anna") in.athlete = a;
    in.races = data.races;
    in.totalsplits = data.totalsplits;
    in.reportSeason = "2024";
    in.raceYearTitle = "All";
    in.reportCategory = "MK1";
    for (const auto& charted : {seasonReviewPages(in, allTitles), careerSummaryPages(in, allTitles)}) {
        const auto findings = gt::test::auditChartedPages(charted);
        EXPECT_TRUE(findings.empty()) << gt::test::findingLines(findings).join('\n').toStdString();
    }
}

TEST_F(SeasonReportFiles, AnotherFolderAsksInItsParentAndCancelWritesNothing) {
    SeasonReportInput in = inputWith({});
    in.includedToReport = {"Overview"};
    const QString folder = qdir() + QStringLiteral("/videos");
    std::filesystem::create_directories(folder.toStdString());
    // The answer must be scripted before the report is made, as the panel opens inside that call.
    dialogs->cancelSavePanel();
    EXPECT_EQ(makeMidSeasonReport(in, folder).kind, reports::SaveOutcome::cancelled);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    // The panel starts in the parent of the folder passed in, not in the folder itself.
    EXPECT_EQ(dialogs->savePanels[0].directory, qdir());
    // reportCategory is empty here, and like "All" it adds nothing to the name.
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, QStringLiteral("Season report_ATHLETE Anna.pdf"));
    // Cancelling must leave no trace, not even an empty file.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

}  // namespace
