/*
 * Places power-meter rows on a session's time line and keeps the samples sorted by the file they
 * came from. powerMeterSamples anchors each row's time of day at midnight of sessionDay, adds the
 * clock offset and drops what falls outside the strokes. PowerMeterSamples then swaps one source's
 * samples for the new ones.
 */
#include "boatmotion/smartboat/power_meter_import.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace gt::boatmotion {

std::optional<int> parseClockOffset(const QString& text) {
    // Both the hyphen and the typographic minus sign are accepted. There is no hours part; minutes
    // may run to three digits.
    static const QRegularExpression form(QStringLiteral("^([+\\-−]?)(\\d{1,3}):(\\d{2})$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const int minutes = m.captured(2).toInt(), seconds = m.captured(3).toInt();
    if (seconds > 59) return std::nullopt;
    const int total = minutes * 60 + seconds;
    return m.captured(1).isEmpty() || m.captured(1) == QLatin1String("+") ? total : -total;
}

QString clockOffsetText(int seconds) {
    // The sign is written separately because integer division would lose it: -37 has 0 whole
    // minutes, yet must read "-0:37".
    const int a = std::abs(seconds);
    return QStringLiteral("%1%2:%3")
        .arg(seconds < 0 ? "-" : "")
        .arg(a / 60)
        .arg(a % 60, 2, 10, QLatin1Char('0'));
}

QDate sessionDay(const smartAlldata_v4& session) {
    if (session.strokesData.empty()) return {};
    return QDateTime::fromMSecsSinceEpoch(
               static_cast<qint64>(std::llround(session.strokesData.front().timestamp * 1000)))
        .date();
}

std::vector<powermeterData> powerMeterSamples(const std::vector<PowerMeterRow>& rows,
                                              const smartAlldata_v4& session, int clockOffsetSeconds) {
    std::vector<powermeterData> out;
    if (session.strokesData.empty()) return out;
    const double first = session.strokesData.front().timestamp, last = session.strokesData.back().timestamp;
    const double lo = std::min(first, last), hi = std::max(first, last);
    const QDateTime midnight(sessionDay(session), QTime(0, 0));
    for (const PowerMeterRow& row : rows) {
        // The offset may carry a row across midnight: 00:10:00 with -2017 s becomes 23:36:23 of
        // the day before.
        const double t = static_cast<double>(
                             midnight.addSecs(row.secondsOfDay() + clockOffsetSeconds).toMSecsSinceEpoch()) /
                         1000.0;
        if (t < lo || t > hi) continue;
        out.push_back({t, row.power, row.hr});
    }
    return out;
}

std::size_t PowerMeterSamples::replaceFrom(const std::string& source, std::vector<powermeterData> samples) {
    std::vector<powermeterData> kept;
    std::vector<std::string> keptSources;
    // samples_ and sources_ run in parallel, so each step adds to both. New samples go at the end,
    // which means the whole need not be in time order. An empty list simply removes the source.
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        if (sources_[i] == source) continue;
        kept.push_back(samples_[i]);
        keptSources.push_back(sources_[i]);
    }
    for (powermeterData& s : samples) {
        kept.push_back(s);
        keptSources.push_back(source);
    }
    samples_ = std::move(kept);
    sources_ = std::move(keptSources);
    return samples_.size();
}

}  // namespace gt::boatmotion
