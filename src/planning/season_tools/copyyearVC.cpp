/*
 * Lets the user pick a source athlete and season and copies that season onto a target given by two
 * indexes. viewDidLoad fills the lists from the shared planning; a change of athlete refills the
 * seasons, and each choice runs updateAccept, which asks canCopySeason whether Accept may be
 * pressed. List rows double as indexes into the planning, so both lists must keep its order. The
 * target indexes have to be set before viewDidLoad, which writes the target labels once.
 */
#include "planning/season_tools/copyyearVC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/view_helpers.h"
#include "planning/season_tools/season_copy.h"
#include "planning/season_view.h"
#include "planning/ui/planningVC.h"

namespace gt {

copyyearVC::copyyearVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("copytoID"));
    setWindowTitle(QStringLiteral("Copy season"));
}

void copyyearVC::viewDidLoad() {
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    copynamePUB = named(new QComboBox(this), "copynamePUB");
    copyyearPUB = named(new QComboBox(this), "copyyearPUB");
    tocopynameL = named(new QLabel(this), "tocopynameL");
    tocopyyearL = named(new QLabel(this), "tocopyyearL");
    grid->addWidget(new QLabel(QStringLiteral("Copy from"), this), 0, 0);
    grid->addWidget(copynamePUB, 0, 1);
    grid->addWidget(copyyearPUB, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Copy to"), this), 1, 0);
    grid->addWidget(tocopynameL, 1, 1);
    grid->addWidget(tocopyyearL, 1, 2);
    root->addLayout(grid);
    root->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelB = named(new QPushButton(QStringLiteral("Cancel"), this), "cancelB");
    acceptB = named(new QPushButton(QStringLiteral("Accept"), this), "acceptB");
    acceptB->setDefault(true);
    buttons->addWidget(cancelB);
    buttons->addWidget(acceptB);
    root->addLayout(buttons);
    // The longest name whole; never narrower than it always was.
    sizeToContentsAtLeast(root, 420);
    fitPopUpToNames(copynamePUB);

    const planningdatac_v6& planning = appState().curPlanning;
    // One row per athlete, unsorted and unfiltered: copynamePUBA and copySeason use the row as the
    // athlete's index, even where names repeat.
    for (const auto& athlete : planning.athletes) copynamePUB->addItem(QString::fromStdString(athlete.name));
    // Called by hand because activated fires on the user's choice, not when code fills the list.
    copynamePUBA();
    // A target index that names no athlete leaves the label empty; the season's label below works
    // the same way.
    if (const auto* target = planning::athleteAt(planning, tocopyAthlete))
        tocopynameL->setText(QString::fromStdString(target->name));
    if (const auto* season = planning::seasonAt(planning, tocopyAthlete, tocopyYear))
        tocopyyearL->setText(QString::number(season->year));

    connect(copynamePUB, &QComboBox::activated, this, [this] { copynamePUBA(); });
    connect(copyyearPUB, &QComboBox::activated, this, [this] { updateAccept(); });
    connect(acceptB, &QPushButton::clicked, this, [this] { copySeason(); });
    connect(cancelB, &QPushButton::clicked, this, [this] { cancelA(); });
}

void copyyearVC::copynamePUBA() {
    // Without the clear, the former athlete's seasons would stay and shift the rows away from the
    // season indexes. The first season added to the empty list becomes the current one.
    copyyearPUB->clear();
    if (const auto* athlete = planning::athleteAt(appState().curPlanning, copynamePUB->currentIndex()))
        for (const auto& season : athlete->year) copyyearPUB->addItem(QString::number(season.year));
    // Runs also when no athlete was found, so Accept follows the emptied list.
    updateAccept();
}

void copyyearVC::updateAccept() {
    // No athlete, a target that names no season or a source without seasons: nothing to copy.
    acceptB->setEnabled(planning::canCopySeason(appState().curPlanning,
                                                {copynamePUB->currentIndex(), copyyearPUB->currentIndex()},
                                                {tocopyAthlete, tocopyYear}));
}

void copyyearVC::copySeason() {
    AppState& state = appState();
    // Indexes are read again at the click. When the copy is refused, the window stays open and the
    // planning isn't reported as edited.
    if (!planning::copySeason(state.curPlanning, {copynamePUB->currentIndex(), copyyearPUB->currentIndex()},
                              {tocopyAthlete, tocopyYear}))
        return;
    planningEdited();
    close();
}

void copyyearVC::cancelA() {
    close();
}

}  // namespace gt
