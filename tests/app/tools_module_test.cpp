// The tools module as the program opens it: this binary links only the program's shared part
// (gt_shell), as the executable does, and opens the module built beside the program.
#include <gtest/gtest.h>
#include <QApplication>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/startup/online_planning_step.h"
#include "app/tools_module.h"
#include "app/update/update_service.h"
#include "app/view_controller.h"
#include "platform/keychain/secret_store.h"

namespace {

class RecordedDialogs final : public gt::Dialogs {
public:
    int alert(const gt::AlertRequest& request) override {
        alerts.push_back(request);
        return 0;
    }
    std::optional<QStringList> openPanel(const gt::OpenPanelRequest&) override { return std::nullopt; }
    std::optional<QString> savePanel(const gt::SavePanelRequest&) override { return std::nullopt; }
    std::vector<gt::AlertRequest> alerts;
};

class ToolsModule : public ::testing::Test {
protected:
    void SetUp() override {
        gt::installAppState(&state_);
        auto dialogs = std::make_unique<RecordedDialogs>();
        dialogs_ = dialogs.get();
        state_.setDialogs(std::move(dialogs));
    }
    void TearDown() override {
        gt::setToolScreensLoader({});
        gt::installAppState(nullptr);
    }
    gt::AppState state_;
    RecordedDialogs* dialogs_ = nullptr;
};

// The strong definitions a shared object exports.
QSet<QString> exportedDefinitions(const QString& path) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), path});
    nm.waitForFinished(-1);
    QSet<QString> names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != 3 || !QByteArrayLiteral("TDBR").contains(fields[1])) continue;
        const QByteArray& name = fields[2];
        // The linker's own marks, and the registration of a static library's Qt resources,
        // which Qt links into every binary that links the library (registering the same data
        // again changes nothing).
        if (name == "__bss_start" || name == "_edata" || name == "_end" || name.contains("qInitResources_") ||
            name.contains("qCleanupResources_"))
            continue;
        names.insert(QString::fromLatin1(name));
    }
    return names;
}

// One program state, one registry, one log: a definition in both would be a second copy that
// half the program uses.
TEST_F(ToolsModule, DefinesNothingTheProgramsSharedPartDefines) {
    const QSet<QString> shell = exportedDefinitions(QStringLiteral(GT_SHELL_PATH));
    const QSet<QString> tools = exportedDefinitions(QStringLiteral(GT_TOOLS_MODULE_PATH));
    ASSERT_TRUE(shell.contains(QStringLiteral("_ZN2gt8appStateEv")));
    ASSERT_TRUE(tools.contains(QLatin1String(gt::registerToolScreensEntry)));
    const QSet<QString> both = QSet<QString>(shell).intersect(tools);
    EXPECT_TRUE(both.isEmpty()) << both.values().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ToolsModule, AMissingModuleOrOneWithoutTheEntryIsToldAndLoadsNothing) {
    const struct {
        QString path;
        QString told;
    } cases[] = {
        {QStringLiteral("/nonexistent/gatetracer_tools.so"),
         QStringLiteral("/nonexistent/gatetracer_tools.so")},
        {QStringLiteral(GT_SHELL_PATH), QLatin1String(gt::registerToolScreensEntry)},
    };
    for (const auto& c : cases) {
        dialogs_->alerts.clear();
        EXPECT_FALSE(gt::openToolScreensModule(c.path));
        ASSERT_EQ(dialogs_->alerts.size(), 1u) << c.path.toStdString();
        EXPECT_TRUE(
            dialogs_->alerts[0].message.startsWith(QStringLiteral("The tools could not be loaded: ")));
        EXPECT_TRUE(dialogs_->alerts[0].message.contains(c.told))
            << dialogs_->alerts[0].message.toStdString();
        EXPECT_FALSE(gt::isControllerRegistered(QStringLiteral("mainAnalyzer")));
    }
    // Without the tools the update check does nothing (the coach was told once) and the
    // passwords stay in this run's memory.
    dialogs_->alerts.clear();
    gt::setToolScreensLoader(
        [] { return gt::openToolScreensModule(QStringLiteral("/nonexistent/gatetracer_tools.so")); });
    gt::UpdateService& check = state_.updateChecker();
    check.checkForUpdates(true);
    EXPECT_EQ(dynamic_cast<QObject*>(&check), nullptr);
    EXPECT_EQ(dialogs_->alerts.size(), 1u);
    EXPECT_EQ(dynamic_cast<gt::keychain::FallbackSecretStore*>(&state_.secrets()), nullptr);
}

// The last case: once open the module stays in the process.
TEST_F(ToolsModule, TheFirstScreenAskedForLoadsTheToolsOnceAndOpens) {
    int loads = 0;
    gt::setToolScreensLoader([&loads] {
        ++loads;
        return gt::openToolScreensModule(QStringLiteral(GT_TOOLS_MODULE_PATH));
    });
    EXPECT_FALSE(gt::isControllerRegistered(QStringLiteral("mainAnalyzer")));
    EXPECT_FALSE(gt::registeredOnlinePlanningStep());

    std::unique_ptr<gt::ViewControllerBase> screen =
        gt::instantiateController(QStringLiteral("mainAnalyzer"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName(), QStringLiteral("mainAnalyzer"));
    EXPECT_NE(gt::instantiateController(QStringLiteral("planning")), nullptr);
    EXPECT_TRUE(gt::loadToolScreens());
    EXPECT_EQ(loads, 1);
    // What the tools give the program beside their screens.
    EXPECT_TRUE(gt::registeredOnlinePlanningStep());
    EXPECT_TRUE(dialogs_->alerts.empty());
}

// The update check asked for before the launcher opened the tools (its menu item works from the
// start) opens them first; with them come the desktop's password store and the real check.
TEST_F(ToolsModule, TheUpdateCheckAskedForFirstLoadsTheToolsAndTheDesktopsPasswordStore) {
    int loads = 0;
    gt::setToolScreensLoader([&loads] {
        ++loads;
        return gt::openToolScreensModule(QStringLiteral(GT_TOOLS_MODULE_PATH));
    });
    gt::UpdateService& check = state_.updateChecker();
    EXPECT_EQ(loads, 1);
    const auto* object = dynamic_cast<QObject*>(&check);
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->metaObject()->className(), "gt::UpdateChecker");
    EXPECT_TRUE(gt::registeredUpdateCheckerMaker());
    EXPECT_NE(dynamic_cast<gt::keychain::FallbackSecretStore*>(&state_.secrets()), nullptr);
    EXPECT_TRUE(gt::isControllerRegistered(QStringLiteral("mainAnalyzer")));
    EXPECT_TRUE(dialogs_->alerts.empty());
}

}  // namespace

int main(int argc, char** argv) {
    // As the shared test main does: offscreen, and settings of the tests' own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
