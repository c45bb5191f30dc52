// The network watcher: false until the first report, then the latest one; only an online path
// counts.
#include "app/reachability/reachability.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>

namespace {

using R = QNetworkInformation::Reachability;

TEST(Reachability, OnlyAnOnlinePathIsSatisfied) {
    EXPECT_TRUE(gt::Reachability::isSatisfied(R::Online));
    for (R r : {R::Unknown, R::Disconnected, R::Local, R::Site})
        EXPECT_FALSE(gt::Reachability::isSatisfied(r));
}

TEST(Reachability, FalseUntilTheFirstReportThenTheLatest) {
    gt::Reachability watcher;
    EXPECT_FALSE(watcher.connected());  // before any report, online or not
    watcher.pathUpdated(R::Online);
    EXPECT_TRUE(watcher.connected());
    watcher.pathUpdated(R::Disconnected);  // the network went away
    EXPECT_FALSE(watcher.connected());
    watcher.pathUpdated(R::Online);
    watcher.pathUpdated(R::Local);  // a path that needs more first
    EXPECT_FALSE(watcher.connected());
}

TEST(Reachability, SystemBackendLoadsAndReports) {
    QNetworkInformation* info = gt::networkInformation();
    ASSERT_NE(info, nullptr) << "neither the default nor the glib backend loaded";
    gt::Reachability watcher;
    EXPECT_TRUE(watcher.observing());
    EXPECT_FALSE(watcher.connected());
    QTest::qWait(20);  // the first report
    EXPECT_EQ(watcher.connected(), info->reachability() == R::Online);
}

}  // namespace
