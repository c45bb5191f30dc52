// The run analysis's pictures offscreen with scripted dialogs: the chart by data type, region
// pictures that hold what the screen draws there, the exact frame with the drawings on it, the
// player's area with the drawing options out of the way, and the splits table shared from the
// temporary folder; every failed write is told.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/pictures/screen_pictures.h"
#include "app/helpers/key_event_views.h"
#include "kit/drawing/drawing_views.h"
#include "log_capture.h"
#include "pictures_fixture.h"
#include "platform/charts/chart_render.h"
#include "support/waits.h"

namespace gt::test {
namespace {

QImage loaded(const QString& path) {
    return QImage(path);
}

// Pixels where the two pictures differ.
std::vector<QPoint> differences(const QImage& a, const QImage& b) {
    std::vector<QPoint> out;
    if (a.size() != b.size()) return out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) out.push_back({x, y});
    return out;
}

bool reddish(QRgb c) {
    return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
}

class Pictures : public PicturesScreenTest {};

TEST_F(Pictures, TheChartGoesIntoTheAnalysisFolderByDataType) {
    const QString names[] = {"",
                             "data_splits_graph.png",
                             "data_per_graph.png",
                             "data_accu_graph.png",
                             "data_accu_per_graph.png",
                             "",
                             "",
                             ""};
    ASSERT_EQ(vc->datatypePUB->count(), 8);
    for (int position = 0; position < 8; ++position) {
        SCOPED_TRACE(position);
        const QStringList before = QDir(qdir()).entryList(QDir::Files);
        vc->datatypePUB->setCurrentIndex(position);
        vc->savegraph();
        const QStringList after = QDir(qdir()).entryList(QDir::Files);
        if (names[position].isEmpty()) {
            EXPECT_EQ(after, before);
            continue;
        }
        const QImage picture = loaded(out(names[position].toStdString()));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), vc->chartView->size() * vc->devicePixelRatioF());
    }
    // The next picture of a data type replaces the last, without asking.
    writeFile(file("data_per_graph.png"), "old");
    vc->datatypePUB->setCurrentIndex(2);
    vc->savegraph();
    EXPECT_FALSE(loaded(out("data_per_graph.png")).isNull());
    // Each picture says where it went.
    ASSERT_EQ(dialogs->alerts.size(), 5u);
    EXPECT_EQ(dialogs->alerts.back().message,
              "Chart picture written to \u2026/" + QDir(qdir()).dirName() + "/data_per_graph.png");
    EXPECT_TRUE(dialogs->savePanels.empty());
    // Without an analysis folder nothing is written.
    vc->state().folderpath.reset();
    QFile::remove(out("data_per_graph.png"));
    vc->savegraph();
    EXPECT_FALSE(QFile::exists(out("data_per_graph.png")));
}

