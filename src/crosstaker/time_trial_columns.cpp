/*
 * Lays out the columns of a time trial table from a gate row and fills their cells from a run. The
 * column identifiers tie the two halves together: timeTrialColumns writes button positions into
 * them, and timeTrialCell parses them back to find the times. Both therefore need the same row, or
 * an upstream column would be read against another gate.
 */
#include "crosstaker/time_trial_columns.h"

#include "core/values.h"

namespace gt::crosstaker {

std::vector<TimeTrialColumn> timeTrialColumns(const std::vector<GateButton>& row) {
    std::vector<TimeTrialColumn> columns;
    if (row.empty()) return columns;
    const int b = static_cast<int>(row.size());
    const int n = b - 1;
    for (int i = 0; i <= n; ++i) {
        if (i == 0) {
            columns.push_back({QStringLiteral("idName"), QStringLiteral("Name"), 100});
            continue;
        }
        if (i == n) {
            columns.push_back({QStringLiteral("idTotal"), QStringLiteral("Total"), 50});
            continue;
        }
        QString title;
        // In a row of three buttons, i = 1 is also b - 2; this test comes first, so the title is
        // S-1.
        if (i == 1)
            title = QStringLiteral("S-1");
        else if (i == b - 2)
            title = QString::number(i - 1) + QStringLiteral("-F");
        else
            title = QString::number(i - 1) + QLatin1Char('-') + QString::number(i);
        // The upstream column goes in ahead of the split that starts at the same button.
        if (tagKind(row[static_cast<std::size_t>(i - 1)].tag) == upstreamKind)
            columns.push_back({QStringLiteral("idUp") + QString::number(i - 1),
                               QStringLiteral("Up ") + QString::number(i - 1), 40});
        if (tagKind(row[static_cast<std::size_t>(i)].tag) == rollKind) {
            columns.push_back({QStringLiteral("idRoll"), QStringLiteral("Roll"), 40});
            title = QStringLiteral("Roll-") + QString::number(i);
        }
        columns.push_back({QStringLiteral("idS") + QString::number(i), title, 40});
    }
    return columns;
}

namespace {

// The number after a column identifier's prefix; -1 when there is none.
int columnNumber(const QString& identifier, QLatin1String prefix) {
    if (!identifier.startsWith(prefix)) return -1;
    // An empty or non-numeric rest, as in a bare prefix, leaves ok false, and a negative number is
    // refused too, so callers need only test for a value below 0.
    bool ok = false;
    const int v = identifier.mid(prefix.size()).toInt(&ok);
    return ok && v >= 0 ? v : -1;
}

double firstSeconds(const std::vector<CMTime>& entry) {
    return entry.empty() ? 0.0 : entry.front().seconds();
}
// With two times the second one counts, so the time spent in an upstream gate or roll stays out of
// the next split. After an entry of 10 s and 12 s, a split ending at 15 s lasts 3 s, not 5.
double lastSeconds(const std::vector<CMTime>& entry) {
    if (entry.empty()) return 0.0;
    return entry.size() >= 2 ? entry[1].seconds() : entry[0].seconds();
}

}  // namespace

QString timeTrialCell(const ttdata030& run, const QString& identifier, const std::vector<GateButton>& row) {
    if (identifier == QLatin1String("idName")) return QString::fromStdString(run.athlete);
    // No time typed: the run was not timed, which a total of 0.00 would hide.
    if (identifier == QLatin1String("idTotal")) return run.time == 0 ? QString() : twoDecimalString(run.time);
    if (identifier == QLatin1String("idRoll")) {
        const auto& t = run.roll.cmtimes;
        return t.size() < 2 ? QString() : twoDecimalString(t[1].seconds() - t[0].seconds());
    }
    if (identifier.contains(QLatin1String("Up"))) {
        const int button = columnNumber(identifier, QLatin1String("idUp"));
        if (button < 0 || button >= static_cast<int>(row.size())) return {};
        // The identifier holds a button position, which runs ahead of the gate number after the
        // roll. In S, 1, Roll, 2, F the identifier idUp3 means gate 2, so the number is taken from
        // the tag.
        const std::int64_t n = tagGate(row[static_cast<std::size_t>(button)].tag);
        // Searched from the back, so the latest entry for a gate wins over earlier ones. If that
        // entry lacks its second time the cell stays empty, with no fallback to an older entry.
        for (auto it = run.upstreams.rbegin(); it != run.upstreams.rend(); ++it) {
            if (it->gateNum != n) continue;
            if (it->cmtimes.size() < 2) return {};
            return twoDecimalString(it->cmtimes[1].seconds() - it->cmtimes[0].seconds());
        }
        return {};
    }
    if (identifier.contains(QLatin1String("idS"))) {
        const int j = columnNumber(identifier, QLatin1String("idS"));
        if (j < 0) return {};
        // Position 0 is the start and has no button before it; returning here also keeps j - 1
        // from going below zero.
        if (j == 0) return twoDecimalString(0);
        const auto& s = run.splittimes;
        // Split times are indexed by button position. A position beyond the recorded ones, or an
        // empty entry, counts as 0 seconds.
        const double end =
            static_cast<std::size_t>(j) < s.size() ? firstSeconds(s[static_cast<std::size_t>(j)]) : 0.0;
        const double start = static_cast<std::size_t>(j - 1) < s.size()
                                 ? lastSeconds(s[static_cast<std::size_t>(j - 1)])
                                 : 0.0;
        return twoDecimalString(end - start);
    }
    return {};
}

}  // namespace gt::crosstaker
