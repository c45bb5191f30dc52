/*
 * Runs the week planner screen: it creates the header, the tool buttons and the scrolled canvas
 * once, then redraws them for the week that three positions (athlete, season, week) name in the
 * planning in use. Stepping, editing and key input go through showWeek, which fills the header and
 * rebuilds the canvas; a change of view or of the viewport's width goes through switchViewMode.
 * Both clear the canvas before a builder runs, because the builders only add views. Other windows
 * are created by identifier and get the same positions before they are presented. The picture
 * export draws the canvas as it stands into a PNG and, beside it, a PDF.
 */
#include "planning/week/microcreatorVC.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "core/output_file.h"
#include "planning/season_view.h"
#include "planning/ui/planningVC.h"
#include "planning/week/addtestVC.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/copymicroVC.h"
#include "planning/week/newsessionVC.h"
#include "planning/week/week_sessions.h"
#include "planning/week/week_totals.h"
#include "platform/charts/chart_render.h"
#include "records/planning/planned_session.h"

namespace gt {
namespace {

// Writes the wheel's vertical step to the console and lets the scroll area scroll; a new width
// of the viewport refits the canvas.
class ViewportWatch final : public QObject {
public:
    // The screen is the filter's parent, so the filter is deleted along with it and needs no owner
    // of its own.
    explicit ViewportWatch(microcreatorVC* screen) : QObject(screen), screen_(screen) {}

protected:
    // Returns false for every event: the filter only looks on, and the viewport still gets its
    // wheel and resize events.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel)
            log(QString::number(static_cast<QWheelEvent*>(event)->angleDelta().y()));
        if (event->type() == QEvent::Resize) {
            // A change of height alone is passed over, since only the width decides how the canvas
            // is drawn across.
            auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->size().width() != resize->oldSize().width()) screen_->viewportResized();
        }
        return false;
    }

private:
    microcreatorVC* screen_;
};

// Opens a registered window on one week. The class behind the identifier is not known here, so the
// positions travel as named properties, and the caller gives the names because the windows use
// different ones. Returns null, with a line in the log, when nothing is registered under the
// identifier.
ViewControllerBase* openByIdentifier(const QString& identifier, int athlete, int season, int week,
                                     const char* athleteName, const char* seasonName, const char* weekName) {
    if (!isControllerRegistered(identifier)) {
        log(QStringLiteral("No window ") + identifier);
        return nullptr;
    }
    auto window = instantiateController(identifier);
    // The positions are set before the window is presented, so it never comes up without knowing
    // its week.
    window->setProperty(athleteName, athlete);
    window->setProperty(seasonName, season);
    window->setProperty(weekName, week);
    // Ownership leaves the smart pointer here; otherwise the window would be destroyed on return.
    ViewControllerBase* shown = window.release();
    shown->presentInNewWindow();
    return shown;
}

}  // namespace

// Takes the positions from the application state once. Afterwards the screen steps on its own
// copy: changeWeek moves selectedMicro and leaves the state's value alone.
microcreatorVC::microcreatorVC(QWidget* parent) : ViewControllerBase(parent) {
    const AppState& state = appState();
    selectedMicro = state.planningSelectedMicro;
    selectedAthlete = state.planningSelectedAthlete;
    selectedYear = state.planningSelectedYear;
    setObjectName(QStringLiteral("microcreatorID"));
    setWindowTitle(QStringLiteral("Week planner"));
}

microcreatorVC::~microcreatorVC() = default;

