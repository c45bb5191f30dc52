// The settings screen offscreen: loading shows the stored preferences, Save writes each one as
// the controls stand (the inverted segments included), the lists, the online group fields with
// the password in the secure store only, and the two stored lists Save must never damage.
#include "app/settings/settingsVC.h"
#include "planning/online/online_group_settings.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/installation/installation_settings.h"
#include "app/preferences/create_missing_preferences.h"
#include "app/preferences/preferences.h"
#include "app/settings/settings_mapping.h"
#include "log_capture.h"
#include "platform/keychain/secret_store.h"
#include "scripted_dialogs.h"

namespace {

// The program registers the online group fields with the planning's screens.
[[maybe_unused]] const bool onlineGroupRegistered = (gt::registerOnlineGroupSettings(), true);

// Positions and categories run in parallel: pos[i] is the rank in cats[i]. A list of different
// length would leave a category without its rank.
gt::rankingCodable ranked(const char* name, const char* country, std::vector<std::string> cats,
                          std::vector<std::int64_t> pos) {
    return gt::rankingCodable{name, country, std::move(pos), std::move(cats), std::vector<float>(2, 1.0f)};
}

// A stored set of preferences is prepared first, then open() builds the screen on it. Tests work
// on the controls by object name, call save(), and read the result through a new Preferences
// object.
class SettingsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings("GateTracer", "GateTracer").clear();
        auto scripted = std::make_unique<gt::test::ScriptedDialogs>();
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        secrets = std::make_shared<gt::keychain::MemorySecretStore>();
        state.setSecrets(secrets);
        // Tests select these by row number, so the order is part of the data. Rows 0 and 4 have
        // one category, rows 1 to 3 have two, and no one but rows 1 and 2 is ranked in WK1 and
        // WC1.
        state.icfRankingList = {ranked("Jiri PRSKAVEC", "CZE", {"MK1"}, {1}),
                                ranked("Jessica FOX", "AUS", {"WK1", "WC1"}, {2, 1}),
                                ranked("Mallory FRANKLIN", "GBR", {"WK1", "WC1"}, {4, 3}),
                                ranked("Vit PRINDIS", "CZE", {"MK1", "MC1"}, {3, 12}),
                                ranked("Joseph CLARKE", "GBR", {"MK1"}, {2})};
        gt::installAppState(&state);
    }
    void TearDown() override {
        // The screen goes first, while the state it works on is still installed; then background
        // work is finished, and only then is the state removed.
        vc.reset();
        QThreadPool::globalInstance()->waitForDone();
        gt::installAppState(nullptr);
    }
    // The start-up's preference step, then the screen as it opens.
    void open() {
        {
            // The block ends the preferences object and the log capture before the screen is
            // built, so a test's own capture is not nested in this one.
            gt::Preferences prefs;
            gt::test::LogCapture quiet;
            gt::createMissingPreferences(prefs, state, QString());
        }
        // On a second open() the new screen is built before the old one is destroyed. A test that
        // needs the old one gone first resets vc itself.
        vc = std::make_unique<gt::settingsVC>();
        vc->resize(900, 620);
        vc->show();
        // The password is read in the background. Waiting ends the read, and handling the events
        // then lets the result reach the field; without both, a test could see the field still
        // empty.
        vc->passwordLoad().waitForFinished();
        QCoreApplication::processEvents();
    }
    template <class T>
    T* get(const char* name) {
        // The type has to match as well as the name, so a control replaced by another class is
        // reported here under its name.
        T* w = vc->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    gt::SegmentedControl* seg(const char* name) { return get<gt::SegmentedControl>(name); }
    QTableWidget* table(const char* name) { return get<QTableWidget>(name); }
    bool saveEnabled() { return get<QPushButton>("saveB")->isEnabled(); }
    void save() {
        // click() does nothing on a disabled button. Enabling it first lets a test save an
        // untouched screen, but it also means that saveEnabled() has to be checked before this
        // call.
        get<QPushButton>("saveB")->setEnabled(true);
        get<QPushButton>("saveB")->click();
        // Work that Save starts on the thread pool is complete when this returns, so the stores
        // can be read at once.
        QThreadPool::globalInstance()->waitForDone();
    }
    QStringList column(QTableWidget* t, int c) {
        QStringList out;
        // A cell without an item gives an empty text, so the list always has one entry per row.
        for (int r = 0; r < t->rowCount(); ++r) out << (t->item(r, c) ? t->item(r, c)->text() : QString());
        return out;
    }
    void select(QTableWidget* t, std::initializer_list<int> rows) {
        // Each range below is added to the selection, so the old one has to be cleared for exactly
        // the given rows to be selected.
        t->clearSelection();
        for (int r : rows)
            t->selectionModel()->select(t->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The Delete key (Backspace here) pressed while `from` has the focus, sent as the window
    // system sends it: to the focus widget.
    void pressDelete(QWidget* from, Qt::Key key = Qt::Key_Backspace) {
        // With this focus reason a line edit does not select its text. After a Tab it would, and
        // one key press would then erase the whole field.
        from->setFocus(Qt::OtherFocusReason);
        QWidget* focus = vc->window()->focusWidget();
        // An editable combo box hands the focus to the line edit inside it, so the focus widget
        // may be a child of `from`.
        ASSERT_TRUE(focus == from || from->isAncestorOf(focus)) << from->objectName().toStdString();
        QTest::keyClick(focus, key);
    }
    void showSection(int segment) {
        // The segment is set and the handler then called directly, in contrast to clickSegment,
        // which stands for the user's click. Tests that press keys show the page of their widget
        // first.
        seg("settingsSC")->setSelectedSegment(segment);
        vc->settingsSCA();
    }

    gt::AppState state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
    std::shared_ptr<gt::keychain::MemorySecretStore> secrets;
    std::unique_ptr<gt::settingsVC> vc;
};

TEST_F(SettingsScreen, LoadingShowsEveryStoredValue) {
    // Both values are tried, so a control that merely keeps its default fails in one of the two
    // passes.
    for (bool value : {true, false}) {
        gt::Preferences prefs;
        for (const gt::SegmentPreference& s : gt::segmentPreferences()) prefs.setBool(s.key, value);
        prefs.setBool(gt::pref::savetoCSV, value);
        prefs.setBool(gt::pref::savetoPDF, !value);
        // The stored text has a trailing blank in the second pass and must still select the first
        // segment.
        prefs.setText(gt::pref::colorMode, value ? "Training" : "Race ");
        // The list offers the eight numbers 3 to 10. 7 is among them and is shown as it is; 42 is
        // not, and the last entry, 10, is shown.
        prefs.setInt(gt::pref::predeterminatedsplits, value ? 7 : 42);
        prefs.setTextList(gt::pref::savedtags, {"Gate 5", "Gate 5", "up"});
        prefs.sync();
        open();
        // Some controls have yes first, others no. With trueSegment 0, a stored false has to show
        // segment 1 - 0 = 1.
        for (const gt::SegmentPreference& s : gt::segmentPreferences())
            EXPECT_EQ(seg(s.outlet)->selectedSegment(), value ? s.trueSegment : 1 - s.trueSegment)
                << s.outlet;
        EXPECT_EQ(seg("autoplaySC")->selectedSegment(), value ? 1 : 0);   // no first
        EXPECT_EQ(seg("penaltiesSC")->selectedSegment(), value ? 0 : 1);  // yes first
        EXPECT_EQ(get<QCheckBox>("autosavesCSVB")->isChecked(), value);
        EXPECT_EQ(get<QCheckBox>("autosavesPDFB")->isChecked(), !value);
        EXPECT_EQ(seg("colormodeSC")->selectedSegment(), value ? 1 : 0);
        EXPECT_EQ(get<QComboBox>("splitsbydefaultPUB")->currentText(), value ? "7" : "10");
        EXPECT_EQ(get<QComboBox>("splitsbydefaultPUB")->count(), 8);
        EXPECT_EQ(column(table("tagsTV"), 0), (QStringList{"Gate 5", "Gate 5", "up"}));
        // Filling the controls from the preferences must not count as a change by the user.
        EXPECT_FALSE(saveEnabled());
        EXPECT_TRUE(get<QWidget>("generalV")->isVisible());
        EXPECT_FALSE(get<QWidget>("myTeamV")->isVisible());
    }
}

TEST_F(SettingsScreen, TheSplitTableTabSaysWhereItsSettingsAre) {
    open();
    showSection(3);
    auto* page = vc->findChild<QWidget*>("splittableV");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    // Searched below the page itself, so a label of that name on another page would not do.
    auto* note = page->findChild<QLabel*>("splittableNoteL");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("Analyzer tab")) << note->text().toStdString();
}

TEST_F(SettingsScreen, SaveWritesEachPreferenceAsTheControlsStand) {
    open();
    for (bool value : {true, false}) {
        // Uses the same table as the loading test, so a preference added to segmentPreferences()
        // is covered here without a new line.
        for (const gt::SegmentPreference& s : gt::segmentPreferences())
            seg(s.outlet)->clickSegment(value ? s.trueSegment : 1 - s.trueSegment);
        get<QCheckBox>("autosavesCSVB")->setChecked(value);
        get<QCheckBox>("autosavesPDFB")->setChecked(!value);
        seg("colormodeSC")->clickSegment(value ? 1 : 0);
        // Index 7 is the entry 10 and index 0 the entry 3, the two ends of the list.
        get<QComboBox>("splitsbydefaultPUB")->setCurrentIndex(value ? 7 : 0);
        EXPECT_TRUE(saveEnabled());
        save();
        const gt::Preferences prefs;
        for (const gt::SegmentPreference& s : gt::segmentPreferences())
            EXPECT_EQ(prefs.boolValue(s.key), value) << s.key;
        EXPECT_EQ(prefs.boolValue(gt::pref::savetoCSV), value);
        EXPECT_EQ(prefs.boolValue(gt::pref::savetoPDF), !value);
        // Written without the trailing blank that loading accepts.
        EXPECT_EQ(prefs.textValue(gt::pref::colorMode), value ? "Training" : "Race");
        EXPECT_EQ(prefs.intValue(gt::pref::predeterminatedsplits), value ? 10 : 3);
        EXPECT_FALSE(saveEnabled());
        EXPECT_FALSE(vc->isVisible());  // the window closed
        // Save closed the window but the screen object lives on; it is shown again so the second
        // pass starts from the saved controls.
        vc->show();
    }
}

TEST_F(SettingsScreen, AutoLoadNeedsAChosenLocation) {
    open();
    get<QCheckBox>("autoloadPlanningS")->click();
    get<QCheckBox>("autoloadSessionListS")->click();
    EXPECT_TRUE(get<QPushButton>("planningFileB")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("sessionListB")->isEnabled());
    // Both switches are on, but neither a file nor a folder was chosen. Save stores them as off,
    // so the next start has nothing to load from an empty location.
    save();
    {
        const gt::Preferences prefs;
        EXPECT_FALSE(prefs.boolValue(gt::pref::autoloadPlanning));
        EXPECT_FALSE(prefs.boolValue(gt::pref::autoloadMainFolder));
    }

    vc->show();
    // Both switches are still on from before, so choosing the locations is all that changes
    // between the two saves.
    dialogs->answerOpenPanel({"/data/season.planning"});
    get<QPushButton>("planningFileB")->click();
    EXPECT_EQ(dialogs->openPanels.back().extensions, QStringList{"planning"});
    EXPECT_EQ(get<QLabel>("planningFileTF")->text(), "/data/season.planning");  // a path, not a URL
    EXPECT_EQ(state.planningFileURL, QUrl("file:///data/season.planning"));     // at once, before Save
    dialogs->answerOpenPanel({"/data/sessions"});
    get<QPushButton>("sessionListB")->click();
    // The session list is a folder and the planning a file, so the two panels must not offer the
    // same kind of choice.
    EXPECT_TRUE(dialogs->openPanels.back().chooseDirectories);
    EXPECT_FALSE(dialogs->openPanels.back().chooseFiles);
    save();
    const gt::Preferences prefs;
    EXPECT_TRUE(prefs.boolValue(gt::pref::autoloadPlanning));
    EXPECT_EQ(prefs.urlValue(gt::pref::autoloadPlanningURL), QUrl("file:///data/season.planning"));
    EXPECT_TRUE(prefs.boolValue(gt::pref::autoloadMainFolder));
    EXPECT_EQ(prefs.urlValue(gt::pref::autoloadMainFolderURL), QUrl("file:///data/sessions"));
}

TEST_F(SettingsScreen, TheBodyPoseModelIsChosenShownAndSaved) {
    open();
    EXPECT_EQ(get<QLineEdit>("poseModelTF")->text(), QString());
    EXPECT_EQ(get<QLineEdit>("poseModelSizeTF")->text(), "192x256");
    // A name with blanks and letters beyond ASCII stays as chosen.
    dialogs->answerOpenPanel({"/data/modèles pose/hrnet w32.onnx"});
    get<QPushButton>("poseModelB")->click();
    EXPECT_EQ(dialogs->openPanels.back().extensions, QStringList{"onnx"});
    EXPECT_TRUE(saveEnabled());
    // The blanks around the size are dropped on saving; those inside the model's path above are
    // kept.
    get<QLineEdit>("poseModelSizeTF")->setText(" 256x192 ");
    save();
    {
        const gt::Preferences prefs;
        EXPECT_EQ(prefs.textValue(gt::pref::poseModelFile), "/data/modèles pose/hrnet w32.onnx");
        EXPECT_EQ(prefs.textValue(gt::pref::poseModelInputSize), "256x192");
    }
    // A cancelled panel changes nothing; an emptied size goes back to the default.
    open();
    EXPECT_EQ(get<QLineEdit>("poseModelTF")->text(), "/data/modèles pose/hrnet w32.onnx");
    dialogs->cancelOpenPanel();
    get<QPushButton>("poseModelB")->click();
    EXPECT_EQ(get<QLineEdit>("poseModelTF")->text(), "/data/modèles pose/hrnet w32.onnx");
    get<QLineEdit>("poseModelSizeTF")->clear();
    save();
    // 192x256 is the default shown when the screen first opened, so an empty size is never stored.
    EXPECT_EQ(gt::Preferences().textValue(gt::pref::poseModelInputSize), "192x256");
}

TEST_F(SettingsScreen, PlanningOffSwitchesTheOnlineAndOfflineLoadsOff) {
    // Stored before open(), so the screen starts with both the planning and its online load
    // switched on.
    gt::Preferences prefs;
    prefs.setBool(gt::pref::autoloadPlanning, true);
    prefs.setBool(gt::pref::autoloadPlanningOnline, true);
    prefs.sync();
    open();
    EXPECT_TRUE(get<QCheckBox>("autoloadPlanningOnlineS")->isChecked());
    EXPECT_TRUE(get<QLineEdit>("groupnameOnlineTF")->isEnabled());
    // The offline load is switched on by hand, so the click below has two dependent switches to
    // turn off.
    get<QCheckBox>("autoloadPlanningOfflineS")->setChecked(true);
    get<QCheckBox>("autoloadPlanningS")->click();
    EXPECT_FALSE(get<QCheckBox>("autoloadPlanningOnlineS")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("autoloadPlanningOfflineS")->isChecked());
    EXPECT_FALSE(get<QPushButton>("planningFileB")->isEnabled());
    save();
    EXPECT_FALSE(gt::Preferences().boolValue(gt::pref::autoloadPlanningOnline));
}

TEST_F(SettingsScreen, PenaltyExampleFollowsBothChoices) {
    open();
    struct Case {
        // These are segment numbers, not yes or no: segment 0 means yes in both controls.
        int included, visible;
        QStringList splits;
    };
    // The second row has a penalty of 2. Included, it shows 20.97 + 2 = 22.97 and falls behind
    // 21.03; left out, it stays at 20.97. The first row has penalty 0 and keeps its time. When
    // visible, the penalty follows in brackets.
    const Case cases[] = {{1, 1, {"21.03", "20.97"}},
                          {0, 1, {"21.03", "22.97"}},
                          {1, 0, {"21.03  (0)", "20.97  (2)"}},
                          {0, 0, {"21.03  (0)", "22.97  (2)"}}};
    for (const Case& c : cases) {
        seg("penaltiesSC")->clickSegment(c.included);
        seg("penaltiesVisibleSC")->clickSegment(c.visible);
        EXPECT_EQ(column(table("penaltyExampleTV"), 1), c.splits);
        EXPECT_EQ(table("penaltyExampleTV")->rowCount(), 2);
    }
    EXPECT_TRUE(saveEnabled());
}

TEST_F(SettingsScreen, TagAndTimeLossLists) {
    open();
    auto* field = get<QLineEdit>("newTagTF");
    auto* button = get<QPushButton>("addTagB");
    button->click();  // empty field: nothing
    EXPECT_TRUE(vc->currentTags().isEmpty());
    EXPECT_FALSE(saveEnabled());
    field->setText(" Gate 5 ");
    button->click();
    field->setText(" Gate 5 ");
    // Emits the signal by name, which takes the path of the Enter key without needing the focus.
    QMetaObject::invokeMethod(field, "returnPressed");
    // Tags are kept as typed: the blanks stay and the same text may stand twice.
    EXPECT_EQ(vc->currentTags(), (QStringList{" Gate 5 ", " Gate 5 "}));
    EXPECT_TRUE(field->text().isEmpty());

    // A selected row turns the add button into a remove button. After the removal nothing is
    // selected and it adds again.
    select(table("tagsTV"), {0});
    EXPECT_EQ(button->text(), "-");
    button->click();
    EXPECT_EQ(vc->currentTags(), QStringList{" Gate 5 "});
    EXPECT_EQ(button->text(), "+");

    get<QLineEdit>("newTLTF")->setText("Bad line");
    get<QPushButton>("addTLB")->click();
    get<QLineEdit>("newTLTF")->setText("Touch");
    QMetaObject::invokeMethod(get<QLineEdit>("newTLTF"), "returnPressed");
    // The reasons list has a selected row too, but its button must not change.
    select(table("timeLossTV"), {0});
    EXPECT_EQ(get<QPushButton>("addTLB")->text(), "+");  // reasons are removed with Delete only
    select(table("tagsTV"), {0});
    showSection(1);
    // The key acts on the selected rows of both lists, though only the tags have the focus. The
    // first reason goes with the tag, and the one left unselected stays.
    pressDelete(table("tagsTV"));  // one press removes both
    EXPECT_TRUE(vc->currentTags().isEmpty());
    EXPECT_EQ(vc->currentTimeLosses(), QStringList{"Touch"});
    save();
    const gt::Preferences prefs;
    EXPECT_TRUE(prefs.textList(gt::pref::savedtags).isEmpty());
    EXPECT_EQ(prefs.textList(gt::pref::savedTLreasons), QStringList{"Touch"});
}

// Backspace and Delete typed into a field edit the field; the selected rows of the lists stay.
TEST_F(SettingsScreen, DeleteKeysInAFieldNeverRemoveListRows) {
    open();
    // Key presses need a real focus widget, so the test goes on only once the window is active.
    vc->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(vc.get()));
    vc->mtAddMyTeamBA();  // nothing selected: nothing added
    select(table("mtRankingAthletesTV"), {0});
    vc->mtAddMyTeamBA();
    ASSERT_EQ(vc->currentTeam().size(), 1u);
    for (const char* tag : {"Gate 5", "Gate 9"}) {
        get<QLineEdit>("newTagTF")->setText(tag);
        vc->newTagTFA();
    }
    get<QLineEdit>("newTLTF")->setText("Touch");
    vc->newTLTFA();
    // Every list now has a selected row, so a key press that wrongly reached the lists would show
    // in at least one of them.
    select(table("tagsTV"), {0});
    select(table("timeLossTV"), {0});
    select(table("mtMyAthletesTV"), {0});

    const struct {
        int segment;
        const char* field;
    } fields[] = {{1, "newTagTF"}, {1, "newTLTF"}, {4, "mtAthleteCB"}};
    for (const auto& f : fields) {
        showSection(f.segment);
        QWidget* field = get<QWidget>(f.field);
        // Backspace finds the field empty, then Sad is typed and shortened to Sa. Delete at the
        // end changes nothing, Sad is added to give SaSad, and the last Delete again finds nothing
        // behind the cursor.
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
            pressDelete(field, key);  // an empty field too
            QTest::keyClicks(vc->window()->focusWidget(), "Sad");
            pressDelete(field, key);
        }
        const auto* line = qobject_cast<QLineEdit*>(field);
        const QString text = line ? line->text() : qobject_cast<QComboBox*>(field)->currentText();
        EXPECT_EQ(text, "SaSad") << f.field;  // Backspace took the d; Delete at the end took nothing
        EXPECT_EQ(vc->currentTags(), (QStringList{"Gate 5", "Gate 9"})) << f.field;
        EXPECT_EQ(vc->currentTimeLosses(), QStringList{"Touch"}) << f.field;
        EXPECT_EQ(vc->currentTeam().size(), 1u) << f.field;
    }
    showSection(1);
    // The same key with the focus in a list does remove the rows selected at the start, which also
    // shows that the selections had survived the typing.
    pressDelete(table("tagsTV"), Qt::Key_Delete);
    EXPECT_EQ(vc->currentTags(), QStringList{"Gate 9"});
    EXPECT_TRUE(vc->currentTimeLosses().isEmpty());
}

