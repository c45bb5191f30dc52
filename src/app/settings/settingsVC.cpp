// The settings screen: structure, loading, section switching, the auto-load switches, the
// choice of the planning file and the main folder, the penalty example and Save.
#include "app/settings/settingsVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "app/preferences/preferences.h"
#include "app/settings/settings_mapping.h"
#include "app/settings/settings_table.h"
#include "core/file_urls.h"

namespace gt {

using settingsui::makeTable;

namespace {

// The outlet name becomes the object name, and that name is the key: loadSettings and saveA find
// these check boxes with findChild by the outlet listed in buttonPreferences(). Renaming one here
// without renaming it there makes the lookup return null.
QCheckBox* makeSwitch(QWidget* parent, const char* outlet, const QString& title) {
    auto* s = new QCheckBox(title, parent);
    s->setObjectName(QString::fromLatin1(outlet));
    return s;
}

QPushButton* makeButton(QWidget* parent, const char* outlet, const QString& title) {
    auto* b = new QPushButton(title, parent);
    b->setObjectName(QString::fromLatin1(outlet));
    return b;
}

QLineEdit* makeField(QWidget* parent, const char* outlet) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromLatin1(outlet));
    return f;
}

QComboBox* makePopUp(QWidget* parent, const char* outlet) {
    auto* p = new QComboBox(parent);
    p->setObjectName(QString::fromLatin1(outlet));
    return p;
}

}  // namespace

// The constructor builds the controls and their connections and leaves the values to viewDidLoad.
// The section widgets must exist before the build functions run, because each of those uses its
// section as parent and puts a layout on it.
settingsVC::settingsVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Settings"));
    // Qt holds back the resize event of a widget that is not yet visible until it is about to be
    // shown. That is why resizeEvent can use backgroundIV although the label is created after this
    // call.
    resize(760, 560);
    backgroundIV = new QLabel(this);
    backgroundIV->setObjectName(QStringLiteral("backgroundIV"));
    backgroundIV->setScaledContents(true);

    auto* root = new QVBoxLayout(this);
    settingsSC = new SegmentedControl(
        {QStringLiteral("General"), QStringLiteral("Split taker"), QStringLiteral("Analyzer"),
         QStringLiteral("Split table"), QStringLiteral("My team")},
        this);
    settingsSC->setObjectName(QStringLiteral("settingsSC"));
    root->addWidget(settingsSC, 0, Qt::AlignHCenter);

    auto* sections = new QWidget(this);
    auto* stack = new QGridLayout(sections);
    stack->setContentsMargins(0, 0, 0, 0);
    // All pages share grid cell (0, 0), so they lie on top of each other and the area is as large
    // as the largest page needs. settingsSCA then shows the chosen page and hides the rest. The
    // lambda captures by reference, which is fine because it is used only inside the constructor.
    auto section = [&](const char* outlet) {
        auto* v = new QWidget(sections);
        v->setObjectName(QString::fromLatin1(outlet));
        stack->addWidget(v, 0, 0);
        return v;
    };
    mainanalyzerV = section("mainanalyzerV");
    splittakerV = section("splittakerV");
    splittableV = section("splittableV");
    generalV = section("generalV");
    myTeamV = section("myTeamV");
    root->addWidget(sections, 1);

    saveB = makeButton(this, "saveB", QStringLiteral("Save"));
    root->addWidget(saveB, 0, Qt::AlignRight);

    buildGeneralSection();
    buildSplittakerSection();
    buildAnalyzerSection();
    buildMyTeamSection();
    {
        // The tab holds no setting of its own; an empty page would look broken.
        auto* note =
            new QLabel(QStringLiteral("The split table has no settings of its own: how it shows penalties "
                                      "and colours is set on the Analyzer tab."),
                       splittableV);
        note->setObjectName(QStringLiteral("splittableNoteL"));
        note->setWordWrap(true);
        auto* layout = new QVBoxLayout(splittableV);
        layout->addWidget(note);
        layout->addStretch(1);
    }

    connect(settingsSC, &SegmentedControl::activated, this, &settingsVC::settingsSCA);
    connect(saveB, &QPushButton::clicked, this, &settingsVC::saveA);
    // The Delete key removes list rows, but never while it is typed into a field.
    new KeyCommandFilter(this, [this](QKeyEvent* event) { return deleteKey(event); });
}

