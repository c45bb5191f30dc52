#include "boatmotion/smartboat/time_series.h"

#include <cmath>
#include <map>

#include "kit/boatmotion/sample_lookup.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

namespace {

QString twoDecimals(double v) {
    const double r = std::round(v * 100) / 100;
    return QString::asprintf("%.02f", r == 0 ? 0.0 : r);
}

double firstStroke(const smartAlldata_v4& s) {
    return s.strokesData.empty() ? 0.0 : s.strokesData.front().timestamp;
}

std::optional<double> strokeValue(const QString& title, const smartAlldata_v4& session,
                                  const smartBMdata_v4& r) {
    const smartStraight_v3& k = r.stroke;
    if (title == "Strokerate") return k.strokeRate;
    if (title == "Force") return k.force;
    if (title == "Drag") return -(k.aveDecce * session.info.weight);
    if (title == "Power") return k.power;
    if (title == "Impulse") return k.impulse;
    if (title == "STRI") return k.strokeRate * k.impulse / 60;
    if (title == "Water") return k.waterPhase;
    if (title == "Air") return k.aerealPhase;
    return std::nullopt;
}

}  // namespace

const QStringList& smartBoatSeriesTitles() {
    static const QStringList titles{"Strokerate", "Force", "Drag", "Speed", "Power",  "Impulse",
                                    "STRI",       "Water", "Air",  "HR",    "Power 2"};
    return titles;
}

QColor timeSeriesColor(const QString& t) {
    if (t == "Strokerate") return QColor(128, 128, 128);           // gray
    if (t == "Force") return QColor(255, 45, 85);                  // system pink
    if (t == "Drag" || t == "Water") return QColor(50, 173, 230);  // system cyan
    if (t == "Power") return QColor(0, 122, 255);                  // system blue
    if (t == "Speed") return QColor(170, 170, 170);                // light gray
    if (t == "Impulse") return QColor(128, 0, 128);                // purple
    if (t == "STRI") return QColor(153, 102, 51);                  // brown
    if (t == "Air") return QColor(88, 86, 214);                    // system indigo
    if (t == "HR") return QColor(255, 0, 0);                       // red
    if (t == "Power 2") return QColor(0, 199, 190);                // system mint
    return Qt::black;
}

QString timeLegendText(const QString& t) {
    static const std::map<QString, QString> texts{{"Strokerate", "Strokerate (strokes/min)"},
                                                  {"Force", "Force (N)"},
                                                  {"Drag", "Drag (N)"},
                                                  {"Power", "Power (W)"},
                                                  {"Speed", "Speed (m/s)"},
                                                  {"Impulse", "Impulse (N s)"},
                                                  {"STRI", "STRI (N st)"},
                                                  {"Water", "Water Phase (s)"},
                                                  {"Air", "Aerial Phase (s)"},
                                                  {"HR", "HR (BPM)"},
                                                  {"Power 2", "Power (W)"}};
    const auto it = texts.find(t);
    return it == texts.end() ? t : it->second;
}

std::optional<QString> timeReadout(const QString& t, double v) {
    static const std::map<QString, std::pair<QString, QString>> parts{
        {"Strokerate", {"Strokerate: ", " strokes/min"}},
        {"Force", {"Force: ", " N"}},
        {"Drag", {"Drag: ", " N"}},
        {"Power", {"Power: ", " W"}},
        {"Speed", {"Speed: ", " m/s"}},
        {"Impulse", {"Impulse: ", " N s"}},
        {"STRI", {"STRI: ", " N st"}},
        {"Water", {"Water Phase: ", " s"}},
        {"Air", {"Aerial Phase: ", " s"}},
        {"HR", {"HR: ", " BPM"}}};
    const auto it = parts.find(t);
    if (it == parts.end()) return std::nullopt;
    return it->second.first + twoDecimals(v) + it->second.second;
}

QList<QPointF> timeSeriesPoints(const QString& title, const smartAlldata_v4& session,
                                const std::vector<powermeterData>& power) {
    QList<QPointF> points;
    const double origin = firstStroke(session);
    if (title == "Speed") {
        for (const gpsrawdata& g : session.gps)
            points.append(QPointF(g.date - session.gps.front().date, g.speed));
    } else if (title == "HR") {
        for (const heartmotiondata& h : session.heart)
            points.append(QPointF(h.date + secondsFrom1970To2001 - origin, h.hr));
    } else if (title == "Power 2") {
        for (const powermeterData& p : power) points.append(QPointF(p.dateDouble - origin, p.power));
    } else {
        for (const smartBMdata_v4& r : session.strokesData) {
            // Turn, segment-boundary and segment-end records are no strokes: the line joins the
            // strokes on either side rather than dropping to 0 between them.
            if (r.stroke.strokeRate == 0 && r.stroke.impulse == 0) continue;
            if (title == "Power" && r.stroke.power == 0) continue;  // turns join their neighbours
            if (const auto y = strokeValue(title, session, r))
                points.append(QPointF(r.timestamp - origin, *y));
        }
    }
    return points;
}

std::vector<double> strokeElapsed(const smartAlldata_v4& s) {
    std::vector<double> t;
    for (const smartBMdata_v4& r : s.strokesData) t.push_back(r.timestamp - firstStroke(s));
    return t;
}

std::vector<double> gpsElapsed(const smartAlldata_v4& s) {
    std::vector<double> t;
    for (const gpsrawdata& g : s.gps) t.push_back(g.date - s.gps.front().date);
    return t;
}

std::vector<double> heartElapsed(const smartAlldata_v4& s) {
    std::vector<double> t;
    for (const heartmotiondata& h : s.heart) t.push_back(h.date + secondsFrom1970To2001 - firstStroke(s));
    return t;
}

std::optional<double> valueAtCursor(const QString& title, const smartAlldata_v4& session, double s) {
    if (title == "Speed") {
        const auto i = nearestIndex(gpsElapsed(session), s, 100000);
        if (!i) return std::nullopt;
        return session.gps[*i].speed;
    }
    if (title == "HR") {
        if (session.strokesData.empty()) return std::nullopt;
        const auto i = nearestIndex(heartElapsed(session), s, 100000);
        if (!i) return std::nullopt;
        return session.heart[*i].hr;
    }
    const auto i = nearestIndex(strokeElapsed(session), s, 100000);
    if (!i) return std::nullopt;
    return strokeValue(title, session, session.strokesData[*i]);
}

double sessionDuration(const smartAlldata_v4& s) {
    return s.strokesData.empty() ? 0.0 : s.strokesData.back().timestamp - s.strokesData.front().timestamp;
}

QString sessionRowText(const QString& name, double trackMeters) {
    return name + QStringLiteral(" ") + twoDecimals(trackMeters) + QStringLiteral("m");
}

TimeWindow timeWindow(bool cursorMode, double s, double gap, double duration) {
    if (!cursorMode) return {0, duration};
    TimeWindow w{s - gap, s + gap};
    if (s < gap) w = {0, 2 * gap};
    if (duration - gap < s) w = {duration - 2 * gap, duration};
    return w;
}

}  // namespace gt::boatmotion
