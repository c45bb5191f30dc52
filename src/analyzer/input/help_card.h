#pragma once
// The rows of the screen's help card: a key and what it does. The card documents the key table;
// its labels name the keys this keyboard has (ctrl, not the other platform's command key).
#include <QString>
#include <vector>

namespace gt::analyzer {

struct HelpRow {
    QString key;          // "ctrl + i"
    QString description;  // "Import split file"
};
const std::vector<HelpRow>& helpCardRows();

// "Keyboard + ctrl + i:", the text of a row's key label.
QString helpKeyLabel(const HelpRow& row);

// The card's size; the rows run down from 50 points below its top edge, 28 points apart.
inline constexpr double helpCardWidth = 500;
inline constexpr double helpCardHeight = 620;
inline constexpr double helpRowPitch = 28;

}  // namespace gt::analyzer
