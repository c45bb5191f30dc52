/*
 * Adapts the planning server's gateway to the set of functions the online save works with. Each
 * function calls the gateway and translates its error into what the save needs: words for the
 * coach, flags to decide on, or plain text. The functions share one PlanningServer, so a whole
 * save uses one account and asks for a missing password at most once.
 */
#include "planning/online/online_save_server.h"

#include <QThreadPool>

#include "core/log.h"
#include "planning/online/planning_server.h"
#include "planning/online/server_failure_words.h"

namespace gt::planning {

OnlineSaveServer ftpOnlineSaveServer(std::shared_ptr<PlanningServer> planningServer,
                                     std::function<bool()> askOverwrite) {
    using ReadError = OnlineSaveServer::ReadError;
    // The coach reads what failed; the client's own text goes to the console.
    auto readError = [](const QString& path, const net::FtpError& e) {
        log(e.message);
        // The two flags keep what the words lose: whether the file is not there at all, and
        // whether it changed while it was read. The file name is the part after the last slash, so
        // "plannings/run.planinfo" is named "run.planinfo".
        return ReadError{downloadFailureWords(e, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)),
                         e.kind == net::FtpErrorKind::Absent, e.kind == net::FtpErrorKind::Changed};
    };
    OnlineSaveServer server;
    // The gateway has already read a changed file a second time, so a Changed error here means
    // that both reads failed that way.
    server.fetch = [planningServer, readError](const QString& path) -> Expected<QByteArray, ReadError> {
        auto bytes = planningServer->fetch(path);
        if (!bytes) return Unexpected(readError(path, bytes.error()));
        return std::move(*bytes);
    };
    // Nothing is read twice here, because the sink has already taken bytes of the first try. The
    // caller must discard them and start again when the Changed flag is set.
    server.fetchArriving = [planningServer, readError](
                               const QString& path,
                               const net::DownloadSink& sink) -> Expected<void, ReadError> {
        auto done = planningServer->fetchInto(path, sink);
        if (!done) return Unexpected(readError(path, done.error()));
        return {};
    };
    server.list = [planningServer](const QString& folder) -> Expected<QStringList, QString> {
        auto names = planningServer->list(folder);
        if (!names) return Unexpected(names.error().message);
        return std::move(*names);
    };
    server.modificationTime =
        [planningServer](const QString& path) -> Expected<std::optional<qint64>, QString> {
        auto time = planningServer->modificationTime(path);
        if (!time) return Unexpected(time.error().message);
        // An empty optional is a success: the server answered but gave no time. It must stay
        // distinct from the error above.
        return *time;
    };
    server.uploadAndMove = [planningServer](const QString& local, const net::GrowingFile* growing,
                                            const QString& temporary, const QString& remote,
                                            const net::BeforeMove& beforeMove)
        -> Expected<std::optional<qint64>, OnlineSaveServer::NotMoved> {
        // The argument order differs from this function's own: `growing` comes third here but
        // fourth in the gateway, after both remote paths.
        auto moved = planningServer->uploadFileAndMove(local, temporary, remote, growing, beforeMove);
        if (!moved) {
            log(moved.error().error.message);
            return Unexpected(OnlineSaveServer::NotMoved{
                uploadFailureWords(moved.error(), remote.mid(remote.lastIndexOf(QLatin1Char('/')) + 1)),
                moved.error().declined});
        }
        return *moved;
    };
    // On the pool, holding the server until it is done: the save's result is shown meanwhile, and
    // the program's end waits for it (a bounded number of names).
    server.sweep = [planningServer](const QString& folder) {
        // The task captures its own copies of the pointer and the folder, so it does not depend on
        // the save's objects still existing.
        QThreadPool::globalInstance()->start(
            [planningServer, folder] { planningServer->sweepTemporaries(folder); });
    };
    server.askOverwrite = std::move(askOverwrite);
    return server;
}

}  // namespace gt::planning
