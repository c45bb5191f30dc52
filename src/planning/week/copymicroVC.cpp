/*
 * Lets the user pick a source week from any athlete and season and copy it into a week of one
 * fixed target season. The combo boxes are filled in planning order, so their current indices
 * serve directly as athlete, season and week indices. Changing the athlete relists the seasons,
 * and every choice leads to updateAccept, which enables Accept only while both weeks can be found.
 * Accepting copies through planning::copyWeek, refreshes the canvas if there is one and reports
 * the edit. The three target values must be set before viewDidLoad reads them.
 */
#include "planning/week/copymicroVC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/view_helpers.h"
#include "planning/season_view.h"
#include "planning/ui/planningVC.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/week_copy.h"

namespace gt {

copymicroVC::copymicroVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("copyweekID"));
    setWindowTitle(QStringLiteral("Copy week"));
}

void copymicroVC::viewDidLoad() {
    copynamePUB = named(new QComboBox(this), "copynamePUB");
    copyyearPUB = named(new QComboBox(this), "copyyearPUB");
    copymicroPUB = named(new QComboBox(this), "copymicroPUB");
    tocopynameL = named(new QLabel(this), "tocopynameL");
    tocopyyearL = named(new QLabel(this), "tocopyyearL");
    tocopymicroPUB = named(new QComboBox(this), "tocopymicroPUB");
    fitPopUpToNames(copynamePUB);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Copy from"), this), 0, 0);
    grid->addWidget(copynamePUB, 0, 1);
    grid->addWidget(copyyearPUB, 0, 2);
    grid->addWidget(copymicroPUB, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Copy to"), this), 1, 0);
    grid->addWidget(tocopynameL, 1, 1);
    grid->addWidget(tocopyyearL, 1, 2);
    grid->addWidget(tocopymicroPUB, 1, 3);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    auto* note = new QLabel(QStringLiteral("The week's sessions are replaced by the copies."), this);
    note->setEnabled(false);
    root->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelB = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelB");
    acceptB = named(new QPushButton(QStringLiteral("Accept"), this), "acceptB");
    acceptB->setDefault(true);
    buttons->addWidget(cancelB);
    buttons->addWidget(acceptB);
    root->addLayout(buttons);
    // The longest name whole; never narrower than it always was.
    sizeToContentsAtLeast(root, 560);

    const planningdatac_v6& planning = appState().curPlanning;
    // One item per athlete, none skipped or sorted: the item's index is later used as the
    // athlete's index.
    for (const auto& athlete : planning.athletes) copynamePUB->addItem(QString::fromStdString(athlete.name));
    // The canvas's own athlete and season are where a coach copies from most.
    if (planning::athleteAt(planning, tocopyAthlete)) copynamePUB->setCurrentIndex(tocopyAthlete);
    // Called by hand because setting the index in code does not emit activated. It must follow the
    // athlete's choice, whose seasons it lists, and precede the year's choice below, which
    // clearing the box would undo.
    copynamePUBA();
    if (planning::seasonAt(planning, tocopyAthlete, tocopyYear)) copyyearPUB->setCurrentIndex(tocopyYear);
    if (const auto* target = planning::athleteAt(planning, tocopyAthlete))
        tocopynameL->setText(QString::fromStdString(target->name));
    if (const auto* season = planning::seasonAt(planning, tocopyAthlete, tocopyYear))
        tocopyyearL->setText(QString::number(season->year));
    // M1 stands at index 0, so the box index is the zero-based week number.
    for (int i = 1; i <= planning::weeksPerSeason; ++i) {
        copymicroPUB->addItem(QStringLiteral("M%1").arg(i));
        tocopymicroPUB->addItem(QStringLiteral("M%1").arg(i));
    }
    // The match is on the whole text, so M1 does not find M12. A tocopyMicro of 11 selects M12;
    // one outside the season finds nothing and leaves the box without a choice.
    copymicroPUB->setCurrentIndex(copymicroPUB->findText(QStringLiteral("M%1").arg(tocopyMicro + 1)));
    tocopymicroPUB->setCurrentIndex(tocopymicroPUB->findText(QStringLiteral("M%1").arg(tocopyMicro + 1)));
    // Repeated here because the call inside copynamePUBA came before the week boxes had any items.
    updateAccept();

    // Connected after the boxes are filled; activated reports only choices made by the user.
    connect(copynamePUB, &QComboBox::activated, this, [this] { copynamePUBA(); });
    for (QComboBox* box : {copyyearPUB, copymicroPUB, tocopymicroPUB})
        connect(box, &QComboBox::activated, this, [this] { updateAccept(); });
    connect(acceptB, &QPushButton::clicked, this, [this] {
        // The window stays open when the copy is refused, so another week can be chosen.
        if (acceptA()) close();
    });
    connect(cancelB, &QPushButton::clicked, this, [this] { cancelA(); });
}

// After clearing, the first season added becomes the current one. An athlete without seasons
// leaves the box empty with index -1. The button is judged again because the source week has
// changed with the athlete.
void copymicroVC::copynamePUBA() {
    copyyearPUB->clear();
    if (const auto* athlete = planning::athleteAt(appState().curPlanning, copynamePUB->currentIndex()))
        for (const auto& season : athlete->year) copyyearPUB->addItem(QString::number(season.year));
    updateAccept();
}

void copymicroVC::updateAccept() {
    // Both pointers are null until viewDidLoad has built the widgets.
    if (!acceptB || !tocopymicroPUB) return;
    planningdatac_v6& planning = appState().curPlanning;
    acceptB->setEnabled(
        planning::weekAt(planning, copynamePUB->currentIndex(), copyyearPUB->currentIndex(),
                         copymicroPUB->currentIndex()) &&
        planning::weekAt(planning, tocopyAthlete, tocopyYear, tocopymicroPUB->currentIndex()));
}

// Both weeks are given by index and looked up at the moment of copying, since the planning may
// have changed after Accept was enabled.
bool copymicroVC::acceptA() {
    AppState& state = appState();
    const std::optional<int> days = planning::copyWeek(
        state.curPlanning,
        {copynamePUB->currentIndex(), copyyearPUB->currentIndex(), copymicroPUB->currentIndex()},
        {tocopyAthlete, tocopyYear, tocopymicroPUB->currentIndex()});
    // Tests whether there is a result, not its value: a returned 0 still counts as copied.
    if (!days) {
        state.dialogs().message(QStringLiteral("The week could not be copied."),
                                QStringLiteral("The chosen weeks are no longer in the planning in use."));
        return false;
    }
    // The cast gives null when no canvas is open, and the refresh is then skipped. The canvas is
    // shown tocopyMicro, the week this window was opened with, even when another target week was
    // picked.
    if (auto* canvas = qobject_cast<microcreatorVC*>(state.screens.curMicrocreatorVC.data()))
        canvas->showWeek(tocopyMicro);
    planningEdited();
    return true;
}

void copymicroVC::cancelA() {
    close();
}

}  // namespace gt
