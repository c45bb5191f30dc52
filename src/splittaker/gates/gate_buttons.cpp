// The gate buttons, upstream gates, the sections defined on them and their titles.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "app/app_state.h"
#include "kit/official_results/section_titles.h"
#include "splittaker/split_modes.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

namespace {

// A pitch of 45 leaves 5 pixels between buttons, and the row height of 25 leaves 3.
constexpr int gateWidth = 40;
constexpr int gateHeight = 22;
constexpr int gatePitch = 45;

// Ten buttons fill a row, so index 12 lands at (90, 25). The band drawing in gateButtonClicked
// divides by the same ten and must change along with this.
QPoint gatePosition(int index) {
    return {(index % 10) * gatePitch, (index / 10) * 25};
}

}  // namespace

// The "upstream" property set here is what highlightCurrentGate and restrictGateButtons read
// instead of the session's list, so a button has to be retitled whenever its gate enters or leaves
// upGates.
void SplitGates::titleGateButton(QPushButton* button, int gate) {
    const bool upstream = std::find(vc_.session().upGates.begin(), vc_.session().upGates.end(), gate) !=
                          vc_.session().upGates.end();
    button->setText(QString::number(gate));
    button->setProperty("upstream", upstream);
    button->setStyleSheet(upstream ? QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;")
                                   : QStringLiteral("color: rgb(0, 200, 0); font-weight: bold;"));
}

// Rebuilds the whole row so that a button's position in gatesBs equals its tag: with 18 gates, "S"
// is 0, the gates are 1 to 18 and "F" is 19. Other methods index gatesBs by tag and rely on this.
// Without keepCount the spin box first returns to its default range and value.
void SplitGates::buildGateButtons(bool keepCount) {
    for (auto* b : vc_.gatesBs) delete b;
    vc_.gatesBs.clear();
    if (!keepCount) {
        // The spin box's valueChanged is wired to changeGateCount, which would start a second
        // rebuild inside this one and mark the session as not saved.
        const QSignalBlocker block(vc_.gatesS);
        vc_.gatesS->setRange(static_cast<int>(minGates), static_cast<int>(maxGates));
        vc_.gatesS->setValue(static_cast<int>(defaultGates));
    }
    vc_.gatesTF->setText(QString::number(vc_.gatesS->value()));
    const int count = vc_.gatesS->value();
    for (int i = 0; i <= count + 1; ++i) {
        auto* b = new QPushButton(vc_.moreinfoV);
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
        b->setFocusPolicy(Qt::NoFocus);
        b->show();
        // Deleting a button drops its connection as well, so a rebuild leaves no stale handlers
        // behind.
        QObject::connect(b, &QPushButton::clicked, &vc_,
                         [this, b] { gateButtonClicked(b->property("tag").toInt()); });
        vc_.gatesBs.push_back(b);
    }
    vc_.moreinfoV->setFixedWidth(10 * gatePitch);
    // New widgets are stacked above their older siblings; lowering the two bands keeps them behind
    // the buttons.
    vc_.splitselectionV1->lower();
    vc_.splitselectionV2->lower();
    // The penalty popup lists one item per gate and has to follow the new count.
    refillPenaltyGates();
}

void SplitGates::changeGateCount() {
    // The row always holds "S", the gates and "F"; one rebuild keeps it so for any step.
    buildGateButtons(true);
}

