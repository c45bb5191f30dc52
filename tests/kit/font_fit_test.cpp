/*
 * Checks that a font is shrunk in whole points until a text's measured advance fits a width, and
 * that the label form picks the same size. Widths are measured with QFontMetrics at run time, so
 * the limits follow whatever system font the machine has.
 */
#include "kit/font_fit.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

#include "app/helpers/view_helpers.h"

namespace {

QFont boldSystem(qreal points) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

TEST(FontShrunkToFit, ShrinksAPointAtATimeUntilTheTextFitsAndKeepsAFontThatFits) {
    const QString title = QStringLiteral("Upstream gates 5 to 9, river left");
    const QFont start = boldSystem(12);
    const int whole = QFontMetrics(start).horizontalAdvance(title);

    // A text exactly as wide as the limit counts as fitting.
    EXPECT_EQ(gt::fontShrunkToFit(title, whole, start, true), start);

    const QFont fitted = gt::fontShrunkToFit(title, whole / 2, start, true);
    EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(title), whole / 2);
    EXPECT_TRUE(fitted.bold());
    // Whole points down from 12, and the first size that fits: one point more did not.
    EXPECT_EQ(fitted.pointSizeF(), std::floor(fitted.pointSizeF()));
    EXPECT_GT(QFontMetrics(boldSystem(fitted.pointSizeF() + 1)).horizontalAdvance(title), whole / 2);
}

TEST(FontShrunkToFit, StopsAfterTheStepTakenBelowThreePoints) {
    const QFont fitted =
        gt::fontShrunkToFit(QStringLiteral("Far too long for no room at all"), 0, boldSystem(4), false);
    // No size fits a width of 0, so 4 goes to 3, 2 and 1: the step taken at 2 is the last.
    EXPECT_EQ(fitted.pointSizeF(), 1.0);
    EXPECT_FALSE(fitted.bold());
}

// The screens' label form and the metrics form agree, so a report fits its titles as the
// screen does.
TEST(FontShrunkToFit, AgreesWithTheLabelForm) {
    QLabel label;
    label.setMargin(0);
    label.setFont(boldSystem(12));
    label.setText(QStringLiteral("Sasha Dimitrova-Ease, Semifinal"));
    label.resize(90, 20);
    // Taken before the label is shrunk, since shrinking replaces the font measured here.
    const QFont expected =
        gt::fontShrunkToFit(label.text(), label.contentsRect().width(), label.font(), true);
    gt::shrinkFontToFit(&label, true);
    EXPECT_EQ(label.font().pointSizeF(), expected.pointSizeF());
    // Without a real reduction the two forms would agree trivially.
    EXPECT_LT(expected.pointSizeF(), 12);
}

}  // namespace