TEST_F(SettingsScreen, RankingSearchAndTeam) {
    open();
    auto* ranking = table("mtRankingAthletesTV");
    EXPECT_EQ(ranking->rowCount(), 5);
    // An athlete with several categories shows Multi instead of a name of one.
    EXPECT_EQ(column(ranking, 2), (QStringList{"MK1", "Multi", "Multi", "Multi", "MK1"}));
    // The rank is that of the first category listed: positions {2, 1} show 2, not the better 1.
    EXPECT_EQ(column(ranking, 0), (QStringList{"1", "2", "4", "3", "2"}));
    QStringList countries;
    for (int i = 0; i < get<QComboBox>("mtCountryPUB")->count(); ++i)
        countries << get<QComboBox>("mtCountryPUB")->itemText(i);
    // Each country stands once, in the order of its first row, after the entry for no filter.
    EXPECT_EQ(countries, (QStringList{"All", "CZE", "AUS", "GBR"}));

    get<QComboBox>("mtAthleteCB")->setEditText("PR");
    EXPECT_EQ(column(ranking, 1), (QStringList{"Jiri PRSKAVEC", "Vit PRINDIS"}));
    get<QComboBox>("mtAthleteCB")->setEditText("pr");  // case-sensitive
    EXPECT_EQ(ranking->rowCount(), 0);
    get<QComboBox>("mtAthleteCB")->setEditText("");
    get<QComboBox>("mtCatPUB")->setCurrentText("WC1");
    get<QComboBox>("mtCountryPUB")->setCurrentText("GBR");
    // The two menus are set from code, so the search is called by hand. Both conditions apply
    // together: two rows have WC1 and two have GBR, but only one of those has both.
    vc->mtPUBsearchA();
    EXPECT_EQ(column(ranking, 1), QStringList{"Mallory FRANKLIN"});
    get<QComboBox>("mtCatPUB")->setCurrentText("All");
    get<QComboBox>("mtCountryPUB")->setCurrentText("All");
    vc->mtPUBsearchA();
    EXPECT_EQ(ranking->rowCount(), 5);

    // Selected in the order 3, 0, but added in the order of the table, so row 0 comes first in the
    // team.
    select(ranking, {3, 0});
    vc->mtAddMyTeamBA();
    select(ranking, {0});
    vc->mtAddMyTeamBA();  // already in the team
    ASSERT_EQ(vc->currentTeam().size(), 2u);
    EXPECT_EQ(vc->currentTeam()[0].name, "Jiri PRSKAVEC");
    const gt::myTeamStruct& vit = vc->currentTeam()[1];
    // ranked() sets no birth year, so this value cannot come from the ranking row.
    EXPECT_EQ(vit.birthYear, 1991);
    ASSERT_EQ(vit.cats.size(), 2u);
    EXPECT_EQ(vit.cats[0].cat, "MK1");
    EXPECT_EQ(vit.cats[1].cat, "MC1");
    EXPECT_FALSE(vit.isretired);
    EXPECT_EQ(state.myTeamList.size(), 2u);  // at once, before Save

    select(table("mtMyAthletesTV"), {0});
    showSection(4);
    // Removal from the team also takes effect in the state at once, before Save.
    pressDelete(table("mtMyAthletesTV"));
    ASSERT_EQ(state.myTeamList.size(), 1u);
    EXPECT_EQ(state.myTeamList[0].name, "Vit PRINDIS");
    save();
    // Decoded instead of compared as text, so the test does not depend on the layout of the stored
    // bytes.
    auto stored = gt::decodeTeamRoster(gt::Preferences().dataValue(gt::pref::mt).toStdString());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ((*stored)[0].name, "Vit PRINDIS");
}

