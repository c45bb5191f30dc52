#pragma once
// One row of the session index: what the session browser lists, searches and filters of one
// analysis file ("gkx"). Rows live in memory only and are rebuilt whenever sessions are
// indexed, so the row is no stored record.
//
// A row is shared, not copied, by every list that holds it (the program-wide index and the
// browser's full and shown lists): hold rows as eventdataRef, so that a watched mark set
// through one list is seen through all of them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <memory>
#include <vector>

namespace gt {

class eventdata {
public:
    // Every field, in this order (not the order of declaration: `session` follows
    // `hasfixcams`, `phase` follows `techniquetype`). Stored as given; there is no empty row.
    eventdata(QUrl fileurl, double date, QString water, QString locationplace, QString comments,
              QStringList sessiontags, bool hasboatmotion, bool hasfixcams, QString session, QString event,
              QString techniquetype, QString phase, QStringList athletes, std::vector<QStringList> tags,
              std::vector<double> realtimes, std::vector<std::int64_t> realpen,
              std::vector<std::int64_t> realpos, std::int64_t gates, QString cat, QByteArray course,
              QByteArray results, QString watched);

    QUrl fileurl;
    double date;  // seconds since 2001: the browser's sort key and the key of the watched marks
    QString water;
    QString locationplace;
    QString comments;
    QStringList sessiontags;
    bool hasboatmotion;  // a recording ("gkb") lies beside or below the file; only ever set to true later
    bool hasfixcams;     // some run has fixed-camera videos
    QString event;
    QString techniquetype;
    QStringList athletes;               // each name once, in order of first appearance
    std::vector<QStringList> tags;      // per run: the tags of its marks, each once
    std::vector<double> realtimes;      // per run
    std::vector<std::int64_t> realpen;  // per run
    std::vector<std::int64_t> realpos;  // per run
    std::int64_t gates;
    QString phase;  // first run's phase, or a training session's number of splits
    QString session;
    QString cat;
    QByteArray course;   // course design picture, empty when none
    QByteArray results;  // official results PDF, empty when none
    QString watched;     // "Yes" or "No"
};

using eventdataRef = std::shared_ptr<eventdata>;

}  // namespace gt
