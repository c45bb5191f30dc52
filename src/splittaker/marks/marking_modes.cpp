// The marking modes (splits, custom tags, micro splits, upstreams) and the marks each takes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>

#include "app/app_state.h"
#include "splittaker/record_text.h"
#include "splittaker/split_modes.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/table_cells.h"

namespace gt::splittaker {

namespace {

// Switches between the timing modes and puts marks at the video's current time into the run in
// hand. modeChosen hides all panes, checks what the chosen mode needs and goes back to Splits when
// it is missing. The marking methods hand the run and the mode's state (curGate_, upstream_ or
// tag_) to free functions of the same names, then redraw labels, gate highlight or tables from the
// outcome. wireModePanes connects the upstream and tag controls, which edit the entry selected in
// that state.
void alertCareful(const QString& text) {
    appState().dialogs().alert({QStringLiteral("Careful!"), text, {}});
}

// A dash stands for a mark not taken, either because the list is too short or because the entry is
// a zero mark. A tag with only its first time set shows that time and then "-".
QString markTime(const std::vector<CMTime>& times, std::size_t i) {
    if (i >= times.size() || times[i].isZeroMark()) return QStringLiteral("-");
    return q(hundredthsShortest(times[i].seconds()));
}

}  // namespace

QString SplitMarks::modeTitle() const {
    return vc_.modePUB->currentText();
}

// Every pane is hidden first, so a branch only has to show its own. The branches compare the
// pop-up's text, so an entry renamed there must be renamed here too; a title that matches none
// leaves the panes hidden.
void SplitMarks::modeChosen() {
    showDetailsPopUp(false);
    for (QWidget* p :
         {vc_.resultsOfInterestV, vc_.pendetailsV, vc_.strategyV, vc_.sectioncommentsV, vc_.fixcamerasV,
          vc_.teamradioV, vc_.splitsGroupV, vc_.microsplitsGroupV, vc_.upstreamGroupV, vc_.tagGroupV})
        p->hide();
    // Wipes the look the last mode left on the gate row. S and F only lose their style; the gates
    // between them are titled again from the number in their "tag" property.
    for (auto* b : vc_.gatesBs) {
        if (b->text() == QLatin1String("S") || b->text() == QLatin1String("F"))
            b->setStyleSheet(QString());
        else
            vc_.gates().titleGateButton(b, b->property("tag").toInt());
    }
    // setCurrentIndex does not emit activated, so modeChosen is not entered again and the panes
    // have to be restored here by hand. Relies on Splits being the first entry of the pop-up.
    auto backToSplits = [this] {
        vc_.modePUB->setCurrentIndex(0);
        showDetailsPopUp(true);
        detailsChosen();
        vc_.splitsGroupV->show();
    };
    const QString mode = modeTitle();
    if (mode == QLatin1String("Splits")) {
        backToSplits();
        vc_.gatesS->setEnabled(true);
        for (auto* b : vc_.gatesBs) b->setEnabled(true);
        vc_.gates().enableSectionButtons(true);
    } else if (mode == QLatin1String("Custom tags")) {
        // -1 means that no stored run is selected.
        if (vc_.session().selectedAthlete == -1) {
            alertCareful(QStringLiteral("An athlete must be selected to enter tag mode."));
            backToSplits();
            return;
        }
        vc_.gatesS->setEnabled(false);
        for (auto* b : vc_.gatesBs) b->setEnabled(false);
        vc_.tagGroupV->show();
        vc_.splitsGroupV->show();  // the run's times stay in sight while tagging
        reloadTagTables();
    } else if (mode == QLatin1String("Micro Splits")) {
        vc_.splitsGroupV->show();
        // A first button still titled "Split 1" is the sign that no section has been defined on
        // the gates.
        if (vc_.sectiontitleBs[0]->text() == QLatin1String("Split 1")) {
            alertCareful(
                QStringLiteral("Sections have not been defined.\n\nGo to Splits and define them first."));
            backToSplits();
            return;
        }
        curGate_ = 0;
        vc_.gatesS->setEnabled(true);
        for (auto* b : vc_.gatesBs) b->setEnabled(true);
        vc_.gates().highlightCurrentGate(0);
        // markMicroSplit works out the splits from the titles on these buttons, which are switched
        // off while micro splits are taken.
        vc_.gates().enableSectionButtons(false);
        vc_.microsplitsGroupV->show();
    } else if (mode == QLatin1String("Upstreams")) {
        vc_.splitsGroupV->show();
        if (vc_.session().upGates.empty()) {
            alertCareful(QStringLiteral(
                "There are not any upstreams defined!\n\nGo to Splits and define them first."));
            backToSplits();
            return;
        }
        // Has to come before showUpstream, which looks the gate up among the run's own upstreams
        // and leaves the labels alone when it finds no entry.
        matchUpstreamsToGates(vc_.currentRun(), vc_.session().upGates);
        curGate_ = vc_.session().upGates.front();
        vc_.gates().highlightCurrentGate(curGate_);
        showUpstream(curGate_);
        vc_.upstreamGroupV->show();
        vc_.gates().restrictGateButtons(true, false);
        vc_.gates().enableSectionButtons(false);
    } else if (mode == QLatin1String("Strokes")) {
        appState().dialogs().alert(
            {QStringLiteral("Sorry!"),
             QStringLiteral("This feature is not ready yet.\n\nIt will come with a future update."),
             {}});
        vc_.modePUB->setCurrentIndex(0);
        showDetailsPopUp(true);
        detailsChosen();
        vc_.gatesS->setEnabled(false);
        for (auto* b : vc_.gatesBs) b->setEnabled(false);
    }
    // Takes the keyboard focus off the pop-up, which would otherwise answer typed keys by changing
    // its choice.
    vc_.setFocus();
}

// Shows the pane named by the pop-up and hides the other five. The names must equal the pop-up's
// entries; the first loop settles whether the title is known, so an unknown one leaves the panes
// as they were instead of hiding all.
void SplitMarks::detailsChosen() {
    const std::pair<const char*, QWidget*> panes[] = {
        {"Results", vc_.resultsOfInterestV}, {"Penalty details", vc_.pendetailsV},
        {"Comments", vc_.sectioncommentsV},  {"Fix cameras", vc_.fixcamerasV},
        {"Team radio", vc_.teamradioV},      {"Strategy", vc_.strategyV}};
    const QString title = vc_.detailsPUB->currentText();
    bool known = false;
    for (const auto& [name, p] : panes) known = known || title == QLatin1String(name);
    if (!known) return;
    for (const auto& [name, p] : panes) p->setVisible(title == QLatin1String(name));
}

void SplitMarks::showDetailsPopUp(bool shown) {
    vc_.detailsPUB->setVisible(shown);
    vc_.detailsCaptionL->setVisible(shown);  // no caption beside the room the pop-up leaves
    // Without details the timing mode's pane stands right under the pop-ups.
    vc_.detailsSV->setVisible(shown);
}

// Makes the entry for this gate the selected one, so that later marks and pop-up choices go to it,
// and fills the labels from it. The loop does not stop at a match: if a gate stood in the list
// twice, the later entry would win.
void SplitMarks::showUpstream(std::int64_t gate) {
    for (std::size_t i = 0; i < vc_.currentRun().upstreams.size(); ++i) {
        const auto& u = vc_.currentRun().upstreams[i];
        if (u.num != gate) continue;
        upstream_.selectedUp = static_cast<std::int64_t>(i);
        vc_.upgateL->setText(QStringLiteral("Gate %1").arg(gate));
        vc_.uptimeL->setText(QStringLiteral("Time: ") + q(twoDecimals(u.time)) + QStringLiteral("s"));
        vc_.uptimeentranceL->setText(QStringLiteral("Entrace: ") + q(twoDecimals(u.timeEntrace)) +
                                     QStringLiteral("s"));
        vc_.uptimeexitL->setText(QStringLiteral("Exit: ") + q(twoDecimals(u.timeExit)) + QStringLiteral("s"));
        // The video jumps to the first mark only if it was taken; otherwise it stays where it is.
        if (!u.cmtimes.empty() && !u.cmtimes[0].isZeroMark()) seekTo(u.cmtimes[0]);
        vc_.updirectionPUB->setCurrentIndex(static_cast<int>(u.direction));
        vc_.upstylePUB->setCurrentIndex(static_cast<int>(u.style));
    }
}

void SplitMarks::markUpstreamTime() {
    // The call may move the selection on, so the old index is kept: the labels below belong to the
    // passage just marked.
    const auto before = upstream_.selectedUp;
    const auto next = splittaker::markUpstreamTime(vc_.currentRun(), upstream_, playerTime());
    if (before >= 0 && before < static_cast<std::int64_t>(vc_.currentRun().upstreams.size())) {
        const auto& u = vc_.currentRun().upstreams[static_cast<std::size_t>(before)];
        vc_.uptimeentranceL->setText(QStringLiteral("Entrace: ") + q(twoDecimals(u.timeEntrace)) +
                                     QStringLiteral("s"));
        vc_.uptimeL->setText(QStringLiteral("Time: ") + q(twoDecimals(u.time)) + QStringLiteral("s"));
        vc_.uptimeexitL->setText(QStringLiteral("Exit: ") + q(twoDecimals(u.timeExit)) + QStringLiteral("s"));
    }
    // A value here is the gate to go on with. If it is 7, gate 7 is highlighted and showUpstream
    // replaces the labels just written with those of gate 7.
    if (next) {
        curGate_ = *next;
        vc_.gates().highlightCurrentGate(curGate_);
        showUpstream(curGate_);
    }
    vc_.upstreamKeyStatusB->setText(q(upstreamStepTitle(upstream_.upfuncmode)));
}

void SplitMarks::markMicroSplit() {
    // Text that is not a number gives 0.
    const std::int64_t gates = vc_.gatesTF->text().toLongLong();
    if (splittaker::markMicroSplit(vc_.currentRun(), curGate_, gates, playerTime())) {
        std::vector<std::string> titles;
        for (auto* b : vc_.sectiontitleBs) titles.push_back(b->text().toStdString());
        // The last button's index is passed as the finish. With 20 gates the row S, 1 to 20, F has
        // 22 buttons, so the value is 21. The titles tell which gates bound each section, and the
        // check box decides whether split times already there may be replaced.
        calculateFromMicroSplits(vc_.currentRun(), titles, vc_.session().totalsplits,
                                 static_cast<std::int64_t>(vc_.gatesBs.size()) - 1,
                                 vc_.overwritesplitsB->isChecked());
        showRun();
        vc_.results().reloadRunsTable();
    }
    // Done whether or not the mark completed anything, so the row agrees with curGate_ in both
    // cases.
    vc_.gates().highlightCurrentGate(curGate_);
}

void SplitMarks::markTagTime() {
    // Without a player playerTime() gives zero, which would be handed on as if it were a mark.
    if (!player_) return;
    if (splittaker::markTagTime(vc_.currentRun(), tag_, playerTime(), vc_.tagCommentTF->text().toStdString()))
        reloadTagTables();
}

// Rebuilds both tag tables from the run: one row per mark with its number and two times, and
// beside it the names of the selected mark. Call it after any change to customData or to the
// selection in tag_, since the tables keep no state of their own.
void SplitMarks::reloadTagTables() {
    vc_.tagTV->setRowCount(static_cast<int>(vc_.currentRun().customData.size()));
    for (int row = 0; row < vc_.tagTV->rowCount(); ++row) {
        const auto& mark = vc_.currentRun().customData[static_cast<std::size_t>(row)];
        const bool chosen = tag_.selectedTag == row;
        const QString titles[3] = {QString::number(row + 1), markTime(mark.cmTimes, 0),
                                   markTime(mark.cmTimes, 1)};
        // The number is highlighted for the chosen row; of the two times only the one that
        // sStartOrEnd points at, 0 for the first and 1 for the second.
        const bool highlight[3] = {chosen, chosen && tag_.sStartOrEnd == 0, chosen && tag_.sStartOrEnd == 1};
        for (int k = 0; k < 3; ++k) {
            auto* b = buttonCell(titles[k], highlight[k]);
            // Row and column in one number: row 3, column 2 gives 32. This stays unambiguous
            // because k is below 10.
            const int buttonTag = 10 * row + k;
            QObject::connect(b, &QPushButton::clicked, &vc_, [this, buttonTag] {
                const auto seek = selectTagMark(vc_.currentRun(), tag_, buttonTag);
                // The click may have cleared the selection; the name field is then emptied as
                // well.
                if (tag_.selectedTag == -1) vc_.tagsCB->setCurrentText(QString());
                if (seek) seekTo(*seek);
                reloadTagTables();
            });
            vc_.tagTV->setCellWidget(row, k, b);
        }
    }
    // The selection can be -1 or lie past the end after the run was changed, so it is tested
    // before an entry is taken by pointer. Without a valid one the names table gets no rows.
    const bool valid = tag_.selectedTag >= 0 &&
                       tag_.selectedTag < static_cast<std::int64_t>(vc_.currentRun().customData.size());
    const auto* names =
        valid ? &vc_.currentRun().customData[static_cast<std::size_t>(tag_.selectedTag)].tags : nullptr;
    vc_.tagsTV->setRowCount(names ? static_cast<int>(names->size()) : 0);
    for (int row = 0; row < vc_.tagsTV->rowCount(); ++row)
        vc_.tagsTV->setItem(row, 0, new QTableWidgetItem(q((*names)[static_cast<std::size_t>(row)])));
}

// Called from wireControls. A second call would connect everything twice, and one click on the add
// button would then run its handler twice.
void SplitMarks::wireModePanes() {
    QObject::connect(vc_.upstreamKeyStatusB, &QPushButton::clicked, &vc_, [this] {
        // Moves to the next upstream step without taking a time.
        advanceUpstreamStep(upstream_);
        vc_.upstreamKeyStatusB->setText(QString::fromStdString(upstreamStepTitle(upstream_.upfuncmode)));
    });
    // One handler for both pop-ups: true stands for direction, false for style. The choice is kept
    // only when the run has exactly as many passages as the session has upstream gates and one of
    // them is selected; otherwise the pop-up springs back to its first entry.
    auto storeChoice = [this](bool direction) {
        QComboBox* popup = direction ? vc_.updirectionPUB : vc_.upstylePUB;
        if (vc_.currentRun().upstreams.size() == vc_.session().upGates.size() && upstream_.selectedUp >= 0 &&
            upstream_.selectedUp < static_cast<std::int64_t>(vc_.currentRun().upstreams.size())) {
            auto& passage = vc_.currentRun().upstreams[static_cast<std::size_t>(upstream_.selectedUp)];
            (direction ? passage.direction : passage.style) = popup->currentIndex();
        } else {
            popup->setCurrentIndex(0);
        }
    };
    // activated fires only for a choice made by the user, so the indexes set in showUpstream are
    // not written back.
    QObject::connect(vc_.updirectionPUB, &QComboBox::activated, &vc_, [storeChoice] { storeChoice(true); });
    QObject::connect(vc_.upstylePUB, &QComboBox::activated, &vc_, [storeChoice] { storeChoice(false); });
    vc_.updirectionPUB->setProperty("storeChoice", true);
    QObject::connect(vc_.addTagB, &QPushButton::clicked, &vc_, [this] {
        addTagName(vc_.currentRun(), tag_, vc_.tagsCB->currentText().toStdString());
        if (!vc_.tagsCB->currentText().isEmpty()) vc_.tagsCB->setCurrentText(QString());
        reloadTagTables();
    });
    QObject::connect(vc_.removeTagB, &QPushButton::clicked, &vc_, [this] {
        const int row = vc_.tagsTV->currentRow();
        // Needs both a selected mark and a selected name; currentRow() is -1 when no name is
        // chosen.
        if (tag_.selectedTag < 0 ||
            tag_.selectedTag >= static_cast<std::int64_t>(vc_.currentRun().customData.size()) || row < 0)
            return;
        auto& names = vc_.currentRun().customData[static_cast<std::size_t>(tag_.selectedTag)].tags;
        if (row < static_cast<int>(names.size())) names.erase(names.begin() + row);
        reloadTagTables();
    });
    // Changes the comment of the selected mark. With none selected the text just stays in the
    // field, where markTagTime picks it up with the next mark.
    QObject::connect(vc_.tagCommentTF, &QLineEdit::editingFinished, &vc_, [this] {
        if (tag_.selectedTag >= 0 &&
            tag_.selectedTag < static_cast<std::int64_t>(vc_.currentRun().customData.size()))
            vc_.currentRun().customData[static_cast<std::size_t>(tag_.selectedTag)].comments =
                vc_.tagCommentTF->text().toStdString();
    });
}

}  // namespace gt::splittaker
