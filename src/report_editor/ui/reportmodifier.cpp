/*
 * Builds the report editor's window, connects its widgets to the handlers and answers the window's
 * questions about keys, opening and closing. The constructor calls layOut first, because the
 * set-up after it uses the widgets made there. From then on control comes from signals: the
 * handlers move typed values into `state`, and Export writes them to the file. Two flags tell the
 * coach's date edits from the program's own: settingDate mutes the picker's signal and dateEdited
 * records a real change.
 */
#include "report_editor/ui/reportmodifier.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "report_editor/report_export.h"

namespace gt {

namespace {

// The parent owns the label and deletes it, so callers may ignore the returned pointer.
QLabel* caption(QWidget* parent, const QString& text, const QRect& frame) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(frame);
    return l;
}

// The field belongs to its parent, so the outlet that stores it must not delete it.
QLineEdit* field(QWidget* parent, const char* name, const QRect& frame) {
    auto* f = named(new QLineEdit(parent), name);
    f->setGeometry(frame);
    return f;
}

// A plain one-column list that starts without rows. The stretched last section makes the single
// column fill the width, and with the edit triggers off a user cannot type into a cell.
QTableWidget* table(QWidget* parent, const char* name, const QRect& frame) {
    auto* t = named(new QTableWidget(0, 1, parent), name);
    t->setGeometry(frame);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setShowGrid(false);
    return t;
}

}  // namespace

reportmodifier::reportmodifier(QWidget* parent) : ViewControllerBase(parent) {
    // Taken once and used for both the state and the date picker, so the two start from the same
    // moment.
    createdAt = report::nowSince2001();
    state.datedata = createdAt;
    layOut();
    // The set-up's states hold from the start, so a report handed over before the window is
    // first shown is not undone by it.
    openvideoB->setChecked(false);
    // Save stays off until a handler such as tfA finds a run selected and turns it on.
    saveB->setEnabled(false);
    exportB->setEnabled(false);
    commentperSecPUP->clear();
    showDate(createdAt);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

void reportmodifier::layOut() {
    setWindowTitle(QStringLiteral("Report editor"));
    resize(900, 670);
    // The widgets sit at fixed coordinates and do not move with the window. Those laid out here
    // reach x = 880 (120 + 760) and y = 648 (620 + 28), so a smaller window would cut them off.
    setMinimumSize(900, 670);

    importB = named(new QPushButton(QStringLiteral("Import"), this), "importB");
    importB->setGeometry(20, 20, 100, 30);
    exportB = named(new QPushButton(QStringLiteral("Export"), this), "exportB");
    exportB->setGeometry(130, 20, 100, 30);

    caption(this, QStringLiteral("Date"), {20, 65, 80, 25});
    dateDP = named(new QDateTimeEdit(this), "dateDP");
    dateDP->setGeometry(100, 65, 300, 25);
    dateDP->setDisplayFormat(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
    dateDP->setCalendarPopup(true);
    caption(this, QStringLiteral("Place"), {20, 100, 80, 25});
    locationTF = field(this, "locationTF", {100, 100, 300, 25});
    caption(this, QStringLiteral("Session"), {20, 135, 80, 25});
    sessionTF = field(this, "sessionTF", {100, 135, 300, 25});
    caption(this, QStringLiteral("Event"), {20, 170, 80, 25});
    eventTF = field(this, "eventTF", {100, 170, 300, 25});
    caption(this, QStringLiteral("Category"), {20, 205, 80, 25});
    catTF = field(this, "catTF", {100, 205, 300, 25});
    caption(this, QStringLiteral("Comments"), {20, 240, 80, 25});
    commentsTV = named(new QTextEdit(this), "commentsTV");
    // The comment is stored as a plain string, so formatting in pasted text is dropped on entry.
    commentsTV->setAcceptRichText(false);
    commentsTV->setGeometry(100, 240, 300, 110);
    caption(this, QStringLiteral("Tags"), {20, 365, 80, 25});
    tagsTV = table(this, "tagsTV", {100, 365, 300, 110});
    // One whole row at a time, to match state.selectedtag, which holds a single row index.
    tagsTV->setSelectionMode(QAbstractItemView::SingleSelection);
    tagsTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    tagsTF = field(this, "tagsTF", {100, 485, 210, 25});
    tagsTF->setPlaceholderText(QStringLiteral("New tag"));
    addB = named(new QPushButton(QStringLiteral("Add"), this), "addB");
    addB->setGeometry(320, 483, 80, 30);

    caption(this, QStringLiteral("Runs"), {430, 20, 200, 25});
    athletesTV = table(this, "athletesTV", {430, 45, 200, 465});
    // The table's own selection is off because the chosen run is kept in state.selectedrow;
    // highlightSelectedRun marks it.
    athletesTV->setSelectionMode(QAbstractItemView::NoSelection);
    athletesTV->setFocusPolicy(Qt::NoFocus);

    selectedAthleteL = named(new QLabel(this), "selectedAthleteL");
    selectedAthleteL->setGeometry(660, 45, 220, 25);
    QFont bold = selectedAthleteL->font();
    bold.setBold(true);
    selectedAthleteL->setFont(bold);
    caption(this, QStringLiteral("Phase"), {660, 85, 100, 25});
    phaseTF = field(this, "phaseTF", {760, 85, 120, 25});
    caption(this, QStringLiteral("Real time"), {660, 120, 100, 25});
    realtimeTF = field(this, "realtimeTF", {760, 120, 120, 25});
    caption(this, QStringLiteral("Real penalty"), {660, 155, 100, 25});
    realpenTF = field(this, "realpenTF", {760, 155, 120, 25});
    caption(this, QStringLiteral("Position"), {660, 190, 100, 25});
    posTF = field(this, "posTF", {760, 190, 120, 25});
    openvideoB = named(new QCheckBox(QStringLiteral("Open the run's video"), this), "openvideoB");
    openvideoB->setGeometry(660, 235, 220, 25);
    saveB = named(new QPushButton(QStringLiteral("Save"), this), "saveB");
    saveB->setGeometry(660, 270, 100, 30);

    penL = named(new QLabel(QStringLiteral("Penalties"), this), "penL");
    // The split fields hang from this position: splitFieldFrames puts them 45 lower, from y = 575
    // to 600, which leaves them above the section pop-up at 620. Moving one means checking the
    // others.
    penL->setGeometry(20, 530, 120, 25);
    penL->setFont(bold);

    commentperSecPUP = named(new QComboBox(this), "commentperSecPUP");
    commentperSecPUP->setGeometry(20, 620, 90, 28);
    commentperSecTF = field(this, "commentperSecTF", {120, 621, 760, 25});
    commentperSecTF->setPlaceholderText(QStringLiteral("Comment of the section"));

    connect(importB, &QPushButton::clicked, this, &reportmodifier::importA);
    connect(exportB, &QPushButton::clicked, this, [this] { exportA(); });
    connect(saveB, &QPushButton::clicked, this, &reportmodifier::saveA);
    connect(addB, &QPushButton::clicked, this, &reportmodifier::addA);
    connect(tagsTF, &QLineEdit::returnPressed, this, &reportmodifier::tagTFA);
    connect(tagsTV, &QTableWidget::itemSelectionChanged, this, &reportmodifier::tagSelectionChanged);
    // activated comes only from a user's choice, not from code that fills the pop-up or sets its
    // index, so a refill does not store a comment.
    connect(commentperSecPUP, &QComboBox::activated, this, &reportmodifier::commentperSecPUBA);
    // editingFinished comes on Return and when the field loses focus, so a typed comment is stored
    // without pressing a button.
    connect(commentperSecTF, &QLineEdit::editingFinished, this, &reportmodifier::commnetperSecTFA);
    // textEdited reports typing but not setText, so butaction can fill these fields without
    // turning Save on. The penalty fields are not in this list because they do not exist yet at
    // this point.
    for (QLineEdit* f : {phaseTF, realtimeTF, realpenTF, posTF, commentperSecTF})
        connect(f, &QLineEdit::textEdited, this, &reportmodifier::tfA);
    // Code that sets the picker itself must hold settingDate true meanwhile, or merely showing a
    // report would count as an edit of its date.
    connect(dateDP, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!settingDate) dateEdited = true;
    });
}