// Creates the widgets, then connects them, then fills them. The final buildWeekGrid needs no
// clearCanvas before it, as the canvas is still empty.
void microcreatorVC::viewDidLoad() {
    auto* root = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    // Read-only line edits: the header displays the week's values and takes no input.
    auto field = [this](const char* name, int width) {
        auto* f = named(new QLineEdit(this), name);
        f->setReadOnly(true);
        f->setFixedWidth(width);
        return f;
    };
    previousB = named(new QPushButton(QStringLiteral("<"), this), "previousB");
    nextB = named(new QPushButton(QStringLiteral(">"), this), "nextB");
    for (QPushButton* b : {previousB, nextB}) b->setFixedWidth(32);
    selectedmicroTF = field("selectedmicroTF", 44);
    selectedmicroTF->setAlignment(Qt::AlignCenter);
    mesoTF = field("mesoTF", 120);
    macroTF = field("macroTF", 120);
    placeTF = field("placeTF", 140);
    teamTF = field("teamTF", 120);
    eventPUB = named(new QComboBox(this), "eventPUB");
    eventPUB->setEnabled(false);  // the header shows the week; the season screen edits it
    microDP = named(new QLabel(this), "microDP");
    microDP->setMinimumWidth(220);
    auto* weekBox = new QVBoxLayout;
    auto* line1 = new QHBoxLayout;
    line1->addWidget(previousB);
    line1->addWidget(new QLabel(QStringLiteral("Week"), this));
    line1->addWidget(selectedmicroTF);
    line1->addWidget(nextB);
    line1->addWidget(microDP);
    line1->addStretch(1);
    auto* line2 = new QHBoxLayout;
    line2->addWidget(new QLabel(QStringLiteral("Mesocycle"), this));
    line2->addWidget(mesoTF);
    line2->addWidget(new QLabel(QStringLiteral("Macrocycle"), this));
    line2->addWidget(macroTF);
    line2->addStretch(1);
    auto* line3 = new QHBoxLayout;
    line3->addWidget(new QLabel(QStringLiteral("Event"), this));
    line3->addWidget(eventPUB);
    line3->addWidget(new QLabel(QStringLiteral("Place"), this));
    line3->addWidget(placeTF);
    line3->addWidget(new QLabel(QStringLiteral("Team"), this));
    line3->addWidget(teamTF);
    line3->addStretch(1);
    viewselectionSC =
        named(new SegmentedControl(
                  {QStringLiteral("Week"), QStringLiteral("Day parts"), QStringLiteral("Timeline")}, this),
              "viewselectionSC");
    printtestB = named(new QPushButton(QStringLiteral("Save picture..."), this), "printtestB");
    importweekB = named(new QPushButton(QStringLiteral("Copy week..."), this), "importweekB");
    addtestB = named(new QPushButton(QStringLiteral("Tests..."), this), "addtestB");
    exporttocalendarB = named(new QPushButton(QStringLiteral("Calendar..."), this), "exporttocalendarB");
    auto* line4 = new QHBoxLayout;
    line4->addWidget(viewselectionSC);
    line4->addSpacing(16);
    for (QPushButton* b : {printtestB, importweekB, addtestB, exporttocalendarB}) line4->addWidget(b);
    line4->addStretch(1);
    for (auto* l : {line1, line2, line3, line4}) weekBox->addLayout(l);
    header->addLayout(weekBox, 1);
    chartView = named(new charts::ChartCanvas(nullptr, this), "chartView");
    chartView->setFixedSize(340, 150);
    header->addWidget(chartView);
    root->addLayout(header);

    mainSV = named(new QScrollArea(this), "mainSV");
    submainV = named(new WeekCanvasView(this, nullptr), "submainV");
    // The starting size only; fitCanvas sets the width again for the view being built.
    submainV->setFixedSize(static_cast<int>(planning::canvasWidth), static_cast<int>(planning::canvasHeight));
    mainSV->setWidget(submainV);
    // The canvas keeps the size fitCanvas gives it and scrolls when larger; a resizable widget
    // would be sized by the scroll area instead.
    mainSV->setWidgetResizable(false);
    // Installed on the viewport rather than on the scroll area, because the viewport's width is
    // the room the canvas has and can change when a scroll bar comes or goes.
    mainSV->viewport()->installEventFilter(new ViewportWatch(this));
    root->addWidget(mainSV, 1);
    resize(1280, 900);

    connect(viewselectionSC, &SegmentedControl::activated, this, [this] { switchViewMode(); });
    // The caption doubles as the command: changeWeek compares it with "<" and ">", so new captions
    // need the same change there.
    connect(previousB, &QPushButton::clicked, this, [this] { changeWeek(previousB->text()); });
    connect(nextB, &QPushButton::clicked, this, [this] { changeWeek(nextB->text()); });
    connect(printtestB, &QPushButton::clicked, this, [this] { exportCanvasPicture(); });
    connect(importweekB, &QPushButton::clicked, this, [this] { importweekA(); });
    connect(addtestB, &QPushButton::clicked, this, [this] { addtestA(); });
    connect(exporttocalendarB, &QPushButton::clicked, this, [this] { exporttocalendarA(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });

    viewselectionSC->setSelectedSegment(0);
    mainSV->verticalScrollBar()->setValue(0);  // the top of the canvas
    // Stops before the last entry of planningEvents, which therefore never appears in the box.
    // Comparing i + 1 with the size, instead of i with size - 1, keeps the unsigned arithmetic
    // from wrapping if the list were empty.
    for (std::size_t i = 0; i + 1 < planningEvents.size(); ++i)
        eventPUB->addItem(
            QString::fromLatin1(planningEvents[i].data(), static_cast<qsizetype>(planningEvents[i].size())));
    buildWeekGrid();
}

// Looked up afresh on each call and possibly null. Callers use the pointer at once and do not
// store it, since loading another planning changes what the positions name.
microsplanning_v5* microcreatorVC::shownWeek() const {
    return planning::weekAt(appState().curPlanning, selectedAthlete, selectedYear, selectedMicro);
}

const yearsplannings_v6* microcreatorVC::shownSeason() const {
    return planning::seasonAt(appState().curPlanning, selectedAthlete, selectedYear);
}

// Fills the header for the zero-based week m, shown as m + 1: m = 0 reads "1". Without a week it
// empties the week's fields and disables the buttons that need one.
void microcreatorVC::fillHeader(int m) {
    const microsplanning_v5* week = planning::weekAt(shownSeason(), m);
    // Without a week there is no week number, nor one to step to.
    selectedmicroTF->setText(week ? QString::number(m + 1) : QString());
    // The arrows depend on the season, not on the week, and stay enabled at both ends of it;
    // changeWeek does the clamping.
    for (QPushButton* b : {previousB, nextB}) b->setEnabled(shownSeason() != nullptr);
    // The picture, Copy week, Tests and Calendar work on the week shown: without one they would
    // save an empty grid or lead nowhere.
    const QString needsWeek = QStringLiteral("Open a week first");
    for (QPushButton* b : {printtestB, importweekB, addtestB}) b->setEnabled(week != nullptr);
    // The calendar window must also be registered, so this button can stay disabled while a week
    // is shown.
    exporttocalendarB->setEnabled(week != nullptr &&
                                  isControllerRegistered(QStringLiteral("exportcalendarID")));
    for (QPushButton* b : {printtestB, importweekB, addtestB, exporttocalendarB})
        b->setToolTip(week ? QString() : needsWeek);
    if (!week) {
        for (QLineEdit* f : {mesoTF, macroTF, placeTF}) f->clear();
        eventPUB->setCurrentIndex(-1);
        // Opened without a week (from the menu, or before any planning): the empty grid says why.
        microDP->setText(
            QStringLiteral("No week to plan: open a week first, from the season planning. Save picture, "
                           "Copy week, Tests and Calendar wait for it."));
        return;
    }
    mesoTF->setText(QString::fromStdString(week->mesocycle));
    macroTF->setText(QString::fromStdString(week->macrocycle));
    // findText gives -1 for an event that is not in the box, which leaves the box without a
    // selection.
    eventPUB->setCurrentIndex(eventPUB->findText(QString::fromStdString(week->event)));
    placeTF->setText(QString::fromStdString(week->place));
    const QDate monday = planning::localDateTime(week->monday).date();
    const QLocale locale;
    // The range runs from Monday to Sunday, hence six days on: a Monday the 3rd gives the 3rd to
    // the 9th.
    microDP->setText(locale.toString(monday, QLocale::ShortFormat) + QStringLiteral(" – ") +
                     locale.toString(monday.addDays(6), QLocale::ShortFormat));
}

// Settles scale and canvas size for a view, and must run before its frames are placed, since they
// are scaled by across_. It also remembers the view, so that viewportResized can compare later
// widths against it.
void microcreatorVC::fitCanvas(planning::ViewWidth view) {
    view_ = view;
    // Until the window is laid out the viewport's width says nothing: the view as laid out.
    const int available = viewportKnown_ ? mainSV->viewport()->width() : 0;
    across_ = planning::fittingX(available, view);
    // Rounded up so that a fraction of a pixel does not cut the right edge: 1023.4 needs 1024.
    const int needed = static_cast<int>(std::ceil(planning::drawnWidth(view, across_)));
    // The canvas is at least as wide as the viewport: a drawing of 900 in a viewport of 1200 gets
    // a canvas of 1200, one of 1300 keeps its 1300 and scrolls. The height never changes.
    submainV->setFixedSize(std::max(needed, available), static_cast<int>(planning::canvasHeight));
}

void microcreatorVC::viewportResized() {
    viewportKnown_ = true;
    // Once the resize is over: a resize comes while the window's own children are walked (the
    // window fitted to the screen), and the rebuild replaces the canvas's views.
    if (refitQueued_) return;
    // Dragging a window's edge sends many resizes; those that arrive before the timer fires share
    // one refit, which reads the width as it is by then.
    refitQueued_ = true;
    // With the screen as context object, the call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] {
        refitQueued_ = false;
        // A rebuild now would delete the box under the mouse in the middle of the drag.
        if (dragging) return;  // the drop's redraw fits the canvas
        if (planning::fittingX(mainSV->viewport()->width(), view_) == across_) {
            fitCanvas(view_);  // the same drawing: only the canvas's background follows the viewport
            return;
        }
        switchViewMode();
    });
}

