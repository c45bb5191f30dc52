// The preference table and the start-up creation of missing keys, over a settings file of the
// test's own.
#include "app/preferences/create_missing_preferences.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

// Collects the names of the keys a run logged as created, in log order. rfind with position 0
// tests for a prefix, and substr(9) drops the nine characters of "Creating ", so "Creating
// colorMode" gives "colorMode".
std::vector<std::string> creatingLines(const gt::test::LogCapture& capture) {
    std::vector<std::string> out;
    for (const std::string& line : capture.lines())
        if (line.rfind("Creating ", 0) == 0) out.push_back(line.substr(9));
    return out;
}

class CreateMissingPreferences : public gt::test::TempDirTest {
protected:
    QString iniPath() const { return qdir() + "/prefs.ini"; }
    QString library() const { return qdir() + "/library"; }
    // Each run opens a Preferences of its own on the same path and drops it on return. A second
    // run, or a test that opens the path afterwards, therefore sees what was stored, not an object
    // left over from the run.
    void run(gt::AppState& state) {
        gt::Preferences prefs(iniPath());
        gt::createMissingPreferences(prefs, state, library());
    }
};

TEST_F(CreateMissingPreferences, FirstStartCreatesEveryKeyInTableOrderAndSecondStartOnlyTheLocations) {
    gt::AppState state;
    std::vector<std::string> expected;
    // The expected names come from the table itself, so a new key needs no change here. mt and
    // mtPoI are left out because no "Creating " line names them, although both are stored, as the
    // decoding further down shows.
    for (const auto& spec : gt::preferenceTable())
        if (std::string_view(spec.key) != "mtPoI" && std::string_view(spec.key) != "mt")
            expected.push_back(spec.key);
    {
        gt::test::LogCapture capture;
        run(state);
        EXPECT_EQ(creatingLines(capture), expected);
    }
    EXPECT_FALSE(state.planningFileURL);
    EXPECT_FALSE(state.mainFolderURL);

    gt::Preferences prefs(iniPath());
    EXPECT_FALSE(prefs.contains(gt::pref::autoloadPlanningURL));  // nothing to store
    EXPECT_FALSE(prefs.contains(gt::pref::autoloadMainFolder));   // never created
    EXPECT_EQ(prefs.intValue(gt::pref::predeterminatedsplits), 7);
    EXPECT_EQ(prefs.textValue(gt::pref::colorMode), "Race");
    EXPECT_TRUE(prefs.boolValue(gt::pref::coachswordvisible));
    EXPECT_FALSE(prefs.boolValue(gt::pref::autoplaynext));
    EXPECT_EQ(prefs.textList(gt::pref::planningOnline), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(prefs.dateList(gt::pref::watchedfiles).empty());
    // The date is stamped with the time of creation, so it is compared with now, five seconds
    // being allowed for the run.
    EXPECT_LE(std::abs(prefs.dateValue(gt::pref::LastVersionCheck).secsTo(QDateTime::currentDateTimeUtc())),
              5);

    // Asserted, since the loop dereferences it. The four categories are checked in the state and
    // again in the stored data, because either could be right without the other.
    ASSERT_TRUE(state.myPoIList);
    std::vector<std::string> cats;
    for (const auto& c : state.myPoIList->cats) {
        cats.push_back(c.cat);
        EXPECT_TRUE(c.athletes.empty());
    }
    EXPECT_EQ(cats, (std::vector<std::string>{"MK1", "WK1", "MC1", "WC1"}));
    auto storedPoI = gt::decodeAthletesOfInterest(prefs.dataValue(gt::pref::mtPoI).toStdString());
    ASSERT_TRUE(storedPoI);
    EXPECT_EQ(storedPoI->cats.size(), 4u);
    EXPECT_TRUE(gt::decodeTeamRoster(prefs.dataValue(gt::pref::mt).toStdString()));

    gt::AppState second;
    gt::test::LogCapture capture;
    // A new AppState over the same file. The two locations had no URL to store, so their keys are
    // still missing and are announced again; the other keys are found and stay silent.
    run(second);
    EXPECT_EQ(creatingLines(capture),
              (std::vector<std::string>{"autoloadPlanningURL", "autoloadMainFolderURL"}));
}

TEST_F(CreateMissingPreferences, StoredValuesAreKeptAndLocationsRead) {
    {
        gt::Preferences prefs(iniPath());
        prefs.setInt(gt::pref::predeterminatedsplits, 10);
        prefs.setText(gt::pref::autoplaynext, "not a bool");  // another type: left as it is
        // The space in the path must survive the way to the file and back as a URL.
        prefs.setUrl(gt::pref::autoloadPlanningURL, QUrl::fromLocalFile("/data/season plan.planning"));
        prefs.setUrl(gt::pref::autoloadMainFolderURL, QUrl::fromLocalFile("/data/sessions"));
    }
    gt::AppState state;
    gt::test::LogCapture capture;
    run(state);
    const auto lines = creatingLines(capture);
    for (const char* key :
         {"predeterminatedsplits", "autoplaynext", "autoloadPlanningURL", "autoloadMainFolderURL"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), key), 0) << key;
    gt::Preferences prefs(iniPath());
    EXPECT_EQ(prefs.intValue(gt::pref::predeterminatedsplits), 10);
    EXPECT_EQ(prefs.textValue(gt::pref::autoplaynext), "not a bool");
    ASSERT_TRUE(state.planningFileURL);
    EXPECT_EQ(state.planningFileURL->toLocalFile(), "/data/season plan.planning");
    ASSERT_TRUE(state.mainFolderURL);
    EXPECT_EQ(state.mainFolderURL->toLocalFile(), "/data/sessions");
}