// The mode title decides what a click means: choosing the gate in Micro Splits and Upstreams,
// nothing in Strokes. In other modes it toggles an upstream gate, or sets an end of a section
// while selectSectionForTitle has one selected.
void SplitGates::gateButtonClicked(int tag) {
    vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
    const QString mode = vc_.marks().modeTitle();
    if (mode == QLatin1String("Micro Splits")) {
        vc_.marks().currentGate() = tag;
        // Fewer micro splits than gates may be recorded; a gate without one is still made current,
        // but there is no time to seek to.
        if (static_cast<std::size_t>(tag) < vc_.currentRun().microsplits.size())
            vc_.marks().seekTo(vc_.currentRun().microsplits[static_cast<std::size_t>(tag)].cmtime);
        highlightCurrentGate(vc_.marks().currentGate());
        return;
    }
    if (mode == QLatin1String("Upstreams")) {
        vc_.marks().upstream().upfuncmode = 0;
        vc_.upstreamKeyStatusB->setText(QStringLiteral("Entry"));
        vc_.marks().currentGate() = tag;
        highlightCurrentGate(vc_.marks().currentGate());
        vc_.marks().showUpstream(vc_.marks().currentGate());
        return;
    }
    if (mode == QLatin1String("Strokes")) return;
    const int finish = static_cast<int>(vc_.gatesBs.size()) - 1;
    // The start and finish buttons are excluded, so they can never become upstream gates. With no
    // section selected, clicking them does nothing.
    if (tag > 0 && tag < finish && setSectionIndex_ == 0) {
        toggleUpstreamGate(vc_.session().upGates, tag);
        titleGateButton(vc_.gatesBs[static_cast<std::size_t>(tag)], tag);
        return;
    }
    if (setSectionIndex_ == 0) return;
    auto& defined = vc_.session().sectiondefined;
    // Sections may be defined in any order: choosing section 4 when two exist grows the list to
    // four, with {0, 0} for those not yet set.
    if (defined.size() < static_cast<std::size_t>(setSectionIndex_))
        defined.resize(static_cast<std::size_t>(setSectionIndex_), {0, 0});
    auto& definition = defined[static_cast<std::size_t>(setSectionIndex_ - 1)];
    if (definition.size() < 2) definition.resize(2, 0);
    QPushButton* title = vc_.sectiontitleBs[static_cast<std::size_t>(setSectionIndex_ - 1)];
    QPushButton* sender = vc_.gatesBs[static_cast<std::size_t>(tag)];
    // The first click stores the start gate at once, while the stored end keeps its earlier value
    // until the second click.
    if (puttitlephase_ == 1) {
        gate1index_ = tag;
        vc_.splitselectionV1->setGeometry(sender->geometry().adjusted(-3, -3, 3, 3));
        vc_.splitselectionV1->show();
        vc_.splitselectionV1->lower();
        vc_.splitselectionV2->hide();
        puttitlephase_ = 2;
        title->setText(sender->text() + QStringLiteral(" - "));
        definition[0] = gate1index_;
        return;
    }
    // The phase stays at 2 after this, so a further click replaces the end gate; only selecting a
    // section again leaves the phase.
    if (puttitlephase_ == 2) {
        gate2index_ = tag;
        const int a = std::min(gate1index_, gate2index_);
        const int b = std::max(gate1index_, gate2index_);
        auto band = [&](QWidget* v, int from, int to) {
            const QRect r = vc_.gatesBs[static_cast<std::size_t>(from)]->geometry().united(
                vc_.gatesBs[static_cast<std::size_t>(to)]->geometry());
            v->setGeometry(r.adjusted(-3, -3, 3, 3));
            v->show();
            v->lower();
        };
        // A band is one rectangle, so a section that runs into another row needs two. From gate 7
        // to gate 12 the first band covers 7 to 9 and the second 10 to 12.
        if (a / 10 == b / 10) {
            band(vc_.splitselectionV1, a, b);
            vc_.splitselectionV2->hide();
        } else {
            band(vc_.splitselectionV1, a, std::min(finish, (a / 10) * 10 + 9));
            band(vc_.splitselectionV2, (b / 10) * 10, b);
        }
        title->setText(vc_.gatesBs[static_cast<std::size_t>(gate1index_)]->text() + QStringLiteral(" - ") +
                       sender->text());
        definition[1] = gate2index_;
    }
}

// Section numbers here start at 1, and a setSectionIndex_ of 0 means that none is being defined.
// Clicking the section already selected ends its definition; clicking a different one resets the
// phase first, so the new section starts directly with its first gate.
void SplitGates::selectSectionForTitle(int n) {
    if (n != setSectionIndex_) {
        puttitlephase_ = 0;
        vc_.splitselectionV1->hide();
        vc_.splitselectionV2->hide();
    }
    if (puttitlephase_ == 0) {
        for (int i = 0; i < 10; ++i)
            vc_.sectiontitleBs[i]->setStyleSheet(
                i + 1 == n ? QStringLiteral("background: rgb(255, 0, 0); color: white;") : QString());
        setSectionIndex_ = n;
        puttitlephase_ = 1;
    } else {
        for (auto* b : vc_.sectiontitleBs) b->setStyleSheet(QString());
        setSectionIndex_ = 0;
        puttitlephase_ = 0;
        vc_.splitselectionV1->hide();
        vc_.splitselectionV2->hide();
    }
}