settingsVC::~settingsVC() = default;

// Creates the controls first, then places them, then connects them. The connections come last
// because they need the pointers assigned above.
void settingsVC::buildGeneralSection() {
    auto* form = new QGridLayout(generalV);
    autoloadPlanningS =
        makeSwitch(generalV, "autoloadPlanningS", QStringLiteral("Load planning at start-up"));
    planningFileB = makeButton(generalV, "planningFileB", QStringLiteral("Choose..."));
    planningFileTF = new QLabel(QStringLiteral("-"), generalV);
    planningFileTF->setObjectName(QStringLiteral("planningFileTF"));
    autoloadPlanningOfflineS =
        makeSwitch(generalV, "autoloadPlanningOfflineS", QStringLiteral("Offline planning"));
    autoloadPlanningOnlineS =
        makeSwitch(generalV, "autoloadPlanningOnlineS", QStringLiteral("Online planning group"));
    groupnameOnlineTF = makeField(generalV, "groupnameOnlineTF");
    groupnameOnlineTF->setPlaceholderText(QStringLiteral("Group"));
    userNameOnlineTF = makeField(generalV, "userNameOnlineTF");
    userNameOnlineTF->setPlaceholderText(QStringLiteral("User"));
    passwordOnlineTF = makeField(generalV, "passwordOnlineTF");
    passwordOnlineTF->setPlaceholderText(QStringLiteral("Password"));
    passwordOnlineTF->setEchoMode(QLineEdit::Password);
    serverPasswordOnlineTF = makeField(generalV, "serverPasswordOnlineTF");
    serverPasswordOnlineTF->setPlaceholderText(QStringLiteral("Planning server password"));
    serverPasswordOnlineTF->setEchoMode(QLineEdit::Password);
    auto* serverPasswordL = new QLabel(QStringLiteral("Planning server"), generalV);
    serverPasswordL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    requireTlsOnlineS = makeSwitch(generalV, "requireTlsOnlineS", QStringLiteral("Require TLS"));
    requireTlsOnlineL = new QLabel(generalV);
    requireTlsOnlineL->setObjectName(QStringLiteral("requireTlsOnlineL"));
    requireTlsOnlineL->setWordWrap(true);
    caFileOnlineB = makeButton(generalV, "caFileOnlineB", QStringLiteral("Certificate..."));
    caFileOnlineTF = new QLabel(generalV);
    caFileOnlineTF->setObjectName(QStringLiteral("caFileOnlineTF"));
    checkB = makeButton(generalV, "checkB", QStringLiteral("Check"));
    checkResultL = new QLabel(generalV);
    checkResultL->setObjectName(QStringLiteral("checkResultL"));
    checkResultL->setWordWrap(true);
    checkResultL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    autoloadSessionListS =
        makeSwitch(generalV, "autoloadSessionListS", QStringLiteral("Load main folder at start-up"));
    sessionListB = makeButton(generalV, "sessionListB", QStringLiteral("Choose..."));
    sessionListTF = new QLabel(QStringLiteral("-"), generalV);
    sessionListTF->setObjectName(QStringLiteral("sessionListTF"));

    form->addWidget(autoloadPlanningS, 0, 0);
    form->addWidget(planningFileB, 0, 1);
    form->addWidget(planningFileTF, 0, 2, 1, 2);
    form->addWidget(autoloadPlanningOfflineS, 1, 0);
    form->addWidget(autoloadPlanningOnlineS, 2, 0);
    form->addWidget(groupnameOnlineTF, 2, 1);
    form->addWidget(userNameOnlineTF, 2, 2);
    form->addWidget(passwordOnlineTF, 2, 3);
    form->addWidget(serverPasswordL, 3, 0);
    form->addWidget(serverPasswordOnlineTF, 3, 1);
    form->addWidget(requireTlsOnlineS, 3, 2);
    form->addWidget(requireTlsOnlineL, 3, 3);
    form->addWidget(caFileOnlineB, 4, 1);
    form->addWidget(caFileOnlineTF, 4, 2, 1, 2);
    form->addWidget(checkResultL, 5, 0);
    form->addWidget(checkB, 5, 1);
    form->addWidget(autoloadSessionListS, 6, 0);
    form->addWidget(sessionListB, 6, 1);
    form->addWidget(sessionListTF, 6, 2, 1, 2);
    // The empty row 7 takes the spare height, so rows 0 to 6 stay together at the top instead of
    // spreading over the page.
    form->setRowStretch(7, 1);
    form->setColumnStretch(3, 1);

    // clicked is emitted for a user's click but not for setChecked, so loadSettings can set these
    // switches without running the handlers and without enabling Save.
    connect(autoloadPlanningS, &QCheckBox::clicked, this, &settingsVC::autoloadPlanningSA);
    connect(autoloadSessionListS, &QCheckBox::clicked, this, &settingsVC::autoloadSessionListSA);
    connect(autoloadPlanningOfflineS, &QCheckBox::clicked, this, &settingsVC::autoloadOfflineSA);
    connect(autoloadPlanningOnlineS, &QCheckBox::clicked, this, &settingsVC::autoloadPlanningOnlineSA);
    connect(planningFileB, &QPushButton::clicked, this, &settingsVC::planningFileBA);
    connect(sessionListB, &QPushButton::clicked, this, &settingsVC::sessionListBA);
    connect(checkB, &QPushButton::clicked, this, &settingsVC::checkBA);
    for (QLineEdit* f : {groupnameOnlineTF, userNameOnlineTF, passwordOnlineTF})
        connect(f, &QLineEdit::textEdited, this, &settingsVC::actioninsettings);
    // textEdited reports typing and not setText, so a password filled in by the program leaves
    // this flag false. The field also has the connection from the loop above, so typing sets the
    // flag and enables Save.
    connect(passwordOnlineTF, &QLineEdit::textEdited, this, [this] { passwordEdited_ = true; });
    connect(serverPasswordOnlineTF, &QLineEdit::textEdited, this, [this] {
        serverPasswordEdited_ = true;
        actioninsettings();
    });
    // The flag records that the user touched the TLS choice. The note is refreshed at once because
    // its text explains the choice now shown.
    connect(requireTlsOnlineS, &QCheckBox::clicked, this, [this] {
        serverTlsEdited_ = true;
        showRequireTlsNote();
        actioninsettings();
    });
    connect(caFileOnlineB, &QPushButton::clicked, this, &settingsVC::caFileOnlineBA);
}

