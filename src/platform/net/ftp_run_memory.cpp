/*
 * Keeps, under one mutex, what the run's uploads and sweeps tell one another. Paths and per-server
 * marks go in through short locked calls, and the lists come out as copies that may be out of date
 * as soon as the lock is released. Only forgetLeft and withKnownTimes run a caller's function
 * while the mutex is held.
 */
#include "platform/net/ftp_run_memory.h"

#include <utility>

namespace gt::net {

FtpRunMemory& FtpRunMemory::instance() {
    static FtpRunMemory memory;
    return memory;
}

void FtpRunMemory::rememberLeft(const QString& path) {
    std::lock_guard lock(m_);
    if (!left_.contains(path)) left_ << path;
}

QStringList FtpRunMemory::left() const {
    std::lock_guard lock(m_);
    return left_;
}

// The mutex is not recursive, so `gone` must not call back into this object: it would deadlock.
void FtpRunMemory::forgetLeft(const std::function<bool(const QString&)>& gone) {
    std::lock_guard lock(m_);
    left_.removeIf(gone);
}

FtpRunMemory::InFlight::InFlight(QString path) : path_(std::move(path)) {
    FtpRunMemory& memory = instance();
    std::lock_guard lock(memory.m_);
    memory.inFlight_ << path_;
}

FtpRunMemory::InFlight::~InFlight() {
    FtpRunMemory& memory = instance();
    std::lock_guard lock(memory.m_);
    // Takes away one entry only: a path held by two guards stays listed until both are destroyed.
    memory.inFlight_.removeOne(path_);
}

QStringList FtpRunMemory::inFlight() const {
    std::lock_guard lock(m_);
    return inFlight_;
}

void FtpRunMemory::withKnownTimes(const std::function<void(KnownTimes&)>& change) {
    std::lock_guard lock(m_);
    change(knownTimes_);
}

bool FtpRunMemory::noteTls13Break(const QString& server) {
    std::lock_guard lock(m_);
    if (capped_.count(server)) return false;
    // Counted per server: the first break makes 1 and returns false, the second makes 2 and caps.
    // Later ones stop at the check above, so true comes once.
    if (++tls13Breaks_[server] < 2) return false;
    capped_.insert(server);
    return true;
}

bool FtpRunMemory::tlsCapped(const QString& server) const {
    std::lock_guard lock(m_);
    return capped_.count(server) > 0;
}

bool FtpRunMemory::firstDeleteRefusal(const QString& server, const QString& folder) {
    std::lock_guard lock(m_);
    return refusingDelete_.insert(server + QLatin1Char('/') + folder).second;
}

void FtpRunMemory::deletesWorkAgain(const QString& server, const QString& folder) {
    std::lock_guard lock(m_);
    refusingDelete_.erase(server + QLatin1Char('/') + folder);
}

}  // namespace gt::net
