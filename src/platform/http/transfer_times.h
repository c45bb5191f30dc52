#pragma once
// Every HTTP transfer of the program starts here, bounded twice: one that sends nothing for
// `idle` ends, and so does one that takes longer than it may as a whole, however steadily it
// drips. A large body gets more time with its size: `total`, plus a
// second for every `slowestBytesPerSecond` bytes announced or arrived, so a body within its size
// limit is bounded in time as well. The times of every kind of transfer stand in one table.
#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace gt::http {

struct TransferTimes {
    std::chrono::milliseconds idle;
    std::chrono::milliseconds total;
    qint64 slowestBytesPerSecond = 0;  // > 0: the deadline grows with the body at this rate
    // The whole time a transfer of a body this large may take.
    std::chrono::milliseconds totalFor(qint64 bodyBytes) const;
};

struct TransferTimeTable {
    TransferTimes document{std::chrono::seconds(30), std::chrono::seconds(30)};
    TransferTimes versionCheck{std::chrono::seconds(60), std::chrono::seconds(60)};
    TransferTimes hostCheck{std::chrono::seconds(60), std::chrono::seconds(60)};
    TransferTimes indexPage{std::chrono::seconds(60), std::chrono::seconds(60)};
    // 256 KB a second is a slow venue network; an installer of 200 MB may take 15 minutes.
    TransferTimes installer{std::chrono::seconds(60), std::chrono::seconds(120), qint64{256} << 10};
    TransferTimes video{std::chrono::seconds(60), std::chrono::seconds(120), qint64{256} << 10};
};

// The table in force, for any thread.
TransferTimeTable transferTimes();
// Replaces the table (tests shorten it); transfers started later use the new one.
void setTransferTimes(const TransferTimeTable& table);

enum class Verb { get, post, head };

// Sends `request` bounded by `times`; the reply belongs to the caller as any of Qt's.
QNetworkReply* send(QNetworkAccessManager& network, QNetworkRequest request, const TransferTimes& times,
                    Verb verb = Verb::get, const QByteArray& body = {});

// How a reply ended that did not run its course on its own.
enum class Ending { ran, idle, deadline, cancelled };
Ending endingOf(const QNetworkReply* reply);

// Ends a reply sent through send at the user's wish: its finished signal follows at once, and
// endingOf tells it was cancelled.
void cancel(QNetworkReply* reply);

// "sent nothing for 30 s" / "took longer than the 30 s it may take" for an idle or deadline
// ending; empty for the others.
QString endingText(const QNetworkReply* reply);

}  // namespace gt::http
