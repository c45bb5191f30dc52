// The report contents chooser offscreen: the planning's athletes, the chosen athlete's seasons
// in stored order, the four sections, nothing checked, nothing selectable; an empty planning.
#include "reports/chooser/detailspdfVC.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "app/app_state.h"
#include "log_capture.h"
#include "reports/report_screens.h"
#include "scripted_dialogs.h"

namespace gt::test {
namespace {

// Fixture that gives each test its own AppState: a test writes the planning into state, then
// open() builds the chooser on it. The installed pointer refers to this member, so TearDown has to
// take it away again.
class ReportChooser : public ::testing::Test {
protected:
    void SetUp() override {
        state.setDialogs(std::make_unique<ScriptedDialogs>());
        installAppState(&state);
        registerReportScreens();
    }
    void TearDown() override {
        // The chooser is destroyed while the app state is still installed; left to the member
        // destructors it would go only after installAppState(nullptr).
        chooser.reset();
        installAppState(nullptr);
    }

    // selectedAthlete is an index into the planning's athletes and is set before show(), so the
    // screen already has it when it appears. The fixture owns the screen; a second call in one
    // test destroys the previous one, as the loop over indices below does.
    detailspdfVC* open(int selectedAthlete) {
        auto controller = instantiateController(QStringLiteral("detailspdfID"));
        chooser.reset(qobject_cast<detailspdfVC*>(controller.release()));
        EXPECT_NE(chooser, nullptr);
        chooser->selectedAthlete = selectedAthlete;
        chooser->show();
        return chooser.get();
    }
    static athletesplanning_v6 athlete(const std::string& name, std::vector<std::int64_t> seasons) {
        athletesplanning_v6 a{};
        a.name = name;
        for (std::int64_t y : seasons) {
            yearsplannings_v6 season{};
            season.year = y;
            a.year.push_back(season);
        }
        return a;
    }
    // Each row's check box state and text, "off 2025".
    static QStringList rows(QTableWidget* table) {
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r) {
            // Column 0 holds a container around the check box, hence the child search, while the
            // label in column 1 is the cell widget itself.
            auto* box = table->cellWidget(r, 0)->findChild<QCheckBox*>();
            auto* text = qobject_cast<QLabel*>(table->cellWidget(r, 1));
            // A missing check box reads "on" and a missing label "?", so neither can pass for an
            // expected "off ..." row.
            out << QString("%1 %2").arg(box && !box->isChecked() ? "off" : "on", text ? text->text() : "?");
        }
        return out;
    }

    AppState state;
    std::unique_ptr<detailspdfVC> chooser;
};

TEST_F(ReportChooser, ShowsTheAthletesSeasonsInStoredOrderAndTheSections) {
    // Bea's seasons are neither ascending nor descending, so 2025, 2023, 2024 can only come out if
    // the stored order is kept.
    state.curPlanning.athletes = {athlete("Ana", {2022}), athlete("Bea", {2025, 2023, 2024})};
    detailspdfVC* vc = open(1);
    ASSERT_EQ(vc->athletePUB->count(), 2);
    EXPECT_EQ(vc->athletePUB->itemText(0), "Ana");
    EXPECT_EQ(vc->athletePUB->currentText(), "Bea");
    EXPECT_EQ(rows(vc->yearsforreportTV), (QStringList{"off 2025", "off 2023", "off 2024"}));
    EXPECT_EQ(rows(vc->itemsforreportTV),
              (QStringList{"off Overview", "off Race analysis", "off Traing Analysis", "off Performance"}));

    const auto header = [](QTableWidget* t, int c) { return t->horizontalHeaderItem(c)->text(); };
    EXPECT_EQ(header(vc->itemsforreportTV, 0), "Selected");
    EXPECT_EQ(header(vc->itemsforreportTV, 1), "Title");
    EXPECT_EQ(header(vc->yearsforreportTV, 1), "Year");
    EXPECT_EQ(vc->yearsforreportTV->horizontalHeaderItem(1)->data(Qt::UserRole).toString(), "yearID");
    EXPECT_EQ(vc->itemsforreportTV->columnWidth(0), 50);
    EXPECT_EQ(vc->yearsforreportTV->columnWidth(0), 50);
    EXPECT_EQ(vc->itemsforreportTV->rowHeight(0), 26);

    // Rows cannot be selected; choosing another athlete leaves the seasons alone.
    for (QTableWidget* t : {vc->yearsforreportTV, vc->itemsforreportTV}) {
        EXPECT_EQ(t->selectionMode(), QAbstractItemView::NoSelection);
        t->selectRow(0);
        EXPECT_TRUE(t->selectionModel()->selectedIndexes().isEmpty());
    }
    // setCurrentIndex() does not send activated(), which Qt keeps for a user's choice, so the test
    // emits it by hand. The listed seasons stay Bea's although Ana, with 2022, is now current.
    vc->athletePUB->setCurrentIndex(0);
    emit vc->athletePUB->activated(0);
    EXPECT_EQ(vc->years(), (std::vector<std::int64_t>{2025, 2023, 2024}));

    // The check boxes take clicks like any check box.
    auto* box = vc->itemsforreportTV->cellWidget(2, 0)->findChild<QCheckBox*>();
    box->click();
    EXPECT_TRUE(box->isChecked());
}

TEST_F(ReportChooser, AnEmptyPlanningOrAnIndexOutsideItShowsEmptyLists) {
    // Index 0 is tried on an empty planning, 3 and -1 on a planning with one athlete, where 0 is
    // the sole valid index.
    for (int index : {0, 3, -1}) {
        state.curPlanning.athletes.clear();
        if (index != 0) state.curPlanning.athletes = {athlete("Ana", {2024})};
        detailspdfVC* vc = open(index);
        EXPECT_EQ(vc->yearsforreportTV->rowCount(), 0) << index;
        EXPECT_TRUE(vc->years().empty());
        EXPECT_EQ(vc->athletePUB->currentIndex(), -1);
        EXPECT_EQ(vc->itemsforreportTV->rowCount(), 4);
    }
}

TEST_F(ReportChooser, TheOpenerSaysWhereItGoes) {
    state.curPlanning.athletes = {athlete("Ana", {2024, 2025})};
    LogCapture log;
    showReportChooser(0);
    EXPECT_TRUE(log.contains("going to detailspdfID"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* vc = qobject_cast<detailspdfVC*>(w)) {
            EXPECT_EQ(vc->selectedAthlete, 0);
            EXPECT_EQ(vc->years(), (std::vector<std::int64_t>{2024, 2025}));
            // The fixture's chooser pointer does not hold this window, so the test deletes it
            // itself, before TearDown takes the app state away.
            delete vc;
            return;
        }
    ADD_FAILURE() << "no chooser window";
}

}  // namespace
}  // namespace gt::test
