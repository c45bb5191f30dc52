/*
 * Renders product drawings by name and checks that the centre pixel is not fully transparent, and
 * that an unknown name gives a null image.
 */
#include "app/images.h"

#include <QImage>
#include <gtest/gtest.h>

#include "core/version.h"

namespace {

TEST(ProductImages, NamedDrawingsRenderAndAreNotBlank) {
    // The logo's name ends in the major version, so a new major version needs a drawing of its
    // own.
    const QString names[] = {QStringLiteral("logo") + QString::number(gt::buildinfo::versionMajor),
                             "background_light", "background_dark"};
    for (const QString& name : names) {
        ASSERT_TRUE(gt::hasProductImage(name)) << name.toStdString();
        const QImage image = gt::productImage(name, {64, 64}).toImage();
        ASSERT_EQ(image.size(), QSize(64, 64));
        EXPECT_NE(qAlpha(image.pixel(32, 32)), 0) << name.toStdString();
    }
    EXPECT_FALSE(gt::hasProductImage("noSuchImage"));
    EXPECT_TRUE(gt::productImage("noSuchImage").isNull());
}

}  // namespace