void microcreatorVC::clearCanvas() {
    // Everything on the canvas goes; the mode's builder makes its views afresh.
    const auto children = submainV->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Only direct children are listed, because deleting a widget deletes its own children too; a
    // recursive list would hold pointers already freed. The lists of views kept for the modes are
    // not emptied here, so a builder has to clear its own before filling them.
    for (QWidget* child : children) delete child;
    draggedBox = nullptr;
}

// The header follows m, but canvas and chart read selectedMicro. Callers therefore set
// selectedMicro first and pass that same value, or the two would show different weeks.
void microcreatorVC::showWeek(int m) {
    fillHeader(m);
    if (viewselectionSC->selectedSegment() == 0) {
        clearCanvas();
        buildWeekGrid();  // draws the chart itself
        return;
    }
    // The other views follow the week too, so header and canvas never disagree.
    switchViewMode();
    // After the day-parts view, which has drawn the chart already, this call finds the same bars
    // and returns at once.
    drawWeekChart();
}

// The case numbers follow the order of the segments given in viewDidLoad: week, day parts,
// timeline. With any other selection the canvas stays empty.
void microcreatorVC::switchViewMode() {
    clearCanvas();
    switch (viewselectionSC->selectedSegment()) {
        case 0:
            buildWeekGrid();
            break;
        case 1:
            buildDayPartsView();
            break;
        case 2:
            buildTimeGrid();
            break;
        default:
            break;
    }
}