// Tags and time-loss reasons are edited in working lists: Return in a field adds an entry, and the
// button beside it goes through addOrRemoveListItem. The preferences are not written before saveA.
void settingsVC::buildSplittakerSection() {
    auto* grid = new QGridLayout(splittakerV);
    splitsbydefaultPUB = makePopUp(splittakerV, "splitsbydefaultPUB");
    newTagTF = makeField(splittakerV, "newTagTF");
    addTagB = makeButton(splittakerV, "addTagB", QStringLiteral("+"));
    tagsTV = makeTable(splittakerV, "tagsTV", {{"addedTagsID", "Tags"}});
    newTLTF = makeField(splittakerV, "newTLTF");
    addTLB = makeButton(splittakerV, "addTLB", QStringLiteral("+"));
    timeLossTV = makeTable(splittakerV, "timeLossTV", {{"tlreasonsID", "Time-loss reasons"}});
    autosavesCSVB = makeSwitch(splittakerV, "autosavesCSVB", QStringLiteral("Save CSV"));
    autosavesPDFB = makeSwitch(splittakerV, "autosavesPDFB", QStringLiteral("Save PDF"));

    grid->addWidget(new QLabel(QStringLiteral("Splits by default"), splittakerV), 0, 0);
    grid->addWidget(splitsbydefaultPUB, 0, 1);
    grid->addWidget(autosavesCSVB, 0, 2);
    grid->addWidget(autosavesPDFB, 0, 3);
    grid->addWidget(newTagTF, 1, 0);
    grid->addWidget(addTagB, 1, 1);
    grid->addWidget(newTLTF, 1, 2);
    grid->addWidget(addTLB, 1, 3);
    grid->addWidget(tagsTV, 2, 0, 1, 2);
    grid->addWidget(timeLossTV, 2, 2, 1, 2);

    // activated is emitted when the user picks an item and not on setCurrentIndex, so filling and
    // presetting the pop-up does not count as a change.
    connect(splitsbydefaultPUB, &QComboBox::activated, this, &settingsVC::actioninsettings);
    connect(autosavesCSVB, &QCheckBox::clicked, this, &settingsVC::actioninsettings);
    connect(autosavesPDFB, &QCheckBox::clicked, this, &settingsVC::actioninsettings);
    connect(newTagTF, &QLineEdit::returnPressed, this, &settingsVC::newTagTFA);
    connect(addTagB, &QPushButton::clicked, this, &settingsVC::addA);
    connect(newTLTF, &QLineEdit::returnPressed, this, &settingsVC::newTLTFA);
    connect(addTLB, &QPushButton::clicked, this, &settingsVC::addTLreasonBA);
    // The selection in the tag table decides whether addTagB adds or removes, so the button's text
    // has to follow every selection change.
    connect(tagsTV, &QTableWidget::itemSelectionChanged, this, &settingsVC::tableSelectionChanged);
}

