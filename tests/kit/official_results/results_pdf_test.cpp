/*
 * Draws results lists as PDF documents and reads them back, checking that rows come out once each,
 * in page order, with the figures the lines show. The reader sweeps a 22-point window over the
 * page, so a row can be met several times, alone or with a neighbour, and must still be reported
 * once. Input without rows must say why: a document without text and bytes that are no PDF give
 * different error kinds. The sweep itself is tested on hand-made words.
 */
#include <gtest/gtest.h>

#include "kit/official_results/results_pdf.h"
#include "results_pdf_fixture.h"

namespace gt::official {
namespace {

using test::DrawnLine;
using test::linesFrom;
using test::makeResultsPdf;

const QStringList countries{"GBR", "FRA", "CZE", "NED"};

// One printed row, 20 points below the one before: a 22-point sweep sees each alone at some
// positions and together with a neighbour at others.
std::vector<std::vector<DrawnLine>> twoPageList() {
    auto first = linesFrom(60, 0, {"Official Results Men Kayak Heats"});  // above the swept area
    for (auto& line : linesFrom(
             160, 20,
             {"Rank Bib Name Nation Time Pen Total Behind", "1 12 SMITH John GBR 85.23 2 87.23 +0.00",
              "2 7 VAN DER BERG Jan NED 86.10 2 88.10 +0.87", "3 31 NOVAK Petr Q CZE 88.00 0 88.00 +0.77",
              "Report Created Mon 12 Jan 2024 at 12:00", "4 44 LATE Row GBR 90.00 0 90.00 +2.00"}))
        first.push_back(line);
    // Bib 12 was also on the first page but is kept here, since only a row with the same bib as
    // the row just before it is taken as a repeat.
    auto second = linesFrom(160, 20,
                            {"4 9 DUPONT Marie FRA 90.00 50 140.00 +52.00",
                             "5 9 DUPONT Marie FRA 91.00 0 91.00 +3.00",  // same bib right after: a repeat
                             "6 12 SMITH John GBR 92.00 0 92.00 +4.00"});
    return {first, second};
}

TEST(ResultsPdf, ReadsTheRowsOfEveryPageInOrder) {
    const auto rows = readOfficialResultsPDF(makeResultsPdf(twoPageList()), countries);
    ASSERT_TRUE(rows) << rows.error().message.toStdString();
    // The Report line ends the first page only: bib 44 below it is missing, yet the second page is
    // read. Position 5 is absent because its bib 9 repeats the row before.
    const std::vector<resultsData> expected{{12, "SMITH John", 85.23, 2, 1},
                                            {7, "VAN DER BERG Jan", 86.10, 2, 2},
                                            {31, "NOVAK Petr", 88.0, 0, 3},
                                            {9, "DUPONT Marie", 90.0, 50, 4},
                                            {12, "SMITH John", 92.0, 0, 6}};
    ASSERT_EQ(rows->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*rows)[i].bib, expected[i].bib);
        EXPECT_EQ((*rows)[i].name, expected[i].name);
        EXPECT_DOUBLE_EQ((*rows)[i].time, expected[i].time);
        EXPECT_EQ((*rows)[i].pen, expected[i].pen);
        EXPECT_EQ((*rows)[i].pos, expected[i].pos);
    }
}

TEST(ResultsPdf, RowsAtPrintedListSpacingAreEachReadOnce) {
    // 12 points apart, a 22-point window holds two rows at most positions and one row alone at
    // only a few: still every row is read, once.
    const auto pdf = makeResultsPdf(
        {linesFrom(200, 12,
                   {"1 12 SMITH John GBR 85.23 2 87.23 +0.00", "2 7 JONES Tom GBR 86.10 2 88.10 +0.87",
                    "3 31 NOVAK Petr CZE 88.00 0 88.00 +0.77", "4 5 DUPONT Marie FRA 90.00 0 90.00 +2.77"})});
    const auto rows = readOfficialResultsPDF(pdf, countries);
    ASSERT_TRUE(rows);
    std::vector<std::int64_t> bibs;
    for (const auto& r : *rows) bibs.push_back(r.bib);
    EXPECT_EQ(bibs, (std::vector<std::int64_t>{12, 7, 31, 5}));
}

TEST(ResultsPdf, ADocumentWithoutTextSaysSo) {
    const auto pdf = makeResultsPdf(twoPageList(), /*withText=*/false);
    const auto rows = readOfficialResultsPDF(pdf, countries);
    ASSERT_FALSE(rows);
    EXPECT_EQ(rows.error().kind, ResultsPdfError::Kind::noText);
    EXPECT_TRUE(rows.error().message.contains(QStringLiteral("no text")));
}

TEST(ResultsPdf, BytesThatAreNoPdfGiveNoRows) {
    // Starting with the PDF header is not enough: the third text has one and is still rejected as
    // no PDF.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<html>Not found</html>"), QByteArray("%PDF-1.4 broken")}) {
        const auto rows = readOfficialResultsPDF(bytes, countries);
        ASSERT_FALSE(rows) << bytes.toStdString();
        EXPECT_EQ(rows.error().kind, ResultsPdfError::Kind::notAPdf);
    }
}

TEST(ResultsPdfSweep, OnlyWordsCentredInTheRectangleCount) {
    // A page 842 high: the rectangle with bottom edge 600 spans 220 to 242 from the top.
    const std::vector<PageWord> words{{"above", 30, 205, 60, 215},
                                      {"in", 30, 225, 60, 235},
                                      {"left", 0, 225, 20, 235},
                                      {"also", 70, 230, 90, 240},
                                      {"below", 30, 240, 60, 250}};
    // The centre of a word decides. In height, "in" at 230 and "also" at 235 lie between 220 and
    // 242, while "above" at 210 and "below" at 245 do not, although "below" begins at 240. "left"
    // has a fitting height, but its centre is only 10 from the left edge, outside the rectangle.
    EXPECT_EQ(sweepLineText(words, 842, 600), "in also");
}

}  // namespace
}  // namespace gt::official