// Steps within the season and stops at its ends: "<" at index 0 stays at 0, and ">" stays at
// weeksPerSeason - 1. The week is redrawn even when the index did not move.
void microcreatorVC::changeWeek(const QString& title) {
    if (!shownSeason()) return;  // no season: no week to step to
    if (title == QLatin1String(">"))
        selectedMicro = std::min(selectedMicro + 1, planning::weeksPerSeason - 1);
    if (title == QLatin1String("<")) selectedMicro = std::max(selectedMicro - 1, 0);
    showWeek(selectedMicro);
}

void microcreatorVC::weekChanged() {
    // The totals come before the redraw, so that what is drawn from them is up to date. With no
    // week there is nothing to total, but the redraw still runs and shows the empty state.
    if (microsplanning_v5* week = shownWeek()) planning::recomputeWeekTotals(*week);
    showWeek(selectedMicro);
    planningEdited();
}

void microcreatorVC::openSessionEditor(int rowTag) {
    // Tags run from 1 to 42 and positions from 0 to 41, so tag 1 opens position 0. Any other tag
    // is logged and opens nothing.
    log(QString::number(rowTag));
    // A row stands for the slot at position tag - 1: opened as a double click on that slot.
    if (rowTag >= 1 && rowTag <= 42) openEditorAt(rowTag - 1);
}