// Builds one segmented control per table row and names it after its outlet. Loading and saving
// later reach the controls through segment(), so each outlet in segmentPreferences() needs a row
// here with exactly the same spelling.
void settingsVC::buildAnalyzerSection() {
    auto* form = new QFormLayout(mainanalyzerV);
    const QStringList noYes{QStringLiteral("No"), QStringLiteral("Yes")};
    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    struct Row {
        const char* label;
        const char* outlet;
    };
    const Row rows[] = {{"Autoplay next run", "autoplaySC"},
                        {"Play on click", "playOnClickSC"},
                        {"Penalties included", "penaltiesSC"},
                        {"Penalties visible", "penaltiesVisibleSC"},
                        {"Start in media time", "startinCMTimeSC"},
                        {"Colour mode", "colormodeSC"},
                        {"Coach's word visible", "coachswordSC"},
                        {"Tag mode plays just a part", "onlytaggedSC"},
                        {"Full-screen roll", "bmRollSC"},
                        {"Full-screen pitch", "bmPitchSC"},
                        {"Full-screen heart rate", "bmHRSC"},
                        {"Full-screen scatter", "bmScatterSC"},
                        {"Impulse gauge", "bmImpulseSC"},
                        {"Stroke-rate gauge", "bmStrokerateSC"},
                        {"Normalised boat-motion values", "normilizedBMvaluesSC"}};
    for (const Row& row : rows) {
        const QLatin1String outlet(row.outlet);
        // Yes comes first unless the preference has trueSegment 1, in which case the titles are
        // swapped. A preference with trueSegment 1 thus reads No, Yes and has Yes at index 1, so
        // the title and the stored bool agree. Changing trueSegment moves the titles with it.
        QStringList titles = yesNo;
        if (outlet == QLatin1String("colormodeSC"))
            titles = {QStringLiteral("Race"), QStringLiteral("Training")};
        for (const SegmentPreference& p : segmentPreferences())
            if (outlet == QLatin1String(p.outlet) && p.trueSegment == 1) titles = noYes;
        auto* sc = new SegmentedControl(titles, mainanalyzerV);
        sc->setObjectName(outlet);
        form->addRow(QString::fromUtf8(row.label), sc);
        // The two penalty controls also change the example table, so they go to penaltySCA, which
        // redraws it and then enables Save. The other controls only need Save.
        const bool penalty =
            outlet == QLatin1String("penaltiesSC") || outlet == QLatin1String("penaltiesVisibleSC");
        connect(sc, &SegmentedControl::activated, this,
                penalty ? &settingsVC::penaltySCA : &settingsVC::actioninsettings);
        // The colour mode is stored as text and not as a bool, so loadSettings and saveA handle it
        // through this pointer, apart from the loops over segmentPreferences().
        if (outlet == QLatin1String("colormodeSC")) colormodeSC = sc;
    }
    {
        auto* row = new QWidget(mainanalyzerV);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        poseModelTF = new QLineEdit(row);
        poseModelTF->setObjectName(QStringLiteral("poseModelTF"));
        poseModelTF->setPlaceholderText(QStringLiteral("No model chosen (ONNX file)"));
        poseModelB = new QPushButton(QStringLiteral("Choose..."), row);
        poseModelB->setObjectName(QStringLiteral("poseModelB"));
        poseModelSizeTF = new QLineEdit(row);
        poseModelSizeTF->setObjectName(QStringLiteral("poseModelSizeTF"));
        poseModelSizeTF->setPlaceholderText(QStringLiteral("192x256"));
        poseModelSizeTF->setMaximumWidth(90);
        line->addWidget(poseModelTF, 1);
        line->addWidget(poseModelB);
        line->addWidget(poseModelSizeTF);
        form->addRow(QStringLiteral("Body-pose model (lines)"), row);
        connect(poseModelB, &QPushButton::clicked, this, &settingsVC::poseModelBA);
        connect(poseModelTF, &QLineEdit::textEdited, this, &settingsVC::enableSave);
        connect(poseModelSizeTF, &QLineEdit::textEdited, this, &settingsVC::enableSave);
    }
    penaltyExampleTV =
        makeTable(mainanalyzerV, "penaltyExampleTV", {{"nameID", "Athlete"}, {"splitID", "Split"}});
    // The example has two rows, so three row heights leave room for them and a header of about the
    // same height, and the table does not stretch with the page.
    penaltyExampleTV->setMaximumHeight(3 * settingsui::rowHeight + 8);
    form->addRow(QStringLiteral("Example"), penaltyExampleTV);
}

