#include "core/file_names.h"

#include <gtest/gtest.h>
#include <QString>

#include <set>

namespace {

struct Case {
    std::string in;
    std::string out;
};

TEST(SanitizeFileName, Table) {
    const Case cases[] = {
        {"splits_MK1_H1.gkx", "splits_MK1_H1.gkx"},  // nothing to change
        {"Jiří Prskavec", "Jiří Prskavec"},          // non-ASCII kept byte for byte
        {"../../etc/passwd", "_.._etc_passwd"},      // cannot climb out
        {"a/b\\c", "a_b_c"},
        {std::string("nul\0byte", 8), "nul_byte"},
        {"tab\there\nnewline", "tab_here_newline"},
        {".hidden", "_.hidden"},
        {".mp4", "_.mp4"},       // an empty name plus its extension keeps the extension
        {"....mp4", "_.mp4"},    // only dots before it too
        {"../x/Ann", "_x_Ann"},  // a path typed as a name has no extension after its dots
        {"./x", "_x"},
        {"...", "_"},
        {"", "_"},
        {"..", "_"},
    };
    for (const auto& c : cases) EXPECT_EQ(gt::sanitizeFileName(c.in), c.out) << c.in;
}

bool validUtf8(const std::string& s) {
    return QString::fromUtf8(s.c_str()).toUtf8().toStdString() == s;
}

// Names longer than the file systems' 255 bytes lose bytes from their stem, never from their
// extension or given ending, and never inside a character.
TEST(SanitizeFileName, LongNamesKeepTheirEndingAndValidCharacters) {
    std::string accents = "x";
    for (int i = 0; i < 150; ++i) accents += "é";  // two bytes each: the cut falls inside one
    struct Long {
        std::string label;
        std::string stem;
        std::string ending;  // kept whole
        bool given;          // passed as the ending, else found as the extension
    };
    const Long cases[] = {
        {"video", std::string(300, 'a'), ".mp4", false},
        {"test session", std::string(300, 'a'), "_8test.bms", true},
        {"characters at the cut", accents, ".mp4", false},
        {"characters at the cut, ending given", accents, " (2).pdf", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string out =
            c.given ? gt::sanitizeFileName(c.stem, c.ending) : gt::sanitizeFileName(c.stem + c.ending);
        EXPECT_LE(out.size(), 255u);
        EXPECT_GE(out.size(), 254u);
        EXPECT_TRUE(out.ends_with(c.ending)) << out;
        EXPECT_EQ(out.substr(0, 100), c.stem.substr(0, 100));
        EXPECT_TRUE(validUtf8(out));
    }
    // Up to 255 bytes a name is kept whole, extension and all.
    const std::string fits = std::string(251, 'r') + ".mp4";
    EXPECT_EQ(gt::sanitizeFileName(fits), fits);
    // A dot far from the end is text, not an extension: the name is cut at its end.
    const std::string dotted = "St. " + std::string(300, 'p');
    EXPECT_EQ(gt::sanitizeFileName(dotted), dotted.substr(0, 255));
    // Two long names differing at byte 250 stay two names.
    std::string a(300, 'n'), b(300, 'n');
    b[250] = 'm';
    EXPECT_NE(gt::sanitizeFileName(a + ".mp4"), gt::sanitizeFileName(b + ".mp4"));
}

// A stem with nothing left (empty, or only dots) before an extension: the extension survives
// behind "_", so a video of an unnamed row is still "_.mp4" and not a file called "mp4".
TEST(SanitizeFileName, AnEmptyStemKeepsTheExtensionGiven) {
    const struct {
        std::string stem, ending, out;
    } cases[] = {
        {"", ".mp4", "_.mp4"},
        {"...", ".mp4", "_.mp4"},
        {"", "_8test.bms", "_8test.bms"},  // no extension dot: nothing to keep
        {"", "", "_"},
        {"Ana", ".pdf", "Ana.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gt::sanitizeFileName(c.stem, c.ending), c.out) << '"' << c.stem << "\" + \"" << c.ending;
        EXPECT_EQ(gt::sanitizeFileName(c.stem + c.ending), c.out) << '"' << c.stem << c.ending;
    }
}

TEST(FreeFileName, NumbersTheStemAndGivesUpAfterItsTries) {
    std::set<std::string> taken{"Ana.pdf", "Ana (2).pdf"};
    const auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
    EXPECT_EQ(*gt::freeFileName("Ana", ".pdf", isTaken), "Ana (3).pdf");
    EXPECT_EQ(*gt::freeFileName("Bo/b", ".pdf", isTaken), "Bo_b.pdf");
    // A long stem: the numbers are kept, so the names differ and the search ends.
    const std::string stem(300, 'z');
    taken.insert(gt::sanitizeFileName(stem, ".pdf"));
    const auto numbered = gt::freeFileName(stem, ".pdf", isTaken);
    ASSERT_TRUE(numbered);
    EXPECT_TRUE(numbered->ends_with(" (2).pdf"));
    EXPECT_LE(numbered->size(), 255u);
    // Every name taken: a reason after the bounded search, never an endless one.
    const auto none = gt::freeFileName("Ana", ".pdf", [](const std::string&) { return true; });
    ASSERT_FALSE(none);
    EXPECT_NE(none.error().find("No free name"), std::string::npos);
}

TEST(SanitizeFileName, QStringOverload) {
    EXPECT_EQ(gt::sanitizeFileName(QStringLiteral("a/b")), QStringLiteral("a_b"));
}

}  // namespace