// Prepares a session editor for one slot and shows it. Everything the editor needs is set before
// it is presented; any early return leaves no window behind.
void microcreatorVC::openEditorAt(int position) {
    const microsplanning_v5* week = shownWeek();
    if (!week || !isControllerRegistered(QStringLiteral("trainingcreatorW"))) return;
    const int tag = planning::tagOfPosition(position);
    // The second value logged is the tag's tens less one, by integer division: a tag of 23 gives
    // 23 / 10 - 1 = 1.
    log("NEW SESSION");
    log(planning::localDateTime(week->monday).toString(Qt::ISODate) + QLatin1Char(' ') +
        QString::number(tag / 10 - 1));
    auto controller = instantiateController(QStringLiteral("trainingcreatorW"));
    // Null if another class is registered under this identifier; the controller is then destroyed
    // on return, being still owned here.
    auto* editor = qobject_cast<newsessionVC*>(controller.get());
    if (!editor) return;
    editor->selectedMicro = selectedMicro;
    editor->selectedAthlete = selectedAthlete;
    editor->selectedYear = selectedYear;
    // The editor starts from a blank session for the slot, even when the slot is filled; a stored
    // session is pointed to by its index, set below.
    editor->currentSession = planning::blankSlotSession(week->monday, tag);
    log(planning::localDateTime(editor->currentSession->trainingtime).toString(Qt::ISODate));
    const int index = planning::slotSessionIndex(*week, position);
    // A negative index means the slot is free. A stored session whose text 0 is empty passes on
    // its index but leaves exists as it was.
    if (index >= 0) {
        editor->selectedT = index;
        if (!planning::sessionText(week->sessions[static_cast<std::size_t>(index)], 0).empty())
            editor->exists = true;
    }
    controller.release()->presentInNewWindow();
}

void microcreatorVC::openEditorForSlot(int tag) {
    // A tag that belongs to no slot yields no position, and nothing opens.
    if (const std::optional<int> position = planning::positionOfTag(tag)) openEditorAt(*position);
}

void microcreatorVC::importweekA() {
    // The copy window takes the week under property names of its own; the tests and calendar
    // windows share the other set.
    openByIdentifier(QStringLiteral("copyweekID"), selectedAthlete, selectedYear, selectedMicro,
                     "tocopyAthlete", "tocopyYear", "tocopyMicro");
}

void microcreatorVC::addtestA() {
    openByIdentifier(QStringLiteral("addtestID"), selectedAthlete, selectedYear, selectedMicro,
                     "selectedAthlete", "selectedYear", "selectedMicro");
}

void microcreatorVC::exporttocalendarA() {
    openByIdentifier(QStringLiteral("exportcalendarID"), selectedAthlete, selectedYear, selectedMicro,
                     "selectedAthlete", "selectedYear", "selectedMicro");
}

