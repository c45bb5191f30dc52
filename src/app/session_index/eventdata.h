#pragma once
// One row of the session index: what the session browser lists of one analysis file. Kept in
// memory only; the start-up index and the browser's folder import make the rows.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <vector>

namespace gt {

struct eventdata {
    QUrl fileurl;
    double date = 0;  // seconds since 2001
    QString water;
    QString locationplace;
    QString comments;
    QStringList sessiontags;
    bool hasboatmotion = false;
    bool hasfixcams = false;
    QString event;
    QString techniquetype;
    QStringList athletes;              // each name once, in order of first appearance
    std::vector<QStringList> tags;     // one entry per run
    std::vector<double> realtimes;     // one entry per run
    std::vector<std::int64_t> realpen;  // one entry per run
    std::vector<std::int64_t> realpos;  // one entry per run
    std::int64_t gates = 0;
    QString phase;
    QString session;
    QString cat;
    QByteArray course;
    QByteArray results;
    QString watched = QStringLiteral("No");
};

}  // namespace gt
