// The group editor's logic: member lists and their group file, the name check, the membership
// rule, and the seasons and athletes the editor builds. Runs under TZ=Europe/Berlin.
#include <gtest/gtest.h>
#include <QDateTime>

#include <set>

#include "planning/group_members.h"
#include "planning/group_membership.h"
#include "planning/season_builder.h"
#include "platform/crypto/password_hash.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"

namespace gt::planning {
namespace {

// Passed as the last argument to hashPassword and to the functions that build a group file, so
// tests that hash several passwords stay quick.
constexpr int fastHash = 1000;  // the rule is the same at any work factor

// The constant is the number of seconds from 1970-01-01 to 2001-01-01 UTC, so 0.0 becomes midnight
// UTC on 1 January 2001. Multiplying before the cast keeps the milliseconds of a fractional value.
QDateTime fromSince2001(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((seconds + 978307200.0) * 1000.0));
}

// ---- Member lists -------------------------------------------------------------------------------

TEST(GroupMembers, ACoachFirstThenOneEntryPerAthleteAtItsIndex) {
    // The coach is entry 0 and an athlete's entry sits one past the athlete's index, so athlete 0
    // is entry 1. The lists of names, passwords and permissions are parallel and must change
    // together.
    GroupMembers m = coachOnlyMembers();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.onlineUsers[0], "Coach");
    EXPECT_EQ(m.onlinePermissions[0], "-1");
    addAthleteMember(m, "Ana Novak", 0);
    addAthleteMember(m, "Jan", 1);
    EXPECT_EQ(m.onlineUsers, (std::vector<std::string>{"Coach", "Ana Novak", "Jan"}));
    EXPECT_EQ(m.onlinePermissions, (std::vector<std::string>{"-1", "0", "1"}));
    // The second argument counts athletes, not entries: three entries with the coach make a
    // complete list for 2.
    EXPECT_TRUE(membersComplete(m, 2));
    // Passwords drawn here are shown; each its own.
    std::set<std::string> distinct(m.onlinePasswords.begin(), m.onlinePasswords.end());
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(m.shownPassword(1).toStdString(), m.onlinePasswords[1]);
}

TEST(GroupMembers, DrawnPasswordsAreTwelveUnambiguousCharacters) {
    // Copied into a std::string so that find can look up single characters below.
    const std::string alphabet = memberPasswordAlphabet;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string p = generateMemberPassword();
        ASSERT_EQ(p.size(), 12u);
        for (char c : p) ASSERT_NE(alphabet.find(c), std::string::npos) << p;
        seen.insert(p);
    }
    // A set drops duplicates, so its size equals the number of draws only if no password came up
    // twice.
    EXPECT_EQ(seen.size(), 200u);
    for (char confusing : std::string("0O1lI"))
        EXPECT_EQ(alphabet.find(confusing), std::string::npos) << confusing;
}

TEST(GroupMembers, DeletingAnAthleteRemovesItsEntryAndRenumbersTheLaterOnes) {
    GroupMembers m = coachOnlyMembers();
    for (std::size_t i = 0; i < 3; ++i) addAthleteMember(m, "A" + std::to_string(i), i);
    // Entry 2 belongs to A1, because the coach is entry 0 and A0 is entry 1. It is kept here to
    // follow that password through the removal.
    const std::string secondPassword = m.onlinePasswords[2];
    // The index is the athlete's, so 0 removes entry 1 and leaves the coach alone.
    removeAthleteMember(m, 0);
    EXPECT_EQ(m.onlineUsers, (std::vector<std::string>{"Coach", "A1", "A2"}));
    EXPECT_EQ(m.onlinePermissions, (std::vector<std::string>{"-1", "0", "1"}));
    // The password has to move down together with its name. If it were drawn again or left behind,
    // A1 would be listed with a password that is not its own.
    EXPECT_EQ(m.onlinePasswords[1], secondPassword);
    EXPECT_TRUE(membersComplete(m, 2));
    // Index 1 now means A2, since the first removal renumbered it from 2 to 1.
    removeAthleteMember(m, 1);  // the last one
    EXPECT_EQ(m.onlinePermissions, (std::vector<std::string>{"-1", "0"}));
    GroupMembers empty;
    removeAthleteMember(empty, 0);  // lists without that entry stay as they are
    EXPECT_EQ(empty.size(), 0u);
}