TEST_F(SettingsScreen, AthletesOfInterestByCategoryAndRank) {
    open();
    auto* ranking = table("mtRankingAthletesTV");
    auto* category = get<QComboBox>("myPoIcatPUB");
    category->setCurrentIndex(1);  // WK1
    select(ranking, {0});          // ranked only in MK1
    // The chosen category decides who can be added: without a rank in WK1 the row is passed over
    // and the list stays empty.
    vc->mtAddPoIBA();
    EXPECT_EQ(table("mtpoiTV")->rowCount(), 0);
    select(ranking, {2, 1});
    vc->mtAddPoIBA();
    select(ranking, {1});
    vc->mtAddPoIBA();  // same name and rank: skipped
    EXPECT_EQ(column(table("mtpoiTV"), 1), (QStringList{"Jessica FOX", "Mallory FRANKLIN"}));
    EXPECT_EQ(column(table("mtpoiTV"), 0), (QStringList{"2", "4"}));

    category->setCurrentIndex(3);  // WC1: the position of that category
    // setCurrentIndex does not emit activated, which stands for a choice by the user, so it is
    // sent by hand to switch the list.
    QMetaObject::invokeMethod(category, "activated", Q_ARG(int, 3));
    select(ranking, {1, 2});
    vc->mtAddPoIBA();
    // The same two athletes can be added again, since each category has a list of its own. The
    // ranks are now those of WC1, 1 and 3, instead of 2 and 4.
    EXPECT_EQ(column(table("mtpoiTV"), 0), (QStringList{"1", "3"}));
    select(table("mtpoiTV"), {0, 1});
    showSection(4);
    pressDelete(table("mtpoiTV"));
    EXPECT_EQ(table("mtpoiTV")->rowCount(), 0);

    gt::test::LogCapture capture;
    save();
    EXPECT_TRUE(capture.contains("saved PoI"));
    auto stored = gt::decodeAthletesOfInterest(gt::Preferences().dataValue(gt::pref::mtPoI).toStdString());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->cats.size(), 4u);
    // The deletion was made while WC1 was shown, so the WK1 list at index 1 still has both
    // athletes and index 3 is empty.
    EXPECT_EQ(stored->cats[1].athletes.size(), 2u);
    EXPECT_TRUE(stored->cats[3].athletes.empty());
}

