// Copying a section's video: its name, replacing only what the panel confirmed, and no torn or
// stray file whatever goes wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>

#include "analyzer/input/copy_name.h"
#include "support/temp_dir.h"

namespace gt::analyzer {
namespace {

// The target gains the source's extension unless the chosen name already ends in it, whatever the
// case: "clip.mov" stays as it is for a ".MOV" source, while "clip.mp4" becomes "clip.mp4.MOV". A
// source without an extension adds nothing.
TEST(CopyNameTest, TheSourcesExtensionIsAddedOnlyWhenMissing) {
    const struct {
        const char* chosen;
        const char* source;
        const char* target;
    } cases[] = {
        {"/d/clip", "/v/run3.MOV", "/d/clip.MOV"},      {"/d/clip.MOV", "/v/run3.MOV", "/d/clip.MOV"},
        {"/d/clip.mov", "/v/run3.MOV", "/d/clip.mov"},  {"/d/clip.mp4", "/v/run3.MOV", "/d/clip.mp4.MOV"},
        {"/d/clip", "/v/noextension", "/d/clip"},       {"/d/a.b c", "/v/x.mts", "/d/a.b c.mts"},
        {"/d/Übung 1", "/v/run.mp4", "/d/Übung 1.mp4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoCopyTarget(QString::fromUtf8(c.chosen), QString::fromUtf8(c.source)),
                  QString::fromUtf8(c.target))
            << c.chosen;
    // The target counts as the chosen name only while nothing was added to it. "/d/clip" turned
    // into "/d/clip.MOV" is a different file from the one the panel asked about.
    EXPECT_TRUE(isChosenName("/d/clip.MOV", "/d/clip.MOV"));
    EXPECT_FALSE(isChosenName("/d/clip.MOV", "/d/clip"));
}

class CopyVideoTest : public test::TempDirTest {
protected:
    // Truncates a file that is already there. The QFile closes on return, so the bytes are on disk
    // before the caller copies them.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString p = QDir(dirPath()).filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    QByteArray read(const QString& p) {
        QFile f(p);
        // The marker text keeps a missing or locked file from comparing equal to an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    QString dirPath() const { return QString::fromStdString(dir().string()); }
    // Hidden files are listed too, so a leftover temporary with a dot name would show up. The list
    // is sorted by name, and folders are left out.
    QStringList entries() const {
        return QDir(dirPath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(CopyVideoTest, CopiesWholeAndReplacesOnlyWhenConfirmed) {
    // The odd 17 bytes past 3 MiB leave a short last piece for a copy that works in round blocks,
    // and the varying bytes reveal a piece that is shifted or blank.
    QByteArray video(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < video.size(); ++i) video[i] = char(i * 31);
    const QString source = write("run3.MOV", video);
    const QString target = QDir(dirPath()).filePath("clip.MOV");
    ASSERT_TRUE(copyVideoFile(source, target, false));
    EXPECT_EQ(read(target), video);

    // Not confirmed: the existing file stays as it was.
    write("clip.MOV", "old");
    auto again = copyVideoFile(source, target, false);
    ASSERT_FALSE(again);
    EXPECT_TRUE(again.error().contains("\"clip.MOV\"")) << again.error().toStdString();
    EXPECT_EQ(read(target), "old");
    // Confirmed in the panel: replaced whole.
    ASSERT_TRUE(copyVideoFile(source, target, true));
    EXPECT_EQ(read(target), video);
    EXPECT_EQ(entries(), (QStringList{"clip.MOV", "run3.MOV"}));  // no temporary left
}

TEST_F(CopyVideoTest, FailuresNameTheFileAndLeaveNothingBehind) {
    const QString source = write("run3.MOV", "frames");
    const struct {
        const char* what;
        QString source, target;
    } cases[] = {
        {"missing source", QDir(dirPath()).filePath("gone.MOV"), QDir(dirPath()).filePath("a.MOV")},
        {"a folder as source", dirPath(), QDir(dirPath()).filePath("b.MOV")},
        {"no such folder", source, QDir(dirPath()).filePath("nowhere/c.MOV")},
    };
    for (const auto& c : cases) {
        const auto r = copyVideoFile(c.source, c.target, false);
        ASSERT_FALSE(r) << c.what;
        EXPECT_TRUE(r.error().startsWith("The video could not be copied to \"")) << c.what;
    }
    // Not even an empty a.MOV or b.MOV may remain after the failed copies.
    EXPECT_EQ(entries(), (QStringList{"run3.MOV"}));

    if (::geteuid() != 0) {  // root writes anywhere
        // Mode 0555 lets the folder be listed but no file be created in it. Write permission
        // returns before the assertions, because a failing ASSERT leaves the test at once and the
        // cleanup would be skipped.
        const QString ro = QDir(dirPath()).filePath("readonly");
        QDir().mkdir(ro);
        ::chmod(QFile::encodeName(ro).constData(), 0555);
        const auto r = copyVideoFile(source, ro + "/d.MOV", false);
        ::chmod(QFile::encodeName(ro).constData(), 0755);
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.error().contains("d.MOV"));
        EXPECT_TRUE(QDir(ro).entryList(QDir::Files | QDir::Hidden).isEmpty());

        const QString locked = write("locked.MOV", "secret");
        ::chmod(QFile::encodeName(locked).constData(), 0);
        EXPECT_FALSE(copyVideoFile(locked, QDir(dirPath()).filePath("e.MOV"), false));
        ::chmod(QFile::encodeName(locked).constData(), 0644);
    }
}

}  // namespace
}  // namespace gt::analyzer
