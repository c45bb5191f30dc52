/*
 * Opens generated clips through MediaAsset::open and compares the reported size, rate, duration
 * and rotation with the settings they were encoded from. The result holds either the asset or an
 * error, so the failing cases read the error's kind, path and reason instead. Clips come from the
 * shared helpers, which need a working ffmpeg; the junk file is written in the fixture's
 * directory.
 */
#include <gtest/gtest.h>
#include <QFile>

#include "media_clips.h"
#include "platform/media/media_asset.h"
#include "temp_dir.h"

using namespace gt::media;

TEST(MediaAsset, ReadsTimingAndSizeOfEachContainer) {
    for (const char* name : {"asset.mov", "asset.mp4", "asset.mts", "asset.mpg"}) {
        gt::test::VideoSpec spec;
        spec.name = name;
        spec.seconds = 1.0;
        spec.drawFrameNumbers = false;
        const QString path = gt::test::media::sharedClip(spec);
        ASSERT_FALSE(path.isEmpty()) << name;
        auto asset = MediaAsset::open(path);
        ASSERT_TRUE(asset) << name << ": " << asset.error().message();
        EXPECT_EQ(asset->size(), QSize(320, 240)) << name;
        EXPECT_DOUBLE_EQ(asset->frameRate(), 20.0) << name;
        // One frame at 20 fps lasts 0.05 s, so a container's duration may be off by about one
        // frame.
        EXPECT_NEAR(asset->duration().seconds(), 1.0, 0.06) << name;
        EXPECT_EQ(asset->duration().timescale, asset->timescale()) << name;
        EXPECT_EQ(asset->rotation(), 0) << name;
    }
}

TEST(MediaAsset, MovDurationIsExact) {
    auto asset = MediaAsset::open(gt::test::media::standardClip());
    ASSERT_TRUE(asset);
    // 60 frames at 20 fps last 3 s; MediaTime compares by value, so the asset's own timescale need
    // not be 1.
    EXPECT_EQ(asset->duration(), (MediaTime{3, 1}));
    EXPECT_EQ(asset->info().timeBase.num, 1);
    EXPECT_EQ(asset->info().timeBase.den, asset->timescale());
}

class MediaAssetErrors : public gt::test::TempDirTest {};

TEST_F(MediaAssetErrors, GivesClearErrorsForWhatCannotBePlayed) {
    gt::test::writeFile(file("junk.mov"), std::string(4096, '\x5a'));
    struct Case {
        QString path;
        MediaError::Kind kind;
    };
    const Case cases[] = {
        {QString::fromStdString(file("missing.mov").string()), MediaError::Kind::OpenFailed},
        {QString::fromStdString(file("junk.mov").string()), MediaError::Kind::OpenFailed},
        {gt::test::media::audioOnlyFile(), MediaError::Kind::NoVideo},
    };
    for (const auto& c : cases) {
        auto asset = MediaAsset::open(c.path);
        ASSERT_FALSE(asset) << c.path.toStdString();
        EXPECT_EQ(asset.error().kind, c.kind) << c.path.toStdString();
        EXPECT_EQ(asset.error().path, c.path.toStdString());
        EXPECT_FALSE(asset.error().reason.empty());
    }
}