TEST_F(SettingsScreen, UnreadableRosterSurvivesSave) {
    gt::Preferences prefs;
    prefs.setData(gt::pref::mt, "{\"realMyTeam\":[{\"name\":\"Kept\"");  // torn
    prefs.sync();
    open();
    EXPECT_TRUE(state.myTeamListUnreadable);
    // The team on the screen is empty because the stored text could not be read. Writing it would
    // destroy what is still in that text, so an untouched team must leave the stored bytes alone.
    save();
    EXPECT_EQ(gt::Preferences().dataValue(gt::pref::mt), "{\"realMyTeam\":[{\"name\":\"Kept\"");

    // A team the user builds on purpose replaces it.
    vc->show();
    select(table("mtRankingAthletesTV"), {0});
    vc->mtAddMyTeamBA();
    save();
    auto stored = gt::decodeTeamRoster(gt::Preferences().dataValue(gt::pref::mt).toStdString());
    ASSERT_TRUE(stored);
    // Only the athlete just added is stored; nothing is carried over from the torn text.
    EXPECT_EQ(stored->size(), 1u);
}

TEST_F(SettingsScreen, AthletesOfInterestAreNeverWrittenAsNull) {
    gt::Preferences prefs;
    // This text reads as no list at all, which the state shows as an empty optional and not as a
    // list without athletes.
    prefs.setData(gt::pref::mtPoI, "null");
    prefs.sync();
    open();
    EXPECT_FALSE(state.myPoIList.has_value());
    save();  // untouched: left as it was
    EXPECT_EQ(gt::Preferences().dataValue(gt::pref::mtPoI), "null");

    vc->show();
    get<QComboBox>("myPoIcatPUB")->setCurrentIndex(0);
    // Row 4 is ranked in MK1, the category at index 0, so it can be added there.
    select(table("mtRankingAthletesTV"), {4});
    vc->mtAddPoIBA();
    save();
    const QByteArray stored = gt::Preferences().dataValue(gt::pref::mtPoI);
    EXPECT_NE(stored, "null");
    auto decoded = gt::decodeAthletesOfInterest(stored.toStdString());
    ASSERT_TRUE(decoded);
    // Adding one athlete creates all four category lists, the other three empty, so readers can
    // rely on the index of a category.
    ASSERT_EQ(decoded->cats.size(), 4u);
    ASSERT_EQ(decoded->cats[0].athletes.size(), 1u);
    EXPECT_EQ(decoded->cats[0].athletes[0].name, "Joseph CLARKE");
    EXPECT_TRUE(state.myPoIList.has_value());
}

