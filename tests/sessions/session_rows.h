/*
 * Builds in-memory session rows without reading a file: a test fills a RowSpec with dates from
 * localSeconds2001, and rowOf turns it into a shared eventdata. The file URL is put together from
 * place and date, so two specs that share both also share a URL.
 */
#pragma once
// Session rows for the session library's tests.
#include <QDateTime>
#include <memory>

#include "records/sessions/eventdata.h"

namespace gt::test {

// Seconds since 2001 of a local date and time.
inline double localSeconds2001(int y, int m, int d, int h = 12, double fraction = 0) {
    const QDateTime t(QDate(y, m, d), QTime(h, 0));
    return static_cast<double>(t.toSecsSinceEpoch()) - 978307200.0 + fraction;
}

struct RowSpec {
    RowSpec(double d, QString p) : date(d), place(std::move(p)) {}
    double date = 0;
    QString place;
    std::vector<QStringList> tags;
    QStringList athletes{QStringLiteral("Ana")};
    QString comments;
    bool bm = false, fix = false;
    QString watched = QStringLiteral("No");
    QString event = QStringLiteral("K1M");
};

inline eventdataRef rowOf(const RowSpec& s) {
    // One entry of tags stands for one run; the three per-run vectors take the same length, filled
    // with zeros.
    const std::size_t runs = s.tags.size();
    return std::make_shared<eventdata>(
        QUrl::fromLocalFile("/s/" + s.place + QString::number(s.date) + ".gkx"), s.date, "WW", s.place,
        s.comments, QStringList{}, s.bm, s.fix, "Race", s.event, "Normal", "H1", s.athletes, s.tags,
        std::vector<double>(runs), std::vector<std::int64_t>(runs), std::vector<std::int64_t>(runs), 18,
        "K1M", QByteArray(), QByteArray(), s.watched);
}

}  // namespace gt::test