TEST_F(Pictures, ARegionPictureHoldsWhatLiesOverTheView) {
    // A view laid over part of the chart is in the chart's picture.
    auto* over = new QLabel(vc.get());
    over->setAutoFillBackground(true);
    over->setStyleSheet("background: rgb(250, 10, 10);");
    const QPoint chartAt = vc->chartView->mapTo(vc.get(), QPoint(0, 0));
    over->setGeometry(chartAt.x() + 10, chartAt.y() + 10, 30, 20);
    over->show();
    over->raise();
    QApplication::processEvents();
    dialogs->answerSavePanel(out("chart.png"));
    vc->savegraphto();
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"png"});
    EXPECT_TRUE(dialogs->savePanels[0].suggestedName.isEmpty());
    const QImage chart = loaded(out("chart.png"));
    ASSERT_EQ(chart.size(), vc->chartView->size());
    EXPECT_TRUE(reddish(chart.pixel(20, 15)));
    EXPECT_FALSE(reddish(chart.pixel(60, 40)));

    // The splits table: its pane, after the selection reset, proposed under the report name.
    dialogs->answerSavePanel(out("splits table.png"));
    vc->savesplitspictureto();
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "MK1_SF_report");
    EXPECT_EQ(loaded(out("splits table.png")).size(), vc->splitsSV->size());

    // The main player as the screen draws it.
    dialogs->answerSavePanel(out("player.png"));
    vc->savepictureto();
    EXPECT_EQ(loaded(out("player.png")).size(), vc->mainPV->size());
    // Each says what it wrote and where, with Show file.
    const QString folder = QStringLiteral("\u2026/") + QDir(qdir()).dirName() + "/";
    QStringList said;
    for (const AlertRequest& a : dialogs->alerts) said << a.message;
    EXPECT_EQ(said, (QStringList{"Chart picture written to " + folder + "chart.png",
                                 "Splits picture written to " + folder + "splits table.png",
                                 "Video picture written to " + folder + "player.png"}));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));
    // A cancelled panel writes nothing, and says nothing.
    dialogs->cancelSavePanel();
    vc->savepictureto();
    EXPECT_EQ(QDir(qdir()).entryList({"*.png"}, QDir::Files).size(), 3);
    EXPECT_EQ(dialogs->alerts.size(), 3u);
}

// The player's picture holds the video as the screen shows it, without the full-screen button
// drawn over its corner; the button stays on the screen.
TEST_F(Pictures, ThePlayersPictureHoldsTheVideoWithoutItsButton) {
    showRunAt(0.35);
    QToolButton* toggle = vc->mainPV->fullScreenToggleButton();
    ASSERT_TRUE(toggle && toggle->isVisible());
    const QRect corner(toggle->mapTo(vc->mainPV, QPoint(0, 0)), toggle->size());
    const QImage shown = vc->pictures().regionPicture(vc->mainPV).convertToFormat(QImage::Format_RGB32);
    toggle->hide();
    const QImage bare = vc->pictures().regionPicture(vc->mainPV).convertToFormat(QImage::Format_RGB32);
    toggle->show();
    ASSERT_FALSE(differences(shown.copy(corner), bare.copy(corner)).empty());  // the button is drawn there
    dialogs->answerSavePanel(out("player.png"));
    vc->savepictureto();
    const QImage saved = loaded(out("player.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), vc->mainPV->size());
    EXPECT_TRUE(differences(saved.copy(corner), bare.copy(corner)).empty());
    EXPECT_TRUE(toggle->isVisible());
}

TEST_F(Pictures, TheFrameShownIsPicturedWithTheDrawingsOverIt) {
    // Nothing in the player: nothing asked, nothing written.
    vc->savepictureto3();
    EXPECT_TRUE(dialogs->savePanels.empty());

    // Frame 7 lies between the key frames 0 and 20.
    showRunAt(0.35);
    vc->choosecolorA(QColor(255, 0, 0));
    vc->drawing().resetDrawingViews();
    dialogs->answerSavePanel(out("plain.png"));
    vc->savepictureto3();
    vc->drawing().latestDrawingView()->drawRectangle(QRectF(40, 40, 200, 120));
    dialogs->answerSavePanel(out("drawn.png"));
    vc->savepictureto3();

    const QImage plain = loaded(out("plain.png"));
    const QImage drawn = loaded(out("drawn.png"));
    ASSERT_EQ(plain.size(), vc->mainPV->size());
    EXPECT_EQ(readFrameNumber(plain), 7);
    EXPECT_EQ(readFrameNumber(drawn), 7);
    // The stretch fills the whole player, whatever its shape.
    EXPECT_NE(plain.pixel(plain.width() - 2, plain.height() / 2), qRgb(0, 0, 0));
    const auto changed = differences(plain, drawn);
    ASSERT_GT(changed.size(), 500u);
    std::size_t red = 0;
    for (QPoint p : changed) red += reddish(drawn.pixel(p));
    EXPECT_GT(red, changed.size() * 3 / 4);
    // The drawing stays on the screen, nothing of the picture does.
    EXPECT_EQ(vc->drawing().latestDrawingView()->parentWidget(), vc->drawingV);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message,
              "Frame with drawings written to \u2026/" + QDir(qdir()).dirName() + "/drawn.png");
}

TEST_F(Pictures, AFrameOfATurnedVideoIsPicturedUpright) {
    const QString rotated = exportclips::rotatedClip();  // stored 320 x 240, shown 240 x 320
    ASSERT_FALSE(rotated.isEmpty());
    vc->state().alldata[0].videoname = {Url{QUrl::fromLocalFile(rotated).toString().toStdString()}};
    showRunAt(0.35);
    dialogs->answerSavePanel(out("upright.png"));
    vc->savepictureto3();
    const QImage picture = loaded(out("upright.png"));
    ASSERT_EQ(picture.size(), vc->mainPV->size());
    // Upright, the numbers run along the picture's top as the player shows them.
    EXPECT_EQ(readFrameNumber(picture), 7);
}

TEST_F(Pictures, ThePlayersAreaIsTakenWithTheDrawingOptionsOutOfTheWay) {
    vc->pictures().screenshotHideMs = 100;
    vc->pictures().screenshotShowMs = 400;
    vc->drawingopcionV->hide();
    dialogs->answerSavePanel(out("area.png"));
    vc->savepictureto2();
    EXPECT_FALSE(QFile::exists(out("area.png")));  // not while the panel is still going away
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out("area.png")); }, gt::test::hangMs));
    EXPECT_TRUE(vc->drawingopcionV->isHidden());
    EXPECT_EQ(loaded(out("area.png")).size(), vc->mainPV->size());
    // Shown again afterwards, whatever it was before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->drawingopcionV->isHidden(); }, gt::test::hangMs));
}

