/*
 * Drives the course designer through its real widgets: mouse, wheel, key and drop events go in,
 * and the model, the list buttons, the rendered area and the exported pages are checked. The
 * fixture installs an application state with scripted dialogs, so an export's panel takes an
 * answer queued beforehand and its alerts are recorded. Tests therefore queue the answer first and
 * export afterwards. Checks on the PDF itself use external command-line tools and are skipped
 * where those are not installed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

#include "app/app_state.h"
#include "app/view_controller.h"
#include "course/designer/courserdesignerVC.h"
#include "support/drag_and_drop.h"
#include "support/log_capture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace {

using gt::courserdesignerVC;

// Builds a shown designer for every test. The state owns the dialogs and `dialogs` merely points
// at them, so it is valid no longer than `state`.
class DesignerScreen : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        state = std::make_unique<gt::AppState>();
        // Installed before the screen is created, so the controller finds the state from its
        // constructor on.
        gt::installAppState(state.get());
        auto d = std::make_unique<gt::test::ScriptedDialogs>();
        dialogs = d.get();
        state->setDialogs(std::move(d));
        // Registration comes first, because the controller is then created by its registered name.
        gt::registerCourseScreens();
        auto made = gt::instantiateController("courserdesigner");
        ASSERT_NE(made, nullptr);
        // The cast is unchecked and relies on that name giving this class. Release passes
        // ownership to `vc`.
        vc.reset(static_cast<courserdesignerVC*>(made.release()));
        vc->resize(1000, 860);
        vc->show();
        // Handles the pending show and layout events, so that the area has its final size before a
        // test computes positions from it.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The controller goes first, while the state it works with still exists; the global
        // pointer is cleared before the state is destroyed.
        vc.reset();
        gt::installAppState(nullptr);
        state.reset();
    }

    template <class T>
    T* child(const char* name) const {
        T* w = vc->findChild<T*>(QString::fromLatin1(name));
        // A function returning a value cannot use ASSERT, so an unknown name is reported here and
        // null is still returned to the caller.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* area() const { return vc->courseArea(); }
    // Course coordinates (bottom-left) to the area's widget coordinates.
    QPoint at(double x, double y) const { return QPoint(int(x), int(area()->height() - y)); }
    // Positions are given from the bottom left, as the model keeps them. On an area 800 high,
    // (100, 300) clicks the widget at (100, 500).
    void leftClick(double x, double y) { QTest::mouseClick(area(), Qt::LeftButton, {}, at(x, y)); }
    void rightClick(double x, double y) { QTest::mouseClick(area(), Qt::RightButton, {}, at(x, y)); }
    void drag(QPointF from, QPointF to) {
        QTest::mousePress(area(), Qt::LeftButton, {}, at(from.x(), from.y()));
        // The move is built by hand with no button changed but the left one held, which is how Qt
        // describes a drag in progress.
        QMouseEvent move(QEvent::MouseMove, at(to.x(), to.y()), area()->mapToGlobal(at(to.x(), to.y())),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area(), &move);
        QTest::mouseRelease(area(), Qt::LeftButton, {}, at(to.x(), to.y()));
    }
    void wheel(double x, double y, int notches, Qt::KeyboardModifiers modifiers) {
        const QPointF pos = at(x, y);
        // Qt counts wheel turns in eighths of a degree, and 120 is one notch of an ordinary wheel.
        // Negative notches turn it back.
        QWheelEvent e(pos, area()->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area(), &e);
    }

    std::unique_ptr<gt::AppState> state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<courserdesignerVC> vc;
};

// The phase decides background and tools separately: the extreme time trials use the extreme
// background but keep the ordinary up and down tools.
TEST_F(DesignerScreen, SelectorsBackgroundAndToolsByPhase) {
    auto* venues = child<QComboBox>("coursenameCB");
    auto* events = child<QComboBox>("eventCB");
    auto* phases = child<QComboBox>("phasePUB");
    EXPECT_EQ(venues->itemText(0), "Augsburg");
    EXPECT_EQ(venues->itemText(venues->count() - 1), "Wien");
    EXPECT_EQ(events->count(), 7);
    EXPECT_EQ(events->itemText(6), "World Cup 5");
    EXPECT_EQ(phases->count(), 5);
    EXPECT_FALSE(child<QPushButton>("redoB")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>("gatenumberTF")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("zoomEqualityB")->isChecked());
    // A shown designer registers itself as the current one in the state.
    EXPECT_TRUE(state->screens.curCourserdesignerVC.data() == vc.get());
    EXPECT_FALSE(child<QLineEdit>("designer1TF")->placeholderText().isEmpty());
    EXPECT_FALSE(child<QLineEdit>("designer2TF")->placeholderText().isEmpty());

    struct Case {
        const char* phase;
        const char* background;
        bool extremeTools;
    };
    const Case cases[] = {
        {"Heats", "Tacen_csl", false},
        {"Extreme Slalom", "Tacen_xcsl", true},
        {"Extreme Slalom - Time trials", "Tacen_xcsl", false},
        {"Semifinal", "Tacen_csl", false},
    };
    // The venue is chosen before the loop, as the background name combines venue and phase.
    venues->setCurrentText("Tacen");
    for (const auto& c : cases) {
        phases->setCurrentText(c.phase);
        EXPECT_EQ(vc->courseArea()->backgroundName(), c.background) << c.phase;
        EXPECT_EQ(child<QPushButton>("upB")->isEnabled(), !c.extremeTools) << c.phase;
        EXPECT_EQ(child<QPushButton>("downB")->isEnabled(), !c.extremeTools) << c.phase;
        for (const char* b : {"extremeUpB", "extremeDownB", "roleZoneB"})
            EXPECT_EQ(child<QPushButton>(b)->isEnabled(), c.extremeTools) << c.phase << " " << b;
    }
    // A typed venue that has no background clears the area instead of leaving the last one.
    venues->setEditText("Nowhere Creek");
    EXPECT_TRUE(vc->courseArea()->backgroundName().isEmpty());
    // The course area is a portrait of aspect 706 : 1024.
    EXPECT_NEAR(double(area()->width()) / area()->height(), 706.0 / 1024.0, 0.01);
}

TEST_F(DesignerScreen, PlaceSelectDragResizeUndoRedo) {
    leftClick(100, 300);
    leftClick(200, 300);
    leftClick(300, 300);
    ASSERT_EQ(vc->model().entries().size(), 3u);
    ASSERT_EQ(vc->gatesBs().size(), 3u);
    EXPECT_EQ(vc->gatesBs()[1]->text(), "2");
    EXPECT_EQ(vc->gatesBs()[1]->geometry().x(), 72);

    // The picture has two pixels a point, with y from the top. A gate 25 wide at x = 200 starts at
    // 187.5, so 11 points left of its centre, at 189, is just inside its edge.
    const QPoint behindGate(2 * 200 - 2 * 11, 2 * (area()->height() - 300));
    // Sampled before the selection, so the later colour is compared with this very spot and not
    // with a fixed value.
    const QColor before = vc->courseAreaPicture().pixelColor(behindGate);
    rightClick(200, 300);
    // Indices start at 0 while the labels start at 1: selected gate 1 is the one labelled "2".
    EXPECT_EQ(vc->model().selectedGate(), 1);
    EXPECT_TRUE(vc->gatesBs()[1]->styleSheet().contains("rgba(253,214,86"));
    EXPECT_FALSE(vc->gatesBs()[0]->styleSheet().contains("rgba(253,214,86"));
    auto* number = child<QLineEdit>("gatenumberTF");
    EXPECT_TRUE(number->isEnabled());
    EXPECT_EQ(number->placeholderText(), "2");
    // The selection shows in the course area itself: yellow behind the gate.
    const QColor behind = vc->courseAreaPicture().pixelColor(behindGate);
    // A yellow tint takes away blue and leaves red about as it was.
    EXPECT_LT(behind.blue(), before.blue() - 30);
    EXPECT_GE(behind.red(), before.red() - 5);

    drag({200, 300}, {230, 250});
    // The press landed on a gate, so it was grabbed and no fourth one was placed.
    EXPECT_EQ(vc->model().entries().size(), 3u);
    // The frame's origin is its corner: the drop point less half the width of 25 gives 230 - 12.5
    // = 217.5 and 250 - 12.5 = 237.5.
    EXPECT_EQ(vc->model().entries()[1].frame.origin(), QPointF(217.5, 237.5));

    wheel(230, 250, 1, Qt::ControlModifier);
    // One notch with Ctrl adds a tenth: 25 x 1.1 = 27.5, for the selected gate alone.
    EXPECT_NEAR(vc->model().entries()[1].frame.width, 27.5, 1e-9);
    EXPECT_NEAR(vc->model().entries()[0].frame.width, 25, 1e-9);
    child<QCheckBox>("zoomEqualityB")->setChecked(true);
    wheel(230, 250, -1, Qt::ControlModifier);
    // With equal zoom on, all gates take the selected one's new width, 27.5 x 0.9 = 24.75. Scaling
    // each from its own width would have left the others at 22.5.
    for (const auto& e : vc->model().entries()) EXPECT_NEAR(e.frame.width, 24.75, 1e-9);
    wheel(230, 250, 2, Qt::ShiftModifier);
    // Shift turns the gate instead, by 5 degrees a notch.
    EXPECT_EQ(vc->model().entries()[1].rotation, 10);

    auto* redo = child<QPushButton>("redoB");
    QTest::mouseClick(child<QPushButton>("undoB"), Qt::LeftButton);
    // The latest action was a turn, yet undo takes away an element; it steps through elements, not
    // through changes to them.
    EXPECT_EQ(vc->model().entries().size(), 2u);
    EXPECT_EQ(vc->gatesBs().size(), 2u);
    EXPECT_TRUE(redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    EXPECT_EQ(vc->model().entries().size(), 3u);
    EXPECT_EQ(vc->gatesBs().size(), 3u);
    // The one undone element is back, so there is nothing further to redo.
    EXPECT_FALSE(redo->isEnabled());

    // Return in the gate-number field ends the element selection; the number stays.
    number->setText("7");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(vc->model().selectedGate(), -1);
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(number->placeholderText(), "-");
    EXPECT_EQ(vc->model().entries()[1].labelText, "2");

    QTest::mouseClick(child<QPushButton>("cleanB"), Qt::LeftButton);
    EXPECT_TRUE(vc->model().entries().empty());
    EXPECT_TRUE(vc->gatesBs().empty());
    // Cleaning cannot be taken back through redo.
    EXPECT_FALSE(redo->isEnabled());
}

// With an element selected, choosing a tool changes that element's kind in place and keeps its
// position in the list. The list button and the tool button are both recoloured to show it.
TEST_F(DesignerScreen, ListButtonSelectsAndToolRetypes) {
    leftClick(100, 300);
    leftClick(200, 300);
    QTest::mouseClick(vc->gatesBs()[0], Qt::LeftButton);
    EXPECT_EQ(vc->model().selectedGate(), 0);
    QTest::mouseClick(child<QPushButton>("downB"), Qt::LeftButton);
    EXPECT_EQ(vc->model().entries()[0].kind, "down");
    EXPECT_EQ(vc->model().entries()[0].tag, 0);
    EXPECT_TRUE(vc->gatesBs()[0]->styleSheet().contains("rgba(20,220,20"));
    EXPECT_TRUE(child<QPushButton>("downB")->styleSheet().contains("rgba(0,0,255,0.4"));
}

// Shift, Alt or no modifier at all must not open the panel. The count of recorded panels shows
// which key presses got through.
TEST_F(DesignerScreen, CtrlSExportsThePdfAndNothingElseDoes) {
    gt::test::LogCapture log;
    QTest::keyClick(vc.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(vc.get(), Qt::Key_S);
    QTest::keyClick(vc.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(dialogs->savePanels.empty());
    QTest::keyClick(vc.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"pdf"});
    // No answer was queued in this test, so the export ends without a file and logs "NO".
    EXPECT_TRUE(log.contains("NO"));

    // Typed into a field, "s" is the field's; Ctrl+S still saves from there.
    auto* designer = child<QLineEdit>("designer1TF");
    designer->setFocus();
    QTest::keyClicks(designer, "Ss");
    EXPECT_EQ(designer->text(), "Ss");
    // Still the one panel from before: the typed letters went into the field and did not reach the
    // shortcut.
    EXPECT_EQ(dialogs->savePanels.size(), 1u);
    QTest::keyClick(designer, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs->savePanels.size(), 2u);
    EXPECT_EQ(designer->text(), "Ss");
}

// Returns the tool's printed output. The text is empty when the program cannot be started, so the
// caller looks for it first.
QString pdfinfo(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(gt::test::hangMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(DesignerScreen, ExportsBothPages) {
    child<QComboBox>("coursenameCB")->setCurrentText("Pau");
    child<QComboBox>("phasePUB")->setCurrentText("Heats");
    leftClick(100, 300);
    leftClick(200, 300);

    // Queued before the export, which opens its panel and uses the answer within the call.
    dialogs->answerSavePanel(qdir() + "/Pau_design.png");
    ASSERT_TRUE(vc->exportCoursePNG());
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "Pau_design.png");
    const QString png = qdir() + "/Pau_design.png";
    const QImage page(png);
    // An A4 page of 595 x 842 points at two pixels a point.
    EXPECT_EQ(page.size(), QSize(1190, 1684));

    // The next panel starts where the last page went; a name typed without its extension gets it.
    dialogs->answerSavePanel(qdir() + "/Pau heats");
    ASSERT_TRUE(vc->exportCoursePDF());
    // The PDF's suggested name carries the phase, while the picture's has the venue alone.
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "Pau_design_Heats.pdf");
    EXPECT_EQ(dialogs->savePanels.back().directory, QFileInfo(qdir()).absoluteFilePath());
    const QString pdf = qdir() + "/Pau heats.pdf";
    // Skipping returns from the test at this point; the checks above have already counted by then.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    const QString info = pdfinfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842"))) << info.toStdString();
    // Each page says where it went.
    const QString folder = QStringLiteral("\u2026/") + QDir(qdir()).dirName() + "/";
    // One alert for each page, in the order of the exports. The folder is shown by its last name
    // after an ellipsis, not by its full path.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "Course picture written to " + folder + "Pau_design.png");
    EXPECT_EQ(dialogs->alerts[1].message, "Course PDF written to " + folder + "Pau heats.pdf");
    EXPECT_EQ(dialogs->alerts[1].buttons, (QStringList{"OK", "Show file"}));
}

// The save panel asks before replacing a file; a cancelled panel leaves it as it was.
TEST_F(DesignerScreen, AnExistingPageIsReplacedOnlyThroughThePanel) {
    child<QComboBox>("coursenameCB")->setCurrentText("Pau");
    gt::test::writeFile(file("Pau_design.png"), "keep me");
    dialogs->cancelSavePanel();
    // Cancelling counts as not exported, and the count of alerts below shows that it raises none.
    EXPECT_FALSE(vc->exportCoursePNG());
    EXPECT_EQ(gt::test::readFile(file("Pau_design.png")), "keep me");

    dialogs->answerSavePanel(qdir() + "/Pau_design.png");
    EXPECT_TRUE(vc->exportCoursePNG());
    ASSERT_EQ(dialogs->alerts.size(), 1u) << "the panel asked already";
    EXPECT_TRUE(dialogs->alerts[0].message.startsWith("Course picture written to"));
    EXPECT_EQ(QImage(qdir() + "/Pau_design.png").size(), QSize(1190, 1684));
}

TEST_F(DesignerScreen, TypedNamesStayInTheFolderAndFailuresAreShown) {
    // Path parts in a venue name must not lead out of the chosen folder: in "../x/Pau" the leading
    // dots go and the slashes become underscores, giving "_x_Pau".
    child<QComboBox>("coursenameCB")->setEditText("../x/Pau");
    dialogs->answerSavePanel(qdir() + "/" + "_x_Pau_design.png");
    ASSERT_TRUE(vc->exportCoursePNG());
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "_x_Pau_design.png");
    EXPECT_TRUE(std::filesystem::exists(file("_x_Pau_design.png")));

    gt::test::LogCapture log;
    // The parent folder does not exist, so the write itself fails after the panel was answered.
    dialogs->answerSavePanel(qdir() + "/missing folder/Pau.pdf");
    EXPECT_FALSE(vc->exportCoursePDF());
    ASSERT_EQ(dialogs->alerts.size(), 2u);  // the picture written, then the failure
    EXPECT_EQ(dialogs->alerts[1].message, "The page could not be saved.");
    EXPECT_FALSE(dialogs->alerts[1].informativeText.isEmpty());
    // The capture began after the successful picture, so this line is the PDF's failure.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("save file error: ", 0), 0u);
}

// Ink in a page rectangle (points, origin bottom-left) of a page rendered at two pixels a point.
bool inkIn(const QImage& page, QRectF points) {
    // QRectF calls the smaller y its top, which is the lower edge here because y grows upwards.
    // For QRectF(30, 50, 18, 60) at scale 2, the rows run from (842 - 110) x 2 = 1464 up to 1584,
    // and the columns from 60 up to 96.
    const double scale = page.width() / 595.0;
    for (int y = int((842 - points.bottom()) * scale); y < int((842 - points.top()) * scale); ++y)
        for (int x = int(points.left() * scale); x < int(points.right() * scale); ++x)
            if (qGray(page.pixel(x, y)) < 128) return true;
    // A picture that did not load has width 0, so neither loop runs and the answer is no ink as
    // well.
    return false;
}

QImage pdfPicture(const QString& pdf) {
    QProcess p;
    // At 144 dots an inch a point of 1/72 inch is two pixels, the same scale as the exported
    // picture. With -singlefile the tool adds .png to the given name and no page number.
    p.start(QStringLiteral("pdftoppm"), {"-png", "-r", "144", "-singlefile", pdf, pdf + "-page"});
    p.waitForFinished(gt::test::hangMs);
    return QImage(pdf + "-page.png");
}

// The fields' grey hints are examples: left empty, the pages print no designer at all.
TEST_F(DesignerScreen, EmptyDesignerFieldsPrintNoNames) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    auto* first = child<QLineEdit>("designer1TF");
    EXPECT_TRUE(first->text().isEmpty());
    EXPECT_FALSE(first->placeholderText().isEmpty());
    const QRectF pngNames(30, 50, 18, 60);   // left of the course picture, where the names go
    const QRectF pdfNames(30, 22, 150, 40);  // under the picture

    dialogs->answerSavePanel(qdir() + "/empty.png");
    // The save button exports the picture and Ctrl+S the PDF; each takes the answer queued just
    // before it.
    QTest::mouseClick(child<QPushButton>("saveB"), Qt::LeftButton);
    dialogs->answerSavePanel(qdir() + "/empty.pdf");
    QTest::keyClick(vc.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(inkIn(QImage(qdir() + "/empty.png"), pngNames));
    EXPECT_FALSE(inkIn(pdfPicture(qdir() + "/empty.pdf"), pdfNames));

    // The same probe sees a typed name.
    QTest::keyClicks(first, "Ann Weber");
    dialogs->answerSavePanel(qdir() + "/named.png");
    QTest::mouseClick(child<QPushButton>("saveB"), Qt::LeftButton);
    dialogs->answerSavePanel(qdir() + "/named.pdf");
    QTest::keyClick(vc.get(), Qt::Key_S, Qt::ControlModifier);
    // Finding ink in the same rectangles proves that the empty results above came from empty
    // fields, not from a misplaced probe or a picture that failed to load.
    EXPECT_TRUE(inkIn(QImage(qdir() + "/named.png"), pngNames));
    EXPECT_TRUE(inkIn(pdfPicture(qdir() + "/named.pdf"), pdfNames));
    EXPECT_EQ(dialogs->alerts.size(), 4u);  // one line per page written
}

gt::test::DropOutcome dropOn(QWidget* target, const QString& path) {
    return gt::test::dragAndDrop(target, QStringList{path});
}

// Covers what the logo box accepts, what it says when it refuses, and which designer receives the
// logo when two are open.
TEST_F(DesignerScreen, LogoDropOnItsOwnDesigner) {
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 255));
    ASSERT_TRUE(logo.save(qdir() + "/x.JPG", "JPG"));
    ASSERT_TRUE(logo.save(qdir() + "/x.jpeg", "JPG"));
    gt::test::writeFile(file("broken.png"), "not a picture");
    auto* target = child<QWidget>("importLogoDIV");

    // The picture data is sound; the .jpeg ending alone is refused, while .JPG is taken further
    // down.
    EXPECT_FALSE(dropOn(target, qdir() + "/x.jpeg").taken);
    // A .png that is no picture, and a folder holding two pictures, leave the logo unset and say why.
    dialogs->alerts.clear();
    gt::test::LogCapture log;
    EXPECT_FALSE(dropOn(target, qdir() + "/broken.png").taken);
    const auto folder = dropOn(target, qdir());
    // A folder is let in while hovering, and its contents are judged at the drop: entered, but not
    // taken.
    EXPECT_TRUE(folder.entered);
    EXPECT_TRUE(log.contains("is directory"));
    EXPECT_FALSE(vc->organizerLogo());
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "\u201Cbroken.png\u201D was not taken here");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "not a picture. This box takes a logo picture (.png or .jpg) or a folder holding one.");
    EXPECT_EQ(dialogs->alerts[1].message,
              QString("No logo was taken from \u201C%1\u201D").arg(QFileInfo(qdir()).fileName()));
    EXPECT_EQ(dialogs->alerts[1].informativeText, "The folder holds 2 pictures: drop the one to use.");

    // A second designer opened later: the drop still acts on the one dropped on.
    courserdesignerVC second;
    second.show();
    QApplication::processEvents();
    // The state now points at the second designer, so a drop handled through that pointer would
    // put the logo in the wrong window.
    EXPECT_TRUE(state->screens.curCourserdesignerVC.data() == &second);
    const auto jpg = dropOn(target, qdir() + "/x.JPG");
    EXPECT_TRUE(jpg.entered);
    EXPECT_TRUE(jpg.taken);
    ASSERT_TRUE(vc->organizerLogo());
    EXPECT_FALSE(second.organizerLogo());

    // A folder holding one picture, at any depth, gives the logo, as its hint says.
    QImage club(40, 40, QImage::Format_RGB32);
    // Slightly different from the first logo's 255, so the check can tell that the new logo
    // replaced the old one. PNG is lossless, which allows an exact comparison.
    club.fill(QColor(0, 0, 250));
    std::filesystem::create_directories(file("club/logos"));
    ASSERT_TRUE(club.save(qdir() + "/club/logos/club.png", "PNG"));
    EXPECT_TRUE(dropOn(target, qdir() + "/club").taken);
    ASSERT_TRUE(vc->organizerLogo());
    EXPECT_EQ(vc->organizerLogo()->pixelColor(20, 20), QColor(0, 0, 250));

    // The PDF page shows it at the top right.
    dialogs->answerSavePanel(qdir() + "/Augsburg_design_Semifinal.pdf");
    // The page is exported before looking for the tool, so the export is checked on every machine.
    ASSERT_TRUE(vc->exportCoursePDF());
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const QString pdf = qdir() + "/Augsburg_design_Semifinal.pdf";
    QProcess p;
    // At 72 dots an inch one pixel is one point, so page positions can be used directly as pixel
    // positions.
    p.start("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, qdir() + "/page"});
    ASSERT_TRUE(p.waitForFinished(gt::test::hangMs));
    const QImage page(qdir() + "/page.png");
    ASSERT_EQ(page.size(), QSize(595, 842));
    const QColor topRight = page.pixelColor(535, 60);
    // A range rather than the exact blue, since the logo has been scaled into the page and
    // rendered again.
    EXPECT_LT(topRight.red(), 40);
    EXPECT_GT(topRight.blue(), 200);
}

}  // namespace
