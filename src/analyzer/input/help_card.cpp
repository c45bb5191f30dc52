/*
 * Builds the help card's rows once and turns a row into the text of its key label. The rows' order
 * in the table is their order on the card, since the screen places each one by its index.
 */
#include "analyzer/input/help_card.h"

namespace gt::analyzer {

const std::vector<HelpRow>& helpCardRows() {
    // Created on the first call and kept, so the returned reference stays valid. The card's height
    // fits these 21 rows: the last starts at 620 - 50 - 28 × 20 = 10, and one more would fall
    // outside.
    static const std::vector<HelpRow> rows{
        {"ctrl + i", "Import split file"},
        {"arrow up/down", "Change/select athlete"},
        {"arrow left/right", "Change/select section/course"},
        {"ctrl + e", "Show/hide export options"},
        {"c", "Compare function"},
        {"f", "Full window view"},
        {"ctrl + g", "Show/hide graph"},
        {"ctrl + p", "Activate/deactivate drawing mode"},
        {"a", "Previous frame"},
        {"d", "Next frame"},
        {"t", "Show/hide timer"},
        {"enter/return/space", "Play/pause"},
        {"c", "Compare function"},
        {"esc", "Full screen"},
        {"s", "Change speed of video"},
        {"ctrl + m", "Multi(21)view mode"},
        {"ctrl + n", "Open new Main Analyzer window"},
        {"ctrl + w", "Close Main Analyzer window"},
        {"ctrl + t", "Open tag mode"},
        {"ctrl + x", "Show fix cameras"},
        {"ctrl + l", "Open line detection mode (BETA)"},
    };
    return rows;
}

QString helpKeyLabel(const HelpRow& row) {
    return QStringLiteral("Keyboard + ") + row.key + QStringLiteral(":");
}

}  // namespace gt::analyzer
