// A written file offered to the coach: each answer of the alert does its one thing, and a
// path with spaces and ';' reaches the clipboard and the file manager whole.
#include "app/helpers/offer_file.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>

#include "scripted_app_state.h"
#include "temp_dir.h"

namespace {

using gt::FileOffer;

// Gives each test an installed app state whose alerts are answered by script and whose two URL
// hooks only record what they are asked for.
class OfferFile : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        dialogs = gt::test::installScriptedState(state);
        state->revealURL = [this](const QUrl& url) {
            revealed.push_back(url);
            return true;
        };
        state->openURL = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    // The installed pointer is cleared before the state it points to is destroyed.
    void TearDown() override {
        gt::installAppState(nullptr);
        state.reset();
    }

    std::unique_ptr<gt::AppState> state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
    std::vector<QUrl> revealed, opened;
};

TEST_F(OfferFile, EachAnswerDoesItsOneThing) {
    const QString path = QString::fromStdString(file("shared pictures; May/splits.png").string());
    gt::test::writeFile(file("shared pictures; May/splits.png"), "png");
    struct Case {
        int answer;
        FileOffer expected;
        bool copied, shown;
    };
    // The answer is an index into the alert's buttons, checked below: 0 is "Copy Text", 1 "Show in
    // folder" and 2 "OK". With 1, for example, one URL is revealed and the clipboard still reads
    // "before".
    const Case cases[] = {
        {0, FileOffer::CopiedPath, true, false},
        {1, FileOffer::ShownInFolder, false, true},
        {2, FileOffer::Dismissed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The clipboard and the lists outlive a round, so each starts from known text and empty
        // lists; otherwise the path copied for answer 0 would still be there for answer 1.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        revealed.clear();
        dialogs->alerts.clear();
        dialogs->answerAlert(c.answer);
        EXPECT_EQ(gt::offerFile(path), c.expected);

        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "Exported!");
        EXPECT_EQ(dialogs->alerts[0].informativeText, path);
        EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Copy Text", "Show in folder", "OK"}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied ? path : QStringLiteral("before"));
        ASSERT_EQ(revealed.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(revealed[0].toLocalFile(), path);
        }
    }
    // revealURL returned true when it was asked, so the other hook was not needed.
    EXPECT_TRUE(opened.empty());
}

}  // namespace
