/*
 * Renders the built-in drawings by name and samples their pixels, so a drawing that is missing, or
 * present but renders to nothing, fails here. Unknown names must give a null image.
 */
#include "kit/product_image.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QSet>

#include "core/version.h"

namespace {

TEST(ProductImages, NamedDrawingsRenderAndAreNotBlank) {
    // The logo's name contains the major version, so raising that version needs a drawing with the
    // new number.
    const QString names[] = {QStringLiteral("logo") + QString::number(gt::buildinfo::versionMajor),
                             "background_light", "background_dark"};
    for (const QString& name : names) {
        ASSERT_TRUE(gt::hasProductImage(name)) << name.toStdString();
        const QImage image = gt::productImage(name, {64, 64});
        ASSERT_EQ(image.size(), QSize(64, 64));
        EXPECT_NE(qAlpha(image.pixel(32, 32)), 0) << name.toStdString();
    }
    // The report logo is drawn at 50 x 50 on the sprint and figure-eight pages.
    ASSERT_TRUE(gt::hasProductImage("logo2022_base"));
    const QImage logo = gt::productImage("logo2022_base", {50, 50});
    ASSERT_EQ(logo.size(), QSize(50, 50));
    // Over 1250 of the 2500 pixels must be fully opaque, in more than three colours, so a flat
    // block does not pass.
    int covered = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (qAlpha(logo.pixel(x, y)) == 255) {
                ++covered;
                colours.insert(logo.pixel(x, y));
            }
    EXPECT_GT(covered, 50 * 50 / 2);
    EXPECT_GT(colours.size(), 3);

    EXPECT_FALSE(gt::hasProductImage("noSuchImage"));
    EXPECT_TRUE(gt::productImage("noSuchImage").isNull());
}

}  // namespace