// findChild searches all descendants and returns null when no SegmentedControl has that name. The
// callers use the result without a check, so an outlet passed here must be one that
// buildAnalyzerSection created.
SegmentedControl* settingsVC::segment(const char* outlet) const {
    return findChild<SegmentedControl*>(QString::fromLatin1(outlet));
}

void settingsVC::enableSave() {
    saveB->setEnabled(true);
}

// The background label is in no layout, so nothing else makes it follow the window size. Lowering
// it keeps it behind the sibling widgets it covers.
void settingsVC::resizeEvent(QResizeEvent* event) {
    backgroundIV->setGeometry(rect());
    backgroundIV->lower();
    ViewControllerBase::resizeEvent(event);
}

// The order matters. The pop-up must have its items before loadSettings selects one, and curPoI
// and curMyTeam must be copied before fillMyTeamSection draws their tables.
void settingsVC::viewDidLoad() {
    // 1. The background follows the appearance.
    backgroundIV->setGeometry(rect());
    backgroundIV->setPixmap(productPixmap(isDarkAppearance(this) ? QStringLiteral("background_dark")
                                                                 : QStringLiteral("background_light")));
    backgroundIV->lower();
    // 2. The first section and the split counts 3 to 10.
    settingsSC->setSelectedSegment(0);
    splitsbydefaultPUB->clear();
    // Item i stands for minimumSplits + i. With the range 3 to 10 there are eight items and 5
    // splits sit at index 2. splitsItemIndex and splitsForItemIndex have to keep to the same
    // mapping.
    for (int n = minimumSplits; n <= maximumSplits; ++n) splitsbydefaultPUB->addItem(QString::number(n));
    // 3. The online fields and Save start disabled.
    for (QLineEdit* f : {groupnameOnlineTF, userNameOnlineTF, passwordOnlineTF}) f->setEnabled(false);
    saveB->setEnabled(false);
    // 4. Working copies of the program-wide lists.
    AppState& state = appState();
    // These are copies. Edits to curPoI stay in the screen until saveTeamLists writes them back,
    // while teamChanged copies curMyTeam back to the program state at each change.
    curPoI = state.myPoIList;
    curMyTeam = state.myTeamList;
    // 5. The general section first.
    settingsSCA();
    // 6. The my-team section from the ranking list.
    fillMyTeamSection();
    // 7.
    loadSettings();
    // Loading is not an edit, so Save is disabled again at the end whatever the steps above did to
    // it.
    saveB->setEnabled(false);
}