// Writes the PNG, then the PDF, and reports once at the end. A failed PNG does not stop the PDF:
// each failure is collected with its file name, and the success notice appears only when there was
// none.
void microcreatorVC::exportCanvasPicture() {
    Dialogs& dialogs = appState().dialogs();
    if (!shownWeek()) {
        dialogs.message(QStringLiteral("No picture was saved."),
                        QStringLiteral("No week is shown: open a week first, from the season planning."));
        return;
    }
    const std::optional<QString> chosen = dialogs.savePanel({QStringLiteral("Save the week as a picture"),
                                                             {},
                                                             QStringLiteral("week.png"),
                                                             {QStringLiteral("png")}});
    if (!chosen) return;
    QString pngPath = *chosen;
    // The case of the ending is ignored: "week.PNG" stays, "week" becomes "week.png", and
    // "week.jpg" becomes "week.jpg.png".
    if (QFileInfo(pngPath).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        pngPath += QStringLiteral(".png");
    const QFileInfo png(pngPath);
    QStringList failures;
    auto write = [&](const QString& path, const QByteArray& bytes) {
        auto written = writeOutputFile(
            path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!written) {
            log("save file error: " + written.error().reason);
            failures << QFileInfo(path).fileName() + QStringLiteral(": ") +
                            QString::fromStdString(written.error().reason);
        }
    };
    QByteArray pngBytes;
    {
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        // Grabs the canvas widget itself, so the picture also holds the parts scrolled out of
        // view.
        submainV->grab().toImage().save(&buffer, "PNG");
    }
    write(png.absoluteFilePath(), pngBytes);

    // The canvas as a PDF of its own size, beside the picture under the picture's name.
    const QString pdfPath =
        png.absolutePath() + QLatin1Char('/') + png.completeBaseName() + QStringLiteral(".pdf");
    bool writePdf = true;
    // The save panel asked about the PNG's name only, so an existing PDF needs its own question.
    if (QFileInfo::exists(pdfPath)) {
        const int answer =
            dialogs.alert({QStringLiteral("\"%1\" already exists.").arg(QFileInfo(pdfPath).fileName()),
                           QStringLiteral("Do you want to replace it with the week's PDF?"),
                           {QStringLiteral("Cancel"), QStringLiteral("Replace")}});
        // The answer is the index of the button: 1 is Replace, and anything else keeps the
        // existing file.
        writePdf = answer == 1;
    }
    if (writePdf) {
        // The inner block matters: on leaving it the painter, the writer and the buffer are
        // destroyed in that order, which finishes the document. Only then is pdfBytes complete and
        // ready to be written.
        QByteArray pdfBytes;
        {
            QBuffer buffer(&pdfBytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            // At 72 dots per inch one painter unit equals one point, so a canvas of 1500 by 1124
            // pixels fills a page of 1500 by 1124 points without scaling.
            pdf.setResolution(72);
            pdf.setPageSize(QPageSize(QSizeF(submainV->width(), submainV->height()), QPageSize::Point));
            // A margin would move the painter's origin inward and push the right and bottom edges
            // off the page.
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&pdf);
            submainV->render(&painter);
        }
        write(pdfPath, pdfBytes);
    }
    if (!failures.isEmpty()) {
        dialogs.message(QStringLiteral("The week could not be saved as a picture."),
                        failures.join(QLatin1Char('\n')));
        return;
    }
    // What was written, and where: the PDF beside the picture is not asked for by name.
    if (writePdf)
        tellFilesWritten(QStringLiteral("Week picture and PDF"),
                         {filePathOf(png.absoluteFilePath()), filePathOf(pdfPath)});
    else
        tellFilesWritten(QStringLiteral("Week picture"), {filePathOf(png.absoluteFilePath())},
                         QStringLiteral("%1 was kept as it was.").arg(QFileInfo(pdfPath).fileName()));
}

bool microcreatorVC::handleKey(QKeyEvent* event) {
    // The keypad flag is removed because the comparisons below ask for exact modifiers.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_A && mods == Qt::NoModifier)
        log("nocom a");
    else if (event->key() == Qt::Key_A && mods == Qt::ControlModifier)
        log("Com a");
    else
        log("nono");
    if (event->key() != Qt::Key_I) return false;
    showWeek(selectedMicro);
    return true;
}

// Has to run before these windows are opened by identifier, since the openers check the
// registration first. The calendar window is not registered here, which is why fillHeader asks for
// it separately.
void registerWeekPlanningScreens() {
    registerController(QStringLiteral("microcreatorID"), [] { return std::make_unique<microcreatorVC>(); });
    registerController(QStringLiteral("trainingcreatorW"), [] { return std::make_unique<newsessionVC>(); });
    registerController(QStringLiteral("copyweekID"), [] { return std::make_unique<copymicroVC>(); });
    registerController(QStringLiteral("addtestID"), [] { return std::make_unique<addtestVC>(); });
}

}  // namespace gt
