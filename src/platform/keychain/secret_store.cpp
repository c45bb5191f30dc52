/*
 * Two stores behind one interface: one keeps items in a locked map, the other passes calls to a
 * primary store until that reports NoBackend. From that moment a one-way flag sends later calls to
 * the memory store, and the call that met the error is repeated there. Other errors go back to the
 * caller and leave the primary in use.
 */
#include "platform/keychain/secret_store.h"

namespace gt::keychain {

// Stored items stay untouched, so clearing the failure with nullopt brings them back.
void MemorySecretStore::failWith(std::optional<SecretError> error) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(error);
}

Expected<std::optional<QString>, SecretError> MemorySecretStore::read(const QString& service,
                                                                      const QString& account) {
    std::lock_guard lock(mutex_);
    if (failure_) return Unexpected(*failure_);
    const auto it = items_.find({service, account});
    if (it == items_.end()) return std::optional<QString>();
    return std::optional<QString>(it->second);
}

Expected<void, SecretError> MemorySecretStore::write(const QString& service, const QString& account,
                                                     const QString& secret) {
    std::lock_guard lock(mutex_);
    if (failure_) return Unexpected(*failure_);
    items_[{service, account}] = secret;
    return {};
}

// Removing an item that isn't there succeeds, matching the desktop store, which accepts
// EntryNotFound.
Expected<void, SecretError> MemorySecretStore::remove(const QString& service, const QString& account) {
    std::lock_guard lock(mutex_);
    if (failure_) return Unexpected(*failure_);
    items_.erase({service, account});
    return {};
}

FallbackSecretStore::FallbackSecretStore(std::unique_ptr<SecretStore> primary,
                                         std::function<void(const QString&)> notice)
    : primary_(std::move(primary)), notice_(std::move(notice)) {}

bool FallbackSecretStore::usingMemory() const {
    std::lock_guard lock(mutex_);
    return usingMemory_;
}

// True tells the caller to repeat its call in memory, false to return the primary's error. Denied
// gives false: a refusing store still exists, so nothing switches.
bool FallbackSecretStore::fallBack(const SecretError& error) {
    if (error.kind != SecretError::NoBackend) return false;
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        // Read and set under one lock, so of two threads failing together just one sees `first`.
        first = !usingMemory_;
        usingMemory_ = true;
    }
    // Called with the lock released: the mutex isn't recursive, and a notice that asks
    // usingMemory() would otherwise deadlock.
    if (first && notice_) notice_(QString::fromUtf8(noSecureStoreNotice));
    return true;
}

Expected<std::optional<QString>, SecretError> FallbackSecretStore::read(const QString& service,
                                                                        const QString& account) {
    if (!usingMemory()) {
        auto r = primary_->read(service, account);
        if (r || !fallBack(r.error())) return r;
    }
    return memory_.read(service, account);
}

Expected<void, SecretError> FallbackSecretStore::write(const QString& service, const QString& account,
                                                       const QString& secret) {
    if (!usingMemory()) {
        // The primary may block, so no lock is held here. On NoBackend the secret goes on to
        // memory_ below instead of being lost.
        auto r = primary_->write(service, account, secret);
        if (r || !fallBack(r.error())) return r;
    }
    return memory_.write(service, account, secret);
}

Expected<void, SecretError> FallbackSecretStore::remove(const QString& service, const QString& account) {
    if (!usingMemory()) {
        auto r = primary_->remove(service, account);
        if (r || !fallBack(r.error())) return r;
    }
    return memory_.remove(service, account);
}

}  // namespace gt::keychain
