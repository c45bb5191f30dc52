/*
 * Checks how a path is handed to the file manager and what happens when none answers. The fixture
 * installs an app state whose openURL records its calls; one test sets revealURL as well, the
 * other leaves it alone and cuts off the session bus. The state is a member of the fixture, so
 * TearDown uninstalls it before it is destroyed.
 */
#include "app/helpers/workspace.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "temp_dir.h"

namespace {

class RevealInFileManager : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        gt::installAppState(&state);
        state.openURL = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }
    void TearDown() override { gt::installAppState(nullptr); }

    gt::AppState state;
    std::vector<QUrl> opened;
};

TEST_F(RevealInFileManager, TheFileReachesTheFileManagerWhole) {
    const auto movie = file("my runs; 2024/K1M run 2; final.mov");
    gt::test::writeFile(movie, "v");
    std::vector<QUrl> revealed;
    state.revealURL = [&](const QUrl& url) {
        revealed.push_back(url);
        return true;
    };
    EXPECT_TRUE(gt::revealInFileManager(movie));
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_TRUE(revealed[0].isLocalFile());
    EXPECT_EQ(revealed[0].toLocalFile().toStdString(), movie.string());
    EXPECT_TRUE(opened.empty());

    // A name that is not UTF-8 keeps its bytes in the URL.
    const auto odd = file(std::string("Fran\xE7ois.mov"));
    // The file is never written, yet the hook gets its URL: E7 alone is not UTF-8 and is kept as
    // %E7.
    EXPECT_TRUE(gt::revealInFileManager(odd));
    ASSERT_EQ(revealed.size(), 2u);
    EXPECT_TRUE(revealed[1].toEncoded().endsWith("Fran%E7ois.mov")) << revealed[1].toEncoded().toStdString();
}

TEST_F(RevealInFileManager, WithoutAFileManagerTheFolderIsOpened) {
    // No session bus to ask, so no FileManager1 can answer.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/gatetracer-test-bus");
    const auto movie = file("my runs; 2024/clip one.mov");
    gt::test::writeFile(movie, "v");
    EXPECT_TRUE(gt::revealInFileManager(QString::fromStdString(movie.string())));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isLocalFile());
    // Joining "" adds the trailing separator that the folder's URL carries.
    EXPECT_EQ(std::filesystem::path(opened[0].toLocalFile().toStdString()), movie.parent_path() / "");

    // An empty path has no folder to open: the answer is false and opened keeps its one entry.
    EXPECT_FALSE(gt::revealInFileManager(std::filesystem::path()));
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
