/*
 * Drives the selection screens as a user would, with keys, clicks, typed fields and dropped files,
 * and then looks at the table cells, the series in memory and the files on disk. Dialogs are
 * scripted: a test queues the answer before the action that opens the panel or alert, and reads
 * the recorded alerts afterwards. An opened series lives in the app state, hand entries go into it
 * through the accept button, Update scores it, and saving writes it out. The fixture builds a new
 * state and screen for each test and removes them in a fixed order.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include "app/app_state.h"
#include "formats/selection/selection_file.h"
#include "records/analysis/splittakerdata031.h"
#include "selection/screens/newselectionraceVC.h"
#include "selection/screens/selectionracesVC.h"
#include "selection/selection_pdf.h"
#include "series_fixture.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt {
namespace {

// Sends the enter event and then the drop, as a real drag would, and reports whether the target
// accepted both. sendEvent returns after the event is handled, so the mime data can live on the
// stack. A true result means the drop was taken, not that anything was imported.
bool drop(QWidget* target, const std::filesystem::path& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return enter.isAccepted() && dropped.isAccepted();
}

class SelectionScreen : public test::TempDirTest {
protected:
    // The scripted state is installed before the screen is built, and the screens are registered
    // before one is made by name. release() hands the controller to vc; the cast holds as long as
    // "selectionraces" names this class.
    void SetUp() override {
        dialogs = test::installScriptedState(state);
        registerSelectionScreens();
        vc.reset(static_cast<selectionracesVC*>(instantiateController("selectionraces").release()));
        vc->show();
        QApplication::processEvents();
    }
    // Editors go first, then the screen, then the installed pointer, and the state last, so that
    // no pointer to an object already gone is used on the way.
    void TearDown() override {
        // Deleting an editor deletes its pop-up windows too: pick the editors first.
        std::vector<QPointer<QWidget>> editors;
        // Collected before deleting, because a delete changes the list of top-level windows. A
        // QPointer turns null when its widget dies, and deleting null does nothing.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<newselectionraceVC*>(w)) editors.emplace_back(w);
        for (const auto& e : editors) delete e.data();
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    // A missing name is reported by EXPECT, since ASSERT cannot be used in a function that returns
    // a value; the caller then gets null.
    template <class T>
    T* child(QWidget* in, const char* name) const {
        T* w = in->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    template <class T>
    T* child(const char* name) const {
        return child<T>(vc.get(), name);
    }

    // Category 0 gets one athlete at 100 and 100 and one at 102 and 101, so the second is 2 % and
    // 1 % behind. The three birth years fall into three age groups.
    std::filesystem::path seriesFile() {
        auto s = test::seriesWithRaces({"Tacen", "Bratislava"});
        test::setTimes(test::addAthlete(s, 0, "SURNAME Given", 2003), {100, 100});
        test::setTimes(test::addAthlete(s, 0, "OTHER One", 1990), {102, 101});
        test::addAthlete(s, 1, "W One", 2008);
        const auto path = file("series.gksr");
        EXPECT_TRUE(writeSelectionRaceFile(chosenFile(path), s));
        return path;
    }
    // The answer is queued first, as the panel is asked for while the key press is being handled.
    void openSeries() {
        dialogs->answerOpenPanel({QString::fromStdString(seriesFile().string())});
        QTest::keyClick(vc.get(), Qt::Key_O, Qt::ControlModifier);
    }
    // Item 0 is the overview and item n the race at index n - 1. setCurrentIndex alone does not
    // emit activated, so the signal is sent here.
    void chooseRace(int item) {
        auto* race = child<QComboBox>("racePUB");
        race->setCurrentIndex(item);
        emit race->activated(item);
    }
    // An absent cell and an empty one both read as an empty text.
    QString cellText(int row, int col) const {
        auto* item = child<QTableWidget>("resultsTV")->item(row, col);
        return item ? item->text() : QString();
    }

    // Declared before vc, so that the screen would be destroyed first even without the resets in
    // TearDown.
    std::unique_ptr<AppState> state;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<selectionracesVC> vc;
};

TEST_F(SelectionScreen, OpenEnterAResultUpdateAndSave) {
    openSeries();
    ASSERT_TRUE(state->curSelectionRaces);
    EXPECT_EQ(child<QPushButton>("startSelectionRacesB")->text(), QStringLiteral("Edit"));
    EXPECT_EQ(child<QComboBox>("racePUB")->count(), 3);
    auto* table = child<QTableWidget>("resultsTV");
    EXPECT_EQ(table->columnCount(), 6);  // P, Athlete, Cat, Total and two races
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(cellText(0, 2), QStringLiteral("U23"));

    chooseRace(2);
    EXPECT_FALSE(child<QComboBox>("groupPUB")->isEnabled());
    table->selectRow(1);
    auto* time = child<QLineEdit>("raceTimeTF");
    ASSERT_TRUE(time->isEnabled());
    time->setText(QStringLiteral("12,5"));  // not a number: unchanged
    QTest::mouseClick(child<QPushButton>("acceptTimeChangeB"), Qt::LeftButton);
    // Race item 2 is index 1; its old 101.0 has to survive the entry with a comma.
    EXPECT_EQ(vc->savedData()->categories[0].athletes[1].racedata[1].resultTime, 101.0);
    table->selectRow(1);
    time->setText(QStringLiteral("95.3"));
    QTest::mouseClick(child<QPushButton>("acceptTimeChangeB"), Qt::LeftButton);
    EXPECT_EQ(vc->savedData()->categories[0].athletes[1].racedata[1].resultTime, 95.3);
    EXPECT_TRUE(time->text().isEmpty());

    chooseRace(0);  // the overview is scored as it is shown
    // OTHER One is now the fastest in the second race, where SURNAME Given falls about 4.93 %
    // behind (100 / 95.3). With the worse race dropped both score 0.00%, and the tie leaves OTHER
    // One in row 1.
    EXPECT_EQ(cellText(1, 3), QStringLiteral("0.00%"));
    QTest::mouseClick(child<QPushButton>("updateB"), Qt::LeftButton);
    EXPECT_EQ(cellText(1, 3), QStringLiteral("0.00%"));  // 2 % and 0 %: the worse one dropped
    EXPECT_EQ(cellText(1, 4), QStringLiteral("2.00%"));
    EXPECT_TRUE(child<QTableWidget>("resultsTV")->item(1, 4)->font().strikeOut());

    // An "S" typed into a field belongs to the field; S alone saves to the remembered file.
    const auto path = file("series.gksr");
    // The bytes before the key press: equal afterwards means no save, different means one.
    const std::string before = test::readFile(path);
    time->setFocus();
    QTest::keyClick(time, Qt::Key_S);
    EXPECT_EQ(test::readFile(path), before);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_S);
    EXPECT_TRUE(dialogs->savePanels.empty());
    EXPECT_NE(test::readFile(path), before);
    EXPECT_EQ(readSelectionRaceFile(path)->series.categories[0].athletes[1].racedata[1].resultTime, 95.3);
}

// Another program writes the series file after the coach opened it (an athlete added): the
// coach's entry and S, or Ctrl+S with the same file chosen in the panel, keep that athlete.
TEST_F(SelectionScreen, AnAthleteAnotherProgramAddedStaysWhenTheCoachSaves) {
    struct Case {
        const char* name;
        Qt::KeyboardModifiers keys;
    } cases[] = {{"S", Qt::NoModifier}, {"Ctrl+S onto the same file", Qt::ControlModifier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = test::seriesWithRaces({"Tacen", "Solkan"});
        for (const char* name : {"Smith John", "Bozic Luka"}) test::addAthlete(s, 0, name);
        // A file of its own for each pass, so the second does not start from what the first saved.
        const auto path = file(std::string(c.name) + ".gksr");
        ASSERT_TRUE(writeSelectionRaceFile(chosenFile(path), s));
        dialogs->answerOpenPanel({QString::fromStdString(path.string())});
        QTest::keyClick(vc.get(), Qt::Key_O, Qt::ControlModifier);

        // Built from the original series and written after the screen has loaded it: the disk now
        // has three athletes, the screen two. A save that wrote the screen's copy as it stands
        // would lose the third.
        auto other = s;
        test::addAthlete(other, 0, "Kauzer Peter");
        ASSERT_TRUE(writeSelectionRaceFile(chosenFile(path), other));

        chooseRace(1);
        auto* table = child<QTableWidget>("resultsTV");
        table->selectRow(0);
        child<QLineEdit>("racePosTF")->setText(QStringLiteral("1"));
        child<QLineEdit>("raceTimeTF")->setText(QStringLiteral("90.10"));
        child<QLineEdit>("racePenTF")->setText(QStringLiteral("0"));
        QTest::mouseClick(child<QPushButton>("acceptTimeChangeB"), Qt::LeftButton);
        table->setFocus();
        // Counted relative to the earlier pass, as both share the same dialogs. S must add no
        // panel, Ctrl+S exactly one.
        const std::size_t panels = dialogs->savePanels.size();
        if (c.keys != Qt::NoModifier) dialogs->answerSavePanel(QString::fromStdString(path.string()));
        QTest::keyClick(table, Qt::Key_S, c.keys);
        EXPECT_EQ(dialogs->savePanels.size(), panels + (c.keys != Qt::NoModifier ? 1 : 0));
        const auto back = readSelectionRaceFile(path);
        ASSERT_TRUE(back);
        const auto& athletes = back->series.categories[0].athletes;
        std::vector<std::string> names;
        bool timed = false;
        for (const auto& a : athletes) {
            names.push_back(a.name);
            for (const auto& r : a.racedata)
                timed = timed || (a.name == "Smith John" && r.pos == 1 && r.resultTime == 90.10);
        }
        // The added athlete follows the two known ones, and nobody appears twice.
        EXPECT_EQ(names, (std::vector<std::string>{"Smith John", "Bozic Luka", "Kauzer Peter"}));
        EXPECT_TRUE(timed) << "the coach's entry is in the file";
    }
}

// A coach's hand entry in one race of two: the race, the overview and the PDF rank the same way,
// and results nobody entered read "-", not the no-result marker.
TEST_F(SelectionScreen, HandEnteredRaceRanksAlikeOnScreenAndInThePdf) {
    auto s = test::seriesWithRaces({"Tacen", "Solkan"});
    for (const char* name : {"Smith John", "Bozic Luka", "Kauzer Peter"}) test::addAthlete(s, 0, name);
    const auto path = file("hand.gksr");
    ASSERT_TRUE(writeSelectionRaceFile(chosenFile(path), s));
    dialogs->answerOpenPanel({QString::fromStdString(path.string())});
    QTest::keyClick(vc.get(), Qt::Key_O, Qt::ControlModifier);

    chooseRace(1);
    auto* table = child<QTableWidget>("resultsTV");
    struct Entry {
        int row;
        const char *pos, *time, *pen;
    };
    // Time and penalty add up to the totals in the cells: 92.45 + 2 = 94.45 and 90.10 + 0 = 90.10.
    // The third athlete gets no entry.
    for (const Entry& e : {Entry{0, "2", "92.45", "2"}, Entry{1, "1", "90.10", "0"}}) {
        table->selectRow(e.row);
        child<QLineEdit>("racePosTF")->setText(QString::fromLatin1(e.pos));
        child<QLineEdit>("raceTimeTF")->setText(QString::fromLatin1(e.time));
        child<QLineEdit>("racePenTF")->setText(QString::fromLatin1(e.pen));
        QTest::mouseClick(child<QPushButton>("acceptTimeChangeB"), Qt::LeftButton);
    }
    // Joins a table row into one text, so a single comparison covers the number of columns, their
    // order and the empty cells.
    auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) cells << cellText(r, c);
        return cells.join(QLatin1Char('|'));
    };
    // Accepted but not scored yet: the percentages are empty, never the marker.
    EXPECT_EQ(row(0), QStringLiteral("1|Smith John|94.45||-|-"));
    EXPECT_EQ(row(1), QStringLiteral("2|Bozic Luka|90.10||-|-"));
    QTest::mouseClick(child<QPushButton>("updateB"), Qt::LeftButton);
    EXPECT_EQ(row(0), QStringLiteral("1|Bozic Luka|90.10|0.00%|-|-"));
    // 94.45 / 90.10 is about 1.0483, hence 4.83%. Update also sorts the rows by result; before it
    // they stood in the order of entry.
    EXPECT_EQ(row(1), QStringLiteral("2|Smith John|94.45|4.83%|-|-"));
    EXPECT_EQ(row(2), QStringLiteral("3|Kauzer Peter|-|-|-|-"));

    chooseRace(0);
    EXPECT_EQ(row(0), QStringLiteral("1|Bozic Luka|s|0.00%|0.00%|-"));
    // Solkan has no result and is the dropped race. The remaining 4.83 is divided by three, which
    // gives the score of 1.61%.
    EXPECT_EQ(row(1), QStringLiteral("2|Smith John|s|1.61%|4.83%|-"));
    EXPECT_EQ(row(2), QStringLiteral("3|Kauzer Peter|s|-|-|-"));

    selection::GroupPdfOptions options{{}, true, true};
    const auto files = selection::groupResultPdfs(*vc->savedData(), options, dir(), QDate(2026, 5, 1));
    ASSERT_FALSE(files.empty());
    QStringList printed;  // the senior MK1 standings, row by row
    // Switched by the headings in the order of the pages: texts between "Selection results" and
    // the x-times heading are collected, and those of the pages before and after are passed over.
    bool standings = false;
    for (const pdf::Page& page : files[0].pages)
        for (const pdf::TextItem* t : page.texts()) {
            if (t->text == QStringLiteral("Selection results"))
                standings = true;
            else if (t->text == QStringLiteral("Selection results xTimes"))
                standings = false;
            else if (standings)
                printed << t->text;
        }
    const QString text = printed.join(QLatin1Char('|'));
    // A search rather than equality, because other texts of the page may stand around the rows.
    // The printed rows have no "s" column, unlike the screen.
    EXPECT_TRUE(text.contains(
        QStringLiteral("1|Bozic Luka|0.00%|0.00%|-|2|Smith John|1.61%|4.83%|-|3|Kauzer Peter|-|-|-")))
        << text.toStdString();
    for (const QString& bad : {QStringLiteral("999"), QStringLiteral("1001"), QStringLiteral("333")})
        EXPECT_FALSE(text.contains(bad)) << text.toStdString();
}

TEST_F(SelectionScreen, OpeningOverUnsavedChangesAsksAndAFailedOpenKeepsTheFile) {
    openSeries();
    chooseRace(1);
    child<QTableWidget>("resultsTV")->selectRow(0);
    child<QLineEdit>("racePenTF")->setText(QStringLiteral("2"));
    QTest::mouseClick(child<QPushButton>("acceptTimeChangeB"), Qt::LeftButton);
    // Kept to compare with after the failed open, which must not replace the remembered file.
    const auto remembered = state->selectionRaceFileURL;
    // Answers are indexes into the alert's buttons, counted from 0: Save, Don't Save, Cancel.
    dialogs->answerAlert(2);  // Cancel
    QTest::keyClick(vc.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Save the changes to \u201Cseries.gksr\u201D?"));
    EXPECT_EQ(dialogs->alerts[0].buttons,
              (QStringList{QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")}));
    EXPECT_EQ(dialogs->openPanels.size(), 1u);  // the first open's only

    test::writeFile(file("bad.gksr"), "nonsense");
    dialogs->answerAlert(1);  // Don't Save
    dialogs->answerOpenPanel({QString::fromStdString(file("bad.gksr").string())});
    QTest::keyClick(vc.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(state->selectionRaceFileURL, remembered);
    // Choosing Don't Save does not discard the entry by itself: the penalty of 2 stays because the
    // new file could not be read.
    EXPECT_EQ(state->curSelectionRaces->categories[0].athletes[0].racedata[0].pen, 2);
}

TEST_F(SelectionScreen, StartNewForgetsTheFile) {
    openSeries();
    dialogs->answerAlert(1);  // "Start new"
    QTest::mouseClick(child<QPushButton>("startSelectionRacesB"), Qt::LeftButton);
    EXPECT_FALSE(state->curSelectionRaces);
    EXPECT_FALSE(state->selectionRaceFileURL);
    // The state keeps a pointer to the editor the button opened; the cast gives null for an object
    // of another class.
    auto* editor = qobject_cast<newselectionraceVC*>(state->screens.curNewselectionraceVC.data());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->hastolaod);
    // The athlete's year shows once: in its field, the stepper beside it is its arrows only.
    editor->show();
    QApplication::processEvents();
    auto* field = editor->findChild<QLineEdit*>("addAthleteYearTF");
    auto* stepper = editor->findChild<QSpinBox*>("addAthleteYearS");
    ASSERT_TRUE(field && stepper);
    EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(stepper->findChild<QLineEdit*>()->isVisible());
}

TEST_F(SelectionScreen, DropsImportIntoTheChosenRace) {
    openSeries();
    auto* target = child<QWidget>("importRaceDragImageView");
    const auto csv = file("results.csv");
    test::writeFile(csv, "Pos;SURNAME Name;Totaltime;Totalpen\r\n3;SURNAME Given;95,43;2\r\n");
    const auto before = *state->curSelectionRaces;
    auto* layout = child<QComboBox>("importingCSVfilePUB");
    // Item 1 is the layout with the position first and a decimal comma, matching the file above.
    layout->setCurrentIndex(1);
    // In the overview there is no race to write into.
    EXPECT_TRUE(drop(target, csv));
    // The drop itself is accepted and the refusal comes as an alert, so the return value cannot
    // tell the two outcomes apart.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, QStringLiteral("Choose a race first."));
    EXPECT_EQ(*state->curSelectionRaces, before);

    chooseRace(1);
    EXPECT_TRUE(drop(target, csv));
    // Race item 1 is index 0, and the row's three values land there.
    const auto& a = vc->savedData()->categories[0].athletes[0];
    EXPECT_EQ(a.racedata[0].pos, 3);
    EXPECT_EQ(a.racedata[0].resultTime, 95.43);
    EXPECT_EQ(a.racedata[0].pen, 2);

    splittakerdata031 analysis{};
    analysis.info.category = "MK1";
    auto& run = analysis.athletes.emplace_back();
    run.names = {"SURNAME Given"};
    run.sectioninfo.xTime = 80.5;
    const auto gkx = file("run.gkx");
    test::writeFile(gkx, *encodeDocument(analysis));
    // The same target takes both kinds of file. The analysis goes into the race still chosen, and
    // its run is matched by category and name.
    EXPECT_TRUE(drop(target, gkx));
    EXPECT_EQ(vc->savedData()->categories[0].athletes[0].racedata[0].xTime, 80.5);
    // What each import did, on screen.
    EXPECT_EQ(dialogs->alerts.back().message,
              QStringLiteral("1 of the 1 runs of \"run.gkx\" matched an athlete of the series."));
    EXPECT_TRUE(dialogs->alerts.back().informativeText.contains("x-times were written to"));
    // A broken race file changes nothing and says why, not only on the console.
    const auto broken = file("broken.gkx");
    test::writeFile(broken, "not an analysis file");
    // Copied after two good imports, to show that they survive the broken file.
    const auto kept = *vc->savedData();
    EXPECT_TRUE(drop(target, broken));
    EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("\"broken.gkx\" could not be read."));
    EXPECT_TRUE(dialogs->alerts.back().informativeText.contains("Nothing was changed"));
    EXPECT_EQ(*vc->savedData(), kept);
    EXPECT_FALSE(drop(target, dir()));  // a folder: nothing takes it
}

TEST_F(SelectionScreen, ExportsIntoAScriptedFolder) {
    openSeries();
    auto* exportV = child<QWidget>("exportV");
    EXPECT_TRUE(exportV->isHidden());
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(exportV->isHidden());
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);  // not exactly Ctrl
    EXPECT_FALSE(exportV->isHidden());

    const auto out = dir() / "out";
    std::filesystem::create_directories(out);
    dialogs->answerOpenPanel({QString::fromStdString(out.string())});
    QTest::mouseClick(child<QPushButton>("exportAsCSVB"), Qt::LeftButton);
    // rfind with position 0 looks at the start of the text alone, so a result of 0 means the file
    // begins with this header.
    EXPECT_EQ(test::readFile(out / "selection_results_MK1.csv")
                  .rfind("P;SURNAME Name;Club;Total;Tacen;Bratislava;\n", 0),
              0u);
    ASSERT_FALSE(dialogs->alerts.empty()) << "the export says where it went";
    EXPECT_TRUE(dialogs->alerts.back().message.endsWith(" written to \u2026/out"))
        << dialogs->alerts.back().message.toStdString();
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));

    // The end of the export is reported by a signal. The spy must exist before the click, or a
    // quick finish would be missed.
    QSignalSpy finished(vc.get(), &selectionracesVC::pdfExportFinished);
    dialogs->answerOpenPanel({QString::fromStdString(out.string())});
    QTest::mouseClick(child<QPushButton>("exportAsPDFB"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(gt::test::hangMs));
    // The signal carries the list of failures, so an empty one means that the files were written.
    EXPECT_TRUE(finished.at(0).at(0).toStringList().isEmpty());
    EXPECT_TRUE(std::filesystem::exists(out / "selection_results_MK1_U23.pdf"));
    EXPECT_TRUE(std::filesystem::exists(out / "selection_results_WC1_Junior.pdf"));
    // After the export the screen stands on the first group, as it did before.
    EXPECT_EQ(child<QComboBox>("groupPUB")->currentIndex(), 0);

    // The folder does not exist, so the summary and the file that goes beside it both fail: two
    // entries. The spy still holds the first signal, so this one is at index 1.
    dialogs->answerSavePanel(QString::fromStdString((dir() / "missing" / "Summary").string()));
    QTest::mouseClick(child<QPushButton>("exportPDFsummaryB"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(gt::test::hangMs));
    EXPECT_EQ(finished.at(1).at(0).toStringList().size(), 2);
    EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("The report could not be saved."));
}

TEST_F(SelectionScreen, EditorBuildsTheSeries) {
    dialogs->answerAlert(1);  // "No data has been found": "Start new"
    QTest::mouseClick(child<QPushButton>("startSelectionRacesB"), Qt::LeftButton);
    auto* editor = qobject_cast<newselectionraceVC*>(state->screens.curNewselectionraceVC.data());
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    auto* addAthleteB = child<QPushButton>(editor, "addAthleteB");
    child<QComboBox>(editor, "addAthletesCB")->setCurrentText(QStringLiteral("NOVAK Jan"));
    QTest::mouseClick(addAthleteB, Qt::LeftButton);
    // The question at the start was the first alert; this second one refuses the athlete, as there
    // is no race yet to hold results for.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts.back().informativeText, QStringLiteral("Add a race first."));

    auto* raceTF = child<QLineEdit>(editor, "addRaceTF");
    for (const char* location : {"Tacen", "Bratislava"}) {
        raceTF->setText(QString::fromLatin1(location));
        QTest::mouseClick(child<QPushButton>(editor, "addRaceB"), Qt::LeftButton);
    }
    child<QComboBox>(editor, "addAthletesCB")->setCurrentText(QStringLiteral("NOVAK Jan"));
    child<QLineEdit>(editor, "addAthleteYearTF")->setText(QStringLiteral("2009"));
    QTest::mouseClick(addAthleteB, Qt::LeftButton);
    ASSERT_EQ(editor->categories()[0].athletes.size(), 1u);
    EXPECT_EQ(editor->categories()[0].athletes[0].year, 2009);
    // An athlete gets a result entry for each race present, two by now.
    EXPECT_EQ(editor->categories()[0].athletes[0].racedata.size(), 2u);

    const auto list = file("athletes.csv");
    test::writeFile(list, "Cat;Name;Surname;year;club\nMK1;G;F;2004;C\nWK1;A;B;1990;D\n");
    // A table view receives its drops on the viewport, so that is the target, not the table
    // itself.
    EXPECT_TRUE(drop(child<QTableWidget>(editor, "athletesTV")->viewport(), list));
    EXPECT_EQ(editor->categories()[0].athletes.size(), 2u);
    // Given name A and surname B are stored surname first. The list adds to the athlete entered by
    // hand instead of replacing the entry.
    EXPECT_EQ(editor->categories()[1].athletes.at(0).name, "B A");
    // A list none of whose lines can be taken adds nothing and says why, line by line.
    const std::size_t before = dialogs->alerts.size();
    const auto invalid = file("invalid.csv");
    // One line fails by its year and the other by its category; both are explained in a single
    // alert, as the count of before + 1 requires.
    test::writeFile(invalid, "Cat;Name;Surname;year;club\nMK1;G;F;two thousand;C\nXK9;A;B;1990;D\n");
    EXPECT_TRUE(drop(child<QTableWidget>(editor, "athletesTV")->viewport(), invalid));
    EXPECT_EQ(editor->categories()[0].athletes.size(), 2u);
    ASSERT_EQ(dialogs->alerts.size(), before + 1);
    EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("No athlete was added from \"invalid.csv\"."));
    EXPECT_TRUE(dialogs->alerts.back().informativeText.contains("1 line is of a category"));
    EXPECT_TRUE(dialogs->alerts.back().informativeText.contains("MK1;G;F;two thousand;C"));

    // Delete acts on the table with the focus only; a race asks first.
    auto* races = child<QTableWidget>(editor, "racesTV");
    auto* athletes = child<QTableWidget>(editor, "athletesTV");
    athletes->selectRow(0);
    // Both tables now have a selected row, so the focus alone decides what Delete acts on.
    races->selectRow(1);
    races->setFocus();
    dialogs->answerAlert(1);  // Cancel
    QTest::keyClick(races, Qt::Key_Delete);
    EXPECT_EQ(dialogs->alerts.back().message, QStringLiteral("Are you sure you want to delete Bratislava?"));
    EXPECT_EQ(editor->races().size(), 2u);
    EXPECT_EQ(editor->categories()[0].athletes.size(), 2u);
    athletes->setFocus();
    athletes->selectRow(1);
    QTest::keyClick(athletes, Qt::Key_Delete);
    EXPECT_EQ(editor->categories()[0].athletes.size(), 1u);
    EXPECT_EQ(editor->races().size(), 2u);

    QTest::mouseClick(child<QPushButton>(editor, "saveB"), Qt::LeftButton);
    ASSERT_TRUE(state->curSelectionRaces);
    EXPECT_EQ(state->curSelectionRaces->races.size(), 2u);
    // The overview and two races: saving in the editor also refreshes the screen behind it.
    EXPECT_EQ(child<QComboBox>("racePUB")->count(), 3);
    EXPECT_EQ(child<QTableWidget>("resultsTV")->rowCount(), 1);
    // Saving in the editor puts the series into the app state, not into a file, so the screen
    // still counts it as unsaved.
    EXPECT_TRUE(vc->hasUnsavedChanges());
}

}  // namespace
}  // namespace gt
