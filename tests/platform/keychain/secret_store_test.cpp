/*
 * Exercises the in-memory secret store and the fallback store that wraps a primary one, with a
 * counting stub as that primary. Results nest: the outer Expected says whether the call worked and
 * the inner optional whether an item exists, so two dereferences give the secret and one tests for
 * its presence. A NoBackend error moves the fallback store to memory, while Denied goes back to
 * the caller.
 */
#include "platform/keychain/secret_store.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// A primary store that says the desktop has none.
class NoBackendStore final : public gt::keychain::SecretStore {
public:
    int calls = 0;
    gt::Expected<std::optional<QString>, gt::keychain::SecretError> read(const QString&,
                                                                         const QString&) override {
        ++calls;
        return gt::Unexpected(gt::keychain::SecretError{gt::keychain::SecretError::NoBackend, "no service"});
    }
    gt::Expected<void, gt::keychain::SecretError> write(const QString&, const QString&,
                                                        const QString&) override {
        ++calls;
        return gt::Unexpected(gt::keychain::SecretError{gt::keychain::SecretError::NoBackend, "no service"});
    }
    // Fails with Denied, unlike read and write, so that the same stub also supplies an error that
    // must not cause the switch to memory.
    gt::Expected<void, gt::keychain::SecretError> remove(const QString&, const QString&) override {
        ++calls;
        return gt::Unexpected(gt::keychain::SecretError{gt::keychain::SecretError::Denied, "locked"});
    }
};

TEST(MemorySecretStore, OneItemPerServiceAndAccount) {
    gt::keychain::MemorySecretStore store;
    ASSERT_TRUE(store.write("svc", "group/ana", "one"));
    ASSERT_TRUE(store.write("svc", "group/ben", "two"));
    ASSERT_TRUE(store.write("other", "group/ana", "three"));
    EXPECT_EQ(**store.read("svc", "group/ana"), "one");
    EXPECT_EQ(**store.read("other", "group/ana"), "three");
    ASSERT_TRUE(store.remove("svc", "group/ana"));
    EXPECT_FALSE(*store.read("svc", "group/ana"));
}

TEST(FallbackSecretStore, WithoutADesktopStoreKeepsSecretsInMemoryAndTellsOnce) {
    auto primary = std::make_unique<NoBackendStore>();
    // Ownership moves into the store below, so the call count is read through this pointer, which
    // relies on the store keeping its primary alive after the switch.
    NoBackendStore* raw = primary.get();
    QStringList notices;
    gt::keychain::FallbackSecretStore store(std::move(primary), [&](const QString& n) { notices << n; });
    // This read meets NoBackend and triggers the switch, yet it succeeds with no item.
    EXPECT_FALSE(*store.read("svc", "a"));
    ASSERT_TRUE(store.write("svc", "a", "pw"));
    EXPECT_EQ(**store.read("svc", "a"), "pw");
    EXPECT_TRUE(store.usingMemory());
    EXPECT_EQ(notices.size(), 1);
    EXPECT_FALSE(notices.front().contains("pw"));
    EXPECT_EQ(raw->calls, 1);  // asked once, then left alone for this run
}

TEST(FallbackSecretStore, OtherErrorsAreReportedNotHidden) {
    auto primary = std::make_unique<NoBackendStore>();
    gt::keychain::FallbackSecretStore store(std::move(primary), {});
    auto removed = store.remove("svc", "a");
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.error().kind, gt::keychain::SecretError::Denied);
    EXPECT_FALSE(store.usingMemory());
}

}  // namespace