void SplitGates::highlightCurrentGate(std::int64_t gate) {
    const QString mode = vc_.marks().modeTitle();
    for (std::size_t i = 0; i < vc_.gatesBs.size(); ++i) {
        QPushButton* b = vc_.gatesBs[i];
        // Buttons are enabled first because an earlier call, perhaps in another mode, may have
        // disabled them.
        b->setEnabled(true);
        const QString base = b->property("upstream").toBool()
                                 ? QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;")
                             : (b->text() == QLatin1String("S") || b->text() == QLatin1String("F"))
                                 ? QString()
                                 : QStringLiteral("color: rgb(0, 200, 0); font-weight: bold;");
        if (b->property("tag").toLongLong() == gate) {
            b->setStyleSheet(base + QStringLiteral("background: yellow;"));
            for (std::size_t s = 0; s < vc_.session().sectiondefined.size(); ++s) {
                const auto& d = vc_.session().sectiondefined[s];
                // The range excludes its end, so a gate shared by two sections belongs to the one
                // it starts: with {0, 6} and {6, 12}, gate 6 highlights section 2.
                if (d.size() >= 2 && d[0] <= gate && gate < d[1])
                    vc_.marks().highlightCurrentSection(static_cast<std::int64_t>(s) + 1);
            }
            // Leaving the loop step here keeps the current gate enabled in every mode, even when
            // it is the start or finish.
            continue;
        }
        b->setStyleSheet(base);
        const bool downstream = !b->property("upstream").toBool();
        // The comparison lets through the next gate to be timed: with three micro splits, at
        // positions 0 to 2, button 3 stays enabled and button 4 does not.
        if ((mode == QLatin1String("Micro Splits") && i > vc_.currentRun().microsplits.size()) ||
            (mode == QLatin1String("Upstreams") && downstream) || b->text() == QLatin1String("S") ||
            b->text() == QLatin1String("F"))
            b->setEnabled(false);
    }
}

// A restricted row leaves only upstream gates clickable, or none with disableAll, and the gate
// count is locked too, since changing it would rebuild the row with every button enabled.
void SplitGates::restrictGateButtons(bool restricted, bool disableAll) {
    vc_.gatesS->setEnabled(!restricted);
    for (auto* b : vc_.gatesBs) {
        b->setEnabled(true);
        if (restricted && (disableAll || !b->property("upstream").toBool() ||
                           b->text() == QLatin1String("S") || b->text() == QLatin1String("F")))
            b->setEnabled(false);
    }
}

void SplitGates::enableSectionButtons(bool enabled) {
    for (auto* b : vc_.sectionButtons) b->setEnabled(enabled);
    for (auto* b : vc_.sectiontitleBs) b->setEnabled(enabled);
}

void SplitGates::toggleGateButtons() {
    if (vc_.gatesBs.empty()) return;
    // The first button stands for the whole row. isHidden reports the button's own state, whereas
    // isVisible would also be false when just the surrounding pane is hidden.
    const bool show = vc_.gatesBs.front()->isHidden();
    for (auto* b : vc_.gatesBs) b->setVisible(show);
}

void SplitGates::titleSectionButtons(std::int64_t gates) {
    const auto titles = official::sectionTitleTexts(vc_.session().totalsplits, vc_.session().sectiondefined,
                                                    vc_.sectiontitleBs.size(), gates);
    // Titles are matched to buttons by position, so the list must not be longer than the row of
    // title buttons, whose size is passed above.
    for (std::size_t i = 0; i < titles.size(); ++i) vc_.sectiontitleBs[i]->setText(titles[i]);
}

// Clears the mark of an earlier failure before testing again. On failure the field turns red and
// an alert is shown; the false result lets the caller stop.
bool SplitGates::checkGates() {
    vc_.gatesTF->setStyleSheet(QString());
    if (parseWholeNumber(vc_.gatesTF->text().toStdString())) return true;
    vc_.gatesTF->setStyleSheet(QStringLiteral("background: red;"));
    vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
    appState().dialogs().alert(
        {QStringLiteral("Careful!"), QStringLiteral("Gates must be a number, check it"), {}});
    return false;
}

// Must run once per controller, because each further call would connect the handlers again and a
// single click would then toggle twice. The popups use activated, which Qt emits only for a user's
// choice, so the code can set their index without triggering these handlers.
void SplitGates::wireControls() {
    QObject::connect(vc_.gatesshowB, &QPushButton::clicked, &vc_, [this] { toggleGateButtons(); });
    QObject::connect(vc_.gatesS, &QSpinBox::valueChanged, &vc_, [this] {
        changeGateCount();
        vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
    });
    for (int i = 0; i < 10; ++i)
        QObject::connect(vc_.sectiontitleBs[i], &QPushButton::clicked, &vc_,
                         [this, i] { selectSectionForTitle(i + 1); });
    QObject::connect(vc_.pengatePUB, &QComboBox::activated, &vc_, [this] { penaltyGateChosen(); });
    QObject::connect(vc_.penkindPUB, &QComboBox::activated, &vc_, [this] { penaltyKindChosen(); });
    for (QComboBox* detail : {vc_.penpolePUB, vc_.penwayPUB, vc_.penmomentPUB, vc_.pendirectionPUB,
                              vc_.penstylePUB, vc_.peneyePUB})
        QObject::connect(detail, &QComboBox::activated, &vc_,
                         [this, detail] { penaltyDetailChosen(detail); });
    // Clearing empties the penalty labels in the run but not the label widgets, so the run has to
    // be shown again afterwards.
    QObject::connect(vc_.clearpenaltiesB, &QPushButton::clicked, &vc_, [this] {
        clearPenaltyMarks();
        vc_.marks().showRun();
    });
}

}  // namespace gt::splittaker
