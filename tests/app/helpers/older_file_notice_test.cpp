// A screen tells the coach once that a file opened from its older layout could not be updated.
#include "app/helpers/older_file_notice.h"

#include <gtest/gtest.h>

#include "scripted_dialogs.h"

namespace {

TEST(OlderFileNotices, OnceForEachFileThatKeptItsOlderLayoutWithTheReason) {
    gt::test::ScriptedDialogs dialogs;
    gt::OlderFileNotices notices;
    // The flag says that the file was in an older layout, the text why it could not be rewritten.
    // An empty text means the rewrite worked, so of these three only stuck is worth an alert.
    const gt::UpgradeNote stuck{true, "Read-only file system"};
    const gt::UpgradeNote rewritten{true, ""};
    const gt::UpgradeNote current{};

    EXPECT_FALSE(notices.tell(dialogs, "/stick/a.gkx", rewritten));
    EXPECT_FALSE(notices.tell(dialogs, "/stick/a.gkx", current));
    EXPECT_TRUE(dialogs.alerts.empty());

    // The lone byte E9 is not valid UTF-8, so the alert shows the name with the replacement
    // character U+FFFD, whose UTF-8 bytes are EF BF BD.
    EXPECT_TRUE(notices.tell(dialogs, "/stick/caf\xe9.gkx", stuck));
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    EXPECT_EQ(dialogs.alerts[0].message, "Opened from an older file");
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains("Read-only file system"));
    EXPECT_TRUE(dialogs.alerts[0].informativeText.contains(QString::fromUtf8("caf\xef\xbf\xbd.gkx")));

    EXPECT_FALSE(notices.tell(dialogs, "/stick/caf\xe9.gkx", stuck));  // reopened: said already
    EXPECT_TRUE(notices.tell(dialogs, "/stick/b.gkx", stuck));
    EXPECT_EQ(dialogs.alerts.size(), 2u);
}

TEST(OlderFileNotices, ALoadOfManyFilesAsksOnceForAllThoseNotToldBefore) {
    gt::test::ScriptedDialogs dialogs;
    gt::OlderFileNotices notices;
    const gt::UpgradeNote stuck{true, "Read-only file system"};
    EXPECT_TRUE(notices.tell(dialogs, "/stick/a.gkx", stuck));
    // a.gkx was told just above and c.gkx carries no reason, so the four entries come down to
    // b.gkx and d.gkx in a single alert.
    EXPECT_TRUE(notices.tellAll(dialogs, {{"/stick/a.gkx", stuck},
                                          {"/stick/b.gkx", stuck},
                                          {"/stick/c.gkx", {true, ""}},
                                          {"/stick/d.gkx", stuck}}));
    ASSERT_EQ(dialogs.alerts.size(), 2u);
    const QString text = dialogs.alerts[1].informativeText;
    EXPECT_TRUE(text.contains("\"b.gkx\"") && text.contains("\"d.gkx\"")) << text.toStdString();
    EXPECT_FALSE(text.contains("a.gkx") || text.contains("c.gkx")) << text.toStdString();
    // tellAll also remembers what it told: both names are known by now, so there is nothing to say
    // and the answer is false.
    EXPECT_FALSE(notices.tellAll(dialogs, {{"/stick/b.gkx", stuck}, {"/stick/d.gkx", stuck}}));
    EXPECT_TRUE(notices.tellAll(dialogs, {{"/stick/e.gkx", stuck}}));
    EXPECT_EQ(dialogs.alerts.back().message, "Opened from an older file");  // one file reads as for one file
}

}  // namespace
