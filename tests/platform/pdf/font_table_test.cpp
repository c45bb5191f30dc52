/*
 * Checks the font table against the fonts Qt can really find, then pins the traits some product
 * names carry into their QFont. The first test walks the table itself, so a new row is covered as
 * soon as it is added. The last one covers the fallback for names outside the table.
 */
#include "platform/fonts/font_table.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

TEST(FontTable, EveryMappedFamilyIsInstalledAndUsed) {
    for (const auto& m : gt::fonts::fontMappings()) {
        const QString family = QString::fromLatin1(m.family);
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << m.productName << " -> " << m.family;
        const QFont font = gt::fonts::productFont(QString::fromLatin1(m.productName), 13);
        // QFont::family() echoes the requested name even when Qt substitutes another font, so the
        // family in use is read through QFontInfo.
        EXPECT_EQ(QFontInfo(font).family(), family) << m.productName;
        EXPECT_EQ(font.pointSizeF(), 13);
    }
}

TEST(FontTable, ProductNamesKeepTheirCharacter) {
    using gt::fonts::productFont;
    EXPECT_TRUE(productFont("HelveticaNeue-LightItalic", 12).italic());
    EXPECT_EQ(productFont("HelveticaNeue-Light", 12).weight(), QFont::Light);
    EXPECT_EQ(productFont("Copperplate", 24).capitalization(), QFont::SmallCaps);
    EXPECT_EQ(productFont("ArialRoundedMTBold", 40).weight(), QFont::Bold);
    // Equal families here would mean that the name had fallen through to the system font.
    EXPECT_NE(productFont("Rockwell", 45).family(), gt::fonts::systemFont(45).family());
    EXPECT_EQ(gt::fonts::boldSystemFont(12).weight(), QFont::Bold);
    EXPECT_EQ(gt::fonts::boldSystemFont(12).family(), gt::fonts::systemFont(12).family());
}

TEST(FontTable, AnUnknownNameGivesTheSystemFont) {
    EXPECT_FALSE(gt::fonts::isMappedFont("Comic Sans"));
    EXPECT_TRUE(gt::fonts::isMappedFont("Copperplate"));
    const QFont font = gt::fonts::productFont("Comic Sans", 9);
    EXPECT_EQ(font.family(), gt::fonts::systemFont(9).family());
    EXPECT_EQ(font.pointSizeF(), 9);
}

}  // namespace
