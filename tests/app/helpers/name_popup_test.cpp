#include "app/helpers/name_popup.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <memory>

namespace {

// A pop-up of names in a window's row, as the season planning's top row holds its athletes.
class NamePopUp : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* row = new QHBoxLayout(window.get());
        row->addWidget(new QLabel(QStringLiteral("Athlete")));
        box = new QComboBox;
        row->addWidget(box);
        row->addStretch(1);
        gt::fitPopUpToNames(box);
        window->resize(900, 60);
        window->show();
        QApplication::processEvents();
    }
    void settle() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    // The room the box's field gives the chosen name.
    int field() const {
        QStyleOptionComboBox option;
        option.initFrom(box);
        return box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    }
    std::unique_ptr<QWidget> window;
    QComboBox* box = nullptr;
};

TEST_F(NamePopUp, NamesAddedAfterItShowsAreReadWhole) {
    const int before = box->width();
    // The planning is opened after the window: its names arrive in a box already shown.
    const QStringList names = {QStringLiteral("Ana"),
                               QStringLiteral("Jiří Prskavec-Hořejšová Kühnle Dvořáková"),
                               QStringLiteral("Łukasz Połaczyk-Grzegorczykowa Ibarrondo")};
    box->addItems(names);
    settle();
    EXPECT_GT(box->width(), before);
    for (int i = 0; i < names.size(); ++i) {
        box->setCurrentIndex(i);
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_LE(box->fontMetrics().horizontalAdvance(names[i]), field());
        EXPECT_TRUE(box->toolTip().isEmpty()) << "a whole name needs no tooltip";
    }
    box->showPopup();
    settle();
    for (const QString& name : names)
        EXPECT_LE(box->view()->fontMetrics().horizontalAdvance(name), box->view()->viewport()->width());
    box->hidePopup();

    // The box narrows again when the long names go.
    box->clear();
    box->addItem(QStringLiteral("Ana"));
    settle();
    EXPECT_EQ(box->minimumWidth(), 180);
}

TEST_F(NamePopUp, ANameWiderThanTheMostIsReadWholeInTheTooltip) {
    const QString endless =
        QStringLiteral("Maialen Chourraut Yurramendiño Etxeberria-Ibarrondo de la Fuente Zubizarreta");
    box->addItems({QStringLiteral("Ana"), endless});
    box->setCurrentIndex(1);
    settle();
    EXPECT_LE(box->width(), 420);
    EXPECT_EQ(box->toolTip(), endless);
    box->setCurrentIndex(0);
    EXPECT_TRUE(box->toolTip().isEmpty());
}

}  // namespace
