// The unsaved-changes rule over the editing screens: a change, then the window's close, the
// quit, or an action that replaces what the screen holds, answered Cancel, Don't Save and Save.
// Cancel keeps the window and the change; Don't Save lets the change go; Save writes it (read
// back here) and then goes on. A screen without changes asks nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <functional>

#include "../report_editor/report_fixtures.h"
#include "app/all_screens.h"
#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/session_index/report_file_target.h"
#include "app/view_controller.h"
#include "core/file_urls.h"
#include "course/designer/courserdesignerVC.h"
#include "formats/analysis/analysis.h"
#include "planning/planning_files.h"
#include "planning/ui/planningVC.h"
#include "records/coding/coding.h"
#include "records/lists/team_lists.h"
#include "report_editor/ui/reportmodifier.h"
#include "scripted_app_state.h"
#include "splittaker/splittakerVC.h"
#include "team/ui/myTeamVC.h"

namespace gt {
namespace {

using namespace gt::test;
namespace fs = std::filesystem;

// Declared ahead because the callbacks in ScreenDriver take the fixture by reference, while the
// fixture itself is defined after the struct.
class UnsavedScreens;

// One editing screen as the table drives it. `replaceWithOther` is empty for a screen that
// holds no file another could replace.
struct ScreenDriver {
    // Shown in the failure trace, and also compared as text in
    // DontSaveAtTheClosePutsBackWhatTheProgramHolds: renaming "season planning" or "team" here
    // drops that row from the test without a failure.
    const char* name;
    // Must hand back a screen that reports no unsaved changes; the first test asserts this before
    // it calls change.
    std::function<ViewControllerBase*(UnsavedScreens&)> open;
    std::function<void(ViewControllerBase*)> change;
    // Looks where the data lives. For the planning and the team that is the program state, so
    // those rows ignore the controller they are given.
    std::function<bool(ViewControllerBase*)> holdsChange;
    std::function<bool(UnsavedScreens&)> written;  // the change read back from where Save puts it
    std::function<void(ViewControllerBase*, UnsavedScreens&)> replaceWithOther;
    // Called only after replaceWithOther, so a row sets both or neither; calling an empty
    // std::function throws.
    std::function<bool(ViewControllerBase*)> showsOther;
    // Save needs a panel answered first (a folder, a file), scripted here.
    std::function<void(UnsavedScreens&)> answerSavePanels = {};
};

// Owns the program state and one screen at a time. The tests run a whole table inside one test
// body and call TearDown and SetUp by hand between cases, so both must work when repeated and must
// leave nothing of the previous case behind.
class UnsavedScreens : public TempDirTest {
public:
    // Every case starts afresh: a new program state, no settings, an empty folder.
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerAllScreens();
        // These settings lie outside the temporary folder and outlast a case. The team row reads
        // its roster back from them, so a roster saved with 3.5 points by an earlier case would
        // make a later Cancel look as if it had written.
        QSettings(QStringLiteral("GateTracer"), QStringLiteral("GateTracer")).clear();
        // The split taker row accepts a matching file under whatever name, so one saved by an
        // earlier case must not be left here.
        for (const auto& entry : fs::directory_iterator(dir())) fs::remove_all(entry.path());
    }
    void TearDown() override {
        // The order matters: the screen goes while the program state is still installed, then the
        // global pointer is cleared, and only then is the state it pointed to freed.
        screen.reset();
        installAppState(nullptr);
        state.reset();
    }
    // The fixture keeps the new screen and the caller gets a borrowed pointer, good until the next
    // make or TearDown. Events are processed once so that showing the screen has taken effect
    // before a driver touches it.
    ViewControllerBase* make(const char* identifier) {
        auto made = instantiateController(QString::fromLatin1(identifier));
        EXPECT_NE(made, nullptr) << identifier;
        screen.reset(made.release());
        screen->resize(1000, 760);
        screen->show();
        QApplication::processEvents();
        return screen.get();
    }
    fs::path at(const std::string& name) const { return file(name); }
    QString folder() const { return qdir(); }
    // The same place as at(), but as the text a scripted file panel answers with.
    QString path(const std::string& name) const { return QString::fromStdString(file(name).string()); }

