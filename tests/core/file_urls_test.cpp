// File names that are not UTF-8 survive the trip to a URL and back; text made from them is valid.
#include "core/file_urls.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

namespace fs = std::filesystem;

TEST(FileUrls, EveryPathComesBackByteForByte) {
    // The names hold characters that mean something in a URL. Unless the percent sign is escaped,
    // %41 comes back as another character, and a bare # or ? would end the path early.
    const char* paths[] = {"/data/run.gkx",
                           "/data/Lake run 3.gkx",
                           "/data/caf\xc3\xa9.gkx",
                           "/data/caf\xe9.gkx",
                           "/data/\xff\xfe.gkx",
                           "/a%41/b#c?d.gkx",
                           "/old/M\xfcller/\xe9t\xe9 2003/s.gkx",
                           "/mixed/\xc3\xa9\xe9.gkx"};
    for (const char* p : paths) {
        const QUrl url = gt::fileUrlOf(p);
        EXPECT_TRUE(url.isValid() && url.isLocalFile()) << p;
        // The native bytes are compared, since a detour through QString would replace the bytes
        // that are not UTF-8 and hide a loss.
        EXPECT_EQ(gt::localPathOf(url).native(), std::string(p)) << p;
        // And through the URL's text, as a stored row keeps it.
        EXPECT_EQ(gt::localPathOf(QUrl::fromEncoded(url.toEncoded())).native(), std::string(p)) << p;
    }
}

TEST(FileUrls, UTF8PathsGiveTheUsualFileUrlAndOthersPercentEncodeTheirBytes) {
    const std::string utf8 = "/data/caf\xc3\xa9 1.gkx";
    EXPECT_EQ(gt::fileUrlOf(utf8), QUrl::fromLocalFile(QString::fromStdString(utf8)));
    EXPECT_EQ(gt::fileUrlOf("/data/caf\xe9.gkx").toString(QUrl::FullyEncoded), "file:///data/caf%E9.gkx");
    // A URL that is not a local file gives an empty path, so callers can test for that.
    EXPECT_TRUE(gt::localPathOf(QUrl("https://example.org/a")).empty());
}

TEST(FileUrls, TextFromBytesIsValidUTF8) {
    struct Case {
        const char* bytes;
        bool valid;
    };
    // Some of the invalid rows have a proper lead byte and the right number of continuation bytes
    // and are still refused, so a check of the bit pattern alone is not enough.
    const Case cases[] = {{"", true},
                          {"Jos\xc3\xa9", true},
                          {"\xf0\x9f\x9a\xa3", true},
                          {"Jos\xe9", false},
                          {"\xff\xfe", false},
                          {"\xc0\xaf", false},
                          {"\xed\xa0\x80", false},
                          {"\xe2\x82", false},
                          {"\xf4\x90\x80\x80", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(gt::isValidUtf8(c.bytes), c.valid) << c.bytes;
        const std::string text = gt::validUtf8(c.bytes);
        EXPECT_TRUE(gt::isValidUtf8(text)) << c.bytes;
        if (c.valid) {
            EXPECT_EQ(text, c.bytes);
        }
    }
    // The bad byte becomes the replacement character U+FFFD, which takes three bytes in UTF-8, so
    // the text grows from 4 bytes to 6.
    EXPECT_EQ(gt::validUtf8("Jos\xe9"), "Jos\xef\xbf\xbd");
    EXPECT_EQ(gt::displayText(fs::path("caf\xe9.gkx")), QString::fromUtf8("caf\xef\xbf\xbd.gkx"));
}

// Paths are shown as paths: "~" stands for the home folder only, never for another folder.
TEST(DisplayPath, ShowsPathsWithTheHomeFolderShortened) {
    const std::string home = QDir::homePath().toStdString();
    struct Case {
        std::string path;
        QString shown;
    };
    // The row with "x/other" starts with the same characters as the home folder but names a
    // sibling, so the match has to end at a separator. The last row shows that ".." is resolved
    // before the path is shown.
    const Case cases[] = {{home, "~"},
                          {home + "/", "~"},
                          {home + "/Races/Tacen 2024", "~/Races/Tacen 2024"},
                          {"/mnt/club/export_sess", "/mnt/club/export_sess"},
                          {home + "x/other", QString::fromStdString(home + "x/other")},
                          {"/data/a/../b", "/data/b"}};
    for (const Case& c : cases) {
        EXPECT_EQ(gt::displayPath(fs::path(c.path)), c.shown) << c.path;
        // The overload for URLs must agree with the one for paths whenever the URL is a local
        // file.
        EXPECT_EQ(gt::displayPath(gt::fileUrlOf(fs::path(c.path))), c.shown) << c.path;
    }
    EXPECT_EQ(gt::displayPath(QUrl("ftp://host/plan.gkp")), "ftp://host/plan.gkp");
}

}  // namespace
