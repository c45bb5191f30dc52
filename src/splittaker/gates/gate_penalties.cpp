// The penalty pane: the gate shown, its section, the penalty and its details.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "records/analysis/derived_values.h"
#include "splittaker/current_run.h"
#include "splittaker/record_text.h"
#include "splittaker/setup/control_makers.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/vocabularies.h"

namespace gt::splittaker {

namespace {

// Swaps a popup's vocabulary and returns it to the first item, since an index chosen in the old
// list could mean something else in the new one.
template <typename List>
void refill(QComboBox* combo, const List& items) {
    fillCombo(combo, items);
    combo->setCurrentIndex(0);
}

}  // namespace

void SplitGates::refillPenaltyGates() {
    // The selection is kept by position and clamped when the list shrinks: gate 20 at index 19
    // becomes gate 18 at index 17 when 18 gates remain. An empty popup reports -1, which becomes
    // 0. At least one gate is required, as std::clamp needs an upper bound no lower than the
    // first.
    const int keep = vc_.pengatePUB->currentIndex();
    vc_.pengatePUB->clear();
    for (int n = 1; n <= vc_.gatesS->value(); ++n) vc_.pengatePUB->addItem(QString::number(n));
    vc_.pengatePUB->setCurrentIndex(std::clamp(keep, 0, vc_.pengatePUB->count() - 1));
    vc_.gatesTF->setText(QString::number(vc_.gatesS->value()));
}

void SplitGates::followPenaltyGate() {
    // The section is the shown gate's own at every step: a value chosen for the gate never goes
    // into a section left from another gate or from sections since changed.
    const std::int64_t g = vc_.pengatePUB->currentText().toLongLong();
    // A gate outside every defined section leaves the previous section in place. The slot is
    // capped at 9 because a run has ten penalty labels; the field shows it counted from 1.
    if (const auto section = sectionOfGate(vc_.session().sectiondefined, g)) {
        vc_.currentRun().curpenSectionIndex = static_cast<std::int64_t>(std::min<std::size_t>(*section, 9));
        vc_.sectionforpendetTF->setText(QString::number(vc_.currentRun().curpenSectionIndex + 1));
    }
}

// Loads the chosen gate's stored penalty into the popups and changes no penalty itself.
void SplitGates::penaltyGateChosen() {
    followPenaltyGate();
    const std::int64_t g = vc_.pengatePUB->currentText().toLongLong();
    const auto slot = static_cast<std::size_t>(vc_.currentRun().curpenSectionIndex);
    QComboBox* pops[] = {vc_.penkindPUB,      vc_.penpolePUB,  vc_.penwayPUB, vc_.penmomentPUB,
                         vc_.pendirectionPUB, vc_.penstylePUB, vc_.peneyePUB};
    // The detail lists run parallel: an entry at position 2 has its kind, pole, way and the rest
    // at index 2 of each list. The order of pops must therefore match that of lists.
    if (const auto k = penaltyEntry(vc_.currentRun(), slot, g)) {
        const auto& d = vc_.currentRun().sections.pendetails[slot];
        const std::vector<std::int64_t>* lists[] = {&d.penkind,   &d.polekind, &d.penway, &d.moment,
                                                    &d.direction, &d.style,    &d.eye};
        for (int i = 0; i < 7; ++i) {
            const auto& list = *lists[i];
            // A list shorter than the entry's position has no value for this gate, so the popup
            // shows its first item.
            pops[i]->setCurrentIndex(*k < list.size() ? static_cast<int>(list[*k]) : 0);
        }
    } else {
        for (QComboBox* c : pops) c->setCurrentIndex(0);
    }
    updatePenaltyDetailEnabled();
}

// Stores the penalty first, then prepares the detail popups for it. The popup's index is itself
// the stored kind, so the item order has to stay none, touch, fifty.
void SplitGates::penaltyKindChosen() {
    followPenaltyGate();
    const std::int64_t g = vc_.pengatePUB->currentText().toLongLong();
    const bool upstream = std::find(vc_.session().upGates.begin(), vc_.session().upGates.end(), g) !=
                          vc_.session().upGates.end();
    const auto slot =
        static_cast<std::size_t>(std::clamp<std::int64_t>(vc_.currentRun().curpenSectionIndex, 0, 9));
    const int kind = vc_.penkindPUB->currentIndex();
    applyGatePenalty(vc_.currentRun(), slot, g, upstream, kind);
    // The ways depend on the kind of penalty, the moments and directions on whether the gate is
    // upstream. Details are stored as indices, so each popup must hold the list that fits the
    // gate.
    if (kind == touchPenalty || kind == fiftyPenalty) {
        if (kind == touchPenalty)
            refill(vc_.penwayPUB, touchways);
        else
            refill(vc_.penwayPUB, fiftyways);
        if (upstream) {
            refill(vc_.penmomentPUB, penmoments);
            refill(vc_.pendirectionPUB, pendirections);
        } else {
            refill(vc_.penmomentPUB, penmomentsForward);
            refill(vc_.pendirectionPUB, pendirectionsForward);
        }
        for (QComboBox* c : {vc_.penpolePUB, vc_.penstylePUB, vc_.peneyePUB}) c->setCurrentIndex(0);
    } else {
        for (QComboBox* c : {vc_.penkindPUB, vc_.penpolePUB, vc_.penwayPUB, vc_.penmomentPUB,
                             vc_.pendirectionPUB, vc_.penstylePUB, vc_.peneyePUB})
            c->setCurrentIndex(0);
    }
    // The text is read back from the run because applyGatePenalty has just rewritten it with the
    // section's new seconds.
    vc_.penlabels[slot]->setText(q(vc_.currentRun().penaltyLabels[slot]));
    updatePenaltyDetailEnabled();
    vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
}

// Writes only the detail whose popup was used. A gate without an entry is left unchanged, so a
// kind has to be chosen first.
void SplitGates::penaltyDetailChosen(QComboBox* sender) {
    followPenaltyGate();
    const std::int64_t g = vc_.pengatePUB->currentText().toLongLong();
    const auto slot =
        static_cast<std::size_t>(std::clamp<std::int64_t>(vc_.currentRun().curpenSectionIndex, 0, 9));
    const std::pair<QComboBox*, PenaltyDetail> map[] = {
        {vc_.penpolePUB, PenaltyDetail::pole},     {vc_.penwayPUB, PenaltyDetail::way},
        {vc_.penmomentPUB, PenaltyDetail::moment}, {vc_.pendirectionPUB, PenaltyDetail::direction},
        {vc_.penstylePUB, PenaltyDetail::style},   {vc_.peneyePUB, PenaltyDetail::eye}};
    for (const auto& [popup, which] : map)
        if (popup == sender) setPenaltyDetail(vc_.currentRun(), slot, g, which, sender->currentIndex());
    updatePenaltyDetailEnabled();
}

// Setting the kind popup from code does not emit activated, so each method that may change it
// calls this at its end.
void SplitGates::updatePenaltyDetailEnabled() {
    const bool on = vc_.penkindPUB->currentText() != QLatin1String("-");
    for (QComboBox* c : {vc_.penpolePUB, vc_.penwayPUB, vc_.penmomentPUB, vc_.pendirectionPUB,
                         vc_.penstylePUB, vc_.peneyePUB})
        c->setEnabled(on);
}

void SplitGates::clearPenaltyMarks() {
    // The namespace is needed because this method's own name hides the free function that clears
    // the run's data.
    splittaker::clearPenaltyMarks(vc_.currentRun());
    for (QComboBox* c : {vc_.pengatePUB, vc_.penkindPUB, vc_.penpolePUB, vc_.penwayPUB, vc_.penmomentPUB,
                         vc_.pendirectionPUB, vc_.penstylePUB, vc_.peneyePUB})
        c->setCurrentIndex(0);
    vc_.sectionforpendetTF->setText(QStringLiteral("1"));
    // The slot returns to 0 together with the gate popup and the section field, so all three point
    // to the start again.
    vc_.currentRun().curpenSectionIndex = 0;
    updatePenaltyDetailEnabled();
}

}  // namespace gt::splittaker
