#pragma once
// Passwords live in a secure store, one item per service and account, never in the preferences,
// a file or a log. The desktop store is the Secret Service through QtKeychain; tests use the
// in-memory store; where the desktop has no secure store, FallbackSecretStore keeps passwords in
// memory for this run only and tells the user so once.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "core/expected.h"

namespace gt::keychain {

struct SecretError {
    enum Kind { NoBackend, Denied, Other } kind = Other;
    QString message;  // the store's reason in words; never holds the secret
};

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Nothing when the store holds no item for the account.
    virtual Expected<std::optional<QString>, SecretError> read(const QString& service,
                                                               const QString& account) = 0;
    virtual Expected<void, SecretError> write(const QString& service, const QString& account,
                                              const QString& secret) = 0;
    virtual Expected<void, SecretError> remove(const QString& service, const QString& account) = 0;
    // False for a store that forgets at the end of the run: nothing is offered to be kept in it.
    virtual bool keepsAcrossRuns() const { return true; }
};

class MemorySecretStore final : public SecretStore {
public:
    Expected<std::optional<QString>, SecretError> read(const QString& service,
                                                       const QString& account) override;
    Expected<void, SecretError> write(const QString& service, const QString& account,
                                      const QString& secret) override;
    Expected<void, SecretError> remove(const QString& service, const QString& account) override;
    // From now on every call fails with `error` (none: works again), as a desktop's store does.
    void failWith(std::optional<SecretError> error);

private:
    std::mutex mutex_;
    std::map<std::pair<QString, QString>, QString> items_;
    std::optional<SecretError> failure_;
};

// The desktop's store. Each call waits for the store's answer: call it from a worker thread.
std::unique_ptr<SecretStore> makeDesktopSecretStore();

// Uses the primary store until it says there is no secure store; from then on keeps secrets in
// memory for this run and calls `notice` once with the text to show the user.
class FallbackSecretStore final : public SecretStore {
public:
    FallbackSecretStore(std::unique_ptr<SecretStore> primary, std::function<void(const QString&)> notice);
    Expected<std::optional<QString>, SecretError> read(const QString& service,
                                                       const QString& account) override;
    Expected<void, SecretError> write(const QString& service, const QString& account,
                                      const QString& secret) override;
    Expected<void, SecretError> remove(const QString& service, const QString& account) override;
    bool keepsAcrossRuns() const override { return !usingMemory(); }
    bool usingMemory() const;

private:
    bool fallBack(const SecretError& error);

    std::unique_ptr<SecretStore> primary_;
    MemorySecretStore memory_;
    std::function<void(const QString&)> notice_;
    mutable std::mutex mutex_;
    bool usingMemory_ = false;
};

inline const char* const noPasswordStoreReason =
    "No password store on this desktop: the password is asked for each run.";

inline const char* const noSecureStoreNotice =
    "No secure password store is available on this desktop. Passwords are kept in memory until "
    "Gate Tracer quits and have to be entered again next time.";

}  // namespace gt::keychain
