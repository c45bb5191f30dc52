// Gate buttons, section definitions, gate penalties, the marking modes and their panes.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>

#include "app/app_state.h"
#include "core/log.h"
#include "platform/media/player.h"
#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"
#include "records/analysis/derived_values.h"
#include "splittaker/current_run.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/vocabularies.h"

namespace gt {

using namespace splittaker;

namespace {

// Draws the numbered gate buttons between "S" and "F" and makes their clicks, and the pop-ups
// beside them, act on the session and the current run. The text of the mode pop-up decides what a
// gate click means: pick a micro split, pick an upstream, toggle a gate's upstream mark or set one
// end of a section. A button's "tag" is both its gate number and its index in gatesBs, so the
// other methods rely on buildGateButtons having filled that list in order. Penalty entry finds the
// section from the gate, while the marking methods take the player's time and pass it to the rules
// in splittaker.
constexpr int gateWidth = 40;
constexpr int gateHeight = 22;
// The pitch leaves a gap of 5 between buttons 40 wide; the row step of 25 in gatePosition leaves 3
// below buttons 22 high.
constexpr int gatePitch = 45;

// Ten buttons to a row, counted from "S" at 0: index 23 lands in column 3 of row 2, at (135, 50).
// The section frames in gateButtonClicked count on the same ten.
QPoint gatePosition(int index) {
    return {(index % 10) * gatePitch, (index / 10) * 25};
}

// Takes any list whose items offer data() and size(); the length is passed along, so the items
// need no closing null. The selection falls back to the first entry, so a choice made from the old
// list is lost.
template <typename List>
void refill(QComboBox* combo, const List& items) {
    combo->clear();
    for (const auto& item : items)
        combo->addItem(QString::fromUtf8(item.data(), static_cast<int>(item.size())));
    combo->setCurrentIndex(0);
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

void alertCareful(const QString& text) {
    appState().dialogs().alert({QStringLiteral("Careful!"), text, {}});
}

}  // namespace

// The "upstream" property set here is what highlightCurrentGate and restrictGateButtons read
// later, not session_.upGates itself. After a change to upGates the button has to be titled again,
// or its colour and its enabling lag behind.
void splittakerVC::titleGateButton(QPushButton* button, int gate) {
    const bool upstream =
        std::find(session_.upGates.begin(), session_.upGates.end(), gate) != session_.upGates.end();
    button->setText(QString::number(gate));
    button->setProperty("upstream", upstream);
    button->setStyleSheet(upstream ? QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;")
                                   : QStringLiteral("color: rgb(0, 200, 0); font-weight: bold;"));
}

// Deletes and remakes the whole row from the spin box's value. With keepCount false the spin box
// first goes back to the default count, otherwise its present value stands. Pointers to the old
// buttons are dead afterwards.
void splittakerVC::buildGateButtons(bool keepCount) {
    for (auto* b : gatesBs) delete b;
    gatesBs.clear();
    if (!keepCount) {
        // Keeps the spin box from announcing the new range and value while the old buttons are
        // already gone. The blocker ends with this block.
        const QSignalBlocker block(gatesS);
        gatesS->setRange(static_cast<int>(minGates), static_cast<int>(maxGates));
        gatesS->setValue(static_cast<int>(defaultGates));
    }
    gatesTF->setText(QString::number(gatesS->value()));
    const int count = gatesS->value();
    // Two more buttons than gates: with 18 gates the indices run from 0 to 19, "S" being 0, gate n
    // being n and "F" being 19.
    for (int i = 0; i <= count + 1; ++i) {
        auto* b = new QPushButton(moreinfoV);
        b->setObjectName(QStringLiteral("gateB%1").arg(i));
        b->setProperty("tag", i);
        b->setGeometry(QRect(gatePosition(i), QSize(gateWidth, gateHeight)));
        if (i == 0) {
            b->setText(QStringLiteral("S"));
        } else if (i == count + 1) {
            b->setText(QStringLiteral("F"));
        } else {
            titleGateButton(b, i);
        }
        // A click must not take the keyboard focus away from the control that has it.
        b->setFocusPolicy(Qt::NoFocus);
        // Qt leaves a child hidden when it is added to a parent already on screen, so each button
        // has to be shown explicitly.
        b->show();
        connect(b, &QPushButton::clicked, this, [this, b] { gateButtonClicked(b->property("tag").toInt()); });
        gatesBs.push_back(b);
    }
    moreinfoV->setFixedWidth(10 * gatePitch);
    // The frames go under the new buttons, so that they surround them without covering them or
    // catching their clicks.
    splitselectionV1->lower();
    splitselectionV2->lower();
    refillPenaltyGates();
}

void splittakerVC::changeGateCount() {
    // The row always holds "S", the gates and "F"; one rebuild keeps it so for any step.
    buildGateButtons(true);
}

// Keeps the chosen position as far as the new count allows: with gate 20 chosen (index 19) and 18
// gates left, index 17, gate 18, is taken. An empty pop-up reports -1, which becomes 0. The clamp
// needs at least one gate in the list.
void splittakerVC::refillPenaltyGates() {
    const int keep = pengatePUB->currentIndex();
    pengatePUB->clear();
    for (int n = 1; n <= gatesS->value(); ++n) pengatePUB->addItem(QString::number(n));
    pengatePUB->setCurrentIndex(std::clamp(keep, 0, pengatePUB->count() - 1));
    gatesTF->setText(QString::number(gatesS->value()));
}

// The modes are tried in turn and each returns, so the code after "Strokes" is the splits case.
// There setSectionIndex_ decides: 0 means no section is being defined and a gate toggles its
// upstream mark, 1 to 10 means the click sets an end of that section.
void splittakerVC::gateButtonClicked(int tag) {
    setSaveStatus(QStringLiteral("Not saved"));
    const QString mode = modeTitle();
    if (mode == QLatin1String("Micro Splits")) {
        curGate_ = tag;
        // The tag indexes the micro splits directly, "S" being entry 0. A gate without an entry is
        // still selected, but the video stays where it is.
        if (static_cast<std::size_t>(tag) < run_.microsplits.size())
            seekTo(run_.microsplits[static_cast<std::size_t>(tag)].cmtime);
        highlightCurrentGate(curGate_);
        return;
    }
    if (mode == QLatin1String("Upstreams")) {
        // Picking a gate by hand starts its marking over at the entry step, whatever step the
        // previous gate had reached.
        upstream_.upfuncmode = 0;
        upstreamKeyStatusB->setText(QStringLiteral("Entry"));
        curGate_ = tag;
        highlightCurrentGate(curGate_);
        showUpstream(curGate_);
        return;
    }
    if (mode == QLatin1String("Strokes")) return;
    const int finish = static_cast<int>(gatesBs.size()) - 1;
    // "S" and "F" cannot be upstreams, so outside a section definition a click on them falls
    // through to the return below.
    if (tag > 0 && tag < finish && setSectionIndex_ == 0) {
        toggleUpstreamGate(session_.upGates, tag);
        titleGateButton(gatesBs[static_cast<std::size_t>(tag)], tag);
        return;
    }
    if (setSectionIndex_ == 0) return;
    auto& defined = session_.sectiondefined;
    // Sections may be defined in any order. Choosing section 3 first makes three entries, the two
    // before it standing at {0, 0} until they are defined.
    if (defined.size() < static_cast<std::size_t>(setSectionIndex_))
        defined.resize(static_cast<std::size_t>(setSectionIndex_), {0, 0});
    auto& definition = defined[static_cast<std::size_t>(setSectionIndex_ - 1)];
    if (definition.size() < 2) definition.resize(2, 0);
    QPushButton* title = sectiontitleBs[static_cast<std::size_t>(setSectionIndex_ - 1)];
    QPushButton* sender = gatesBs[static_cast<std::size_t>(tag)];
    if (puttitlephase_ == 1) {
        gate1index_ = tag;
        // The frame takes over the button's own geometry with a margin of 3, so the two must share
        // a parent widget.
        splitselectionV1->setGeometry(sender->geometry().adjusted(-3, -3, 3, 3));
        splitselectionV1->show();
        splitselectionV1->lower();
        splitselectionV2->hide();
        puttitlephase_ = 2;
        title->setText(sender->text() + QStringLiteral(" - "));
        definition[0] = gate1index_;
        return;
    }
    // The phase stays at 2 after this click, so a further gate click moves the second end again.
    // Clicking the section's title button ends the definition.
    if (puttitlephase_ == 2) {
        gate2index_ = tag;
        // Sorted for the frame, which has to span the same buttons whichever end was clicked
        // first.
        const int a = std::min(gate1index_, gate2index_);
        const int b = std::max(gate1index_, gate2index_);
        auto band = [&](QWidget* v, int from, int to) {
            const QRect r = gatesBs[static_cast<std::size_t>(from)]->geometry().united(
                gatesBs[static_cast<std::size_t>(to)]->geometry());
            v->setGeometry(r.adjusted(-3, -3, 3, 3));
            v->show();
            v->lower();
        };
        // A section within one row needs one frame. From gate 7 to gate 12 it takes two: 7 to 9 in
        // the first row and 10 to 12 in the second.
        if (a / 10 == b / 10) {
            band(splitselectionV1, a, b);
            splitselectionV2->hide();
        } else {
            band(splitselectionV1, a, std::min(finish, (a / 10) * 10 + 9));
            band(splitselectionV2, (b / 10) * 10, b);
        }
        title->setText(gatesBs[static_cast<std::size_t>(gate1index_)]->text() + QStringLiteral(" - ") +
                       sender->text());
        definition[1] = gate2index_;
    }
}

// Takes a section number from 1. The first click on a title starts its definition and colours it
// red, a second click on the same title ends it. Clicking title 4 while 3 is active resets the
// phase first, so the block below starts 4 at once instead of ending 3.
void splittakerVC::selectSectionForTitle(int n) {
    if (n != setSectionIndex_) {
        puttitlephase_ = 0;
        splitselectionV1->hide();
        splitselectionV2->hide();
    }
    if (puttitlephase_ == 0) {
        for (int i = 0; i < 10; ++i)
            sectiontitleBs[i]->setStyleSheet(
                i + 1 == n ? QStringLiteral("background: rgb(255, 0, 0); color: white;") : QString());
        setSectionIndex_ = n;
        puttitlephase_ = 1;
    } else {
        for (auto* b : sectiontitleBs) b->setStyleSheet(QString());
        setSectionIndex_ = 0;
        puttitlephase_ = 0;
        splitselectionV1->hide();
        splitselectionV2->hide();
    }
}

// Repaints the row and also decides which buttons can be clicked. The current gate stays enabled
// in every mode because its pass ends early; "S" and "F" are disabled unless one of them is
// current.
void splittakerVC::highlightCurrentGate(std::int64_t gate) {
    const QString mode = modeTitle();
    for (std::size_t i = 0; i < gatesBs.size(); ++i) {
        QPushButton* b = gatesBs[i];
        b->setEnabled(true);
        const QString base = b->property("upstream").toBool()
                                 ? QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;")
                             : (b->text() == QLatin1String("S") || b->text() == QLatin1String("F"))
                                 ? QString()
                                 : QStringLiteral("color: rgb(0, 200, 0); font-weight: bold;");
        if (b->property("tag").toLongLong() == gate) {
            b->setStyleSheet(base + QStringLiteral("background: yellow;"));
            for (std::size_t s = 0; s < session_.sectiondefined.size(); ++s) {
                const auto& d = session_.sectiondefined[s];
                // A section holds its first gate but not its last, so neighbours can share one:
                // with {0, 5} and {5, 12}, gate 5 lights section 2.
                if (d.size() >= 2 && d[0] <= gate && gate < d[1])
                    highlightCurrentSection(static_cast<std::int64_t>(s) + 1);
            }
            continue;
        }
        b->setStyleSheet(base);
        const bool downstream = !b->property("upstream").toBool();
        // With three micro splits stored, entries 0 to 2 can be revisited and button 3, the next
        // in line, stays open; from 4 on the buttons are closed, so gates are not skipped.
        if ((mode == QLatin1String("Micro Splits") && i > run_.microsplits.size()) ||
            (mode == QLatin1String("Upstreams") && downstream) || b->text() == QLatin1String("S") ||
            b->text() == QLatin1String("F"))
            b->setEnabled(false);
    }
}

void splittakerVC::followPenaltyGate() {
    // The section is the shown gate's own at every step: a value chosen for the gate never goes
    // into a section left from another gate or from sections since changed.
    const std::int64_t g = pengatePUB->currentText().toLongLong();
    if (const auto section = sectionOfGate(session_.sectiondefined, g)) {
        // The screen has ten section slots, so a later section is held in the last one, index 9.
        // The index counts from 0 and the text field from 1.
        run_.curpenSectionIndex = static_cast<std::int64_t>(std::min<std::size_t>(*section, 9));
        sectionforpendetTF->setText(QString::number(run_.curpenSectionIndex + 1));
    }
}

// Shows what is stored for the gate, or the first entry of each pop-up when the gate has no
// penalty in this section.
void splittakerVC::penaltyGateChosen() {
    followPenaltyGate();
    const std::int64_t g = pengatePUB->currentText().toLongLong();
    const auto slot = static_cast<std::size_t>(run_.curpenSectionIndex);
    QComboBox* pops[] = {penkindPUB,      penpolePUB,  penwayPUB, penmomentPUB,
                         pendirectionPUB, penstylePUB, peneyePUB};
    // The entry is a position shared by the parallel detail lists, and the pop-ups above stand in
    // the same order as the lists below. A new detail has to go to the same place in both.
    if (const auto k = penaltyEntry(run_, slot, g)) {
        const auto& d = run_.sections.pendetails[slot];
        const std::vector<std::int64_t>* lists[] = {&d.penkind,   &d.polekind, &d.penway, &d.moment,
                                                    &d.direction, &d.style,    &d.eye};
        for (int i = 0; i < 7; ++i) {
            const auto& list = *lists[i];
            // A list too short to reach this penalty shows its first entry instead of being read
            // past its end.
            pops[i]->setCurrentIndex(*k < list.size() ? static_cast<int>(list[*k]) : 0);
        }
    } else {
        for (QComboBox* c : pops) c->setCurrentIndex(0);
    }
    updatePenaltyDetailEnabled();
}

// The penalty is applied to the run first; then the detail pop-ups are refilled to suit it. The
// ways depend on the kind, while the moments and directions depend on whether the gate is an
// upstream.
void splittakerVC::penaltyKindChosen() {
    followPenaltyGate();
    const std::int64_t g = pengatePUB->currentText().toLongLong();
    const bool upstream =
        std::find(session_.upGates.begin(), session_.upGates.end(), g) != session_.upGates.end();
    const auto slot = static_cast<std::size_t>(std::clamp<std::int64_t>(run_.curpenSectionIndex, 0, 9));
    const int kind = penkindPUB->currentIndex();
    applyGatePenalty(run_, slot, g, upstream, kind);
    if (kind == touchPenalty || kind == fiftyPenalty) {
        if (kind == touchPenalty)
            refill(penwayPUB, touchways);
        else
            refill(penwayPUB, fiftyways);
        if (upstream) {
            refill(penmomentPUB, penmoments);
            refill(pendirectionPUB, pendirections);
        } else {
            refill(penmomentPUB, penmomentsForward);
            refill(pendirectionPUB, pendirectionsForward);
        }
        for (QComboBox* c : {penpolePUB, penstylePUB, peneyePUB}) c->setCurrentIndex(0);
    } else {
        for (QComboBox* c :
             {penkindPUB, penpolePUB, penwayPUB, penmomentPUB, pendirectionPUB, penstylePUB, peneyePUB})
            c->setCurrentIndex(0);
    }
    // Read after applyGatePenalty, so that the label shows the section with this penalty counted.
    penlabels[slot]->setText(q(run_.penaltyLabels[slot]));
    // Has to follow the resets above, as it goes by the text the kind pop-up shows at this moment.
    updatePenaltyDetailEnabled();
    setSaveStatus(QStringLiteral("Not saved"));
}

// One handler for six pop-ups: the sender's pointer picks the detail to set. The stored value is
// the entry's index, not its text, so the order of the vocabularies matters to stored penalties.
void splittakerVC::penaltyDetailChosen(QComboBox* sender) {
    followPenaltyGate();
    const std::int64_t g = pengatePUB->currentText().toLongLong();
    const auto slot = static_cast<std::size_t>(std::clamp<std::int64_t>(run_.curpenSectionIndex, 0, 9));
    const std::pair<QComboBox*, PenaltyDetail> map[] = {
        {penpolePUB, PenaltyDetail::pole},     {penwayPUB, PenaltyDetail::way},
        {penmomentPUB, PenaltyDetail::moment}, {pendirectionPUB, PenaltyDetail::direction},
        {penstylePUB, PenaltyDetail::style},   {peneyePUB, PenaltyDetail::eye}};
    for (const auto& [popup, which] : map)
        if (popup == sender) setPenaltyDetail(run_, slot, g, which, sender->currentIndex());
    updatePenaltyDetailEnabled();
}

void splittakerVC::updatePenaltyDetailEnabled() {
    const bool on = penkindPUB->currentText() != QLatin1String("-");
    for (QComboBox* c : {penpolePUB, penwayPUB, penmomentPUB, pendirectionPUB, penstylePUB, peneyePUB})
        c->setEnabled(on);
}

// The visible title is the mode's identity: the comparisons in these methods use its exact text,
// so a renamed entry must be renamed in them too.
QString splittakerVC::modeTitle() const {
    return modePUB->currentText();
}

// When restricted, only upstream gates stay clickable, and with disableAll not even those. When
// not restricted, disableAll has no effect and the whole row is enabled.
void splittakerVC::restrictGateButtons(bool restricted, bool disableAll) {
    gatesS->setEnabled(!restricted);
    for (auto* b : gatesBs) {
        b->setEnabled(true);
        if (restricted && (disableAll || !b->property("upstream").toBool() ||
                           b->text() == QLatin1String("S") || b->text() == QLatin1String("F")))
            b->setEnabled(false);
    }
}

void splittakerVC::enableSectionButtons(bool enabled) {
    for (auto* b : sectionButtons) b->setEnabled(enabled);
    for (auto* b : sectiontitleBs) b->setEnabled(enabled);
}

void splittakerVC::detailsChosen() {
    const std::pair<const char*, QWidget*> panes[] = {
        {"Results", resultsOfInterestV}, {"Penalty details", pendetailsV}, {"Comments", sectioncommentsV},
        {"Fix cameras", fixcamerasV},    {"Team radio", teamradioV},       {"Strategy", strategyV}};
    const QString title = detailsPUB->currentText();
    bool known = false;
    for (const auto& [name, p] : panes) known = known || title == QLatin1String(name);
    // An unlisted title leaves the panes as they are; without this check the loop below would hide
    // them all.
    if (!known) return;
    for (const auto& [name, p] : panes) p->setVisible(title == QLatin1String(name));
}

void splittakerVC::showDetailsPopUp(bool shown) {
    detailsPUB->setVisible(shown);
    detailsCaptionL->setVisible(shown);  // no caption beside the room the pop-up leaves
    // Without details the timing mode's pane stands right under the pop-ups.
    detailsSV->setVisible(shown);
}

// Starts by hiding every pane; each mode then shows only what it needs. A mode whose precondition
// fails explains why and goes back to the splits.
void splittakerVC::modeChosen() {
    showDetailsPopUp(false);
    for (QWidget* p : {resultsOfInterestV, pendetailsV, strategyV, sectioncommentsV, fixcamerasV, teamradioV,
                       splitsGroupV, microsplitsGroupV, upstreamGroupV, tagGroupV})
        p->hide();
    // Clears the yellow highlight the previous mode may have left on a gate.
    for (auto* b : gatesBs) {
        if (b->text() == QLatin1String("S") || b->text() == QLatin1String("F"))
            b->setStyleSheet(QString());
        else
            titleGateButton(b, b->property("tag").toInt());
    }
    auto backToSplits = [this] {
        // Index 0 has to remain "Splits" in the pop-up, as the fallback goes by position.
        modePUB->setCurrentIndex(0);
        showDetailsPopUp(true);
        detailsChosen();
        splitsGroupV->show();
    };
    const QString mode = modeTitle();
    if (mode == QLatin1String("Splits")) {
        backToSplits();
        gatesS->setEnabled(true);
        for (auto* b : gatesBs) b->setEnabled(true);
        enableSectionButtons(true);
    } else if (mode == QLatin1String("Custom tags")) {
        if (session_.selectedAthlete == -1) {
            alertCareful(QStringLiteral("An athlete must be selected to enter tag mode."));
            backToSplits();
            return;
        }
        gatesS->setEnabled(false);
        for (auto* b : gatesBs) b->setEnabled(false);
        tagGroupV->show();
        splitsGroupV->show();  // the run's times stay in sight while tagging
        reloadTagTables();
    } else if (mode == QLatin1String("Micro Splits")) {
        splitsGroupV->show();
        // The first title still reading "Split 1" is taken as the sign that no section has been
        // defined; defining the first section replaces that text.
        if (sectiontitleBs[0]->text() == QLatin1String("Split 1")) {
            alertCareful(
                QStringLiteral("Sections have not been defined.\n\nGo to Splits and define them first."));
            backToSplits();
            return;
        }
        curGate_ = 0;
        gatesS->setEnabled(true);
        for (auto* b : gatesBs) b->setEnabled(true);
        // Comes after the buttons are enabled, since it closes those beyond the next split; the
        // other way round all would be open again.
        highlightCurrentGate(0);
        enableSectionButtons(false);
        microsplitsGroupV->show();
    } else if (mode == QLatin1String("Upstreams")) {
        splitsGroupV->show();
        // Must come before front() below, which an empty list does not allow.
        if (session_.upGates.empty()) {
            alertCareful(QStringLiteral(
                "There are not any upstreams defined!\n\nGo to Splits and define them first."));
            backToSplits();
            return;
        }
        // Brings the run's upstream records into line with the marked gates before showUpstream
        // looks one up by its gate number.
        matchUpstreamsToGates(run_, session_.upGates);
        curGate_ = session_.upGates.front();
        highlightCurrentGate(curGate_);
        showUpstream(curGate_);
        upstreamGroupV->show();
        // Comes after the highlight, which enables and disables buttons by its own rule; this call
        // has the last word on which can be clicked and also locks the gate count.
        restrictGateButtons(true, false);
        enableSectionButtons(false);
    } else if (mode == QLatin1String("Strokes")) {
        appState().dialogs().alert(
            {QStringLiteral("Sorry!"),
             QStringLiteral("This feature is not ready yet.\n\nIt will come with a future update."),
             {}});
        modePUB->setCurrentIndex(0);
        showDetailsPopUp(true);
        detailsChosen();
        gatesS->setEnabled(false);
        for (auto* b : gatesBs) b->setEnabled(false);
    }
    // Takes the focus back from the pop-up, so that the screen's key commands work straight away.
    setFocus();
}

// Selects the gate's upstream record for marking and shows its values. A gate without a record
// leaves the selection and the labels unchanged.
void splittakerVC::showUpstream(std::int64_t gate) {
    for (std::size_t i = 0; i < run_.upstreams.size(); ++i) {
        const auto& u = run_.upstreams[i];
        if (u.num != gate) continue;
        upstream_.selectedUp = static_cast<std::int64_t>(i);
        upgateL->setText(QStringLiteral("Gate %1").arg(gate));
        uptimeL->setText(QStringLiteral("Time: ") + q(twoDecimals(u.time)) + QStringLiteral("s"));
        uptimeentranceL->setText(QStringLiteral("Entrace: ") + q(twoDecimals(u.timeEntrace)) +
                                 QStringLiteral("s"));
        uptimeexitL->setText(QStringLiteral("Exit: ") + q(twoDecimals(u.timeExit)) + QStringLiteral("s"));
        // The video moves only to an entry time that was really marked; a missing or zero mark
        // leaves it in place.
        if (!u.cmtimes.empty() && !u.cmtimes[0].isZeroMark()) seekTo(u.cmtimes[0]);
        updirectionPUB->setCurrentIndex(static_cast<int>(u.direction));
        upstylePUB->setCurrentIndex(static_cast<int>(u.style));
    }
}

void splittakerVC::markUpstreamTime() {
    // Holds on to the record being marked, so that the labels below show its new times even if the
    // selection moves on.
    const auto before = upstream_.selectedUp;
    // The qualifier is needed: inside this class the plain name finds the method itself, not the
    // free function.
    const auto next = splittaker::markUpstreamTime(run_, upstream_, playerTime());
    if (before >= 0 && before < static_cast<std::int64_t>(run_.upstreams.size())) {
        const auto& u = run_.upstreams[static_cast<std::size_t>(before)];
        uptimeentranceL->setText(QStringLiteral("Entrace: ") + q(twoDecimals(u.timeEntrace)) +
                                 QStringLiteral("s"));
        uptimeL->setText(QStringLiteral("Time: ") + q(twoDecimals(u.time)) + QStringLiteral("s"));
        uptimeexitL->setText(QStringLiteral("Exit: ") + q(twoDecimals(u.timeExit)) + QStringLiteral("s"));
    }
    if (next) {
        curGate_ = *next;
        highlightCurrentGate(curGate_);
        showUpstream(curGate_);
    }
    // Written last, because marking or showing the next gate can follow a change of step.
    upstreamKeyStatusB->setText(q(upstreamStepTitle(upstream_.upfuncmode)));
}

// A mark that is accepted recalculates the run's sections from the micro splits, using the section
// titles as they stand on the buttons. The highlight is renewed either way.
void splittakerVC::markMicroSplit() {
    const std::int64_t gates = gatesTF->text().toLongLong();
    if (splittaker::markMicroSplit(run_, curGate_, gates, playerTime())) {
        std::vector<std::string> titles;
        for (auto* b : sectiontitleBs) titles.push_back(b->text().toStdString());
        calculateFromMicroSplits(run_, titles, session_.totalsplits,
                                 static_cast<std::int64_t>(gatesBs.size()) - 1,
                                 overwritesplitsB->isChecked());
        showRun();
        reloadRunsTable();
    }
    highlightCurrentGate(curGate_);
}

void splittakerVC::markTagTime() {
    if (!player_) return;
    if (splittaker::markTagTime(run_, tag_, playerTime(), tagCommentTF->text().toStdString()))
        reloadTagTables();
}

// Needs a session with an analysis file and a named athlete; without a name the athlete box turns
// red. Cancelling the panel keeps the earlier list, a new choice replaces it.
void splittakerVC::selectFixedCameraVideos() {
    if (!session_.splitsfile) return;
    if (athleteCB->currentText().isEmpty()) {
        athleteCB->setStyleSheet(QStringLiteral("background: red;"));
        return;
    }
    OpenPanelRequest request;
    request.title = QStringLiteral("Choose the fixed-camera videos");
    request.directory = QFileInfo(*session_.splitsfile).path();
    request.allowsMultipleSelection = true;
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    std::vector<std::string> names;
    // Only the file names are kept. playFixedCamera joins them to the session's folder, so the
    // videos have to lie there.
    for (const QString& p : *chosen) names.push_back(QFileInfo(p).fileName().toStdString());
    std::sort(names.begin(), names.end());
    run_.fixvideos = names;
}

void splittakerVC::playFixedCamera(int row) {
    if (!session_.folderURL) return;
    // Choosing the row that is already playing closes it. The view lets go of the player before
    // the player is destroyed.
    if (selectedVideo_ != -1 && selectedVideo_ == row) {
        selectedVideo_ = -1;
        fixvideoPV->setPlayer(nullptr);
        fixPlayer_.reset();
        fixvideoPV->hide();
        fixvideoControlsV->hide();
        return;
    }
    if (row < 0 || static_cast<std::size_t>(row) >= run_.fixvideos.size()) return;
    selectedVideo_ = row;
    auto player = std::make_unique<media::Player>();
    // Read off the window's thread, as the run video is.
    const QString path =
        *session_.folderURL + QLatin1Char('/') + q(run_.fixvideos[static_cast<std::size_t>(row)]);
    // Connected before opening starts, so that an early failure is still logged.
    connect(player.get(), &media::Player::openFailed, this,
            [path] { gt::log(QStringLiteral("The video could not be opened: ") + path); });
    player->openInBackground(path);
    // The view moves to the new player first; the next line destroys the old one, which the view
    // must no longer be using.
    fixvideoPV->setPlayer(player.get());
    fixPlayer_ = std::move(player);
    fixvideoPV->show();
    fixvideoControlsV->show();
}

}  // namespace gt
