// The desktop's secure store: the Secret Service through QtKeychain, with QtKeychain's own
// plain-file fallback switched off.
#include <qt6keychain/keychain.h>
#include <QEventLoop>

#include "platform/keychain/secret_store.h"

namespace gt::keychain {
namespace {

// The store's reason in words: QtKeychain's own text is often only "Unknown error".
SecretError errorOf(const QKeychain::Job& job) {
    const QString text = job.errorString().trimmed();
    const bool told =
        !text.isEmpty() && text.compare(QLatin1String("Unknown error"), Qt::CaseInsensitive) != 0;
    switch (job.error()) {
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            return {SecretError::NoBackend, QString::fromUtf8(noPasswordStoreReason)};
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser:
            return {SecretError::Denied, QStringLiteral("The password store refused access") +
                                             (told ? QStringLiteral(": ") + text : QString()) +
                                             QLatin1Char('.')};
        default:
            if (!told)  // what the Secret Service's library says when no store answers on the session bus
                return {SecretError::NoBackend, QString::fromUtf8(noPasswordStoreReason)};
            return {SecretError::Other, QStringLiteral("The password store failed: ") + text};
    }
}

// Starts the job and waits for it in the calling thread's own short event loop.
void runToEnd(QKeychain::Job& job, const QString& account) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(account);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

class DesktopSecretStore final : public SecretStore {
public:
    Expected<std::optional<QString>, SecretError> read(const QString& service,
                                                       const QString& account) override {
        QKeychain::ReadPasswordJob job(service);
        runToEnd(job, account);
        if (job.error() == QKeychain::EntryNotFound) return std::optional<QString>();
        if (job.error() != QKeychain::NoError) return Unexpected(errorOf(job));
        return std::optional<QString>(job.textData());
    }

    Expected<void, SecretError> write(const QString& service, const QString& account,
                                      const QString& secret) override {
        QKeychain::WritePasswordJob job(service);
        job.setTextData(secret);
        runToEnd(job, account);
        if (job.error() != QKeychain::NoError) return Unexpected(errorOf(job));
        return {};
    }

    Expected<void, SecretError> remove(const QString& service, const QString& account) override {
        QKeychain::DeletePasswordJob job(service);
        runToEnd(job, account);
        if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
            return Unexpected(errorOf(job));
        return {};
    }
};

}  // namespace

std::unique_ptr<SecretStore> makeDesktopSecretStore() {
    return std::make_unique<DesktopSecretStore>();
}

}  // namespace gt::keychain
