/*
 * Checks the file names, the text lines and the layout of the designer's PNG and PDF pages. One
 * input record goes into designerPngPage or designerPdfPage, which return a page of text and image
 * items that can be searched and measured without drawing. Frames are in points on a 595 x 842
 * page with y counted from the bottom. Where pixels are checked, renderPage draws two per point
 * with y from the top, so the tests convert with 2 * (842 - y).
 */
#include <gtest/gtest.h>

#include "course/designer/designer_pages.h"
#include "page_audit.h"
#include "platform/pdf/page_renderer.h"

namespace {

using gt::course::DesignerPageInput;

DesignerPageInput input() {
    DesignerPageInput in;
    // With a pixel ratio of 2 this is a picture of 551 x 800 points. A new QImage holds undefined
    // pixels, so it is filled before any colour is checked.
    QImage picture(1102, 1600, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 10));
    picture.setDevicePixelRatio(2);
    in.coursePicture = picture;
    in.venue = "Pau";
    in.event = "World Championships";
    in.phase = "Heats";
    in.upstream = 2;
    in.downstream = 4;
    in.year = 2026;
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(Qt::red);
    in.federationLogo = logo;
    return in;
}

TEST(DesignerPages, FileNamesStayInTheFolder) {
    EXPECT_EQ(gt::course::pngPageFileName("Pau"), "Pau_design.png");
    EXPECT_EQ(gt::course::pdfPageFileName("Pau", "Heats"), "Pau_design_Heats.pdf");
    EXPECT_EQ(gt::course::pdfPageFileName("La Seu", "Extreme Slalom - Time trials"),
              "La Seu_design_Extreme Slalom - Time trials.pdf");
    // The dots at the front are dropped and each slash becomes an underscore, which leaves a plain
    // name without a folder part; the inner dots may stay.
    EXPECT_EQ(gt::course::pngPageFileName("../../etc/x"), "_.._etc_x_design.png");
    EXPECT_FALSE(gt::course::pdfPageFileName("a", "b/c").contains('/'));
}

