/*
 * Builds the downloader screen and brings it to its first state. The constructor makes, places and
 * connects the widgets through buildControls; viewDidLoad then fills the lists and creates the
 * transfers, the session, the timer and the host check, so no session can run before it. From then
 * on user actions arrive through the connections made in buildControls, and timeouts through
 * tickOnce. Small helpers keep dependent controls right: the categories come from the mode, the
 * names from the category, and Start depends on place, event and rows.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/segmented_control.h"
#include "app/installation/installation_settings.h"
#include "app/places/places.h"
#include "app/session_index/session_index.h"
#include "core/numbers.h"
#include "downloader/host_status.h"
#include "downloader/media_transfers.h"
#include "downloader/name_lists.h"
#include "downloader/session_folders.h"
#include "downloader/ui/download_table_model.h"
#include "downloader/ui/downloader_drop_targets.h"
#include "downloader/ui/downloaderproVC.h"
#include "downloader/ui/folder_label.h"

namespace gt::downloader {
namespace {
// A QPointer turns null when the screen is destroyed, so current() gives null then instead of a
// dangling pointer. With several screens, the last one to run viewDidLoad is current.
QPointer<downloaderproVC> currentScreen;

// The status dots and the base pictures are drawn here.
QPixmap statusDot(bool available) {
    // The circle covers 1 to 13 of 14 pixels, which leaves a pixel on each side for the smoothed
    // edge.
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(available ? QColor(40, 190, 70) : QColor(220, 50, 40));
    g.drawEllipse(1, 1, 12, 12);
    return p;
}
}  // namespace

// The frame is centred in the 64 pixel square: 6 + 52 + 6 across and 4 + 56 + 4 down. Solid green
// stands for a loaded base, dashed grey for none.
QPixmap basePicture(bool loaded) {
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPen pen(loaded ? QColor(40, 150, 70) : QColor(130, 130, 130), 2, loaded ? Qt::SolidLine : Qt::DashLine);
    g.setPen(pen);
    g.setBrush(loaded ? QColor(220, 245, 225) : Qt::transparent);
    g.drawRoundedRect(6, 4, 52, 56, 6, 6);
    g.drawText(QRect(6, 4, 52, 56), Qt::AlignCenter, loaded ? "gkx ✓" : "gkx");
    return p;
}

downloaderproVC* downloaderproVC::current() {
    return currentScreen.data();
}

downloaderproVC::downloaderproVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName("downloaderpro");
    setWindowTitle("Race video downloader");
    buildControls();
    resize(1240, 660);  // room for the table's columns beside the entry fields
}

downloaderproVC::~downloaderproVC() {
    // Stopped first, so that no timeout can call tickOnce while the session is being taken down.
    if (timer1) timer1->stop();
    // The table's model reads dData, which dies before the window is closed by ~QWidget; a close
    // of a shown window still lays the table out and would read the freed rows.
    if (downloadTV) downloadTV->setModel(nullptr);
    // The session was built on *transfers_, so it goes before them.
    session_.reset();
    transfers_.reset();
}

// The order matters inside: a widget must exist before it is placed, watched or connected, and the
// table needs its model before its header columns and selection are set up.
void downloaderproVC::buildControls() {
    // Hands back the same pointer with its own type, so a widget is made, named and assigned in
    // one expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    modePUB = named(new QComboBox, "modePUB");
    modeSC = named(new SegmentedControl({"Standard", "U23", "Olympic"}), "modeSC");
    categoryPUB = named(new QComboBox, "categoryPUB");
    phasePUB = named(new QComboBox, "phasePUB");
    bibTF = named(new QLineEdit, "bibTF");
    bibTF->setPlaceholderText("Bib #");
    nameCB = named(new QComboBox, "nameCB");
    nameCB->setEditable(true);
    // Without this, Enter in the field would add the typed text to the list of names.
    nameCB->setInsertPolicy(QComboBox::NoInsert);
    addB = named(new QPushButton("Add"), "addB");
    addPoIB = named(new QPushButton("Add athletes of interest"), "addPoIB");
    dateDP = named(new QDateEdit, "dateDP");
    dateDP->setCalendarPopup(true);
    eventCB = named(new QComboBox, "eventCB");
    eventCB->setEditable(true);
    locationCB = named(new QComboBox, "locationCB");
    locationCB->setEditable(true);
    siwicodeTF = named(new QLineEdit, "siwicodeTF");
    siwidataB = named(new QPushButton("Start lists"), "siwidataB");
    cancelSiwidataB = named(new QPushButton("Cancel"), "cancelSiwidataB");
    cancelSiwidataB->setToolTip("Stop fetching the start lists");
    cancelSiwidataB->hide();
    addBaseB = named(new QPushButton("Add base"), "addBaseB");
    baseIV = named(new QLabel, "baseIV");
    baseIV->setPixmap(basePicture(false));
    folderB = named(new QPushButton("Download folder…"), "folderB");
    folderL = named(new FolderLabel, "folderL");
    updateintervalTF = named(new QLineEdit("60"), "updateintervalTF");
    // Wide enough for five digits, plus 16 pixels for the frame and margins.
    updateintervalTF->setMaximumWidth(
        updateintervalTF->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    startB = named(new QPushButton("Start"), "startB");
    checkL = named(new QLabel, "checkL");
    statusB = named(new QPushButton("Status"), "statusB");
    statusIV = named(new QLabel, "statusIV");
    statusL = named(new QLabel("Offline"), "statusL");
    downloadTV = named(new QTableView, "downloadTV");
    downloadTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    downloadTV->setSelectionMode(QAbstractItemView::ExtendedSelection);
    downloadTV->verticalHeader()->hide();
    downloadTV->setWordWrap(false);  // a name on one line; a longer one ends in "…", whole in its tooltip
    model_ = new DownloadTableModel(dData, this);
    // A fix toggled in the table comes back through this callback, so dData is written by
    // toggleFix.
    model_->onFixToggled = [this](int r, bool on) { toggleFix(r, on); };
    // setModel also gives the view a new selection model, so the connection to selectionChanged
    // further down has to come after it.
    downloadTV->setModel(model_);
    // The short columns as wide as their texts, the name in all the room left.
    downloadTV->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    downloadTV->horizontalHeader()->setSectionResizeMode(DownloadTableModel::columnOf("nameID"),
                                                         QHeaderView::Stretch);
    importgkxdownloaderDragImageView = named(new BaseDropTarget(this), "importgkxdownloaderDragImageView");
    // The drop targets watch other widgets: this one the base picture, the next one the table's
    // viewport, where a view receives its drags.
    importgkxdownloaderDragImageView->watch(baseIV);
    addGKDIV = named(new ListDropTarget(this), "addGKDIV");
    addGKDIV->watch(downloadTV->viewport());
    tableHintL =
        named(addEmptyHint(downloadTV, QStringLiteral("Add runs with the fields at the left, or drop a "
                                                      "download list (.gkd) or a start list (.csv) here")),
              "tableHintL");
    showWhileEmpty(tableHintL, model_);

    // Columns 0 and 2 hold mostly labels, 1 and 3 the fields; only the field columns stretch when
    // there is room to spare.
    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel("Mode"), 0, 0);
    entry->addWidget(modePUB, 0, 1);
    entry->addWidget(modeSC, 0, 2, 1, 2);
    entry->addWidget(new QLabel("Category"), 1, 0);
    entry->addWidget(categoryPUB, 1, 1);
    entry->addWidget(new QLabel("Phase"), 1, 2);
    entry->addWidget(phasePUB, 1, 3);
    entry->addWidget(new QLabel("Bib"), 2, 0);
    entry->addWidget(bibTF, 2, 1);
    entry->addWidget(new QLabel("Name"), 2, 2);
    entry->addWidget(nameCB, 2, 3);
    entry->addWidget(addB, 3, 1);
    entry->addWidget(addPoIB, 3, 3);
    entry->addWidget(new QLabel("Race day"), 4, 0);
    entry->addWidget(dateDP, 4, 1);
    entry->addWidget(new QLabel("Event"), 5, 0);
    entry->addWidget(eventCB, 5, 1);
    entry->addWidget(new QLabel("Place"), 5, 2);
    entry->addWidget(locationCB, 5, 3);
    entry->addWidget(new QLabel("Race code"), 6, 0);
    entry->addWidget(siwicodeTF, 6, 1);
    // Room for the long names of venues, events and athletes in the fields that show them.
    const int textRoom = fontMetrics().horizontalAdvance(QString(32, QLatin1Char('n')));
    for (QComboBox* box : {eventCB, locationCB, nameCB}) box->setMinimumWidth(textRoom);
    entry->setColumnStretch(1, 1);
    entry->setColumnStretch(3, 1);
    entry->addWidget(cancelSiwidataB, 6, 2);
    entry->addWidget(siwidataB, 6, 3);
    auto* baseRow = new QHBoxLayout;
    baseRow->addWidget(baseIV);
    baseRow->addWidget(addBaseB);
    baseRow->addStretch();
    auto* sessionRow = new QHBoxLayout;
    sessionRow->addWidget(folderB);
    sessionRow->addWidget(folderL, 1);
    sessionRow->addWidget(new QLabel("Every (s)"));
    sessionRow->addWidget(updateintervalTF);
    sessionRow->addWidget(startB);
    sessionRow->addWidget(checkL);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(statusB);
    statusRow->addWidget(statusIV);
    statusRow->addWidget(statusL);
    statusRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(entry);
    left->addLayout(baseRow);
    left->addLayout(sessionRow);
    left->addLayout(statusRow);
    left->addStretch();
    // Installed on this window, the layout makes the widgets placed in it children of the window,
    // which then deletes them; that is why they could be created without a parent.
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 0);
    main->addWidget(downloadTV, 1);  // the runs and their status are what a coach watches
    addGKDIV->hide();                // the table's viewport takes its drags
    importgkxdownloaderDragImageView->hide();

    // activated comes only from a choice by the user, not from setCurrentIndex or addItems.
    // Filling the lists in code therefore neither refills the categories nor changes the phase of
    // selected rows.
    connect(modePUB, &QComboBox::activated, this, [this] { fillCategoriesForModePopUp(); });
    connect(modeSC, &SegmentedControl::activated, this, [this] { fillCategoriesForModeSegment(); });
    connect(categoryPUB, &QComboBox::activated, this, [this] { fillNameList(); });
    connect(phasePUB, &QComboBox::activated, this, [this] { changePhaseOfSelectedRows(); });
    // currentTextChanged, unlike activated, also follows typed text and changes made in code, so
    // Start is judged again on each of them.
    connect(eventCB, &QComboBox::currentTextChanged, this, [this] { updateStartAvailability(); });
    connect(locationCB, &QComboBox::currentTextChanged, this, [this] { updateStartAvailability(); });
    connect(addB, &QPushButton::clicked, this, [this] { addOrChangeRow(); });
    // Enter in the name field does the same as the button, and must respect its disabled state,
    // since it does not pass through the button.
    connect(nameCB->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (addB->isEnabled()) addOrChangeRow();
    });
    connect(addPoIB, &QPushButton::clicked, this, [this] { addAthletesOfInterest(); });
    connect(addBaseB, &QPushButton::clicked, this, [this] { toggleBase(); });
    connect(folderB, &QPushButton::clicked, this, [this] { chooseDownloadFolder(); });
    connect(startB, &QPushButton::clicked, this, [this] { startStopDownloading(); });
    // The order counts: both calls colour the field, and the session's verdict on the interval has
    // to be the last one.
    connect(updateintervalTF, &QLineEdit::textChanged, this, [this] {
        validateNumberFields();
        setUpdateInterval();
    });
    connect(bibTF, &QLineEdit::textChanged, this, [this] { validateNumberFields(); });
    connect(statusB, &QPushButton::clicked, this, [this] { checkHostStatus(); });
    connect(siwidataB, &QPushButton::clicked, this, [this] { fetchStartListsByCode(); });
    connect(cancelSiwidataB, &QPushButton::clicked, this, [this] { cancelStartListFetch(); });
    connect(downloadTV->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { showSelectedRow(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

void downloaderproVC::viewDidLoad() {
    currentScreen = this;
    // Gives startDownloadSession a base to take info from even when the user never loads one.
    baseGKX = emptyBase(nowSince2001());
    modeSC->setSelectedSegment(0);
    // The categories come before fillNameList, which looks up names for the current category; the
    // first item added to an empty box becomes current.
    categoryPUB->addItems(fullCategoryList());
    phasePUB->addItems(phaseTitles());
    fillNameList();
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // When the system names no download folder, choosenDir stays as it was, and an empty one makes
    // startDownloadSession ask.
    if (!downloads.isEmpty()) choosenDir = downloads;
    folderL->setPath("Downloads");
    const QDate now = QDate::currentDate();
    today = now.day(), year = now.year(), month = now.month();
    dateDP->setDate(now);
    startB->setEnabled(false);
    checkL->clear();
    eventCB->addItems(downloaderEvents());
    // Adding items to an empty box selects the first. Setting -1 empties the text again, so Start
    // cannot become available for an event nobody chose; the place box below is treated alike.
    eventCB->setCurrentIndex(-1);
    if (auto text = shippedPlacesText()) {
        QStringList places = splitPlaceLines(*text);
        // Drops an empty last entry, so the list does not end in a blank place.
        if (!places.isEmpty() && places.back().isEmpty()) places.removeLast();
        locationCB->addItems(places);
    }
    locationCB->setCurrentIndex(-1);
    const InstallationSettings settings = loadInstallationSettings();
    service_ = parseMediaService(settings.mediaServiceURL);
    // The transfers must exist before the session, which is constructed with a reference to them.
    transfers_ = std::make_unique<MediaTransfers>(service_);
    session_ = std::make_unique<DownloadSession>(*transfers_, probe_);
    // The session gets the address of dData, not a copy: it works on the very rows the table
    // shows, so dData must outlive it.
    session_->setRows(&dData);
    session_->setService(service_);
    session_->onAnalysisFileWritten = [](const std::filesystem::path& file) { noteSessionSaved(file); };
    timer1 = new QTimer(this);
    // One timeout a second, whatever updateintervalTF says: that number goes to
    // session_->setInterval. The timer is not started here but in startDownloadSession.
    timer1->setInterval(1000);
    connect(timer1, &QTimer::timeout, this, [this] { tickOnce(); });
    host_ = new HostStatusCheck(this);
    // Set before checkHostStatus runs, so that the answer finds its handler.
    host_->onJudged = [this](const HostJudgement& j) { showHost(j.connected); };
    showHost(false);
    checkHostStatus();
    addBaseB->setText("Add base");
    modePUB->addItems(seasonModes());
    modePUB->setEnabled(true);
}

// Sets text and dot together, so the two cannot disagree.
void downloaderproVC::showHost(bool connected) {
    statusL->setText(connected ? "Connected" : "Offline");
    statusIV->setPixmap(statusDot(connected));
}

void downloaderproVC::fillCategoriesForModePopUp() {
    categoryPUB->clear();
    // Entries 0 and 3 share the full list and 1 has the youth list. Without a current entry the
    // index is -1, and the cleared list stays empty.
    switch (modePUB->currentIndex()) {
        case 0:
        case 3:
            categoryPUB->addItems(fullCategoryList());
            break;
        case 1:
            categoryPUB->addItems(youthCategoryList());
            break;
        case 2:
            std::puts("Paris");
            appState().dialogs().alert({"Not ready yet!",
                                        "Paris 2024 dowloading solution is being prepared. \n\nWith enough "
                                        "cooperation with ICF we will manage to "
                                        "provide a solution similar to Tokyo 2021.\n\nIf you are in Paris "
                                        "and this message still appears, please "
                                        "contact us.",
                                        {"OK"}});
            // Going back to entry 0 in code does not emit activated, so this method is not run
            // again and the full list has to be added here.
            modePUB->setCurrentIndex(0);
            categoryPUB->addItems(fullCategoryList());
            break;
        default:
            break;
    }
}

void downloaderproVC::fillCategoriesForModeSegment() {
    categoryPUB->clear();
    // Segments 0 and 2 share the full list; only 1 takes the youth list.
    const int s = modeSC->selectedSegment();
    if (s == 0 || s == 2)
        categoryPUB->addItems(fullCategoryList());
    else if (s == 1)
        categoryPUB->addItems(youthCategoryList());
}

void downloaderproVC::fillNameList() {
    nameCB->clear();
    for (const std::string& n :
         rankedNames(appState().icfRankingList, categoryPUB->currentText().toStdString()))
        nameCB->addItem(QString::fromStdString(n));
    // Otherwise the first name of the list would stand in the field and be taken along with the
    // next bib added.
    nameCB->setCurrentIndex(-1);
}

// Runs when the event or place text changes. A growing dData does not call it, so the methods that
// add runs enable Start themselves.
void downloaderproVC::updateStartAvailability() {
    startB->setEnabled(!locationCB->currentText().isEmpty() && !eventCB->currentText().isEmpty() &&
                       !dData.empty());
}

void downloaderproVC::validateNumberFields() {
    // Both fields are judged whichever one was edited, and an empty field passes. The property
    // fieldAccepted carries the same verdict as the colour.
    for (QLineEdit* field : {bibTF, updateintervalTF}) {
        const QString t = field->text();
        const bool ok = t.isEmpty() || parseWholeNumber(t.toStdString()).has_value();
        field->setStyleSheet(ok ? "background-color: white;" : "background-color: rgba(255, 0, 0, 128);");
        field->setProperty("fieldAccepted", ok);
    }
}

bool downloaderproVC::handleKey(QKeyEvent* e) {
    // Keys on the number pad carry KeypadModifier; without removing it, Delete there would not
    // compare equal to NoModifier.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) && mods == Qt::NoModifier) {
        // The key counts as handled even with nothing selected, but the entry fields are then left
        // alone, which removeSelectedRows would clear.
        if (!selectedRows().empty()) removeSelectedRows();
        return true;
    }
    if (e->key() == Qt::Key_S) {
        checkVolumeStatus();
        return true;
    }
    if (e->key() == Qt::Key_E && mods == Qt::ControlModifier) {
        exportDownloadList();
        return true;
    }
    return false;
}

void registerDownloaderScreens() {
    // Registers a factory, not a screen: each call of it makes a new downloaderproVC.
    registerController(QStringLiteral("downloaderpro"), [] { return std::make_unique<downloaderproVC>(); });
}

}  // namespace gt::downloader