TEST(GroupMembers, CompleteOnlyWithTheCoachFirstAndOneEntryPerAthlete) {
    struct Case {
        const char* why;
        std::vector<std::string> permissions;
        std::size_t athletes;
        bool complete;
    };
    // A list is complete when its first permission is "-1" and it holds exactly one entry more
    // than there are athletes. The athletes' own numbers are not compared with their indexes,
    // which is why "-1", "1", "2" passes for two athletes.
    const Case cases[] = {
        {"coach only, no athletes", {"-1"}, 0, true},
        {"coach and two", {"-1", "0", "1"}, 2, true},
        {"empty lists (group file unreadable)", {}, 2, false},
        {"one entry short", {"-1", "0"}, 2, false},
        {"coach not first", {"0", "-1", "1"}, 2, false},
        {"the athletes' permissions are the file's own", {"-1", "1", "2"}, 2, true},
        {"one too many", {"-1", "0", "1"}, 1, false},
    };
    for (const Case& c : cases) {
        // Only the permissions differ between cases. The other lists are filled to the same
        // length, so the outcome cannot come from lists that are out of step.
        GroupMembers m;
        for (const auto& p : c.permissions) {
            m.onlineUsers.push_back("u");
            m.onlinePasswords.push_back("p");
            m.onlinePermissions.push_back(p);
            m.drawnHere.push_back(false);
        }
        EXPECT_EQ(membersComplete(m, c.athletes), c.complete) << c.why;
    }
}

TEST(GroupFile, WrittenWithHashesOnlyAndTheSavedDateOfNow) {
    GroupMembers m = coachOnlyMembers();
    addAthleteMember(m, "Ana", 0);
    addAthleteMember(m, "Jan", 1);
    const double now = nowSince2001();
    auto bytes = encodeGroupFile(m, now, fastHash);
    // The message after the stream operator is evaluated only when the assertion fails, so error()
    // is not called on a successful result.
    ASSERT_TRUE(bytes) << bytes.error().toStdString();
    // The view takes its length from the byte array, so a zero byte inside the encoded document
    // does not cut it short.
    auto info = decodeDocument<planninginfo_v1>(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->people, m.onlineUsers);
    EXPECT_EQ(info->permissions, m.onlinePermissions);
    // secsTo counts whole seconds, so the bound of 2 allows the clock to tick over between
    // nowSince2001 and this check.
    EXPECT_LT(std::abs(fromSince2001(info->savedDate).secsTo(QDateTime::currentDateTime())), 2);
    ASSERT_EQ(info->passwords.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(crypto::isHashedPassword(info->passwords[i])) << info->passwords[i];
        EXPECT_NE(info->passwords[i], m.onlinePasswords[i]);
        // Searches the raw bytes of the whole file, not just the password list, so a clear
        // password written into another field would be found as well.
        EXPECT_FALSE(bytes->contains(QByteArray::fromStdString(m.onlinePasswords[i])));
        // Shows that the hash was made from this entry's password. The checks above would also
        // pass for the hash of some other text.
        EXPECT_TRUE(crypto::verifyPassword(m.onlinePasswords[i], info->passwords[i]));
    }
}

