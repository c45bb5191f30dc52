#pragma once
// The online save's upload of the group planning, started ahead and moved into place at the end.
#include <QString>
#include <future>
#include <memory>
#include <optional>
#include <utility>

#include "core/expected.h"
#include "planning/online_save.h"
#include "platform/net/ftp_client.h"
#include "platform/net/growing_file.h"

namespace gt::planning {

// Every save replaces the group planning on the server in one step: the upload goes to a name
// of its own beside it and is moved over it on the same connection once it arrived, so another
// member's load or save never reads half of it. The coach's upload starts while the planning is
// encoded, an athlete's once the server's planning arrived, while it is checked: it only
// ends, and is only moved, once the copy is whole (and the check found an athlete's splice good).
// Whatever way the save ends, an upload not moved into place is stopped and taken away.
class ServerReplacement {
public:
    ServerReplacement(const OnlineSaveServer& server, QString target, net::BeforeMove beforeMove)
        : server_(server), target_(std::move(target)), beforeMove_(std::move(beforeMove)) {}
    ~ServerReplacement() { abandon(); }
    ServerReplacement(const ServerReplacement&) = delete;
    ServerReplacement& operator=(const ServerReplacement&) = delete;

    bool started() const { return sending_.valid(); }
    // Whether the upload ahead follows `written`, so that `finish` needs no file by its name.
    bool follows(const std::shared_ptr<net::GrowingFile>& written) const {
        return sending_.valid() && growing_ == written;
    }
    // Sends `localFile` under a temporary name, on a thread of its own, following `growing`
    // while it is written; it ends (and is moved) only at `finish`.
    void start(const QString& localFile, std::shared_ptr<net::GrowingFile> growing) {
        abandon();
        if (!server_.uploadAndMove || !growing) return;
        growing_ = std::move(growing);
        sending_ = std::async(std::launch::async, [this, localFile, growing = growing_,
                                                   temporary = net::temporaryPathBeside(target_)] {
            return server_.uploadAndMove(localFile, growing.get(), temporary, target_, beforeMove_);
        });
    }
    // A started upload is not wanted: stopped and waited for (never moved; the server's side
    // takes away what arrived of it).
    void abandon() {
        if (!sending_.valid()) return;
        growing_->abandon();
        (void)sending_.get();
        growing_.reset();
    }
    // `copyPath` (written whole, as `written` tells) in the target's place; an upload ahead that
    // follows another file than that one is dropped. The answer: the target's modification time
    // when the server told it.
    Expected<std::optional<qint64>, OnlineSaveServer::NotMoved> finish(
        const QString& copyPath, const std::shared_ptr<net::GrowingFile>& written) {
        if (growing_ != written) abandon();
        if (!server_.uploadAndMove)
            return Unexpected(
                OnlineSaveServer::NotMoved{QStringLiteral("The server cannot replace a file in one step")});
        if (!sending_.valid())
            return server_.uploadAndMove(copyPath, nullptr, net::temporaryPathBeside(target_), target_,
                                         beforeMove_);
        growing_->finish();
        auto sent = sending_.get();
        growing_.reset();
        return sent;
    }

private:
    const OnlineSaveServer& server_;
    QString target_;
    net::BeforeMove beforeMove_;
    std::shared_ptr<net::GrowingFile> growing_;
    std::future<Expected<std::optional<qint64>, OnlineSaveServer::NotMoved>> sending_;
};

}  // namespace gt::planning
