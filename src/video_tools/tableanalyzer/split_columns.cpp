/*
 * Lays out the split table's columns and translates their identifiers back into what they show.
 * The two functions must agree: an identifier that buildSplitColumns writes and columnKeyOf does
 * not know comes back as other, as the spacers' "idFake" does.
 */
#include "video_tools/tableanalyzer/split_columns.h"

#include <algorithm>

#include "records/analysis/derived_values.h"

namespace gt::video_tools {

ColumnKey columnKeyOf(const QString& id) {
    if (id == QLatin1String("idName")) return {ColumnKey::name};
    if (id == QLatin1String("idHand")) return {ColumnKey::hand};
    if (id == QLatin1String("idPhase")) return {ColumnKey::phase};
    if (id == QLatin1String("idTotal")) return {ColumnKey::total};
    if (id == QLatin1String("idSprint")) return {ColumnKey::sprint};
    if (id == QLatin1String("idRealTime")) return {ColumnKey::real};
    // "idSprint" also begins with "idS" but has been matched above. The length test rules out a
    // bare "idS", and k >= 1 rules out "idS0", so a split key has a section of at least 1.
    if (id.startsWith(QLatin1String("idS")) && id.size() > 3) {
        bool ok = false;
        const int k = QStringView(id).mid(3).toInt(&ok);
        // Digits only: no sign, no blanks.
        const bool digits = std::all_of(id.begin() + 3, id.end(), [](QChar c) { return c.isDigit(); });
        if (ok && digits && k >= 1) return {ColumnKey::split, k};
    }
    return {};
}

SplitLayout buildSplitColumns(int totalsplits, const std::vector<std::string>& titles, bool showHand,
                              const splittakerdata031* record) {
    SplitLayout out;
    out.sections = std::max(totalsplits, 0);
    // The width a column has and the width it adds to the total are passed separately, so a hidden
    // column can keep its own width and add 0. Ten sections without the hand column, outside a
    // race, make 250 + 40 + 600 + 80 = 970.
    auto add = [&](const QString& id, const QString& title, int width, int counts, bool hidden = false) {
        out.columns.push_back({id, title, width, hidden});
        out.width += counts;
    };
    add(QStringLiteral("idName"), QStringLiteral("Name"), 250, 250);
    add(QStringLiteral("idHand"), QStringLiteral("H"), 25, showHand ? 25 : 0, !showHand);
    add(QStringLiteral("idPhase"), QStringLiteral("Phase"), 40, 40);
    for (int k = 1; k <= out.sections; ++k) {
        const QString title = titles.size() == 10 && k <= 10
                                  ? QString::fromStdString(titles[std::size_t(k) - 1])
                                  : QStringLiteral("S%1").arg(k);
        add(QStringLiteral("idS%1").arg(k), title, 60, 60);
    }

    const bool race = record && record->info.session == "Race";
    // One athlete without a sprint time is enough to fall back to the total column. A record with
    // no athletes counts as complete, because none_of is true for an empty range.
    const bool sprintsComplete =
        record && std::none_of(record->athletes.begin(), record->athletes.end(),
                               [](const athletedata031& a) { return !hasSprintTime(a.sectioninfo); });
    if (race && sprintsComplete) {
        add(QStringLiteral("idSprint"), QStringLiteral("Sprint"), 60, 60);
        add(QStringLiteral("idRealTime"), QStringLiteral("Real time"), 80, 80);
    } else {
        add(QStringLiteral("idTotal"), QStringLiteral("Total"), 80, 80);
    }
    if (race) {
        // The race's two spacers keep their places among the columns but show nothing: shown,
        // they were two empty untitled columns that pushed the window to the screen's edge.
        add(QStringLiteral("idFake"), QString(), 30, 0, true);
        add(QStringLiteral("idFake"), QString(), 30, 0, true);
    }
    return out;
}

}  // namespace gt::video_tools