    std::unique_ptr<AppState> state;
    // Borrowed, and replaced with each SetUp, so it must be read again after a case starts.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<ViewControllerBase> screen;
};

// A planning whose coach is its single mark: "Ana" is the file opened, "Marko" the change and
// "Eva" the other file, so one field tells which of them is held.
planningdatac_v6 planningOfCoach(const std::string& coach) {
    planningdatac_v6 p{};
    p.coach = coach;
    return p;
}

// The rows fill ScreenDriver by position, so a new field in the middle of the struct shifts every
// row. An empty pair of braces leaves that callback unset, which the tests check for before they
// use it.
std::vector<ScreenDriver> drivers() {
    std::vector<ScreenDriver> all;

    all.push_back({
        "report editor",
        [](UnsavedScreens& t) {
            // The file has to exist before the screen is told to open it; Save later writes to
            // this same file, where the change is looked for.
            writeAnalysis(t.at("session.gkx"), analysisRecord());
            ViewControllerBase* vc = t.make("reportModifier");
            qobject_cast<ReportFileTarget*>(static_cast<QObject*>(vc))
                ->openReportFromBrowser(fileUrlOf(t.at("session.gkx")));
            return vc;
        },
        [](ViewControllerBase* vc) {
            // QLineEdit::setText emits textChanged but not textEdited, so the screen has to notice
            // this change without the signal kept for typing.
            qobject_cast<reportmodifier*>(vc)->eventTF->setText(QStringLiteral("Europeans"));
        },
        [](ViewControllerBase* vc) {
            return qobject_cast<reportmodifier*>(vc)->eventTF->text() == "Europeans";
        },
        [](UnsavedScreens& t) { return readAnalysisFile(t.at("session.gkx"))->info.event == "Europeans"; },
        [](ViewControllerBase* vc, UnsavedScreens& t) {
            // The same record with another event, so the name of the event is enough to tell this
            // file from the first one and from the change.
            splittakerdata031 other = analysisRecord();
            other.info.event = "Europa Cup";
            writeAnalysis(t.at("other.gkx"), other);
            // Queued before importA, which asks for the file through the panel.
            t.dialogs->answerOpenPanel({t.path("other.gkx")});
            qobject_cast<reportmodifier*>(vc)->importA();
        },
        [](ViewControllerBase* vc) {
            return qobject_cast<reportmodifier*>(vc)->eventTF->text() == "Europa Cup";
        },
    });

    all.push_back({
        "split taker",
        [](UnsavedScreens& t) {
            splittakerdata031 r = analysisRecord();
            // Three places mark the three situations: "Tacen" as loaded, "Pau" as changed,
            // "Augsburg" as replaced.
            r.info.place = "Tacen";
            writeAnalysis(t.at("race.gkx"), r);
            auto* vc = qobject_cast<splittakerVC*>(t.make("splitTaker"));
            t.dialogs->answerOpenPanel({t.path("race.gkx")});
            vc->loadSplitsFile(false, true);
            return vc;
        },
        [](ViewControllerBase* vc) {
            qobject_cast<splittakerVC*>(vc)->locationCB->setCurrentText(QStringLiteral("Pau"));
        },
        [](ViewControllerBase* vc) {
            return qobject_cast<splittakerVC*>(vc)->locationCB->currentText() == "Pau";
        },
        [](UnsavedScreens& t) {
            // The split taker names the file it saves after the category and first phase.
            for (const auto& entry : fs::directory_iterator(t.at(""))) {
                if (entry.path().extension() != ".gkx") continue;
                // Files that don't decode are passed over, and so is race.gkx as long as it says
                // "Tacen". Only a file that holds the change counts as saved.
                const auto back = decodeDocument<splittakerdata031>(readFile(entry.path()));
                if (back && back->info.place == "Pau") return true;
            }
            return false;
        },
        [](ViewControllerBase* vc, UnsavedScreens& t) {
            splittakerdata031 other = analysisRecord();
            other.info.place = "Augsburg";
            writeAnalysis(t.at("other.gkx"), other);
            t.dialogs->answerOpenPanel({t.path("other.gkx")});
            qobject_cast<splittakerVC*>(vc)->loadSplitsFile(false, true);
        },
        [](ViewControllerBase* vc) {
            return qobject_cast<splittakerVC*>(vc)->locationCB->currentText() == "Augsburg";
        },
    });

    all.push_back({
        "season planning",
        [](UnsavedScreens& t) {
            // On disk the coach is "Ana" until something saves, so reading "Marko" back proves a
            // write.
            EXPECT_TRUE(
                planning::writePlanningFile(gt::chosenFile(t.at("season.planning")), planningOfCoach("Ana")));
            auto* vc = qobject_cast<planningVC*>(t.make("planning"));
            t.dialogs->answerOpenPanel({t.path("season.planning")});
            vc->openPlanningFile();
            return vc;
        },
        [](ViewControllerBase*) {
            // The planning lives in the program state and not in the screen, so it is changed
            // there directly and planningEdited then announces it.
            appState().curPlanning.coach = "Marko";
            planningEdited();
        },
        [](ViewControllerBase*) { return appState().curPlanning.coach == "Marko"; },
        [](UnsavedScreens& t) {
            const auto back = planning::openPlanningFile(t.at("season.planning"));
            return back && back->coach == "Marko";
        },
        [](ViewControllerBase* vc, UnsavedScreens& t) {
            EXPECT_TRUE(
                planning::writePlanningFile(gt::chosenFile(t.at("other.planning")), planningOfCoach("Eva")));
            t.dialogs->answerOpenPanel({t.path("other.planning")});
            qobject_cast<planningVC*>(vc)->openPlanningFile();
        },
        [](ViewControllerBase*) { return appState().curPlanning.coach == "Eva"; },
    });

    all.push_back({
        "team",
        [](UnsavedScreens& t) {
            // Set before the screen is made. The checks below index the first category and the
            // first season without looking, so this athlete must have one of each.
            t.state->myTeamList = {
                myTeamStruct{"Ana Novak",
                             2001,
                             {mtCatsStruct{"WK1", {mtSeasonStruct{2025, 0, 99.99, {}, {}}}, {}}},
                             false}};
            return t.make("myTeam");
        },
        [](ViewControllerBase* vc) {
            auto* team = qobject_cast<myTeamVC*>(vc);
            // The athlete is chosen first so that the points field belongs to a roster entry.
            // Setting the text from code doesn't emit editingFinished, so the fields are stored by
            // an explicit call.
            team->chooseAthlete(0);
            team->icfRankPointsTF->setText(QStringLiteral("3.5"));
            team->storeICFRankFields();
        },
        [](ViewControllerBase*) {
            const auto& roster = appState().myTeamList;
            // The emptiness check must come first: SetUp cleared the settings, so going back to
            // the stored team can leave no athlete to index. 3.5 has an exact binary form, which
            // makes the plain comparison sound.
            return !roster.empty() && roster[0].cats.at(0).seasons.at(0).icfrankingpoints == 3.5;
        },
        [](UnsavedScreens&) {
            // Read through a new QSettings under the names SetUp clears, so this sees what was
            // stored and not what the program holds. With no such key the bytes are empty, and the
            // checks below cover both a failed decode and an empty roster.
            const QByteArray stored = QSettings(QStringLiteral("GateTracer"), QStringLiteral("GateTracer"))
                                          .value("mt")
                                          .toByteArray();
            const auto back = decodeTeamRoster(stored.toStdString());
            return back && !back->empty() && back->at(0).cats.at(0).seasons.at(0).icfrankingpoints == 3.5;
        },
        {},
        {},
    });

    all.push_back({
        "course designer",
        [](UnsavedScreens& t) {
            auto* vc = qobject_cast<courserdesignerVC*>(t.make("courserdesigner"));
            // The course name goes into the picture's file name that the save panel is answered
            // with. Choosing it belongs to opening the screen and must not count as a change.
            vc->findChild<QComboBox*>(QStringLiteral("coursenameCB"))->setCurrentText(QStringLiteral("Pau"));
            return vc;
        },
        [](ViewControllerBase* vc) { qobject_cast<courserdesignerVC*>(vc)->placeOrGrab(QPointF(100, 300)); },
        [](ViewControllerBase* vc) {
            // The design starts without entries, so the one entry is what placeOrGrab put down.
            return qobject_cast<courserdesignerVC*>(vc)->model().entries().size() == 1;
        },
        [](UnsavedScreens& t) { return QFileInfo::exists(t.folder() + QStringLiteral("/Pau_design.png")); },
        {},
        {},
        [](UnsavedScreens& t) { t.dialogs->answerSavePanel(t.folder() + QStringLiteral("/Pau_design.png")); },
    });
    return all;
}

enum class Way { close, quit, replace };
// The values are the positions of the buttons in the question, passed on as they are to
// answerAlert. The enum is unscoped so that they convert to int.
enum Answer { Save = 0, DontSave = 1, Cancel = 2 };

const char* wayName(Way w) {
    return w == Way::close ? "close" : w == Way::quit ? "quit" : "replace";
}
const char* answerName(int a) {
    return a == Save ? "Save" : a == DontSave ? "Don't Save" : "Cancel";
}

// Closes the screen's window, quits the program, or replaces what the screen holds.
void goOn(UnsavedScreens& t, const ScreenDriver& d, ViewControllerBase* vc, Way way) {
    switch (way) {
        case Way::close:
            vc->close();
            break;
        case Way::quit: {
            // The quit runs through a real delegate over the fixture's state, so it meets the same
            // screen and the same scripted dialogs as the other ways.
            AppDelegate delegate(*t.state);
            QWidget launcher;
            // The launcher owns the menu bar and deletes it at the end of this block.
            delegate.mainMenu = new QMenuBar(&launcher);
            launcher.show();
            delegate.terminate();
            break;
        }
        case Way::replace:
            // Reached only for rows that have a replacement; the loop skips the others beforehand.
            d.replaceWithOther(vc, t);
            break;
    }
}

// Three rows can be replaced and two can't, which gives 3 x 3 x 3 + 2 x 2 x 3 = 39 cases, each on
// a fresh state. An ASSERT that fails ends the whole table, while an EXPECT lets the next case
// run.
TEST_F(UnsavedScreens, EveryEditingScreenAsksBeforeItsChangesAreLost) {
    for (const ScreenDriver& d : drivers()) {
        for (Way way : {Way::close, Way::quit, Way::replace}) {
            if (way == Way::replace && !d.replaceWithOther) continue;
            for (int answer : {Cancel, DontSave, Save}) {
                SCOPED_TRACE(std::string(d.name) + ", " + wayName(way) + ", " + answerName(answer));
                // The framework has already run SetUp once, so each case first undoes the one
                // before it. The framework's own TearDown then clears up after the last.
                TearDown();
                SetUp();
                ViewControllerBase* vc = d.open(*this);
                ASSERT_NE(vc, nullptr);
                ASSERT_FALSE(vc->hasUnsavedChanges()) << "opened and untouched";
                d.change(vc);
                ASSERT_TRUE(vc->hasUnsavedChanges());
                // Counted after the screen was opened and changed, so that alerts[asked] is the
                // first alert raised by the closing, quitting or replacing itself.
                const std::size_t asked = dialogs->alerts.size();
                // The answer has to wait in the queue, because the question is asked and answered
                // inside goOn.
                dialogs->answerAlert(answer);
                if (answer == Save && d.answerSavePanels) d.answerSavePanels(*this);
                goOn(*this, d, vc, way);
                // An ASSERT, because the next line indexes the alert this one proves to be there.
                ASSERT_GT(dialogs->alerts.size(), asked) << "no question";
                const AlertRequest& question = dialogs->alerts[asked];
                EXPECT_EQ(question.buttons.size(), 3);
                if (answer == Cancel) {
                    EXPECT_TRUE(vc->isVisible());
                    EXPECT_TRUE(d.holdsChange(vc));
                    EXPECT_TRUE(vc->hasUnsavedChanges());
                    // Cancel must also not have saved on the way: what Save would write still
                    // lacks the change.
                    EXPECT_FALSE(d.written(*this));
                    continue;
                }
                // One comparison for both answers: after Save the change must be on disk, after
                // Don't Save it must not. The streamed text is built only on failure and lists the
                // alerts since the question, so an error told by the save shows up in the test's
                // output.
                EXPECT_EQ(d.written(*this), answer == Save) << [&] {
                    std::string said;
                    for (std::size_t k = asked; k < dialogs->alerts.size(); ++k)
                        said += dialogs->alerts[k].message.toStdString() + " / " +
                                dialogs->alerts[k].informativeText.toStdString() + "\n";
                    return said;
                }();
                // A replaced screen stays open, shows the other file and counts as unchanged.
                // After a close or a quit the window is hidden, but the fixture still owns it, so
                // asking the pointer is valid.
                if (way == Way::replace) {
                    EXPECT_TRUE(d.showsOther(vc));
                    EXPECT_FALSE(vc->hasUnsavedChanges());
                } else {
                    EXPECT_FALSE(vc->isVisible());
                }
            }
        }
    }
}

// Don't Save at the close lets go of what lives on after the window: the program's planning is
// the file's again and the team the stored one.
TEST_F(UnsavedScreens, DontSaveAtTheClosePutsBackWhatTheProgramHolds) {
    for (const ScreenDriver& d : drivers()) {
        const std::string name = d.name;
        // These two rows change data in the program state, which survives the window; the other
        // rows keep theirs in the screen.
        if (name != "season planning" && name != "team") continue;
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        ViewControllerBase* vc = d.open(*this);
        d.change(vc);
        dialogs->answerAlert(DontSave);
        // QWidget::close returns false when the window refuses to close, so true shows that Don't
        // Save let it go on.
        EXPECT_TRUE(vc->close());
        EXPECT_FALSE(d.holdsChange(vc));
        EXPECT_FALSE(vc->hasUnsavedChanges());
    }
}

TEST_F(UnsavedScreens, AScreenWithoutChangesAsksNothing) {
    for (const ScreenDriver& d : drivers()) {
        SCOPED_TRACE(d.name);
        TearDown();
        SetUp();
        ViewControllerBase* vc = d.open(*this);
        const std::size_t asked = dialogs->alerts.size();
        if (d.replaceWithOther) {
            // With nothing changed the other file is loaded without a question. The close that
            // follows then also proves that a freshly loaded file doesn't count as a change.
            d.replaceWithOther(vc, *this);
            EXPECT_TRUE(d.showsOther(vc));
        }
        EXPECT_TRUE(vc->close());
        EXPECT_EQ(dialogs->alerts.size(), asked);
    }
}

}  // namespace
}  // namespace gt
