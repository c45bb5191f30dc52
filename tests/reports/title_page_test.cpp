// The report title page: its own background, the large logo and footer, and the athlete lines.
#include "reports/title_page.h"

#include <gtest/gtest.h>

#include "platform/pdf/page_renderer.h"
#include "reports/a4_page.h"

namespace {

using gt::pdf::PageRect;

TEST(TitlePage, LargeLogoAndFooterOnItsOwnBackground) {
    const gt::pdf::Page page = gt::reports::makeTitlePageView();
    ASSERT_FALSE(page.background().isNull());
    EXPECT_NE(page.background(), gt::makeA4PageView().background());
    // The logo must be the first item drawn. get_if gives null when that item holds another kind,
    // and the ASSERT below ends the test before the pointer is used.
    const auto* logo = std::get_if<gt::pdf::ImageItem>(&page.items().front());
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->frame, (PageRect{50, 50, 50, 50}));
    EXPECT_FALSE(logo->image.isNull());
    const gt::pdf::TextItem* footer = page.findText("Created with Gate Tracer");
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->frame, (PageRect{50, 28, 50, 20}));
    EXPECT_EQ(footer->font.pointSizeF(), 6);
    // The mask keeps the horizontal bits alone, so the vertical alignment is left open here.
    EXPECT_EQ(footer->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // An image passed in takes the logo's place as the first item. QImage compares size and
    // pixels, so the equality below also holds for a copy.
    QImage own(100, 100, QImage::Format_ARGB32);
    own.fill(Qt::magenta);
    const gt::pdf::Page withOwn = gt::reports::makeTitlePageView(own);
    EXPECT_EQ(std::get<gt::pdf::ImageItem>(withOwn.items().front()).image, own);
}

TEST(TitlePage, AthleteLines) {
    struct Case {
        QString name, country;
        bool anonymous;
        QString shownName, shownCountry;
    } cases[] = {
        {"Jessica Fox", "AUS", false, "Jessica Fox", "AUS"},
        {"Jessica Fox", "AUS", true, "Athlete: UNKNOWN", "---"},
        {"Jessica Fox", "", false, "Jessica Fox", ""},  // no country: empty, not "---"
    };
    for (const Case& c : cases) {
        // A fresh page for each case: addAthleteLines adds to the page it is given, so a reused
        // page would raise the count of three and shift the indexes below.
        gt::pdf::Page page = gt::reports::makeTitlePageView();
        gt::reports::addAthleteLines(page, c.name, c.country, c.anonymous);
        const auto texts = page.texts();
        // The footer comes first, then the name and the country. The ASSERT also guards the
        // indexes 1 and 2.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1]->text, c.shownName);
        EXPECT_EQ(texts[1]->frame, (PageRect{250, 160, 300, 30}));
        EXPECT_EQ(texts[2]->text, c.shownCountry);
        EXPECT_EQ(texts[2]->frame, (PageRect{300, 130, 250, 30}));
        for (const auto* t : {texts[1], texts[2]}) {
            EXPECT_EQ(t->font.pointSizeF(), 14);
            EXPECT_EQ(t->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        }
        // An anonymous page must not carry the real name in any of its texts, so the footer is
        // searched as well as the two lines.
        if (c.anonymous) {
            for (const auto* t : texts) EXPECT_FALSE(t->text.contains("Fox"));
        }
    }
}

}  // namespace