// Brings the stored preferences into the controls and the working lists. It needs the pop-up items
// that viewDidLoad adds, and the lists must be assigned before their reload functions run, since
// those draw from curTags and curTimeLosses.
void settingsVC::loadSettings() {
    const Preferences prefs;
    AppState& state = appState();
    // The Choose button is usable only while its switch is on, so it starts disabled and the
    // stored true value enables it. autoloadPlanningSA applies the same rule when the user clicks.
    planningFileB->setEnabled(false);
    if (prefs.boolValue(pref::autoloadPlanning)) {
        autoloadPlanningS->setChecked(true);
        planningFileB->setEnabled(true);
        // The path comes from the program state and not from the preferences, so the label shows
        // the file now in use. A dash stands for no file.
        planningFileTF->setText(state.planningFileURL ? displayPath(*state.planningFileURL)
                                                      : QStringLiteral("-"));
    }
    sessionListB->setEnabled(false);
    if (prefs.boolValue(pref::autoloadMainFolder)) {
        autoloadSessionListS->setChecked(true);
        sessionListB->setEnabled(true);
        sessionListTF->setText(state.mainFolderURL ? displayPath(*state.mainFolderURL) : QStringLiteral("-"));
    }
    loadOnlineGroup(prefs);
    splitsbydefaultPUB->setCurrentIndex(splitsItemIndex(prefs.intValue(pref::predeterminatedsplits)));
    curTags = prefs.textList(pref::savedtags);
    curTimeLosses = prefs.textList(pref::savedTLreasons);
    reloadTags();
    reloadTimeLosses();
    // The result of findChild is used without a null check, so each entry of buttonPreferences()
    // must name a check box made by one of the build functions.
    for (const ButtonPreference& b : buttonPreferences())
        findChild<QCheckBox*>(QString::fromLatin1(b.outlet))->setChecked(prefs.boolValue(b.key));
    // trueSegment tells which of the two segments means true. saveA passes the same value to
    // boolForSegment, so a setting that is loaded and saved unchanged keeps its value.
    for (const SegmentPreference& s : segmentPreferences())
        segment(s.outlet)->setSelectedSegment(segmentForBool(prefs.boolValue(s.key), s.trueSegment));
    colormodeSC->setSelectedSegment(colorModeSegment(prefs.textValue(pref::colorMode)));
    poseModelTF->setText(prefs.textValue(pref::poseModelFile));
    poseModelSizeTF->setText(prefs.textValue(pref::poseModelInputSize));
    // This comes after the loop over the segments because the example reads the positions of the
    // two penalty controls.
    reloadPenaltyExample();
}