TEST_F(SettingsScreen, OnlineGroupKeepsThePasswordInTheSecureStoreOnly) {
    open();  // defaults: four empty texts
    EXPECT_TRUE(get<QLineEdit>("groupnameOnlineTF")->text().isEmpty());
    // The online switch is off by default and the field is disabled with it, yet its text is still
    // saved below.
    EXPECT_FALSE(get<QLineEdit>("passwordOnlineTF")->isEnabled());
    EXPECT_EQ(get<QLineEdit>("passwordOnlineTF")->echoMode(), QLineEdit::Password);
    get<QLineEdit>("groupnameOnlineTF")->setText("Slalom");
    get<QLineEdit>("userNameOnlineTF")->setText("coach");
    get<QLineEdit>("passwordOnlineTF")->setText("s3cret-Word");
    // setText does not emit textEdited, the signal of real typing, so it is sent by hand for the
    // screen to take the password as changed by the user.
    QMetaObject::invokeMethod(get<QLineEdit>("passwordOnlineTF"), "textEdited",
                              Q_ARG(QString, "s3cret-Word"));
    save();  // the switch is off; the fields are saved all the same
    {
        const gt::Preferences prefs;
        // The four texts are the group, the user, the password's old place and the permission. The
        // third stays in the list but empty, so the permission keeps its index.
        EXPECT_EQ(prefs.textList(gt::pref::planningOnline), (QStringList{"Slalom", "coach", "", "-1"}));
        EXPECT_FALSE(prefs.boolValue(gt::pref::autoloadPlanningOnline));
    }
    auto stored =
        secrets->read(gt::planningGroupSecretService, gt::planningGroupSecretAccount("Slalom", "coach"));
    // Two checks in one: the store could be read, and it holds a password for this account.
    ASSERT_TRUE(stored && *stored);
    EXPECT_EQ(**stored, "s3cret-Word");
    QSettings settings("GateTracer", "GateTracer");
    // Brings the file up to date before it is searched as raw bytes. This finds the password under
    // any key, not just in the list checked above.
    settings.sync();
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret-Word"));

    // Reopened, the field shows the stored password.
    vc.reset();
    // The first screen was destroyed before this, so the text shown can only have been read back
    // from the store.
    open();
    EXPECT_EQ(get<QLineEdit>("passwordOnlineTF")->text(), "s3cret-Word");
}

