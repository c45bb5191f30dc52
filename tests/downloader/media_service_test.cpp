/*
 * Checks how camera recordings and start lists are located, recognised and read. Service
 * addresses, run codes and gate patterns are compared with exact strings, replies and files are
 * judged by size and leading bytes, and PDF pages are turned into bib and name pairs. Inputs are
 * literals or bytes built in memory, and the tests share no state, so they can run in any order.
 * The PDF cases draw text with QPainter, which needs a QGuiApplication in the test process.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "downloader/media_service.h"
#include "downloader/start_list_pdf.h"

namespace gt::downloader {
namespace {

// An MP4 file carries the type of its first box in bytes 4 to 7, so "ftyp" there is enough for the
// header check. Pass a size of 8 or more, otherwise the replacement lengthens the array and the
// size under test is no longer the one asked for.
QByteArray mp4(int size) {
    QByteArray b(size, '\0');
    b.replace(4, 4, "ftyp");
    return b;
}

TEST(MediaService, addressesAreHttpHostsOrFolders) {
    EXPECT_TRUE(parseMediaService("http://10.0.0.5:8080/")->isHttp());
    EXPECT_TRUE(parseMediaService("/Volumes/cams")->isFolder());
    EXPECT_EQ(parseMediaService("file:///mnt/cams")->folder, "/mnt/cams");
    EXPECT_FALSE(parseMediaService("ftp://x"));
    EXPECT_FALSE(parseMediaService("http://"));
    EXPECT_FALSE(parseMediaService(""));
}

TEST(MediaService, aRunCodeIsOneSegment) {
    auto service = *parseMediaService("http://127.0.0.1:9");
    EXPECT_EQ(
        runVideoUrl(service, "even", "men's kayak cross heat 3").toString(QUrl::FullyEncoded).toStdString(),
        "http://127.0.0.1:9/even/men%27s%20kayak%20cross%20heat%203.mp4");
    // A run code must stay one path segment: left raw, the slash would open another directory and
    // the question mark would start a query. Comparing the fully encoded form makes a missing
    // escape visible.
    EXPECT_EQ(runVideoUrl(service, "odd", "a/b?c").toString(QUrl::FullyEncoded).toStdString(),
              "http://127.0.0.1:9/odd/a%2Fb%3Fc.mp4");
    auto folder = *parseMediaService("/mnt/cams");
    EXPECT_EQ(runVideoPath(folder, "odd", "x_1"), "/mnt/cams/odd/x_1.mp4");
    // A folder path has no escaping to fall back on, so a code that climbs out of the camera's
    // folder gives an empty path, which callers have to check for.
    EXPECT_TRUE(runVideoPath(folder, "odd", "../x").isEmpty());
}

TEST(MediaService, onlyACompleteVideoIsKept) {
    struct Case {
        int status;
        bool complete;
        QByteArray body;
        bool kept;
    };
    QByteArray page(3000, 'x');
    // The eight characters replace eight, so the page stays 3000 bytes long and only its leading
    // bytes can get it refused.
    page.replace(0, 8, "<html><b");
    // 2001 and 2000 bytes pin the limit: a body must be larger than 2000. The refused 404 and the
    // incomplete reply both have a good body, so each fails for one reason alone, and 206 is
    // accepted like 200.
    const Case cases[] = {{200, true, mp4(2001), true},  {200, true, mp4(2000), false},
                          {404, true, mp4(3000), false}, {200, false, mp4(3000), false},
                          {200, true, page, false},      {206, true, mp4(5000), true}};
    for (const Case& c : cases)
        EXPECT_EQ(isKeepableReply(c.status, c.complete, c.body.size(), c.body.left(8)), c.kept) << c.status;
    for (const char* box : {"moov", "mdat", "free", "wide", "skip"}) {
        QByteArray b = mp4(2500);
        b.replace(4, 4, box);
        EXPECT_TRUE(isKeepableFile(b.size(), b.left(8))) << box;
    }
}

TEST(MediaService, gatePatternsFollowTheRowAndTheWholeDate) {
    downloaderStruct demo;
    demo.cat = "frh";
    demo.phase = "nht2";
    // The category can override the round's word: "frh" gives DEMO where "mk1" gives HEATS. The
    // heat number sets the digits, so nht2 ends in 000200 and nht1 in 000100.
    EXPECT_EQ(gateUnitPattern(demo), "Canoe_CSL-SL----------------DEMO000200");
    downloaderStruct heat;
    heat.cat = "mk1";
    heat.phase = "nht1";
    EXPECT_EQ(gateUnitPattern(heat), "Canoe_CSL-SL----------------HEATS000100");
    heat.phase = "sf";
    EXPECT_EQ(gateUnitPattern(heat), "Canoe_CSL-SL----------------SFNL000100");
    heat.phase = "tfi";
    EXPECT_EQ(gateUnitPattern(heat), "Canoe_CSL-SL----------------000100");
    const std::string unit = "Canoe_CSL-SL----------------HEATS000100";
    const std::string date = gateDatePattern(2024, 6, 1);
    // Month and day are not padded, so 2024_6_1 is also the start of 2024_6_10. The match
    // therefore has to look at the characters around the date: a digit on either side refuses the
    // clip, while "_10h" or the extension may follow.
    EXPECT_EQ(date, "2024_6_1");
    EXPECT_TRUE(clipMatches("g3_" + unit + "_2024_6_1.mp4", unit, date));
    EXPECT_TRUE(clipMatches("g3_" + unit + "_2024_6_1_10h.mp4", unit, date));
    EXPECT_FALSE(clipMatches("g3_" + unit + "_2024_6_10.mp4", unit, date));
    EXPECT_FALSE(clipMatches("g3_" + unit + "_12024_6_1.mp4", unit, date));
    EXPECT_FALSE(clipMatches("g3_2024_6_1.mp4", unit, date));
}

TEST(MediaService, indexLinksStayBelowTheIndex) {
    QUrl page("http://h:1/GateRecordingService/");
    // Of seven links three remain, in page order. The one with "../" resolves to /even/x.mp4,
    // outside the index, another names a different host, "sub/" is no video, and the second a.mp4
    // is a repeat.
    QByteArray html = R"(<a href="a.mp4">a</a><a href='/GateRecordingService/b.mp4'>b</a>
        <a href="../even/x.mp4">x</a><a href="http://other/GateRecordingService/c.mp4">c</a>
        <a href="sub/">s</a><a href="a.mp4">again</a><a href="sub/d%20e.mp4">d</a>)";
    auto links = indexLinks(html, page, 100);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].toString(), "http://h:1/GateRecordingService/a.mp4");
    EXPECT_EQ(links[1].path(), "/GateRecordingService/b.mp4");
    EXPECT_EQ(links[2].fileName(), "d e.mp4");
    EXPECT_EQ(indexLinks(html, page, 1).size(), 1u);
}

TEST(MediaService, hostJudgement) {
    auto ok = judgeHostReply(404, "");
    // A 404 counts as connected and a 200 does not, so this check can't be reduced to a test for a
    // successful status.
    EXPECT_TRUE(ok.connected);
    EXPECT_EQ(ok.console.back(), "The host is ok for siwidata");
    EXPECT_FALSE(judgeHostReply(200, "").connected);
    auto down = judgeHostReply(500, "");
    EXPECT_FALSE(down.connected);
    EXPECT_EQ(down.console.back(), "The host is down");
    auto none = judgeHostReply(std::nullopt, "timed out");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(none.console.front().rfind("Error:", 0), 0u);
}

TEST(StartListPdf, linesAndAddresses) {
    EXPECT_EQ(parseStartListLine("12 SURNAME Firstname")->bib, 12);
    auto last = parseStartListLine("SURNAME  Firstname\n12");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, "SURNAME Firstname");
    EXPECT_EQ(last->bib, 12);
    // Compared with the accepted line above, only the surname's case differs: without capitals the
    // line is not taken as an athlete.
    EXPECT_FALSE(parseStartListLine("Surname Firstname 12"));
    EXPECT_FALSE(parseStartListLine("Start list"));
    EXPECT_FALSE(parseStartListLine("12"));
    EXPECT_FALSE(parseStartListLine(""));
    StartListCollector c;
    // The repeated first line adds nothing, the two names with bib 2 yield one athlete, and
    // "Start" has no bib, which leaves bibs 1, 2 and 3.
    for (const char* l : {"1 A B", "1 A B", "2 C D", "2 E F", "Start", "3 G H"}) c.addLine(l);
    ASSERT_EQ(c.athletes().size(), 3u);
    EXPECT_EQ(startListSummary(2, "MK1"), "Got 2 athletes in  MK1");
    EXPECT_EQ(
        startListAddress(QUrl("https://r.example"), 2024, "RC 1", "MK1", "H2").toString(QUrl::FullyEncoded),
        "https://r.example/canoe/CS_2024/siwidata/RC%201/CSLMK1----------------HEAT000200--@Startlist.pdf");
    EXPECT_TRUE(startListAddress(QUrl("https://r.example"), 2024, "", "MK1", "TEAMS")
                    .toString()
                    .contains("HEAT000100"));
}

// A start list drawn at 72 dpi: each line at its distance from the page's top, in points.
QByteArray startListPdf(const std::vector<std::pair<int, QString>>& lines, bool imageOnly = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dpi one painter unit is one point, and with the zero margins below, y counts from the
    // page's top edge.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    p.setFont(font);
    if (imageOnly) {
        // Text painted into an image reaches the PDF as pixels, so the page looks like a scan and
        // holds no text to extract.
        QImage img(200, 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter ip(&img);
        ip.drawText(5, 20, "1 SMITH John");
        ip.end();
        p.drawImage(QPoint(80, 200), img);
    }
    for (const auto& [y, text] : lines) p.drawText(QPointF(80, y), text);
    // Ending the painter completes the PDF, so it has to happen before the bytes are returned.
    p.end();
    return bytes;
}

TEST(StartListPdf, documentsAreSweptLineByLine) {
    auto two =
        readStartListPdf(startListPdf({{300, "12 SMITH John"}, {330, "DOE Jane 7"}, {360, "Start list"}}));
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[0].bib, 12);
    EXPECT_EQ((*two)[0].name, "SMITH John");
    EXPECT_EQ((*two)[1].name, "DOE Jane");
    EXPECT_EQ(startListSummary(two->size(), "MK1"), "Got 2 athletes in  MK1");
    auto close = readStartListPdf(startListPdf({{300, "12 SMITH John"}, {314, "7 DOE Jane"}}));
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->empty());  // bands catch both lines at once: the first bib is read
    EXPECT_EQ(close->front().bib, 12);
    auto scanned = readStartListPdf(startListPdf({}, true));
    // A readable PDF without text gives an empty list, whereas bytes that are no PDF give no list
    // at all; callers can tell the two apart.
    ASSERT_TRUE(scanned);
    EXPECT_TRUE(scanned->empty());
    EXPECT_FALSE(readStartListPdf("<html>not found</html>"));
}

}  // namespace
}  // namespace gt::downloader
