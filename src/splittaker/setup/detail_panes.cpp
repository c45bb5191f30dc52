// The detail panes beside the player and the panes of the timing modes under them.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"
#include "splittaker/setup/control_makers.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

// Builds the controls of the details area and of the timing modes, stores them in the screen's
// fields and returns a container for the caller to place. The detail panes go one above the other
// into a stack created without a parent, so whoever receives it has to take ownership; the scroll
// area in buildDetailsColumn does. Which detail pane is visible is not decided here. The mode
// panes get a holder that already belongs to the screen, and they start hidden. Pop-ups are mostly
// left empty, so their items have to be filled in before they are of use.
QWidget* SplitSetup::buildDetailPanes() {
    auto* stack = new QWidget;
    auto* v = new QVBoxLayout(stack);
    v->setContentsMargins(0, 0, 0, 0);

    vc_.resultsOfInterestV = pane(stack, "resultsOfInterestV");
    auto* results = new QFormLayout(vc_.resultsOfInterestV);
    // The four results of interest two to a line.
    auto* ofInterest = new QGridLayout;
    // Columns 0 to 3 hold two pairs of label and field; the empty column 4 takes the spare width,
    // so the pairs stay together at the left instead of spreading over the pane.
    ofInterest->setColumnStretch(4, 1);
    ofInterest->setHorizontalSpacing(12);
    const char* captions[] = {"1st", "3rd", "10th", "20th"};
    // Slot i lands in row i / 2, its label in column (i % 2) * 2 and its field one further: i = 3
    // gives row 1, columns 2 and 3. So 1st and 3rd share the upper line, 10th and 20th the lower.
    for (int i = 0; i < 4; ++i) {
        vc_.raceResultsLs[i] = new QLabel(QLatin1String(captions[i]), vc_.resultsOfInterestV);
        // The number in the object name is the slot counted from one, not the place: index 1 is
        // captioned 3rd, and its controls are raceResults2L and raceResults2TF.
        vc_.raceResultsLs[i]->setObjectName(QStringLiteral("raceResults%1L").arg(i + 1));
        // The Latin-1 bytes are a temporary that lives until the end of this statement; that is
        // enough, because field() copies them into the object name before it returns.
        vc_.raceResultsTFs[i] =
            field(vc_.resultsOfInterestV, QStringLiteral("raceResults%1TF").arg(i + 1).toLatin1().data(), 90);
        ofInterest->addWidget(vc_.raceResultsLs[i], i / 2, (i % 2) * 2);
        ofInterest->addWidget(vc_.raceResultsTFs[i], i / 2, (i % 2) * 2 + 1);
    }
    results->addRow(ofInterest);
    vc_.numberOfAthletesL = new QLabel(QStringLiteral("0"), vc_.resultsOfInterestV);
    vc_.numberOfAthletesL->setObjectName(QStringLiteral("numberOfAthletesL"));
    vc_.numberOfNationsL = new QLabel(QStringLiteral("0"), vc_.resultsOfInterestV);
    vc_.numberOfNationsL->setObjectName(QStringLiteral("numberOfNationsL"));
    results->addRow(QStringLiteral("Athletes in results"), vc_.numberOfAthletesL);
    results->addRow(QStringLiteral("Nations in results"), vc_.numberOfNationsL);
    results->addRow(vc_.results().buildOfficialResultsControls(vc_.resultsOfInterestV));

    vc_.pendetailsV = pane(stack, "pendetailsV");
    auto* pen = new QFormLayout(vc_.pendetailsV);
    // The penalty pop-ups are created empty and not editable, so nothing can be chosen in them
    // until their items are added.
    vc_.pengatePUB = combo(vc_.pendetailsV, "pengatePUB", false);
    vc_.sectionforpendetTF = field(vc_.pendetailsV, "sectionforpendetTF", 40);
    // Read-only stops typing, while code can still set the text.
    vc_.sectionforpendetTF->setReadOnly(true);
    vc_.penkindPUB = combo(vc_.pendetailsV, "penkindPUB", false);
    vc_.penpolePUB = combo(vc_.pendetailsV, "penpolePUB", false);
    vc_.penwayPUB = combo(vc_.pendetailsV, "penwayPUB", false);
    vc_.penmomentPUB = combo(vc_.pendetailsV, "penmomentPUB", false);
    vc_.pendirectionPUB = combo(vc_.pendetailsV, "pendirectionPUB", false);
    vc_.penstylePUB = combo(vc_.pendetailsV, "penstylePUB", false);
    vc_.peneyePUB = combo(vc_.pendetailsV, "peneyePUB", false);
    vc_.clearpenaltiesB = new QPushButton(QStringLiteral("Clear penalties"), vc_.pendetailsV);
    vc_.clearpenaltiesB->setObjectName(QStringLiteral("clearpenaltiesB"));
    pen->addRow(QStringLiteral("Gate"), vc_.pengatePUB);
    pen->addRow(QStringLiteral("Section"), vc_.sectionforpendetTF);
    pen->addRow(QStringLiteral("Penalty"), vc_.penkindPUB);
    pen->addRow(QStringLiteral("Pole"), vc_.penpolePUB);
    pen->addRow(QStringLiteral("Way"), vc_.penwayPUB);
    pen->addRow(QStringLiteral("Moment"), vc_.penmomentPUB);
    pen->addRow(QStringLiteral("Direction"), vc_.pendirectionPUB);
    pen->addRow(QStringLiteral("Stroke"), vc_.penstylePUB);
    pen->addRow(QStringLiteral("Eye"), vc_.peneyePUB);
    pen->addRow(vc_.clearpenaltiesB);

    vc_.strategyV = pane(stack, "strategyV");
    auto* strategy = new QFormLayout(vc_.strategyV);
    vc_.strategyPUB = combo(vc_.strategyV, "strategyPUB", false);
    // The first item added to an empty pop-up becomes the current one, so the pane starts on "-"
    // at index 0. With "Add..." first, that entry would be selected from the start.
    vc_.strategyPUB->addItems({QStringLiteral("-"), QStringLiteral("Add...")});
    strategy->addRow(QStringLiteral("Strategy"), vc_.strategyPUB);
    vc_.strategyTittleTF = field(vc_.strategyV, "strategyTittleTF");
    vc_.strategyTittleTF->setPlaceholderText(QStringLiteral("Strategy title"));
    strategy->addRow(QStringLiteral("Title"), vc_.strategyTittleTF);

    vc_.sectioncommentsV = pane(stack, "sectioncommentsV");
    auto* comments = new QVBoxLayout(vc_.sectioncommentsV);
    vc_.sectcomPUB = combo(vc_.sectioncommentsV, "sectcomPUB", false);
    vc_.sectcomTextV = new QPlainTextEdit(vc_.sectioncommentsV);
    vc_.sectcomTextV->setObjectName(QStringLiteral("sectcomTextV"));
    comments->addWidget(vc_.sectcomPUB);
    // The stretch gives the comment text the pane's spare height, while the pop-up keeps its own.
    comments->addWidget(vc_.sectcomTextV, 1);

    vc_.fixcamerasV = pane(stack, "fixcamerasV");
    auto* fix = new QVBoxLayout(vc_.fixcamerasV);
    vc_.selectvideosB = new QPushButton(QStringLiteral("Select videos"), vc_.fixcamerasV);
    vc_.selectvideosB->setObjectName(QStringLiteral("selectvideosB"));
    vc_.fixvideoTV = new QTableWidget(0, 1, vc_.fixcamerasV);
    vc_.fixvideoTV->setObjectName(QStringLiteral("fixvideoTV"));
    vc_.fixvideoTV->horizontalHeader()->hide();
    vc_.fixvideoTV->horizontalHeader()->setStretchLastSection(true);
    vc_.fixvideoTV->setSelectionMode(QAbstractItemView::NoSelection);
    vc_.fixvideoPV = new media::PlayerView(vc_.fixcamerasV);
    vc_.fixvideoPV->setObjectName(QStringLiteral("fixvideoPV"));
    vc_.fixvideoPV->setMinimumHeight(160);
    // The player and its controls start hidden, and a hidden widget takes no room in the layout,
    // so at first the pane shows just the button and the table.
    vc_.fixvideoPV->hide();
    vc_.fixvideoControlsV = new media::PlayerControls(vc_.fixcamerasV);
    vc_.fixvideoControlsV->setObjectName(QStringLiteral("fixvideoControlsV"));
    // The controls are tied to this pane's own view, apart from the main player's pair, so the
    // view has to be created first.
    vc_.fixvideoControlsV->followView(vc_.fixvideoPV);
    vc_.fixvideoControlsV->hide();
    fix->addWidget(vc_.selectvideosB);
    fix->addWidget(vc_.fixvideoTV);
    fix->addWidget(vc_.fixvideoPV, 1);
    fix->addWidget(vc_.fixvideoControlsV);

    vc_.teamradioV = pane(stack, "teamradioV");
    auto* radio = new QVBoxLayout(vc_.teamradioV);
    radio->addWidget(new QLabel(QStringLiteral("Team radio"), vc_.teamradioV));

    // The returned widget is not used here, but the loop below reads vc_.customExportV, so this
    // call has to stay ahead of it.
    vc_.saves().buildCustomExportPane(stack);

    // The list gives the order from top to bottom, whichever of the panes are visible.
    for (QWidget* p : {vc_.resultsOfInterestV, vc_.pendetailsV, vc_.strategyV, vc_.sectioncommentsV,
                       vc_.fixcamerasV, vc_.teamradioV, vc_.customExportV})
        v->addWidget(p);
    // Takes up spare height at the bottom, so that a short pane stays at the top of the scroll
    // area.
    v->addStretch();
    return stack;
}

