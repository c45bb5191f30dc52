// One chart drawn on screen, into a PNG and into a PDF page, with formatted axes, bar labels
// and the balloon marker.
#include "platform/charts/chart_render.h"

#include <gtest/gtest.h>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFile>
#include <QLineSeries>
#include <QValueAxis>
#include <set>

#include "platform/charts/chart_selection.h"
#include "platform/charts/chart_specs.h"
#include "temp_dir.h"

namespace {

// Builds one small chart of bars and a line over shared axes, hands it to a ChartCanvas and checks
// what each output path makes of it: a PNG file, a grab of the widget, an image in memory and the
// bytes of a PDF. SetUp prepares the whole chart before each fixture test, so a test only picks an
// output and inspects it. Pictures are judged by counting pixels near the known series colours,
// not against a stored image. A separate test resizes a live line chart and compares its axis
// labels at each height with the full list taken at the start.
class ChartRender : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        auto* chart = new QChart;
        chart->setTitle(QStringLiteral("Split times"));
        chart->legend()->hide();
        bars = new QBarSeries;
        auto* set = new QBarSet(QStringLiteral("Run 1"));
        *set << 21.03 << 20.97 << 22.4 << 19.85 << 23.1;
        set->setColor(QColor(42, 157, 143));
        bars->append(set);
        chart->addSeries(bars);
        line = new QLineSeries;
        for (int i = 0; i < 5; ++i) line->append(i, 20 + i * 0.7);
        line->setColor(QColor(230, 57, 70));
        chart->addSeries(line);

        gt::stringToAxis sections;
        auto* x = gt::charts::makeFormattedAxis(sections, 0, 4, 1);
        x->setRange(-0.5, 4.5);  // room for the outer bars
        chart->addAxis(x, Qt::AlignBottom);
        auto* y = new QValueAxis;
        y->setRange(0, 26);
        chart->addAxis(y, Qt::AlignLeft);
        // Series and axes must already be in the chart here, since attachAxis refuses an axis the
        // chart doesn't hold. Both series share the pair, so bars and line are read on one scale.
        for (QAbstractSeries* s :
             {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(line)}) {
            s->attachAxis(x);
            s->attachAxis(y);
        }
        xAxis = x;
        canvas = std::make_unique<gt::charts::ChartCanvas>(chart);
        auto labels = std::make_shared<gt::barValueFormatter>();
        // Pins the number format, so the labels don't follow the locale of the machine running the
        // test.
        labels->locale = QLocale(QLocale::English);
        canvas->setBarValueFormatter(bars, labels);
        marker = std::make_shared<gt::Marker>(QColor(29, 53, 87), QFont(), Qt::white, QMarginsF(4, 6, 4, 4));
        canvas->highlight(marker, QPointF(3, 22.8), line);
    }

    // Samples every second row and column, so a 1280 by 800 picture gives 256000 samples. A blank
    // picture yields 1.
    static int distinctColours(const QImage& image) {
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
        return static_cast<int>(colours.size());
    }
    // Each channel must differ by less than 12, so red 42 accepts 31 to 53. Alpha is ignored.
    static int pixelsNear(const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) < 12 && std::abs(c.green() - colour.green()) < 12 &&
                    std::abs(c.blue() - colour.blue()) < 12)
                    ++n;
            }
        return n;
    }

    // The chart took ownership of the series and the axis when they were added, so these pointers
    // must not be deleted here.
    QBarSeries* bars;
    QLineSeries* line;
    QCategoryAxis* xAxis;
    std::shared_ptr<gt::Marker> marker;
    std::unique_ptr<gt::charts::ChartCanvas> canvas;
};

TEST_F(ChartRender, AxisLabelsComeFromTheFormatter) {
    EXPECT_EQ(xAxis->categoriesLabels(), (QStringList{"S0", "S1", "S2", "S3", "S4"}));
    // A category's end value is where its label belongs, so S3 has to end exactly at 3.
    EXPECT_EQ(xAxis->endValue("S3"), 3);
}

