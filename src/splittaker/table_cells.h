#pragma once
// The cells of the split taker's tables: a centred text, or a flat button highlighted while
// what it stands for is chosen (the tables choose through their buttons, not by selection).
#include <QString>

class QLabel;
class QPushButton;

namespace gt::splittaker {

QLabel* textCell(const QString& text);
QPushButton* buttonCell(const QString& title, bool chosen);

}  // namespace gt::splittaker
