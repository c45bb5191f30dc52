/*
 * Decides which columns the splits table has for a data type, how wide they are drawn, and what a
 * click on one of them selects. The column identifier ties these together: splitsTableColumns
 * writes identifiers such as "idS3", and the width and click functions read them back through
 * numberAfter. A change to an identifier must therefore be made on both sides. Clicks can also
 * arrive as plain column numbers, where 11 to 13 stand for the total, sprint and real-time
 * columns.
 */
#include "analyzer/tables/table_columns.h"

#include <algorithm>

#include "records/analysis/derived_values.h"

namespace gt::analyzer {

namespace {

ColumnSpec col(const QString& id, const QString& title, double width) {
    return {id, title, width};
}
// Both columns carry the same identifier, so identifiers are not unique within a layout.
void fillers(std::vector<ColumnSpec>& c) {
    c.push_back(col(QStringLiteral("idFake"), QString(), 45));
    c.push_back(col(QStringLiteral("idFake"), QString(), 45));
}
QString sectionTitle(std::int64_t n, const std::vector<QString>& titles) {
    // The given titles are used only when there are exactly ten of them; with any other number,
    // sections are called S1, S2 and so on. Section 11 is "S11" in either case. n must be at least
    // 1, as the callers' loops ensure.
    if (titles.size() == 10 && n <= 10) return titles[std::size_t(n - 1)];
    return QStringLiteral("S%1").arg(n);
}

}  // namespace

SplitsColumnLayout splitsTableColumns(const QString& dataType, std::int64_t totalsplits,
                                      const std::vector<QString>& titles,
                                      const std::vector<analyzerdata>& runs, int upstreamRun,
                                      const std::optional<splittakerdata031>& file) {
    SplitsColumnLayout out;
    auto& c = out.columns;
    c.push_back(col(QStringLiteral("idLogo"), QString(), 20));  // the run's icons, no title
    c.push_back(col(QStringLiteral("idName"), QStringLiteral("Name"), 170));
    c.push_back(col(QStringLiteral("idPhase"), QStringLiteral("Phase"), 40));
    if (dataType == QLatin1String("Race info")) {
        for (const char* t : {"Time", "Pen", "Total Time", "xTime"}) {
            const QString title = QString::fromLatin1(t);
            // The identifier is the title with "id" in front, spaces kept, so "Total Time" becomes
            // "idTotal Time". That is not "idTotal", and shownColumnWidth leaves its 80 as built.
            c.push_back(col(QStringLiteral("id") + title, title, title == QLatin1String("Pen") ? 40 : 80));
        }
        fillers(c);
    } else if (dataType == QLatin1String("Upstreams")) {
        if (runs.empty()) {
            out.reload = false;
            return out;
        }
        // The empty list was turned away above, so the upper bound is at least 0 and the clamp is
        // valid. With 3 runs, an upstreamRun of 5 picks run 2 and -1 picks run 0.
        const auto& ups = runs[std::size_t(std::clamp<int>(upstreamRun, 0, int(runs.size()) - 1))].upstreams;
        for (std::size_t k = 0; k < ups.size(); ++k)
            c.push_back(col(QStringLiteral("idUp%1").arg(k), QStringLiteral("Gate %1").arg(ups[k].num), 65));
        fillers(c);
    } else if (dataType == QLatin1String("Details")) {
        for (std::int64_t n = 1; n <= totalsplits; ++n)
            c.push_back(col(QStringLiteral("idS%1").arg(n), sectionTitle(n, titles), 90));
        fillers(c);
    } else if (dataType == QLatin1String("Fix cameras")) {
        // Starting at 1 gives at least one camera column even when no run has a camera; otherwise
        // the run with the most cameras sets the number.
        std::size_t m = 1;
        for (const auto& r : runs) m = std::max(m, r.fixcameras.size());
        c.push_back(col(QStringLiteral("idMain"), QStringLiteral("-"), 45));
        for (std::size_t k = 1; k <= m; ++k)
            c.push_back(col(QStringLiteral("idC%1").arg(k), QStringLiteral("-"), 45));
        fillers(c);
    } else {
        for (std::int64_t n = 1; n <= totalsplits; ++n)
            c.push_back(col(QStringLiteral("idS%1").arg(n), sectionTitle(n, titles), 45));
        const bool race = file && file->info.session == "Race";
        // True when every athlete in the file has a sprint time, and also for a file with no
        // athletes. Without a file both flags are false, and the table ends in the single Total
        // column.
        const bool allSprints =
            file && std::none_of(file->athletes.begin(), file->athletes.end(),
                                 [](const auto& a) { return !hasSprintTime(a.sectioninfo); });
        if (race && allSprints) {
            c.push_back(col(QStringLiteral("idSprint"), QStringLiteral("Sprint"), 45));
            c.push_back(col(QStringLiteral("idRealTime"), QStringLiteral("Total time"), 45));
        } else {
            c.push_back(col(QStringLiteral("idTotal"), QStringLiteral("Total"), 45));
        }
        if (race) fillers(c);
    }
    return out;
}

int numberAfter(const QString& id, const QString& prefix) {
    if (!id.startsWith(prefix) || id.size() == prefix.size()) return -1;
    const QStringView digits = QStringView(id).mid(prefix.size());
    if (digits.size() > 1 && digits.front() == u'0') return -1;
    int n = 0;
    for (QChar ch : digits) {
        // The size test precedes the multiplication, so n is at most 100000 when multiplied and
        // the largest result is 1000009, well inside an int. Letters end the parse too, which is
        // why "idSprint" gives -1 for the prefix "idS".
        if (ch < u'0' || ch > u'9' || n > 100000) return -1;
        n = n * 10 + (ch.unicode() - u'0');
    }
    return n;
}

int valueColumnNumber(const QString& id) {
    if (id == QLatin1String("idTotal")) return 11;
    if (id == QLatin1String("idSprint")) return 12;
    if (id == QLatin1String("idRealTime")) return 13;
    // "idS11" gives 11 just as "idTotal" does, so this number alone cannot tell section 11 from
    // the total.
    const int n = numberAfter(id, QStringLiteral("idS"));
    return n >= 1 ? n : 0;
}

double shownColumnWidth(const ColumnSpec& column, const QString& dataType, bool penaltiesVisible,
                        bool consistency, double zoom) {
    const QString& id = column.id;
    double w = column.width;
    const double valueWidth = penaltiesVisible ? 70 : 55;
    if (id == QLatin1String("idName"))
        w = 170;
    else if (id == QLatin1String("idHand") || id == QLatin1String("idPhase"))
        w = 40;
    else if (numberAfter(id, QStringLiteral("idS")) >= 1 && dataType != QLatin1String("Details"))
        w = consistency ? 110 : valueWidth;
    else if (id == QLatin1String("idTotal") || id == QLatin1String("idReal") ||
             id == QLatin1String("idxTime") || id == QLatin1String("idSprint") ||
             id == QLatin1String("idRealTime"))
        w = valueWidth;
    return w * zoom;
}

RunClick runClickOfColumn(int column) {
    RunClick click;
    if (column >= 1 && column <= 10) {
        click.section = column;
        click.commentSlot = column - 1;
        click.clipSlot = column - 1;
    } else if (column >= 11 && column <= 13) {
        // The total columns have a comment slot of their own, index 10, but show section 1 and its
        // clip.
        click.section = 1;
        click.commentSlot = 10;
        click.clipSlot = 0;
    } else {  // a section beyond ten, or an identity column
        // Column 14 gives section 14 and slot 13; column 0 is raised to section 1 and slot 0, so
        // no negative index comes out.
        click.section = std::max(column, 1);
        click.commentSlot = std::max(column - 1, 0);
        click.clipSlot = std::max(column - 1, 0);
    }
    return click;
}

RunClick runClickOf(const QString& columnId) {
    // Section columns are settled before valueColumnNumber is asked. Otherwise "idS11" would
    // become 11 and be taken for the total column, giving section 1 instead of section 11.
    const int n = numberAfter(columnId, QStringLiteral("idS"));
    if (n >= 1) {
        RunClick click{n, n - 1, n - 1};
        return click;
    }
    const int v = valueColumnNumber(columnId);
    // Identity columns such as "idName" have number 0 and act like a click on section 1.
    return runClickOfColumn(v == 0 ? 1 : v);
}

}  // namespace gt::analyzer
