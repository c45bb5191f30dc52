/*
 * Builds table cell widgets without a parent, so the caller must pass each one to a table or
 * another owner that will delete it.
 */
#include "splittaker/table_cells.h"

#include <QLabel>
#include <QPushButton>

namespace gt::splittaker {

namespace {

const QString chosenStyle = QStringLiteral("background: rgba(20, 20, 255, 64);");

}  // namespace

QLabel* textCell(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QPushButton* buttonCell(const QString& title, bool chosen) {
    auto* b = new QPushButton(title);
    b->setFlat(true);
    if (chosen) b->setStyleSheet(chosenStyle);
    return b;
}

}  // namespace gt::splittaker
