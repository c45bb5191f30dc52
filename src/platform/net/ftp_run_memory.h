#pragma once
// What the FTP clients of this run learn of the servers and leave on them, shared by every
// client (a load, a save and the group editor each make their own): the temporaries an attempt
// could not delete and those being sent now, the times sweeps asked, the servers whose uploads
// break off at TLS 1.3, and the folders whose server refuses to delete our temporaries.
// Every call may come from any thread.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace gt::net {

class FtpRunMemory {
public:
    static FtpRunMemory& instance();

    // Temporaries an attempt of this run could not delete, by remote path.
    void rememberLeft(const QString& path);
    QStringList left() const;
    void forgetLeft(const std::function<bool(const QString&)>& gone);

    // Temporaries an upload of this run is sending or moving now: a sweep leaves them alone.
    class InFlight {
    public:
        explicit InFlight(QString path);
        ~InFlight();
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;

    private:
        QString path_;
    };
    QStringList inFlight() const;

    // The modification times sweeps asked of temporaries, by remote path (none when the server
    // did not tell), changed under the memory's lock.
    using KnownTimes = std::map<QString, std::optional<qint64>>;
    void withKnownTimes(const std::function<void(KnownTimes&)>& change);

    // An upload to `server` broke off while its connection spoke TLS 1.3: true when this is the
    // second time, which caps the server's TLS at 1.2 for the rest of the run.
    bool noteTls13Break(const QString& server);
    bool tlsCapped(const QString& server) const;

    // The server refused for good to delete a temporary of ours in `folder`: true the first time
    // of the run (the coach is told then, once); a delete that works there again ends it.
    bool firstDeleteRefusal(const QString& server, const QString& folder);
    void deletesWorkAgain(const QString& server, const QString& folder);

private:
    FtpRunMemory() = default;
    mutable std::mutex m_;
    QStringList left_, inFlight_;
    KnownTimes knownTimes_;
    std::map<QString, int> tls13Breaks_;
    std::set<QString> capped_;
    std::set<QString> refusingDelete_;
};

}  // namespace gt::net
