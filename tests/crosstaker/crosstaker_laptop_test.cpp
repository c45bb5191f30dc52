// The kayak-cross window as the menu opens it on a 1280 x 800 laptop, the smallest screen a
// coach has (this binary's own screen): with the widest gate row, a list of long names and a
// heat of four, the window lies on the screen and its contents fit its width in either event,
// so nothing needs a sideways scroll; the heat's pop-up lists lie on the screen too.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include "app/app_state.h"
#include "crosstaker/cross_stepper.h"
#include "crosstaker/crosstakerVC.h"
#include "support/laptop_screen.h"
#include "support/scripted_app_state.h"

using namespace gt;

namespace {

const char* const longNames[] = {
    "Jiří Prskavec-Hořejšová Kühnle", "Maialen Chourraut Yurramendiño", "Benjamin Savšek-Zupančič Oblak",
    "Ricarda Funk-Bärtschi Lindgren", "Mallory Franklin-Ó Súilleabhán", "Luka Božič-Kauzer Štefančičová",
    "Ève Chloé Pérez-Lefèvre Dubois", "Ondřej Tunka-Přibyl Vávrovský",  "Łukasz Połaczyk-Grzegorczykowa",
    "Núria Vilarrubla-Gómez Ibáñez",
};

class CrossTakerOnALaptop : public ::testing::Test {
protected:
    void SetUp() override {
        test::installScriptedState(state);
        for (const char* name : longNames)
            state->icfRankingList.push_back({name, "CZE", {1}, {"MX1"}, {1.0f}});
        auto made = instantiateController(QStringLiteral("crossTaker"));
        screen = qobject_cast<crosstakerVC*>(made.get());
        ASSERT_NE(screen, nullptr);
        made.release()->presentInNewWindow();
        QApplication::processEvents();
    }
    void TearDown() override {
        gt::test::discardOpenWindows();
        installAppState(nullptr);
        state.reset();
    }
    void settle() {
        for (int i = 0; i < 8; ++i) QApplication::processEvents();
    }
    void chooseEvent(int index) {
        screen->eventPUB->setCurrentIndex(index);
        emit screen->eventPUB->activated(index);
        settle();
    }

    std::unique_ptr<AppState> state;
    crosstakerVC* screen = nullptr;
};

TEST_F(CrossTakerOnALaptop, ContentsFitTheWindowsWidthInEitherEvent) {
    // Ten gates and no roll: the longest gate row.
    screen->rollAfterS->setValue(10);
    screen->gatesS->setValue(9);
    screen->gatesS->stepBy(1);
    ASSERT_EQ(screen->gatesBs.size(), 13u);
    for (int r = 0; r < 10; ++r) {
        screen->ath1CB->setEditText(QString::fromUtf8(longNames[r]));
        screen->posTF->setText(QString::number(r + 1));
        screen->timeTF->setText(QString::number(58.37 + r * 0.91, 'f', 2));
        screen->saveB->click();
    }
    ASSERT_EQ(screen->curCrossData->timetrials.size(), 10u);
    screen->locationCB->setEditText(QStringLiteral("Pau Pyrénées Stade d'Eaux Vives"));

    QWidget* window = screen->window();
    const QRect available = window->screen()->availableGeometry();
    ASSERT_EQ(available, QRect(0, 0, 1280, 800));
    for (const int event : {0, 1}) {
        chooseEvent(event);
        if (event == 1) {
            for (std::size_t b = 0; b < screen->athletesCBs.size(); ++b)
                screen->athletesCBs[b]->setEditText(QString::fromUtf8(longNames[b + 3]));
            emit screen->ath4CB->lineEdit()->editingFinished();
            for (std::size_t k = 0; k < screen->eliGenOrderCBs.size(); ++k)
                screen->eliGenOrderCBs[k]->setCurrentIndex(int(k));
            settle();
        }
        SCOPED_TRACE(screen->eventPUB->currentText().toStdString());
        EXPECT_TRUE(available.contains(window->frameGeometry()));
        if (auto* scroll = window->findChild<QScrollArea*>()) {
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
            EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
        }
        // Every control shown lies within the window's width, where the coach sees it.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->isWindow()) continue;
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) &&
                !qobject_cast<QLineEdit*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QTableView*>(w))
                continue;
            const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
            EXPECT_LE(at.right(), window->width() - 1)
                << w->objectName().toStdString() << " " << w->metaObject()->className();
        }
    }

    // The gate order's pop-up list lies on the screen with every name of the heat whole.
    QComboBox* last = screen->eliGenOrderCBs.back();
    last->showPopup();
    settle();
    const QWidget* list = last->view()->viewport();
    EXPECT_TRUE(available.contains(last->view()->window()->frameGeometry()));
    for (int i = 0; i < last->count(); ++i)
        EXPECT_GE(list->width(), last->fontMetrics().horizontalAdvance(last->itemText(i)) + 8)
            << last->itemText(i).toStdString();
    last->hidePopup();
}

}  // namespace

int main(int argc, char** argv) {
    return gt::test::runOnLaptopScreen(argc, argv, [] { gt::registerCrosstakerScreens(); });
}