void reportmodifier::viewDidLoad() {
    if (isDarkAppearance(this)) {
        // Inside a parent, Qt paints a plain widget's Window colour only with this on. The palette
        // is copied, changed and set again because palette() gives read-only access.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, darkGrayColor());
        setPalette(p);
    }
}

void reportmodifier::openReportFromBrowser(const QUrl& file) {
    // A failed open keeps the old state, so the fields and the run list built for it are left
    // alone too.
    if (!openReportFile(true, localPathOf(file))) return;
    buildSplitFields();
    reloadRuns();
}

bool reportmodifier::handleKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_I) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // The session comment's lines, for the console.
    const QStringList lines = commentsTV->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) log(line);
    return true;
}

UnsavedChangesQuestion reportmodifier::unsavedChangesQuestion() const {
    return {QStringLiteral("Export the changes before closing?"), QString(), QStringLiteral("Export"),
            QStringLiteral("Don't Export"), QStringLiteral("Cancel")};
}

bool reportmodifier::saveChanges() {
    // Run values typed but not saved are checked first, so the export carries them.
    if (hasUnsavedRunEdits()) saveA();
    // saveA returns no result, so the test is repeated after it. Values that are still unsaved end
    // the expression before exportA runs, and the false result says that the changes were not
    // saved.
    return !hasUnsavedRunEdits() && exportA();
}

void registerReportEditorScreens() {
    // Stores a factory and not an editor: each call of the lambda makes a new one. It has to run
    // before the name is first asked for.
    registerController(QStringLiteral("reportModifier"), [] { return std::make_unique<reportmodifier>(); });
}

}  // namespace gt
