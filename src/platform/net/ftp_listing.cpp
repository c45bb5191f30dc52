// A folder's names (NLST, within the listing's limits) and the sweep of the temporaries that
// uploads left in it.
#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "core/log.h"
#include "platform/net/ftp_client.h"
#include "platform/net/ftp_connection.h"
#include "platform/net/ftp_run_memory.h"
#include "platform/net/ftp_transfer.h"

namespace gt::net {

// Lines end at '\n', and trimming takes the '\r' before it. "a.txt\r\n\r\nb.txt" gives two names:
// the empty line is skipped, and the last name, without a line end, runs to the end of the bytes.
Expected<QStringList, QString> parseNameListing(const QByteArray& listing, std::size_t maxNames) {
    QStringList names;
    qsizetype from = 0;
    while (from < listing.size()) {
        qsizetype end = listing.indexOf('\n', from);
        if (end < 0) end = listing.size();
        const QString name = QString::fromUtf8(listing.constData() + from, end - from).trimmed();
        from = end + 1;
        if (name.isEmpty()) continue;
        // Checked before the name is added: exactly `maxNames` pass, and one more refuses the
        // whole listing instead of returning a cut one.
        if (static_cast<std::size_t>(names.size()) >= maxNames)
            return Unexpected(QStringLiteral("The folder lists more than %1 names").arg(maxNames));
        names << name;
    }
    return names;
}

Expected<QStringList, FtpError> FtpClient::list(const QString& remoteFolder) {
    auto url = urlFor(remoteFolder, true);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::List, url->toString(), {}};
    static constexpr FileKind listing{"listing", maxListingBytes};
    Transfer t;
    t.listOnly = true;
    t.limit = &listing;
    auto bytes = perform(op, t);
    Expected<QStringList, FtpError> result = [&]() -> Expected<QStringList, FtpError> {
        if (!bytes) return Unexpected(bytes.error());
        auto names = parseNameListing(*bytes);
        if (!names)
            return Unexpected(FtpError{names.error() + QStringLiteral(": it was not read further (") +
                                           url->toString() + QLatin1Char(')'),
                                       FtpErrorKind::TooLarge});
        return std::move(*names);
    }();
    return report(op, std::move(result));
}

// Returns how many names were asked about or deleted, failed commands included. 0 also comes back
// when the folder could not be listed, so it does not mean that no temporaries are there.
std::size_t FtpClient::sweepTemporaries(const QString& remoteFolder, qint64 maxAgeSeconds,
                                        std::size_t maxNames) {
    if (remoteFolder.isEmpty()) return 0;
    std::lock_guard hold(connection_->mutex);  // the sweep's commands go one after the other
    auto names = list(remoteFolder);
    if (!names) {
        log(names.error().message);
        return 0;
    }
    auto folder = urlFor(remoteFolder, true);
    if (!folder) return 0;
    const QSet<QString> listed(names->cbegin(), names->cend());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    FtpRunMemory& memory = FtpRunMemory::instance();
    const QStringList left = memory.left(), inFlight = memory.inFlight();
    // This run's own first, then the stale ones by age (oldest first), then those never asked.
    std::vector<std::pair<qint64, QString>> stale;
    QStringList unknown;
    memory.withKnownTimes([&](FtpRunMemory::KnownTimes& times) {
        // Names no longer listed are forgotten: what is remembered stays within one listing.
        const QString prefix = remoteFolder + QLatin1Char('/');
        // The times are ordered by path, so the entries under `prefix` stand together from
        // lower_bound() on.
        for (auto it = times.lower_bound(prefix); it != times.end() && it->first.startsWith(prefix);) {
            if (!listed.contains(nameOf(it->first)))
                it = times.erase(it);
            else
                ++it;
        }
        for (const QString& name : *names) {
            if (!isTemporaryName(name)) continue;
            const QString path = prefix + name;
            if (inFlight.contains(path) || left.contains(path)) continue;
            // A path never asked goes to `unknown`, and one older than the limit to `stale`; an
            // entry without a time is neither asked again nor deleted. With a limit of 3600, an
            // age of 3600 stays and 3601 is stale.
            const auto known = times.find(path);
            if (known == times.end())
                unknown << path;
            else if (known->second && now - *known->second > maxAgeSeconds)
                stale.emplace_back(*known->second, path);
        }
    });
    std::sort(stale.begin(), stale.end());
    QStringList gone;  // removed now, or no longer listed
    for (const QString& path : left)
        if (folderOf(path) == remoteFolder && !listed.contains(nameOf(path))) gone << path;
    std::size_t used = 0;  // names asked about or deleted
    auto command = [&](const QByteArray& line, Transfer& t) {
        t.infoOnly = true;
        // readReply keeps a 213 as `afterTime` only once this is set; no RNFR goes out here whose
        // 350 would set it.
        t.afterStarted = true;
        t.after = {line};
        const FtpOperation op{FtpOperationKind::Remove, folder->toString(), {}};
        return perform(op, t);
    };
    // After a failure the path is not added to `gone`, so one from `left` stays remembered for a
    // later sweep.
    auto drop = [&](const QString& path) {
        Transfer t;
        if (auto removed = command("DELE " + nameOf(path).toUtf8(), t); !removed) {
            log(removed.error().message);
            return;
        }
        gone << path;
        memory.withKnownTimes([&](FtpRunMemory::KnownTimes& times) { times.erase(path); });
        memory.deletesWorkAgain(serverKey(), remoteFolder);  // a later refusal is told again
    };
    // The three loops share one budget, counted before the command so that failures use it up too.
    // With `maxNames` 3, one left, one stale and four unknown, only one unknown is asked; the
    // other three wait for a later sweep.
    for (const QString& path : left)
        if (used < maxNames && folderOf(path) == remoteFolder && listed.contains(nameOf(path))) {
            ++used;
            drop(path);
        }
    for (const auto& entry : stale)
        if (used < maxNames) {
            ++used;
            drop(entry.second);
        }
    for (const QString& path : unknown) {
        if (used >= maxNames) break;
        ++used;
        Transfer t;
        if (auto asked = command("*MDTM " + nameOf(path).toUtf8(), t); !asked) {
            log(asked.error().message);
            continue;
        }
        const std::optional<qint64> time = secondsOfFileTime(t.afterTime);
        // Stored even without a time, so the name is not asked again while it is remembered; a
        // failed command above stores nothing.
        memory.withKnownTimes([&](FtpRunMemory::KnownTimes& times) { times[path] = time; });
        // Question and deletion count as one name, though two commands go out.
        if (time && now - *time > maxAgeSeconds) drop(path);
    }
    memory.forgetLeft([&](const QString& path) { return gone.contains(path); });
    return used;
}

}  // namespace gt::net