void settingsVC::poseModelBA() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Body-pose model");
    request.message = QStringLiteral("An ONNX model of body-pose heat maps");
    request.extensions = {QStringLiteral("onnx")};
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled panel gives no value or an empty list. Both leave the field and the Save button
    // as they were.
    if (!chosen || chosen->isEmpty()) return;
    poseModelTF->setText(chosen->front());
    // setText does not emit textEdited, so the connection that enables Save for typed text does
    // not fire here and the call has to be explicit.
    enableSave();
}

// The array must follow the order of the titles given to settingsSC in the constructor, which
// differs from the order in which the sections are created. Index 2, for example, is the Analyzer
// title and so mainanalyzerV. If no segment is selected and the index is -1, all pages are hidden.
void settingsVC::settingsSCA() {
    QWidget* const views[] = {generalV, splittakerV, mainanalyzerV, splittableV, myTeamV};
    const int chosen = settingsSC->selectedSegment();
    for (int i = 0; i < 5; ++i) views[i]->setVisible(i == chosen);
}

// The offline and online switches depend on this one: turning it off clears both, while turning it
// on only enables the file button and leaves them for the user to choose.
void settingsVC::autoloadPlanningSA() {
    if (autoloadPlanningS->isChecked()) {
        planningFileB->setEnabled(true);
    } else {
        planningFileB->setEnabled(false);
        autoloadPlanningOnlineS->setChecked(false);
        autoloadPlanningOfflineS->setChecked(false);
    }
    enableSave();
}

void settingsVC::autoloadSessionListSA() {
    sessionListB->setEnabled(autoloadSessionListS->isChecked());
    enableSave();
}

void settingsVC::autoloadOfflineSA() {
    enableSave();
}

// Enables the same three fields that viewDidLoad disables at the start. The server password, the
// TLS switch and the certificate button are not touched here.
void settingsVC::autoloadPlanningOnlineSA() {
    const bool on = autoloadPlanningOnlineS->isChecked();
    for (QLineEdit* f : {groupnameOnlineTF, userNameOnlineTF, passwordOnlineTF}) f->setEnabled(on);
    enableSave();
}

void settingsVC::planningFileBA() {
    OpenPanelRequest request;
    request.extensions = {QStringLiteral("planning")};
    auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const QUrl url = QUrl::fromLocalFile(chosen->front());
    // The choice goes into the program state at once. saveA takes the URL from there and not from
    // the label, whose text is meant for display only.
    appState().planningFileURL = url;
    planningFileTF->setText(displayPath(url));
    enableSave();
}

void settingsVC::sessionListBA() {
    OpenPanelRequest request;
    // With files off and directories on, the panel offers folders, as the main folder is a
    // directory and not a single file.
    request.chooseFiles = false;
    request.chooseDirectories = true;
    auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const QUrl url = QUrl::fromLocalFile(chosen->front());
    appState().mainFolderURL = url;
    sessionListTF->setText(displayPath(url));
    enableSave();
}

void settingsVC::penaltySCA() {
    reloadPenaltyExample();
    enableSave();
}

// Draws the sample rows from the two penalty controls as they stand now, saved or not, so the user
// sees the effect before saving. Segment 0 counts as Yes for both.
void settingsVC::reloadPenaltyExample() {
    const bool included = segment("penaltiesSC")->selectedSegment() == 0;
    const bool visible = segment("penaltiesVisibleSC")->selectedSegment() == 0;
    // The colour is worked out on each call and stored in the cells, so cells already drawn keep
    // their colour until the next reload.
    const QColor textColor =
        isDarkAppearance(this) ? QColor::fromRgbF(0.9f, 0.9f, 0.9f, 1.0f) : QColor(Qt::black);
    // The row count must not exceed the length of the three example lists in the header, which
    // hold two entries each and are indexed without a check. Row 0 passes the split 21.03 with
    // penalty 0, and row 1 passes 20.97 with penalty 2.
    penaltyExampleTV->setRowCount(2);
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < penaltyExampleTV->columnCount(); ++c) {
            // Cells are chosen by column identifier and not by position, so the columns can be
            // reordered in buildAnalyzerSection without changing this loop.
            const QString id = settingsui::columnIdentifier(penaltyExampleTV, c);
            QString text;
            if (id == QLatin1String("nameID"))
                text = athleteExample[row];
            else if (id == QLatin1String("splitID"))
                text =
                    penaltyExampleSplitText(splitsExample[static_cast<std::size_t>(row)],
                                            penaltyExample[static_cast<std::size_t>(row)], included, visible);
            penaltyExampleTV->setItem(row, c, settingsui::textCell(text, textColor));
        }
    }
}