TEST_F(ChartRender, PngShowsBarsLineAndMarker) {
    const QString path = qdir() + "/chart.png";
    ASSERT_TRUE(canvas->writePNG(path, QSize(640, 400)));
    QImage image(path);
    ASSERT_FALSE(image.isNull());
    // The requested size is in points; the file has two pixels per point on each side.
    EXPECT_EQ(image.size(), QSize(1280, 800));
    EXPECT_GT(distinctColours(image), 20);
    EXPECT_GT(pixelsNear(image, QColor(42, 157, 143)), 20000);  // the bars
    EXPECT_GT(pixelsNear(image, QColor(230, 57, 70)), 500);     // the line
    EXPECT_GT(pixelsNear(image, QColor(29, 53, 87)), 3000);     // the balloon
    // Set the variable to a file path to keep the picture after the temporary folder is gone;
    // unset or empty keeps nothing.
    if (const QByteArray keep = qgetenv("GT_KEEP_CHART_PNG"); !keep.isEmpty())
        image.save(QString::fromLocal8Bit(keep));
}

TEST_F(ChartRender, ScreenPictureMatchesThePng) {
    canvas->resize(640, 400);
    canvas->show();
    const QImage screen = canvas->grab().toImage();
    EXPECT_GT(distinctColours(screen), 20);
    EXPECT_GT(pixelsNear(screen, QColor(42, 157, 143)), 5000);
    // At scale 1.0 the picture has a quarter of the PNG's pixels, so the floor for the bar colour
    // is 5000 instead of 20000.
    const QImage png = canvas->renderImage(QSize(640, 400), 1.0);
    EXPECT_GT(pixelsNear(png, QColor(42, 157, 143)), 5000);
}

TEST_F(ChartRender, PdfPageHoldsThePicture) {
    const QString path = qdir() + "/chart.pdf";
    ASSERT_TRUE(canvas->writePDF(path, QSize(595, 400)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 4000);
    // The page takes the requested size one to one in points.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595.000000 400.000000]"));
}

TEST_F(ChartRender, WritingIntoAMissingFolderFails) {
    EXPECT_FALSE(canvas->writePNG(qdir() + "/no/such/folder/chart.png", QSize(100, 100)));
}

}  // namespace

// A short chart of many value labels shows every second (third, ...) one whole instead of all of
// them cut to "...", and all of them again once it is tall enough.
TEST(ChartLabels, AVerticalAxisShowsTheLabelsItsHeightHolds) {
    gt::charts::LineChartSpec spec;
    gt::charts::LineDataSet set;
    set.points = {{0, 0}, {1, 1.0}, {2, 0.5}};
    spec.dataSets = {set};
    spec.leftAxis.labelCount = 10;  // 0, 0.1, ... 1.1: twelve labels
    gt::charts::SelectableChartView view;
    view.setSpec(spec);
    // A hidden widget puts off its resize events, so the view has to be shown before the heights
    // are tried.
    view.show();
    auto* left = qobject_cast<QCategoryAxis*>(view.chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(left, nullptr);
    const QStringList all = left->categoriesLabels();
    ASSERT_GE(all.size(), 10);
    // Taller and shorter again: the labels follow the height each time.
    for (int height : {110, 180, 700, 140}) {
        SCOPED_TRACE(height);
        view.resize(420, height);
        for (int i = 0; i < 6; ++i) QCoreApplication::processEvents();
        EXPECT_FALSE(left->labelsTruncated());
        const QStringList shown = left->categoriesLabels();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.front(), all.front());
        // The shown labels are the axis's own, in order, evenly thinned.
        const qsizetype every = all.indexOf(shown.value(1, all.front()));
        // If the second shown label is number 2 of the full list, shown[2] must be all[4]. With a
        // single label shown the step comes out as 0 and is raised to 1.
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], all.value(i * std::max<qsizetype>(every, 1)));
        if (height == 700) {
            EXPECT_EQ(shown, all);
        }
        // Only 110 and 140 must thin the labels; 180 may go either way.
        if (height <= 140) {
            EXPECT_LT(shown.size(), all.size());
        }
    }
}