TEST_F(CreateMissingPreferences, CorruptTeamValuesAreIgnoredAndLeftUnchanged) {
    {
        gt::Preferences prefs(iniPath());
        // The first value is not JSON at all; the second is valid JSON of the wrong shape. Both
        // keys exist, so no defaults are made for them and the broken text stays as it is.
        prefs.setData(gt::pref::mt, "{not json");
        prefs.setData(gt::pref::mtPoI, "[]");
    }
    gt::AppState state;
    // A member is put in beforehand to show that a failed decoding does not empty the list.
    state.myTeamList.push_back({"Keep", 1990, {}, false});
    run(state);
    gt::Preferences prefs(iniPath());
    EXPECT_EQ(prefs.dataValue(gt::pref::mt), "{not json");
    EXPECT_EQ(prefs.dataValue(gt::pref::mtPoI), "[]");
    EXPECT_EQ(state.myTeamList.size(), 1u);  // keeps what it held
    EXPECT_FALSE(state.myPoIList);
}

TEST_F(CreateMissingPreferences, StoredTeamIsDecoded) {
    {
        gt::Preferences prefs(iniPath());
        auto json = gt::encodeTeamRoster({{"Ana Lind", 2001, {}, false}});
        ASSERT_TRUE(json);
        prefs.setData(gt::pref::mt, QByteArray::fromStdString(*json));
    }
    gt::AppState state;
    run(state);
    ASSERT_EQ(state.myTeamList.size(), 1u);
    EXPECT_EQ(state.myTeamList[0].name, "Ana Lind");
}

TEST_F(CreateMissingPreferences, LegacySettingsFilesAreDeleted) {
    QDir().mkpath(library() + "/GateTracer");
    for (const char* name : {"/GateTracer/settings2020.gks", "/GateTracer/settings.gks"}) {
        QFile f(library() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A third file with the same extension shows that the deletion goes by name and spares its
    // neighbours.
    QFile keep(library() + "/GateTracer/other.gks");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    gt::AppState state;
    gt::test::LogCapture capture;
    run(state);
    EXPECT_FALSE(QFile::exists(library() + "/GateTracer/settings2020.gks"));
    EXPECT_FALSE(QFile::exists(library() + "/GateTracer/settings.gks"));
    EXPECT_TRUE(QFile::exists(library() + "/GateTracer/other.gks"));
}

TEST(PreferencesTypedReads, MissingAndMistypedValuesReadAsEmpty) {
    QTemporaryDir dir;
    gt::Preferences prefs(dir.path() + "/p.ini");
    EXPECT_FALSE(prefs.boolValue(gt::pref::autoloadMainFolder));
    EXPECT_EQ(prefs.intValue(gt::pref::comtagIndex), 0);
    EXPECT_FALSE(prefs.urlValue(gt::pref::autoloadMainFolderURL));
    // Text that is no number reads as 0, the same as a missing key, so a caller of intValue cannot
    // tell the two apart.
    prefs.setText(gt::pref::comtagIndex, "three");
    EXPECT_EQ(prefs.intValue(gt::pref::comtagIndex), 0);
    prefs.setTextList(gt::pref::savedtags, {"only"});
    EXPECT_EQ(prefs.textList(gt::pref::savedtags), QStringList{"only"});
    // 750000000.125 needs twelve digits, and its fraction is exact in binary, so the plain
    // comparison below fails if storing rounds the value. It is read through a second Preferences
    // after sync().
    prefs.setDateList(gt::pref::watchedfiles, {7.25e8, 7.5e8 + 0.125});
    prefs.sync();
    gt::Preferences again(dir.path() + "/p.ini");
    EXPECT_EQ(again.dateList(gt::pref::watchedfiles), (std::vector<double>{7.25e8, 7.5e8 + 0.125}));
}

}  // namespace
