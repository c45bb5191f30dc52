/*
 * Works out when a recording began from its tags and compares the result with known instants. The
 * checks go from the text parsers alone, through hand-built tag lists that settle which tag wins,
 * to short clips written with tags and opened again. Both tables hold the expected seconds since
 * 1970, or nothing where no start can be found, and one loop per table runs the rows. The date
 * writers are tested against the matching parser, so a change of format has to be made on both
 * sides.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QTimeZone>

#include "media_clips.h"
#include "platform/media/media_asset.h"
#include "platform/media/recording_start.h"

using namespace gt::media;

namespace {
MediaMetadata items(std::initializer_list<std::pair<const char*, const char*>> list) {
    MediaMetadata m;
    for (auto [k, v] : list) m.items.emplace_back(QString::fromUtf8(k), QString::fromUtf8(v));
    return m;
}
// The division is done in double so that milliseconds survive: a text ending in 05.250Z gives a
// value ending in .25. The texts passed in end in Z, so the result does not depend on the
// machine's time zone.
double at(const char* iso) {
    return double(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toMSecsSinceEpoch()) /
           1000.0;
}
}  // namespace

TEST(RecordingStart, TextForms) {
    EXPECT_EQ(parseSecondsNumber("60"), 60.0);
    EXPECT_EQ(parseSecondsNumber("1700000000.25"), 1700000000.25);
    EXPECT_EQ(parseSecondsNumber("-3"), -3.0);
    for (const char* bad : {" 60", "60 ", "6e1", "", "sixty", "2024-05-01 10:00:05 +0000"})
        EXPECT_FALSE(parseSecondsNumber(QString::fromLatin1(bad))) << bad;

    // 12:00:05.25 at two hours ahead of UTC is 10:00:05.25 UTC, and the fraction has to survive
    // the shift.
    EXPECT_EQ(parseDescriptionDate("2024-05-01 12:00:05.25+0200")->toMSecsSinceEpoch() / 1000.0,
              at("2024-05-01T10:00:05.250Z"));
    EXPECT_FALSE(parseDescriptionDate("2024-05-01 12:00:05+0200"));  // the hundredths are required
    // Month 13 is refused, not carried over into January of the next year.
    EXPECT_FALSE(parseDescriptionDate("2024-13-01 12:00:05.25+0200"));

    EXPECT_EQ(parseCreationDate("2023-07-10T15:40:34+0200")->toMSecsSinceEpoch() / 1000.0,
              at("2023-07-10T13:40:34Z"));
    EXPECT_EQ(parseCreationDate("2024-05-01T10:00:00.000000Z")->toMSecsSinceEpoch() / 1000.0,
              at("2024-05-01T10:00:00Z"));
    EXPECT_FALSE(parseCreationDate("10 May 2024"));
}

TEST(RecordingStart, OneOrderForEveryScreen) {
    // An empty start means that no tag is usable. The source of such a row is a filler, since the
    // loop moves on before comparing it.
    struct Case {
        const char* what;
        MediaMetadata metadata;
        std::optional<double> start;
        RecordingStart::Source source;
    };
    const Case cases[] = {
        {"copyrights number beats the description",
         items({{"description", "2024-05-01 12:00:05.25+0200"}, {"copyright", "1700000000.5"}}), 1700000000.5,
         RecordingStart::Source::Copyrights},
        {"the last copyrights number wins",
         items({{"copyright", "10"}, {"com.apple.quicktime.copyright", "20"}}), 20.0,
         RecordingStart::Source::Copyrights},
        {"a blank before the number: not a number",
         items({{"copyright", " 60"}, {"description", "2024-05-01 12:00:05.25+0200"}}),
         at("2024-05-01T10:00:05.250Z"), RecordingStart::Source::Description},
        {"a copyrights date text is not a number",
         items({{"copyright", "2024-05-01 10:00:05 +0000"}, {"\u00a9des", "2024-05-01 12:00:05.00+0200"}}),
         at("2024-05-01T10:00:05Z"), RecordingStart::Source::Description},
        {"the description beats the creation date",
         items({{"creation_time", "2020-01-01T00:00:00.000000Z"},
                {"description", "2024-05-01 12:00:05.25+0200"}}),
         at("2024-05-01T10:00:05.250Z"), RecordingStart::Source::Description},
        {"creation date alone", items({{"creation_time", "2024-05-01T10:00:00.000000Z"}}),
         at("2024-05-01T10:00:00Z"), RecordingStart::Source::CreationDate},
        {"the QuickTime creation date is preferred to creation_time",
         items({{"com.apple.quicktime.creationdate", "2023-07-10T15:40:34+0200"},
                {"creation_time", "2024-05-01T10:00:00.000000Z"}}),
         at("2023-07-10T13:40:34Z"), RecordingStart::Source::CreationDate},
        {"an unreadable description falls through to the creation date",
         items({{"description", "race 3"}, {"creation_time", "2024-05-01T10:00:00Z"}}),
         at("2024-05-01T10:00:00Z"), RecordingStart::Source::CreationDate},
        {"nothing usable", items({{"title", "x"}, {"description", "race 3"}}), std::nullopt,
         RecordingStart::Source::Copyrights},
    };
    for (const auto& c : cases) {
        const auto start = recordingStart(c.metadata);
        // Has to be fatal: past this line both optionals are filled or both are empty, so reading
        // the expected value below is valid.
        ASSERT_EQ(start.has_value(), c.start.has_value()) << c.what;
        if (!start) continue;
        EXPECT_DOUBLE_EQ(start->secondsSince1970, *c.start) << c.what;
        EXPECT_EQ(start->source, c.source) << c.what;
        EXPECT_EQ(start->isFixDate(), c.source == RecordingStart::Source::Copyrights) << c.what;
    }
}

TEST(RecordingStart, ClipDateTextsReadBack) {
    const QDateTime start(QDate(2024, 5, 1), QTime(10, 0, 5, 250), Qt::UTC);
    const QTimeZone plusTwo(7200);
    EXPECT_EQ(descriptionDateText(start, plusTwo), QStringLiteral("2024-05-01 12:00:05.25+0200"));
    EXPECT_EQ(copyrightsDateText(start), QStringLiteral("2024-05-01 10:00:05 +0000"));
    EXPECT_EQ(parseDescriptionDate(descriptionDateText(start))->toMSecsSinceEpoch(),
              start.toMSecsSinceEpoch());
}

// The same rules on real files, whose tags come back under the keys FFmpeg gives them.
TEST(RecordingStart, ReadFromFilesMetadata) {
    struct Case {
        const char* name;
        std::optional<QString> creation, description, copyright;
        std::optional<double> start;
    };
    const Case cases[] = {
        {"rs_all.mov", "2020-01-01T00:00:00Z", "2024-05-01 12:00:05.25+0200", "1700000000.5", 1700000000.5},
        {"rs_desc_creation.mov", "2020-01-01T00:00:00Z", "2024-05-01 12:00:05.25+0200", std::nullopt,
         at("2024-05-01T10:00:05.250Z")},
        {"rs_creation.mp4", "2024-05-01T10:00:00Z", std::nullopt, std::nullopt, at("2024-05-01T10:00:00Z")},
        {"rs_none.mov", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        gt::test::VideoSpec spec;
        spec.name = c.name;
        // The picture plays no part here, so a fifth of a second is enough to carry the tags.
        spec.seconds = 0.2;
        spec.drawFrameNumbers = false;
        spec.creationTime = c.creation;
        spec.description = c.description;
        spec.copyright = c.copyright;
        const QString path = gt::test::media::sharedClip(spec);
        ASSERT_FALSE(path.isEmpty()) << c.name;
        auto asset = MediaAsset::open(path);
        ASSERT_TRUE(asset) << c.name;
        // Takes the opened asset instead of a tag list, so the keys searched are those the file
        // reader delivers.
        const auto start = recordingStart(*asset);
        ASSERT_EQ(start.has_value(), c.start.has_value()) << c.name;
        if (start) {
            EXPECT_DOUBLE_EQ(start->secondsSince1970, *c.start) << c.name;
        }
    }
}