TEST(GroupFile, EntriesReadFromTheServerAreNeverShownAndClearOnesAreHashedOnTheNextWrite) {
    const std::string hashed = *crypto::hashPassword("kept-hash", fastHash);
    // One entry is already hashed and one is still clear text, so both paths through the next
    // write are covered by the same lists.
    const planninginfo_v1 read{{"Coach", "Ana"}, {hashed, "old-clear-secret"}, {"-1", "0"}, 1.0};
    GroupMembers m = GroupMembers::fromGroupFile(read);
    // Both come back empty, though the second password is readable in the file: only passwords
    // drawn in this session are shown, whatever form the stored entry has.
    EXPECT_TRUE(m.shownPassword(0).isEmpty());
    EXPECT_TRUE(m.shownPassword(1).isEmpty());
    // An older clear entry still admits the member until it is rewritten.
    EXPECT_TRUE(admitMember(read, "Ana", "old-clear-secret"));
    auto info = groupFileOf(m, 2.0, fastHash);
    ASSERT_TRUE(info);
    // Compared as exact text. Hashing the stored hash again would give an entry that "kept-hash"
    // no longer opens, and the coach would be locked out.
    EXPECT_EQ(info->passwords[0], hashed);  // a hash stays as it was
    EXPECT_TRUE(crypto::isHashedPassword(info->passwords[1]));
    // The same password admits Ana before and after the rewrite, so the change from clear text to
    // hash goes unnoticed by the member.
    EXPECT_TRUE(admitMember(*info, "Ana", "old-clear-secret"));
    // Lists of unequal length are cut to the shortest: entries stay parallel.
    const planninginfo_v1 ragged{{"Coach", "Ana", "Jan"}, {"a", "b"}, {"-1", "0", "1"}, 1.0};
    // Three names and three permissions but only two passwords leave two entries, and Jan is
    // dropped.
    EXPECT_EQ(GroupMembers::fromGroupFile(ragged).size(), 2u);
}

