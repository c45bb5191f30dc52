// The vocabularies of the pop-ups, the session header and the fields of the run being timed.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "splittaker/setup/control_makers.h"
#include "splittaker/split_file.h"
#include "splittaker/split_modes.h"
#include "splittaker/split_resources.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/vocabularies.h"

namespace gt::splittaker {

// Run this once the session knows its totalsplits, because the section comments pop-up gets one
// entry per split. If wireControls has already run, a text that changes here fires the connected
// handlers and can mark the session "Not saved".
void SplitSetup::fillVocabularies() {
    fillCombo(vc_.handPUB, hands);
    vc_.locationCB->clear();
    vc_.locationCB->addItems(shippedPlaces());
    // Qt makes the first item current when an empty combo box is filled, so the text is emptied
    // afterwards to start without a place. The event, phase and tags boxes are treated the same
    // way.
    vc_.locationCB->setCurrentText(QString());
    countries_ = shippedCountries();
    fillCombo(vc_.sessionPUB, sessionKinds);
    fillCombo(vc_.eventCB, events);
    vc_.eventCB->setCurrentText(QString());
    fillCombo(vc_.phaseCB, racePhases);
    vc_.phaseCB->setCurrentText(QString());
    vc_.fixsplitsPUB->clear();
    for (int n = 1; n <= 10; ++n) vc_.fixsplitsPUB->addItem(QString::number(n));
    // The index counts from 0 and the entries from 1, so index 6 preselects "7".
    vc_.fixsplitsPUB->setCurrentIndex(6);
    fillCombo(vc_.modePUB, modeStrings);
    fillCombo(vc_.detailsPUB, detailsStrings);
    vc_.detailsPUB->setEnabled(false);
    fillCombo(vc_.upstylePUB, penstyles);
    fillCombo(vc_.updirectionPUB, pendirections);
    for (QWidget* p : {vc_.sectioncommentsV, vc_.pendetailsV, vc_.fixcamerasV, vc_.teamradioV, vc_.strategyV,
                       vc_.customExportV})
        p->hide();
    vc_.resultsOfInterestV->show();
    vc_.sectcomPUB->clear();
    // With 3 splits the entries are S1, S2, S3 and then Run, so an index below totalsplits is a
    // split and the last one is the whole run.
    for (int n = 1; n <= vc_.session().totalsplits; ++n)
        vc_.sectcomPUB->addItem(QStringLiteral("S%1").arg(n));
    vc_.sectcomPUB->addItem(QStringLiteral("Run"));
    vc_.pengatePUB->clear();
    for (int n = 1; n <= 23; ++n) vc_.pengatePUB->addItem(QString::number(n));
    fillCombo(vc_.penpolePUB, penpoles);
    fillCombo(vc_.penwayPUB, touchways);
    fillCombo(vc_.penkindPUB, penkind);
    fillCombo(vc_.penmomentPUB, penmoments);
    fillCombo(vc_.pendirectionPUB, pendirections);
    fillCombo(vc_.penstylePUB, penstyles);
    fillCombo(vc_.peneyePUB, peneye);
    vc_.sectionforpendetTF->setText(QStringLiteral("1"));
    vc_.gates().updatePenaltyDetailEnabled();
    vc_.tagsCB->clear();
    const QVariant saved = Preferences().rawValue(pref::savedtags);
    // A stored value that cannot be read as a list of strings leaves the tag list empty.
    if (saved.canConvert<QStringList>()) vc_.tagsCB->addItems(saved.toStringList());
    vc_.tagsCB->setCurrentText(QString());
}

// "Race" brings the race vocabularies; any other kind, or none chosen, brings the training ones.
void SplitSetup::applySessionKind() {
    // Both texts are read before the lists are refilled, because filling a combo box can change
    // its current text.
    const QString eventText = vc_.eventCB->currentText();
    const QString phaseText = vc_.phaseCB->currentText();
    if (vc_.sessionPUB->currentText() == QLatin1String("Race")) {
        fillCombo(vc_.eventCB, events);
        fillCombo(vc_.phaseCB, racePhases);
    } else {
        fillCombo(vc_.eventCB, eventsTrainings);
        fillCombo(vc_.phaseCB, trainingPhases);
    }
    // The typed texts stay; only the lists change.
    vc_.eventCB->setCurrentText(eventText);
    // If the refill changed the phase text, putting it back fires currentTextChanged, so the
    // captions are worked out once more with both final texts in place.
    vc_.phaseCB->setCurrentText(phaseText);
    vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
}

// The captions depend on phase, category and event together with the phase of the session's first
// run, so wireControls calls this when any of the three boxes changes.
void SplitSetup::updateResultsOfInterestCaptions() {
    // Only the third label is tested, so the fourth label and both text fields must have been
    // built along with it.
    if (!vc_.raceResultsLs[2]) return;
    const std::string firstPhase =
        vc_.session().athletesdata.empty() ? std::string() : vc_.session().athletesdata.front().phase;
    const auto captions = resultsOfInterestCaptions(vc_.phaseCB->currentText().toStdString(), firstPhase,
                                                    vc_.categoryCB->currentText().toStdString(),
                                                    vc_.eventCB->currentText().toStdString());
    vc_.raceResultsLs[2]->setText(QString::fromStdString(captions.third));
    // Without a fourth caption the label keeps its old text; whether it shows is decided
    // separately below.
    if (captions.fourth) vc_.raceResultsLs[3]->setText(QString::fromStdString(*captions.fourth));
    vc_.raceResultsLs[2]->setVisible(captions.showThird);
    // Each field is hidden together with its label. sessionHeader leaves out hidden fields, so
    // this also decides which results are stored.
    vc_.raceResultsTFs[2]->setVisible(captions.showThird);
    vc_.raceResultsLs[3]->setVisible(captions.showFourth);
    vc_.raceResultsTFs[3]->setVisible(captions.showFourth);
}

// The ranking supplies only suggestions for the chosen category. The typed name is taken out first
// and put back last, so changing the category does not lose an athlete who is not in the list.
void SplitSetup::fillAthletesFromRanking() {
    const QString typed = vc_.athleteCB->currentText();
    vc_.athleteCB->clear();
    for (const auto& name :
         athletesFromRanking(appState().icfRankingList, vc_.categoryCB->currentText().toStdString()))
        vc_.athleteCB->addItem(QString::fromStdString(name));
    vc_.athleteCB->setCurrentText(typed);
}

// The controls are read as they stand and nothing is changed. Numbers stay text here;
// split_file.cpp parses them and picks the default, which differs between a saved file and a
// report.
SessionHeader SplitSetup::sessionHeader() const {
    SessionHeader h;
    h.date = secondsSince2001(vc_.dateDP->dateTime());
    h.place = vc_.locationCB->currentText().toStdString();
    // With nothing chosen the session counts as a training.
    h.sessionTitle =
        vc_.sessionPUB->currentIndex() >= 0 ? vc_.sessionPUB->currentText().toStdString() : "Training";
    h.event = vc_.eventCB->currentText().toStdString();
    h.category = vc_.categoryCB->currentText().toStdString();
    h.gatesText = vc_.gatesTF->text().toStdString();
    h.siwicode = vc_.siwicodeTF->text().toStdString();
    // isHidden tells whether the field itself was hidden, whereas isVisible would also be false
    // while the window is not on screen and would lose every result. A skipped field stays unset
    // and is written as 0 by resultOfInterest.
    for (std::size_t i = 0; i < 4; ++i)
        if (!vc_.raceResultsTFs[i]->isHidden())
            h.resultsOfInterest[i] = vc_.raceResultsTFs[i]->text().toStdString();
    return h;
}

// The position, real time and penalty are handed over as typed, so the receiver has to deal with
// empty or unreadable text.
RunInputs SplitSetup::runInputs() const {
    RunInputs in;
    in.name = vc_.athleteCB->currentText().toStdString();
    in.hand = vc_.handPUB->currentText().toStdString();
    in.phase = vc_.phaseCB->currentText().toStdString();
    in.category = vc_.categoryCB->currentText().toStdString();
    in.posText = vc_.posTF->text().toStdString();
    in.realtimeText = vc_.realtimeTF->text().toStdString();
    in.realpenText = vc_.realpenTF->text().toStdString();
    return in;
}

// Red marks a missing athlete name. The check runs when a name is picked or editing ends, not on
// each keystroke.
void SplitSetup::colourAthleteBox() {
    vc_.athleteCB->setStyleSheet(vc_.athleteCB->currentText().isEmpty()
                                     ? QStringLiteral("background: red;")
                                     : QStringLiteral("background: white;"));
}

// "Add..." sends the user to the title field and locks the pop-up meanwhile; every other choice
// returns at once.
void SplitSetup::strategyChosen() {
    if (vc_.strategyPUB->currentText() != QLatin1String("Add...")) return;
    vc_.strategyTittleTF->setFocus();
    vc_.strategyPUB->setEnabled(false);
}

// Call this once, after the controls are built: a second call would connect each handler again and
// run it twice. The connections end with vc_, but the lambdas hold this object, so it must live as
// long as the screen does.
void SplitSetup::wireControls() {
    QObject::connect(vc_.helpB, &QPushButton::clicked, &vc_, [this] { toggleQuickHelp(); });
    // activated fires only when the user picks an entry, so setting the session kind from code
    // does not swap the vocabularies.
    QObject::connect(vc_.sessionPUB, &QComboBox::activated, &vc_, [this] { applySessionKind(); });
    QObject::connect(vc_.dateDP, &QDateTimeEdit::dateTimeChanged, &vc_,
                     [this] { vc_.saves().setSaveStatus(QStringLiteral("Not saved")); });
    QObject::connect(vc_.eventCB, &QComboBox::currentTextChanged, &vc_, [this] {
        updateResultsOfInterestCaptions();
        vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
    });
    QObject::connect(vc_.categoryCB, &QComboBox::currentTextChanged, &vc_, [this] {
        updateResultsOfInterestCaptions();
        fillAthletesFromRanking();
        vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
    });
    QObject::connect(vc_.locationCB, &QComboBox::currentTextChanged, &vc_,
                     [this] { vc_.saves().setSaveStatus(QStringLiteral("Not saved")); });
    // The phase belongs to the run fields and is not part of SessionHeader, so changing it
    // refreshes the captions without marking the session "Not saved".
    QObject::connect(vc_.phaseCB, &QComboBox::currentTextChanged, &vc_,
                     [this] { updateResultsOfInterestCaptions(); });
    // The first typed character takes the red away. Emptying the box leaves its colour alone until
    // colourAthleteBox runs.
    QObject::connect(vc_.athleteCB, &QComboBox::currentTextChanged, &vc_, [this](const QString& text) {
        if (!text.isEmpty()) vc_.athleteCB->setStyleSheet(QString());
    });
    QObject::connect(vc_.athleteCB, &QComboBox::activated, &vc_, [this] { colourAthleteBox(); });
    // lineEdit() is null for a combo box that is not editable, so athleteCB must be editable by
    // now.
    QObject::connect(vc_.athleteCB->lineEdit(), &QLineEdit::editingFinished, &vc_,
                     [this] { colourAthleteBox(); });
    // textEdited reports only the user's typing, so filling these fields from code with setText
    // does not mark the session "Not saved".
    for (QLineEdit* result : vc_.raceResultsTFs)
        QObject::connect(result, &QLineEdit::textEdited, &vc_,
                         [this] { vc_.saves().setSaveStatus(QStringLiteral("Not saved")); });
    QObject::connect(vc_.strategyPUB, &QComboBox::activated, &vc_, [this] { strategyChosen(); });
}

}  // namespace gt::splittaker
