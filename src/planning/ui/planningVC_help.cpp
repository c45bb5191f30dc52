// The planning help: the screen's shortcuts in a scrollable window of their own; every call
// opens a new one.
#include <QFont>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "app/helpers/key_event_views.h"
#include "core/log.h"
#include "planning/ui/planningVC.h"

namespace gt {

namespace {

struct HelpRow {
    const char* shortcut;
    const char* description;
};

constexpr HelpRow helpRows[] = {
    {"Ctrl + i", "Import a planning file (.planning)"},
    {"New/Edit Group", "Create a new group or edit the existing one"},
    {"Ctrl + s", "Save the current planning"},
    {"Left/right arrows", "Move between microcycles"},
    {"Keyboard e", "Edit current microcycle data"},
    {"Click on selected microcycles", "Open microcycle view"},
    {"Click on unselected microcycles", "Select microcycle"},
};

QLabel* helpLabel(QWidget* parent, const QString& text, int pointSize, bool bold, int y, int x, int height) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pointSize);  // the layout is in points of 1 pixel
    font.setBold(bold);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setGeometry(x, y, 600, height);
    return label;
}

}  // namespace

void planningVC::showPlanningHelp() {
    log("help!");
    constexpr int rows = int(std::size(helpRows));
    constexpr int height = 130 * rows + 100;

    auto* document = new viewwithkeyevent;
    document->setObjectName(QStringLiteral("planningHelpDocument"));
    document->setFixedSize(600, height);
    // Laid out from the top: a row of height h placed y points above the bottom starts at
    // height - y - h.
    QLabel* title = helpLabel(document, QStringLiteral("Planning help"), 30, true, 15, 0, 35);
    title->setObjectName(QStringLiteral("planningHelpTitle"));
    title->setAlignment(Qt::AlignCenter);
    int y = height - 50;
    for (int i = 0; i < rows; ++i) {
        y -= 80;
        helpLabel(document, QString::fromUtf8(helpRows[i].shortcut), 15, true, height - y - 22, 5, 22)
            ->setObjectName(QStringLiteral("planningHelpShortcut%1").arg(i));
        y -= 50;
        helpLabel(document, QString::fromUtf8(helpRows[i].description), 15, false, height - y - 22, 5, 22)
            ->setObjectName(QStringLiteral("planningHelpDescription%1").arg(i));
    }

    auto* window = new QScrollArea;
    window->setObjectName(QStringLiteral("planningHelpWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Planning help window"));
    window->setWidget(document);
    window->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window->resize(600, 600);
    window->verticalScrollBar()->setValue(0);  // the title first
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace gt
