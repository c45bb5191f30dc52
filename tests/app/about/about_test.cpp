// The About window: the number table and the two links from the installation settings.
#include "app/about/aboutVC.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

// Clicks the About window's buttons and reads back its table and the URLs it asks to open. The
// fixture installs an application state whose openURL only records each address, and points the
// installation settings at an ini file in the temporary folder. A link test therefore writes its
// links first, then builds the window, clicks, and inspects what was recorded.
class About : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        state.openURL = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        gt::installAppState(&state);
        gt::setInstallationSettingsPath(qdir() + "/gatetracer.ini");
    }
    void TearDown() override {
        // The path and the installed state are undone here because the state is a member of the
        // fixture and its pointer would dangle afterwards.
        gt::setInstallationSettingsPath({});
        gt::installAppState(nullptr);
    }
    void writeLinks(const QString& mail, const QString& page) {
        // QSettings writes its pending values when it is destroyed, so the file is complete once
        // this helper returns.
        QSettings ini(qdir() + "/gatetracer.ini", QSettings::IniFormat);
        ini.setValue("contact/supportMail", mail);
        ini.setValue("contact/profilePage", page);
    }
    gt::AppState state;
    std::vector<QUrl> opened;
};

TEST_F(About, ButtonFillsTheTableWithRedNumbers) {
    gt::aboutTVC window;
    window.show();
    auto* content = window.findChild<gt::aboutIVC*>("aboutIVC");
    ASSERT_NE(content, nullptr);
    auto* add = window.findChild<QPushButton*>("butB");
    for (int i = 0; i < 3; ++i) add->click();
    EXPECT_EQ(content->numbers(), (std::vector<double>{1, 2, 3}));
    auto* table = window.findChild<QTableWidget*>("tableV");
    // An assertion rather than an expectation, since item(2, 0) below is dereferenced and needs
    // the third row.
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(2, 0)->text(), "3.0");
    EXPECT_EQ(table->item(2, 0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(content->valueForColumn("other", 0), nullptr);
    for (const char* name : {"fotoIV", "mailB", "instagramB"})
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(About, LinksComeFromTheInstallationSettings) {
    writeLinks("hello@example.invalid", "https://social.example.invalid/gatetracer");
    gt::aboutTVC window;
    window.findChild<QPushButton*>("mailB")->click();
    window.findChild<QPushButton*>("instagramB")->click();
    ASSERT_EQ(opened.size(), 2u);
    // The settings hold the bare address; the mailto: scheme is added on the way to openURL.
    EXPECT_EQ(opened[0].toString(), "mailto:hello@example.invalid");
    EXPECT_EQ(opened[1].toString(), "https://social.example.invalid/gatetracer");
}

TEST_F(About, MissingOrInvalidLinksOpenNothing) {
    writeLinks("", "not a url at all");
    gt::test::LogCapture capture;
    gt::aboutTVC window;
    window.findChild<QPushButton*>("mailB")->click();
    window.findChild<QPushButton*>("instagramB")->click();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(capture.lines().empty());
}

}  // namespace
