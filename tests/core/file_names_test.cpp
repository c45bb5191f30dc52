#include "core/file_names.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct Case {
    std::string in;
    std::string out;
};

TEST(SanitizeFileName, Table) {
    const Case cases[] = {
        {"splits_MK1_H1.gkx", "splits_MK1_H1.gkx"},     // nothing to change
        {"Jiří Prskavec", "Jiří Prskavec"},             // non-ASCII kept byte for byte
        {"../../etc/passwd", "_.._etc_passwd"},          // cannot climb out
        {"a/b\\c", "a_b_c"},
        {std::string("nul\0byte", 8), "nul_byte"},
        {"tab\there\nnewline", "tab_here_newline"},
        {".hidden", "hidden"},
        {"...", "_"},
        {"", "_"},
        {"..", "_"},
    };
    for (const auto& c : cases) EXPECT_EQ(gt::sanitizeFileName(c.in), c.out) << c.in;
}

TEST(SanitizeFileName, CapsAtTwoHundredBytesWithoutSplittingCharacters) {
    std::string longAscii(300, 'a');
    EXPECT_EQ(gt::sanitizeFileName(longAscii).size(), 200u);

    std::string accents;
    for (int i = 0; i < 150; ++i) accents += "é";  // two bytes each
    accents = "x" + accents;                      // so byte 200 falls inside a character
    const std::string out = gt::sanitizeFileName(accents);
    EXPECT_EQ(out.size(), 199u);
    EXPECT_EQ(QString::fromUtf8(out.c_str()).toUtf8().toStdString(), out);  // valid UTF-8
}

TEST(SanitizeFileName, QStringOverload) {
    EXPECT_EQ(gt::sanitizeFileName(QStringLiteral("a/b")), QStringLiteral("a_b"));
}

}  // namespace