TEST_F(Pictures, TheSplitsTableIsSharedFromTheTemporaryFolder) {
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", qdir().toUtf8());
    auto& st = vc->state();
    st.selectedAthlete = 0;
    st.selectedSection = 1;
    dialogs->answerAlert(2);
    vc->AirDropPicture();
    EXPECT_EQ(st.selectedAthlete, -1);
    EXPECT_EQ(st.selectedSection, 0);
    const QString shared = QDir(qdir()).filePath("splits.png");
    EXPECT_EQ(loaded(shared).size(), vc->splitsSV->size());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              shared +
                  "\n\nThis is a temporary copy for sharing: the system removes it with its other "
                  "temporary files. Copy it elsewhere to keep it.");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Copy Text", "Show in folder", "OK"}));
    // Replaced on every share.
    vc->AirDropPicture();
    EXPECT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(QDir(qdir()).entryList({"splits*"}, QDir::Files).size(), 1);

    // A link planted under that name is not followed.
    QFile::remove(shared);
    writeFile(file("someone else's.txt"), "keep");
    ASSERT_TRUE(QFile::link(out("someone else's.txt"), shared));
    vc->AirDropPicture();
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_EQ(dialogs->alerts[2].message, "Failed!");
    EXPECT_EQ(readFile(file("someone else's.txt")), "keep");
    qputenv("TMPDIR", oldTmp);
    if (oldTmp.isEmpty()) qunsetenv("TMPDIR");
}

TEST_F(Pictures, AFailedWriteIsToldNotOnlyPrinted) {
    writeFile(file("gone"), "a file where the folder was");
    LogCapture log;
    dialogs->answerSavePanel(out("gone") + "/chart.png");
    vc->savegraphto();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Failed!");
    EXPECT_FALSE(dialogs->alerts[0].informativeText.isEmpty());
    bool printed = false;
    for (const std::string& line : log.lines()) printed |= line.rfind("save file error: ", 0) == 0;
    EXPECT_TRUE(printed);
    EXPECT_EQ(readFile(file("gone")), "a file where the folder was");
}

}  // namespace
}  // namespace gt::test