TEST(GroupFile, TheTestFileAdmitsNobodyAndHoldsHashesOnly) {
    auto bytes = encodeTestGroupFile("Coach Vale", {"Ana Novak", "  ", "Jan"}, nowSince2001(), fastHash);
    ASSERT_TRUE(bytes);
    auto info = decodeDocument<planninginfo_v1>(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    ASSERT_TRUE(info);
    // The coach's name is kept whole in lower case, while an athlete's is cut to its first word,
    // so "Ana Novak" becomes "ana". The blank name still takes up an entry, which keeps the later
    // ones at their positions.
    EXPECT_EQ(info->people, (std::vector<std::string>{"coach vale", "ana", "", "jan"}));
    // These permissions are words, not numbers, and admitMember turns away an entry whose
    // permission is no number, even when the password is right.
    EXPECT_EQ(info->permissions, (std::vector<std::string>{"all", "athlete", "athlete", "athlete"}));
    for (const auto& p : info->passwords) EXPECT_TRUE(crypto::isHashedPassword(p));
}

// ---- Group names --------------------------------------------------------------------------------

TEST(GroupNames, OnlyPlainStemsNameAGroup) {
    struct Case {
        QString name;
        bool plain;
        QString infoPath;
    };
    // A plain name is put in lower case for its path, with its spaces kept. A name that is not
    // plain gives an empty path, so it cannot lead out of the plannings folder.
    const Case cases[] = {
        {"Slalom", true, "plannings/slalom.planinfo"},
        {"Team A 2025", true, "plannings/team a 2025.planinfo"},
        {"a/b", false, ""},
        {"a\\b", false, ""},
        {"..", false, ""},
        {".", false, ""},
        {".hidden", false, ""},
        {"", false, ""},
        {"tab\there", false, ""},
        {"../../etc/passwd", false, ""},
    };
    for (const Case& c : cases) {
        // Both functions are checked on the same name because they must agree: a path may exist
        // only for a name that counts as plain.
        EXPECT_EQ(isPlainGroupName(c.name), c.plain) << c.name.toStdString();
        EXPECT_EQ(groupRemotePath(c.name, "planinfo"), c.infoPath) << c.name.toStdString();
    }
    // This name is plain in form but reserved, so it needs a refusal of its own. Letter case is
    // ignored, as paths are in lower case and both spellings would reach the same file.
    EXPECT_TRUE(groupNameRefusal("gatetracer-selftest"));
    EXPECT_TRUE(groupNameRefusal("GateTracer-SelfTest"));
    EXPECT_FALSE(groupNameRefusal("Slalom"));
}

// A group name is a file name on the server twice over: "<name>.planning" and, while it is
// uploaded, "<name>.planning.<8 hex>.part". A name that fits the first but not the second
// could be made and never saved; a name too long for either is refused for its length.
TEST(GroupNames, ALongNameIsRefusedForItsLengthWhereItsUploadWouldNotFit) {
    QString accented;
    for (int i = 0; i < 120; ++i) accented += QChar(0xE9);  // two bytes each
    QString combined;  // "e" and a combining acute accent: one character of three bytes
    for (int i = 0; i < 80; ++i) combined += QStringLiteral("e\u0301");
    // The upload adds ".planning." with 8 hex digits and ".part", 23 bytes in all, so 255 minus 23
    // leaves 232 for the name. 246 is the longest name that fits with ".planning" alone. The limit
    // counts UTF-8 bytes: 116 accented letters take 232 and pass, 117 take 234 and do not.
    const struct {
        QString name;
        bool refused;
        QString named;  // in the refusal
    } cases[] = {
        {QString(232, 'a'), false, {}},
        {QString(233, 'a'), true, "233 characters, where the server's file names leave room for 232"},
        {QString(246, 'a'), true, "246 characters"},
        {QString(300, 'a'), true, "300 characters"},
        {accented.left(116), false, {}},
        {accented.left(117), true, "117 characters, which take 234 bytes"},
        {accented, true, "120 characters, which take 240 bytes"},
        {combined, true, "80 characters, which take 240 bytes"},
    };
    for (const auto& c : cases) {
        // Shows the length in UTF-16 units, so the combined case appears as 160 while its refusal
        // speaks of 80 characters.
        SCOPED_TRACE(c.name.size());
        const auto why = groupNameRefusal(c.name);
        // Must be an ASSERT, because the block below dereferences the refusal whenever one is
        // expected.
        ASSERT_EQ(why.has_value(), c.refused);
        if (c.refused) {
            EXPECT_TRUE(why->contains(c.named)) << why->toStdString();
            EXPECT_TRUE(why->contains("too long")) << why->toStdString();
            continue;
        }
        // Measures the real temporary name instead of trusting the sum. Only the part after the
        // last slash counts, since the limit is per file name; 232 letters come out at exactly 255
        // bytes.
        const QString temporary = gt::net::temporaryPathBeside(groupRemotePath(c.name, "planning"));
        EXPECT_LE(temporary.mid(temporary.lastIndexOf('/') + 1).toUtf8().size(), 255);
    }
}

TEST(GroupNames, TheCheckComparesLowerCaseBaseNamesOfGroupFilesOnly) {
    const QStringList folder{"alpha.planinfo", "alpha.planning", "beta.planinfo"};
    struct Case {
        QStringList listing;
        QString typed;
        GroupNameCheck expected;
    };
    // The typed name is put in lower case and compared with the base names in the listing, with
    // any folder in front ignored. Only the exact ending ".planinfo" counts, so "alpha.PLANINFO"
    // and "alpha.planinfo.bak" leave the name free. Unusable names are Refused whatever the
    // listing holds, even an empty one.
    const Case cases[] = {
        {folder, "Beta", GroupNameCheck::Taken},
        {folder, "alpha", GroupNameCheck::Taken},
        {folder, "gamma", GroupNameCheck::Free},
        {{"alpha.planning"}, "alpha", GroupNameCheck::Free},
        {{"alpha.planinfo.bak", "alpha.PLANINFO"}, "alpha", GroupNameCheck::Free},
        {{}, "anything", GroupNameCheck::Free},
        {{"plannings/beta.planinfo"}, "beta", GroupNameCheck::Taken},
        {folder, "a/b", GroupNameCheck::Refused},
        {folder, "..", GroupNameCheck::Refused},
        {folder, ".", GroupNameCheck::Refused},
        {folder, "", GroupNameCheck::Refused},
        {{}, "gatetracer-selftest", GroupNameCheck::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkGroupName(c.listing, c.typed), c.expected)
            << c.typed.toStdString() << " in " << c.listing.join(",").toStdString();
}

// ---- Membership ---------------------------------------------------------------------------------

TEST(Membership, TheFirstEntryOfTheNameDecides) {
    const std::string a = *crypto::hashPassword("pw-a", fastHash);
    const std::string b = *crypto::hashPassword("pw-b", fastHash);
    struct Case {
        const char* why;
        planninginfo_v1 info;
        QString user, password;
        // No value means the member is not admitted.
        std::optional<int> permission;
    };
    // Where a name is listed twice, the first entry settles both password and permission, with no
    // falling back: "pw-b" fails against a first entry hashed from "pw-a", and "admin" is not
    // replaced by the later "1". A permission is a whole number from -1 up; "+4" is read as 4, but
    // " 1" is turned away. An empty password never matches, not even an empty entry.
    const Case cases[] = {
        {"coach", {{"Coach", "Ana"}, {a, b}, {"-1", "0"}, 0}, "Coach", "pw-a", -1},
        {"athlete", {{"Coach", "Ana"}, {a, b}, {"-1", "0"}, 0}, "Ana", "pw-b", 0},
        {"listed twice: the first wins", {{"Ana", "Ana"}, {b, b}, {"2", "0"}, 0}, "Ana", "pw-b", 2},
        {"a later entry of a name listed twice is never checked",
         {{"Ana", "Ana"}, {a, b}, {"2", "0"}, 0},
         "Ana",
         "pw-b",
         std::nullopt},
        {"the first entry's permission that is no number admits no one",
         {{"Ana", "Ana"}, {b, b}, {"admin", "1"}, 0},
         "Ana",
         "pw-b",
         std::nullopt},
        {"another member's entries before do not count",
         {{"Bo", "Bo", "Ana"}, {a, a, b}, {"-1", "-1", "1"}, 0},
         "Ana",
         "pw-b",
         1},
        {"older clear entry", {{"Ana"}, {"plain"}, {"3"}, 0}, "Ana", "plain", 3},
        {"sign allowed", {{"Ana"}, {b}, {"+4"}, 0}, "Ana", "pw-b", 4},
        {"wrong password", {{"Ana"}, {b}, {"0"}, 0}, "Ana", "pw-a", std::nullopt},
        {"letter case of the name", {{"ana"}, {b}, {"0"}, 0}, "Ana", "pw-b", std::nullopt},
        {"empty password against an empty entry", {{"Ana"}, {""}, {"0"}, 0}, "Ana", "", std::nullopt},
        {"below -1", {{"Ana"}, {b}, {"-2"}, 0}, "Ana", "pw-b", std::nullopt},
        {"fraction", {{"Ana"}, {b}, {"1.5"}, 0}, "Ana", "pw-b", std::nullopt},
        {"blank around the number", {{"Ana"}, {b}, {" 1"}, 0}, "Ana", "pw-b", std::nullopt},
        {"lists of unequal length", {{"Coach", "Ana"}, {a}, {"-1", "0"}, 0}, "Ana", "pw-b", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto admitted = admitMember(c.info, c.user, c.password);
        // Stops the test on a mismatch, so the expected permission is known to hold a value when
        // it is dereferenced below.
        ASSERT_EQ(admitted.has_value(), c.permission.has_value()) << c.why;
        if (admitted) {
            EXPECT_EQ(admitted->permission, *c.permission) << c.why;
        }
    }
}

// Decoy entries asking the most work a hashed entry may state (10 million rounds, 3.5 s each)
// stalled every load and save once per decoy. The first entry of the name is the only one
// checked, and one asking more than a check may take is refused unhashed, with its reason.
TEST(Membership, AnEntryAskingMoreHashingThanACheckMayTakeIsRefusedUnhashed) {
    const std::string real = *crypto::hashPassword("pw-a", fastHash);
    // Builds an entry in the stored form with a made-up digest. Only the stated rounds vary, and
    // nothing is hashed to make it, so huge numbers cost no time here.
    auto entry = [](long rounds) {
        return "pbkdf2-sha256$" + std::to_string(rounds) + "$c2FsdHNhbHRzYWx0c2FsdA==$" +
               QByteArray(32, 'h').toBase64().toStdString();
    };
    // Proves that the built text is read as a hash at the highest count, so the refusals below
    // come from the rounds and not from a badly formed entry.
    ASSERT_TRUE(crypto::isHashedPassword(entry(crypto::maxPasswordHashIterations)));
    const planninginfo_v1 decoys{{"Ana", "Ana", "Ana", "Ana", "Ana"},
                                 {entry(10000000), entry(10000000), entry(10000000), entry(10000000), real},
                                 {"-1", "-1", "-1", "-1", "-1"},
                                 0};
    // The fifth entry would accept "pw-a", but the first one decides, so Ana is not admitted.
    EXPECT_FALSE(admitMember(decoys, "Ana", "pw-a"));
    const auto why = memberCheckRefusal(decoys, "Ana");
    ASSERT_TRUE(why);
    EXPECT_EQ(*why,
              "The group file asks 10000000 hashing rounds to check the password of Ana, more than a check "
              "may take (3000000): the password was not checked. The group's coach can set it again.");

    // Tries both sides of the limit: the exact maximum is still checked and one more is refused.
    // The last two lie beyond what isHashedPassword accepts and must be refused all the same.
    const struct {
        long rounds;
        bool refused;
    } bounds[] = {{maxMemberCheckIterations, false},
                  {maxMemberCheckIterations + 1, true},
                  {crypto::maxPasswordHashIterations + 1, true},
                  {999999999, true}};
    for (const auto& b : bounds) {
        const auto refusal = memberCheckRefusal({{"Ana"}, {entry(b.rounds)}, {"0"}, 0}, "Ana");
        EXPECT_EQ(refusal.has_value(), b.refused) << b.rounds;
        // Past what a hashed entry may state, the entry is no hash this program reads: still a
        // decoy, refused with its rounds, not taken for a secret as written.
        if (refusal) {
            // arg writes the number as plain digits without group separators, so the message has
            // to show the rounds in that form too.
            EXPECT_TRUE(refusal->contains(QStringLiteral("asks %1 hashing rounds").arg(b.rounds)))
                << refusal->toStdString();
        }
    }
    // Any other flaw of a hashed entry is no decoy of rounds.
    EXPECT_FALSE(memberCheckRefusal({{"Ana"}, {"pbkdf2-sha256$1000$not base64$x"}, {"0"}, 0}, "Ana"));
    // Entries as written and other members' entries cost nothing to refuse.
    EXPECT_FALSE(memberCheckRefusal({{"Ana"}, {"plain"}, {"0"}, 0}, "Ana"));
    // No entry has this name, so there are no rounds to object to. An empty result means only that
    // there is no such objection, not that the person is admitted.
    EXPECT_FALSE(memberCheckRefusal(decoys, "Bo"));
}

// ---- Seasons and athletes -----------------------------------------------------------------------

TEST(SeasonBuilder, FiftyTwoWeeksAtSixInTheMorningAcrossSummerTime) {
    // The season is named after 2025 but begins on a Monday in October 2024; the year and the
    // start day are given separately.
    const auto season = newSeason(2025, QDate(2024, 10, 7));
    EXPECT_EQ(season.year, 2025);
    ASSERT_EQ(season.micros.size(), 52u);
    for (std::size_t i = 0; i < 52; ++i) {
        const auto& w = season.micros[i];
        EXPECT_EQ(w.number, static_cast<std::int64_t>(i + 1));
        // Compared in local time because Berlin's offset changes twice within the season. Adding 7
        // times 86400 seconds per week would give 05:00 from 28 October 2024, the fourth week,
        // until summer time returns at the end of March.
        const QDateTime start = fromSince2001(w.monday).toLocalTime();
        EXPECT_EQ(start.time(), QTime(6, 0)) << i;
        EXPECT_EQ(start.date(), QDate(2024, 10, 7).addDays(7 * static_cast<qint64>(i))) << i;
        EXPECT_EQ(w.percentaje, 50);
        EXPECT_EQ(w.event, "Home");
        EXPECT_EQ(w.goals.size(), 3u);
        EXPECT_EQ(w.total.size(), 4u);
        EXPECT_EQ(w.totalq.size(), 6u);
    }
    EXPECT_EQ(fromSince2001(season.micros[0].monday).toLocalTime(),
              QDateTime(QDate(2024, 10, 7), QTime(6, 0)));
    // Week 52 starts 51 times 7, or 357, days after the first Monday, which is 29 September 2025.
    EXPECT_EQ(fromSince2001(season.micros[51].monday).toLocalTime(),
              QDateTime(QDate(2025, 9, 29), QTime(6, 0)));
    EXPECT_TRUE(season.healthdata.empty());
    EXPECT_TRUE(season.heartdata.resting.empty());
    EXPECT_TRUE(season.seasongoals.empty());
}

// Fills the form in the order of its fields, so a new field in GroupForm has to be matched here.
// The defaults leave out the email and the second category, "-" standing for none, and the start
// day is a Monday.
GroupForm form(const char* athlete, const char* year, const char* email = "", const char* cat2 = "-") {
    return {"Coach Vale", athlete, email, year, "MK1", cat2, QDate(2024, 10, 7)};
}

TEST(SeasonBuilder, TheFormStopsAtItsFirstProblemInTheEditorsOrder) {
    struct Case {
        GroupForm form;
        std::optional<FormProblem> problem;
    };
    // Coach, athlete and year are all missing here, and the expected answer is CoachName, which
    // shows that the coach is checked before the other two.
    GroupForm noCoach = form("", "");
    noCoach.coach = "";
    GroupForm noCategory = form("Ana", "2025");
    noCategory.category1 = "-";
    GroupForm tuesday = form("Ana", "2025");
    // A Tuesday: a season may start only on a Monday.
    tuesday.startDay = QDate(2024, 10, 8);
    const Case cases[] = {
        {form("Ana", "2025"), std::nullopt},
        {noCoach, FormProblem::CoachName},
        {form("", "2025"), FormProblem::AthleteName},
        {form("Ana", ""), FormProblem::SeasonYearEmpty},
        {noCategory, FormProblem::Category},
        {tuesday, FormProblem::StartDay},
        {form("Ana", "20x5"), FormProblem::SeasonYearNotNumber},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkGroupForm(c.form), c.problem) << c.form.athleteName.toStdString();
}

TEST(SeasonBuilder, AddsAthletesAndSeasonsAndRefusesAYearTwice) {
    planningdatac_v6 p{};
    auto first = addFormToPlanning(p, form("Ana", "2025", "ana@x.org"));
    EXPECT_EQ(first.result, GroupAdd::NewAthlete);
    ASSERT_EQ(p.athletes.size(), 1u);
    EXPECT_EQ(p.coach, "Coach Vale");
    EXPECT_EQ(p.athletes[0].categories, (std::vector<std::string>{"MK1"}));  // second category "-"
    EXPECT_EQ(p.athletes[0].email, "ana@x.org");

    // A full copy, so that the comparison below covers every field. A refused year must change
    // nothing, not even take over the new email address.
    const planningdatac_v6 before = p;
    EXPECT_EQ(addFormToPlanning(p, form("Ana", "2025", "other@x.org")).result, GroupAdd::YearExists);
    EXPECT_TRUE(sameRecord(p, before));

    // Both categories differ from the stored "MK1", so the check below would notice if either were
    // taken over. Adding a season updates the email but leaves the categories alone.
    GroupForm more = form("Ana", "2026", "new@x.org", "WK1");
    more.category1 = "MC1";
    EXPECT_EQ(addFormToPlanning(p, more).result, GroupAdd::NewSeason);
    EXPECT_EQ(p.athletes[0].email, "new@x.org");
    EXPECT_EQ(p.athletes[0].categories, (std::vector<std::string>{"MK1"}));  // categories kept
    ASSERT_EQ(p.athletes[0].year.size(), 2u);

    EXPECT_EQ(addFormToPlanning(p, form("Jan", "2025", "", "WK1")).result, GroupAdd::NewAthlete);
    EXPECT_EQ(p.athletes[1].categories, (std::vector<std::string>{"MK1", "WK1"}));
    // Two athletes of one name: the last one gets the season.
    p.athletes.push_back(p.athletes[0]);
    // The copied Ana brings both seasons along, so they are cleared to make 2025 free for her. The
    // first Ana still has 2025, and picking her would give YearExists instead of NewSeason.
    p.athletes[2].year.clear();
    const auto last = addFormToPlanning(p, form("Ana", "2025"));
    EXPECT_EQ(last.result, GroupAdd::NewSeason);
    EXPECT_EQ(last.athlete, 2u);

    // Puts the newest season first: 2025 was added before 2026, and the order is 2026, 2025
    // afterwards.
    sortSeasonsForSave(p);
    EXPECT_EQ(p.athletes[0].year[0].year, 2026);
    EXPECT_EQ(p.athletes[0].year[1].year, 2025);
}

}  // namespace
}  // namespace gt::planning