TEST_F(SettingsScreen, PasswordKeptByAnOlderVersionMovesToTheStore) {
    gt::Preferences prefs;
    // Here the third text still holds the password. The screen has to show it although the secure
    // store is empty.
    prefs.setTextList(gt::pref::planningOnline, {"Slalom", "coach", "old-Pass", "2"});
    prefs.sync();
    open();
    EXPECT_EQ(get<QLineEdit>("passwordOnlineTF")->text(), "old-Pass");
    EXPECT_EQ(vc->permissionOnline(), 2);
    save();
    // Save empties the third text and leaves the other three as they were, the permission 2
    // included.
    EXPECT_EQ(gt::Preferences().textList(gt::pref::planningOnline),
              (QStringList{"Slalom", "coach", "", "2"}));
    // Filed under the group and the user together, so another group or user would not find this
    // password.
    auto stored =
        secrets->read(gt::planningGroupSecretService, gt::planningGroupSecretAccount("Slalom", "coach"));
    ASSERT_TRUE(stored && *stored);
    EXPECT_EQ(**stored, "old-Pass");
}

TEST_F(SettingsScreen, MistypedPermissionIsWrittenBackAsMinusOne) {
    gt::Preferences prefs;
    // The permission has to be a number. A word in its place reads as -1, and Save replaces the
    // word.
    prefs.setTextList(gt::pref::planningOnline, {"Slalom", "coach", "", "admin"});
    prefs.sync();
    open();
    EXPECT_EQ(vc->permissionOnline(), -1);
    save();
    // value(3) gives an empty text when the list is too short, so a lost entry fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(gt::Preferences().textList(gt::pref::planningOnline).value(3), "-1");
}