void settingsVC::actioninsettings() {
    enableSave();
}

// Writes every group of settings, then syncs, then refreshes the analysis screen and closes. The
// refresh has to follow the writes, otherwise the analysis screen could read the old values.
void settingsVC::saveA() {
    Preferences prefs;
    AppState& state = appState();
    // 1-2. A location is loaded at start-up only when one has been chosen.
    const bool planning = autoloadPlanningS->isChecked() && state.planningFileURL.has_value();
    // The bool is written in every case, the URL only when the bool is true. With the switch on
    // but no file chosen, false is stored and any URL stored earlier stays as it is.
    prefs.setBool(pref::autoloadPlanning, planning);
    if (planning) prefs.setUrl(pref::autoloadPlanningURL, *state.planningFileURL);
    const bool mainFolder = autoloadSessionListS->isChecked() && state.mainFolderURL.has_value();
    prefs.setBool(pref::autoloadMainFolder, mainFolder);
    if (mainFolder) prefs.setUrl(pref::autoloadMainFolderURL, *state.mainFolderURL);
    // 3.
    saveOnlineGroup(prefs);
    // 4-6.
    prefs.setInt(pref::predeterminatedsplits, splitsForItemIndex(splitsbydefaultPUB->currentIndex()));
    prefs.setTextList(pref::savedtags, curTags);
    prefs.setTextList(pref::savedTLreasons, curTimeLosses);
    for (const ButtonPreference& b : buttonPreferences())
        prefs.setBool(b.key, findChild<QCheckBox*>(QString::fromLatin1(b.outlet))->isChecked());
    for (const SegmentPreference& s : segmentPreferences())
        prefs.setBool(s.key, boolForSegment(segment(s.outlet)->selectedSegment(), s.trueSegment));
    // The colour mode is written as the text that colorModeSegment turns back into a segment in
    // loadSettings.
    prefs.setText(pref::colorMode, colorModeForSegment(colormodeSC->selectedSegment()));
    prefs.setText(pref::poseModelFile, poseModelTF->text().trimmed());
    const QString poseSize = poseModelSizeTF->text().trimmed();
    // An empty size is stored as 192x256, the same value the field shows as its placeholder.
    // Spaces around the text are dropped first, so a field holding only spaces counts as empty
    // too. The format is not checked here.
    prefs.setText(pref::poseModelInputSize, poseSize.isEmpty() ? QStringLiteral("192x256") : poseSize);
    // 7.
    saveTeamLists(prefs);
    // The sync comes after the last write, so it covers the online group and the team lists as
    // well.
    prefs.sync();
    // 8-10.
    saveB->setEnabled(false);
    if (QObject* analysis = state.screens.curMainAnalyzerVC.data())
        if (state.refreshAnalysisAfterSettings) state.refreshAnalysisAfterSettings(analysis);
    // window() is the top-level widget that holds this screen, or the screen itself when it has no
    // parent. Closing stays the last step because a window set to delete itself on close may take
    // this object with it.
    if (QWidget* w = window()) w->close();
}

// Registers a factory, not a screen: each call of the lambda builds a new settingsVC without a
// parent, owned by the returned unique_ptr. The registration must run before a screen is asked for
// by the name "settings".
void registerSettingsScreens() {
    registerController(QStringLiteral("settings"), [] { return std::make_unique<settingsVC>(); });
}

}  // namespace gt