// Unlike the detail stack, the holder has the screen as its parent from the start. It has no
// margins and its panes start hidden, so it claims next to no height under the details until a
// mode shows one of them.
QWidget* SplitSetup::buildModePanes() {
    auto* holder = new QWidget(&vc_);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);

    vc_.microsplitsGroupV = pane(holder, "microsplitsGroupV");
    auto* micro = new QVBoxLayout(vc_.microsplitsGroupV);
    micro->addWidget(
        new QLabel(QStringLiteral("Micro splits: S stamps the current gate"), vc_.microsplitsGroupV));
    vc_.overwritesplitsB =
        new QCheckBox(QStringLiteral("Overwrite the section times"), vc_.microsplitsGroupV);
    vc_.overwritesplitsB->setObjectName(QStringLiteral("overwritesplitsB"));
    micro->addWidget(vc_.overwritesplitsB);

    vc_.upstreamGroupV = pane(holder, "upstreamGroupV");
    auto* up = new QFormLayout(vc_.upstreamGroupV);
    vc_.upgateL = new QLabel(vc_.upstreamGroupV);
    vc_.upgateL->setObjectName(QStringLiteral("upgateL"));
    vc_.uptimeL = new QLabel(vc_.upstreamGroupV);
    vc_.uptimeL->setObjectName(QStringLiteral("uptimeL"));
    vc_.uptimeentranceL = new QLabel(vc_.upstreamGroupV);
    vc_.uptimeentranceL->setObjectName(QStringLiteral("uptimeentranceL"));
    vc_.uptimeexitL = new QLabel(vc_.upstreamGroupV);
    vc_.uptimeexitL->setObjectName(QStringLiteral("uptimeexitL"));
    vc_.upstreamKeyStatusB = new QPushButton(QStringLiteral("Entry"), vc_.upstreamGroupV);
    vc_.upstreamKeyStatusB->setObjectName(QStringLiteral("upstreamKeyStatusB"));
    vc_.updirectionPUB = combo(vc_.upstreamGroupV, "updirectionPUB", false);
    vc_.upstylePUB = combo(vc_.upstreamGroupV, "upstylePUB", false);
    // Both cells of this row are widgets: the gate's label stands where the other rows have their
    // caption, with the key status button as its field.
    up->addRow(vc_.upgateL, vc_.upstreamKeyStatusB);
    up->addRow(vc_.uptimeL);
    up->addRow(vc_.uptimeentranceL);
    up->addRow(vc_.uptimeexitL);
    up->addRow(QStringLiteral("Direction (Q)"), vc_.updirectionPUB);
    up->addRow(QStringLiteral("Stroke (E)"), vc_.upstylePUB);

    vc_.tagGroupV = pane(holder, "tagGroupV");
    auto* tags = new QGridLayout(vc_.tagGroupV);
    // Editable, but combo() sets NoInsert, so a tag typed and confirmed with Enter does not join
    // the list by itself; code has to add it.
    vc_.tagsCB = combo(vc_.tagGroupV, "tagsCB", true);
    vc_.addTagB = new QPushButton(QStringLiteral("+"), vc_.tagGroupV);
    vc_.addTagB->setObjectName(QStringLiteral("addTagB"));
    vc_.removeTagB = new QPushButton(QStringLiteral("-"), vc_.tagGroupV);
    vc_.removeTagB->setObjectName(QStringLiteral("removeTagB"));
    vc_.tagTV = new QTableWidget(0, 3, vc_.tagGroupV);
    vc_.tagTV->setObjectName(QStringLiteral("tagTV"));
    vc_.tagTV->setHorizontalHeaderLabels(
        {QStringLiteral("Tag"), QStringLiteral("Start"), QStringLiteral("End")});
    vc_.tagTV->setSelectionMode(QAbstractItemView::NoSelection);
    // The mark's times as wide as their titles and a time need; the tag's number takes the rest.
    for (int column : {1, 2})
        vc_.tagTV->setColumnWidth(column,
                                  vc_.tagTV->fontMetrics().horizontalAdvance(QStringLiteral("000.00")) + 20);
    vc_.tagTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The last column must not stretch as well, or End would lose the width set above and share
    // the spare room with the Tag column.
    vc_.tagTV->horizontalHeader()->setStretchLastSection(false);
    vc_.tagsTV = new QTableWidget(0, 1, vc_.tagGroupV);
    vc_.tagsTV->setObjectName(QStringLiteral("tagsTV"));
    vc_.tagsTV->horizontalHeader()->hide();
    vc_.tagsTV->horizontalHeader()->setStretchLastSection(true);
    vc_.tagCommentTF = field(vc_.tagGroupV, "tagCommentTF");
    vc_.tagCommentTF->setPlaceholderText(QStringLiteral("Comment"));
    tags->addWidget(vc_.tagsCB, 0, 0);
    tags->addWidget(vc_.addTagB, 0, 1);
    tags->addWidget(vc_.removeTagB, 0, 2);
    tags->addWidget(vc_.tagTV, 1, 0);
    // The list spans columns 1 and 2, under the two buttons, and the comment field below spans all
    // three columns.
    tags->addWidget(vc_.tagsTV, 1, 1, 1, 2);
    tags->addWidget(vc_.tagCommentTF, 2, 0, 1, 3);

    // Hidden explicitly, because a child that is merely not yet shown would appear together with
    // its parent when the screen opens.
    for (QWidget* p : {vc_.microsplitsGroupV, vc_.upstreamGroupV, vc_.tagGroupV}) {
        p->hide();
        v->addWidget(p);
    }
    return holder;
}

}  // namespace gt::splittaker