TEST_F(SettingsScreen, SaveRefreshesTheOpenAnalysisScreenOnly) {
    int refreshed = 0;
    QObject* seen = nullptr;
    // The screen reaches the analysis only through this function, so a counter and the received
    // pointer are enough to check it.
    state.refreshAnalysisAfterSettings = [&](QObject* screen) {
        ++refreshed;
        seen = screen;
    };
    open();
    save();
    // With no analysis screen open the function is not called, and the window still closes.
    EXPECT_EQ(refreshed, 0);
    EXPECT_FALSE(vc->isVisible());
    QObject analysis;
    // Any QObject will do as the screen, since it is only passed on and not used.
    state.screens.curMainAnalyzerVC = &analysis;
    vc->show();
    save();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(seen, &analysis);
}

TEST_F(SettingsScreen, Screenshot) {
    open();
    const QByteArray keep = qgetenv("GT_KEEP_SETTINGS_PNG");
    // The skip also leaves the test here, but only after the screen was opened once.
    if (keep.isEmpty()) GTEST_SKIP() << "set GT_KEEP_SETTINGS_PNG to a file name to keep the pictures";
    for (int section = 0; section < 5; ++section) {
        seg("settingsSC")->clickSegment(section);
        // The section number and the ending are added to the given name: shot gives shot0.png to
        // shot4.png.
        vc->grab().save(QString::fromLocal8Bit(keep) + QString::number(section) + ".png");
    }
}

}  // namespace