TEST(DesignerPages, TitleAndDesignerLines) {
    EXPECT_EQ(gt::course::pdfTitle(2026, "World Championships", "Pau"), "2026 WCH - Pau");
    EXPECT_EQ(gt::course::pdfTitle(2026, "World Cup 3", "Tacen"), "2026 World Cup 3 - Tacen");
    // The short form WCH depends on the exact spelling, capitals included; other event names are
    // printed as they are.
    EXPECT_EQ(gt::course::pdfTitle(2026, "world championships", "Pau"), "2026 world championships - Pau");

    struct Case {
        const char* d1;
        const char* d2;
        QStringList lines;
    };
    // Empty fields print nothing: their hints are never names.
    const Case cases[] = {
        {"", "", {}},
        {"Ann", "", {"Designer: Ann"}},
        {"Ann", "Bo", {"Designer 1: Ann", "Designer 2: Bo"}},
        {"", "Bo", {"Designer: Bo"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gt::course::pdfDesignerLines(c.d1, c.d2), c.lines) << c.d1 << "/" << c.d2;
}

TEST(DesignerPages, PngPage) {
    auto in = input();
    in.designer1 = "Ann";
    const auto page = gt::course::designerPngPage(in);
    for (const char* text : {"Course designers", "Ann", "Number of gates", "Upstream: 2", "Downstream: 4"})
        EXPECT_NE(page.findText(text), nullptr) << text;
    EXPECT_EQ(page.findText("Ann")->frame.y, 70);
    const auto* heading = page.findText("Course designers");
    EXPECT_EQ(heading->frame.x, 30);
    EXPECT_EQ(heading->frame.y, 90);
    EXPECT_NEAR(heading->frame.width, gt::pdf::textWidth("Course designers", heading->font) + 5, 1);
    EXPECT_TRUE(heading->font.bold());
    // The right-aligned box ends at 355 + 200 = 555, which leaves 40 points to the page edge.
    EXPECT_EQ(page.findText("Downstream: 4")->frame, (gt::pdf::PageRect{595 - 240, 40, 200, 20}));
    EXPECT_EQ(page.findText("Downstream: 4")->alignment, Qt::AlignRight);

    // The course picture sits in (50, 60, 496, 702), aspect kept.
    const gt::pdf::ImageItem* picture = nullptr;
    for (const auto& item : page.items())
        if (const auto* i = std::get_if<gt::pdf::ImageItem>(&item)) picture = i;
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(picture->frame.x, 50);
    EXPECT_GE(picture->frame.y, 60);
    EXPECT_LE(picture->frame.x + picture->frame.width, 546.001);
    // The height is the limit: 551 / 800 is narrower than 496 / 702, so the picture fills all 702
    // points and is about 483.5 wide. A wider picture would meet the width limit first and fail
    // here.
    EXPECT_NEAR(picture->frame.height, 702, 1e-9);
    EXPECT_NEAR(picture->frame.width / picture->frame.height, 551.0 / 800.0, 1e-9);

    // Rendered: white page, the picture's green in the middle of the frame.
    const QImage rendered = gt::pdf::renderPage(page);
    EXPECT_EQ(rendered.pixelColor(20, 20), QColor(Qt::white));
    // The middle of the box is at y 60 + 702 / 2 = 411, and pixel column 595 is x 297.5, half the
    // page width.
    EXPECT_EQ(rendered.pixelColor(595, 2 * (842 - 411)), QColor(10, 200, 10));
}

TEST(DesignerPages, PdfPage) {
    auto in = input();
    in.designer1 = "Ann";
    auto page = gt::course::designerPdfPage(in);
    for (const char* text : {"2026 WCH - Pau", "Heats", "Designer: Ann", "Number of gates", "Upstream: 2",
                             "Downstream: 4", "Designed with Gate Tracer"})
        EXPECT_NE(page.findText(text), nullptr) << text;
    EXPECT_EQ(page.findText("2026 WCH - Pau")->frame, (gt::pdf::PageRect{595.0 / 2 - 200, 770, 400, 60}));
    EXPECT_EQ(page.findText("Upstream: 2")->frame.y, 30);
    EXPECT_EQ(page.findText("Designer: Ann")->frame.y, 45);

    auto pictures = [](const gt::pdf::Page& p) {
        std::vector<gt::pdf::PageRect> frames;
        for (const auto& item : p.items())
            if (const auto* i = std::get_if<gt::pdf::ImageItem>(&item)) frames.push_back(i->frame);
        return frames;
    };
    // The course and the federation emblem; the organizer's logo only once dropped.
    auto frames = pictures(page);
    ASSERT_EQ(frames.size(), 2u);
    // The indices rely on the order in which the page adds its images: course, federation emblem,
    // organizer's logo. The two logos mirror each other, 20 points from the side edges and from
    // the top.
    EXPECT_EQ(frames[1], (gt::pdf::PageRect{20, 742, 80, 80}));
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    in.organizerLogo = logo;
    page = gt::course::designerPdfPage(in);
    frames = pictures(page);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2], (gt::pdf::PageRect{495, 742, 80, 80}));
    const QImage rendered = gt::pdf::renderPage(page);
    // The logo's centre, 495 + 40 = 535 across and 742 + 40 = 782 up.
    EXPECT_EQ(rendered.pixelColor(2 * 535, 2 * (842 - 782)), QColor(Qt::blue));
}

// Both pages of a real event: every text whole, on the printable page, over no other text.
TEST(DesignerPages, EveryTextReadsWhole) {
    struct Case {
        const char* event;
        const char* venue;
        const char* phase;
        const char* d1;
        const char* d2;
    };
    // The long phase, the long designer name and the empty designer fields are the cases that
    // strain the layout; each goes through both pages.
    const Case cases[] = {
        {"World Cup 3", "Augsburg", "Semifinal", "Ann Weber", "Bo Lind"},
        {"World Championships", "La Seu d'Urgell", "Extreme Slalom - Time trials", "", ""},
        {"European Championships", "Ljubljana Tacen", "Final", "Marie-Christine Dubois", ""}};
    for (const Case& c : cases) {
        auto in = input();
        in.event = c.event;
        in.venue = c.venue;
        in.phase = c.phase;
        in.designer1 = c.d1;
        in.designer2 = c.d2;
        for (const auto& page : {gt::course::designerPngPage(in), gt::course::designerPdfPage(in)}) {
            const auto findings = gt::test::auditPages({page});
            EXPECT_TRUE(findings.empty()) << c.event << " / " << c.phase << ":\n"
                                          << gt::test::findingLines(findings).join('\n').toStdString();
        }
    }
}

}  // namespace
