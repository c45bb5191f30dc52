/*
 * Turns analysis records into percentages behind an ideal run and averages them over a folder. The
 * folder run hands each record it reads to the per-file step, which builds the ideal run from the
 * fastest times and measures the first and third places against it. The per-file lists are
 * collected in two groups, and the averages are taken only after the reader has returned. One
 * unreadable file sets a flag shared by the reader's stop check and the code after it, so the
 * result then stays empty and not completed.
 */
#include "placing_test.h"

#include <QStringList>
#include <algorithm>

#include "core/log.h"
#include "core/values.h"
#include "formats/analysis/analysis_files.h"
#include "formats/sessions/sessions.h"

namespace gt::video_tools {

// Best times are taken without penalties, while a placed athlete's running time includes them.
// With best times 10 and 20 the ideal run is 10, 30; a winner with 11 and 20 plus a penalty of 2
// on the second split stands at 11, 33, which gives 10 % and 10 %.
FilePlacing placingOf(const splittakerdata031& record) {
    FilePlacing placing;
    const std::int64_t total = record.info.totalsplits;
    if (total < 1) return placing;
    // The cap bounds the vectors below whatever count the record carries: a totalsplits of 5000000
    // still gives 10000 entries.
    const std::size_t n = std::size_t(std::min<std::int64_t>(total, 10000));
    placing.counted = true;

    std::vector<double> best(n, 999.99);
    for (const athletedata031& athlete : record.athletes) {
        const auto& times = athlete.sectioninfo.times;
        // A time of 0 means the split was not timed; without this test it would win as the
        // fastest.
        for (std::size_t k = 0; k < n && k < times.size(); ++k)
            if (times[k] != 0 && times[k] < best[k]) best[k] = times[k];
    }
    std::vector<double> ideal(n);
    double sum = 0;
    // The assignment stores the running sum, so ideal[k] is the ideal run's total time after split
    // k, not the split's own time.
    for (std::size_t k = 0; k < n; ++k) ideal[k] = sum += best[k];

    for (const athletedata031& athlete : record.athletes) {
        if (athlete.pos != 1 && athlete.pos != 3) continue;
        std::vector<double>& into = athlete.pos == 1 ? placing.first : placing.third;
        const auto& times = athlete.sectioninfo.times;
        const auto& pens = athlete.sectioninfo.pens;
        double s = 0;
        for (std::size_t k = 0; k < n && k < times.size(); ++k) {
            if (times[k] == 0) continue;
            s += times[k] + double(k < pens.size() ? pens[k] : 0);
            into.push_back(s);
        }
    }
    // Entries are compared with the ideal run from the start of the list. Several athletes of
    // one placing append to one list, which can then outrun the ideal run: those entries go.
    for (std::vector<double>* list : {&placing.first, &placing.third}) {
        // With 7 splits, two third-placed athletes can append 14 entries; cutting to 7 keeps
        // ideal[i] within its range.
        if (list->size() > n) list->resize(n);
        for (std::size_t i = 0; i < list->size(); ++i) (*list)[i] = ((*list)[i] / ideal[i] - 1) * 100;
    }
    return placing;
}

// Lists {2, 4} and {4} give {3, 4}: the second split is divided by 1, as only one list reaches it.
std::vector<double> averagePerSplit(const std::vector<std::vector<double>>& lists) {
    std::size_t longest = 0;
    for (const auto& list : lists) longest = std::max(longest, list.size());
    std::vector<double> mean(longest, 0.0);
    for (std::size_t i = 0; i < longest; ++i) {
        int count = 0;
        for (const auto& list : lists)
            if (i < list.size()) {
                mean[i] += list[i];
                ++count;
            }
        mean[i] /= count;  // at least the longest list reaches i
    }
    return mean;
}

QString listText(const std::vector<double>& values) {
    QStringList items;
    for (double v : values) items << shortestDecimalString(v);
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

PlacingTestResult runPlacingTest(const std::filesystem::path& folder) {
    PlacingTestResult result;
    const std::vector<std::filesystem::path> files = listAnalysisFiles(folder);
    std::vector<std::vector<double>> allFirst, allThird;
    bool failed = false;
    ReadAnalysisFilesOptions options;
    // The reader asks this between its steps to learn whether to stop; both lambdas refer to the
    // same local flag, which outlives the call.
    options.stopRequested = [&] { return failed; };
    readAnalysisFiles(files, options, [&](AnalysisFileResult& read) {
        if (!read.record) {
            // Still unreadable after its upgrade: the test ends here, nothing averaged.
            gt::log(read.record.error().message);
            failed = true;
            return;
        }
        FilePlacing placing = placingOf(*read.record);
        if (!placing.first.empty()) allFirst.push_back(std::move(placing.first));
        if (!placing.third.empty()) allThird.push_back(std::move(placing.third));
    });
    // Returns before any average is taken, so completed stays false and both lists stay empty.
    if (failed) return result;
    result.fpersFirst = averagePerSplit(allFirst);
    result.fpersThird = averagePerSplit(allThird);
    result.completed = true;
    gt::log(" ");
    gt::log(QStringLiteral("Checking %1 %2").arg(result.fpersFirst.size()).arg(result.fpersThird.size()));
    gt::log(QStringLiteral("First place ") + listText(result.fpersFirst));
    gt::log(QStringLiteral("Third place ") + listText(result.fpersThird));
    gt::log(" ");
    return result;
}

}  // namespace gt::video_tools
