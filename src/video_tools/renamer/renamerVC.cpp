/*
 * Lets the user pick a video from a folder, preview it and give it a standard name. A folder from
 * the panel or a drop fills fileURLs and the pick list in the same order, so row k of the list is
 * fileURLs[k]. A click or an arrow key sets n, the index that the preview and Save both work on,
 * with -1 for no video. Save gathers the controls into a RunVideoChoice, lets runVideoFileName
 * build the name, renames on disk and then updates the path and the row's title. The constructor
 * builds the widgets, and viewDidLoad fills them and sets the starting choice.
 */
#include "video_tools/renamer/renamerVC.h"

#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "core/atomic_file.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "video_tools/folderplayer/video_folder.h"
#include "video_tools/folderplayer/video_folder_drop.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

namespace {
// Makes a combo box that also takes typed text. NoInsert keeps what is typed out of the drop-down
// list when Return is pressed, yet currentText still returns it, so names or runs missing from the
// list can be used.
QComboBox* editableCombo(QWidget* parent, const char* name) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
std::string utf8(const QString& s) {
    return s.toStdString();
}

}  // namespace

renamerVC::renamerVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Video renamer"));
    resize(1100, 680);
    backgroundIV = named(new QLabel(this), "backgroundIV");
    backgroundIV->setScaledContents(true);
    fujiV = named(new QLabel(this), "fujiV");
    fujiV->setPixmap(productPixmap(QStringLiteral("logo2022_base"), QSize(120, 120)));
    fujiV->setAlignment(Qt::AlignCenter);

    filesTV = named(new PickList(QColor(20, 20, 255, 64), this), "filesTV");
    filesTV->setFixedWidth(260);
    emptyHintL = named(addEmptyHint(filesTV, videoFolderHint()), "emptyHintL");
    emptyHintL->setWordWrap(true);
    showWhileEmpty(emptyHintL, filesTV->pickModel());
    new VideoFolderDrop(this, filesTV, [this](const fs::path& folder) { openRenamerFolder(folder); });
    playerV = named(new ControlledPlayerView(this), "playerV");
    playerV->setMinimumSize(480, 270);

    namekindSC = named(new SegmentedControl({QStringLiteral("Free name"), QStringLiteral("Athlete")}, this),
                       "namekindSC");
    sessiontypeCB = editableCombo(this, "sessiontypeCB");
    nameL = named(new QLabel(QStringLiteral("Name"), this), "nameL");
    nameCB = editableCombo(this, "nameCB");
    nameTF = named(new QLineEdit(this), "nameTF");
    runL = named(new QLabel(QStringLiteral("Run"), this), "runL");
    runCB = editableCombo(this, "runCB");
    sectionL = named(new QLabel(QStringLiteral("Section"), this), "sectionL");
    sectionCB = editableCombo(this, "sectionCB");
    saveB = named(new QPushButton(QStringLiteral("Save"), this), "saveB");
    nameCB->setMinimumWidth(220);
    nameTF->setMinimumWidth(220);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Session type"), this), 0, 0);
    form->addWidget(sessiontypeCB, 1, 0);
    form->addWidget(namekindSC, 1, 1, 1, 2);
    form->addWidget(nameL, 2, 0);
    form->addWidget(runL, 2, 1);
    form->addWidget(sectionL, 2, 2);
    // The combo box and the text field share cell (3, 0), so one of them must be hidden at any
    // time. viewDidLoad hides nameTF at the start and namekindSCA swaps the two.
    form->addWidget(nameCB, 3, 0);
    form->addWidget(nameTF, 3, 0);
    form->addWidget(runCB, 3, 1);
    form->addWidget(sectionCB, 3, 2);
    form->addWidget(saveB, 3, 3);
    form->addWidget(fujiV, 0, 4, 4, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(playerV, 1);
    right->addLayout(form);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(filesTV);
    layout->addLayout(right, 1);

    connect(filesTV, &PickList::rowChosen, this, &renamerVC::butfunc);
    connect(namekindSC, &SegmentedControl::activated, this, &renamerVC::namekindSCA);
    connect(sessiontypeCB, &QComboBox::currentTextChanged, this, &renamerVC::sessiontypeA);
    connect(saveB, &QPushButton::clicked, this, &renamerVC::saveA);
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });
}

renamerVC::~renamerVC() {
    // player_ is destroyed as soon as this body ends, while playerV, a child widget, lives on
    // until the QWidget base destructor. Detaching first keeps the view from holding a pointer to
    // a destroyed player.
    playerV->showPlayer(nullptr);
}

void renamerVC::resizeEvent(QResizeEvent* event) {
    // The background is not in the layout, so it has to be sized by hand. Lowering it keeps it
    // behind the controls that share its area.
    backgroundIV->setGeometry(rect());
    backgroundIV->lower();
    ViewControllerBase::resizeEvent(event);
}

void renamerVC::viewDidLoad() {
    backgroundIV->setGeometry(rect());
    backgroundIV->setPixmap(productPixmap(isDarkAppearance(this) ? QStringLiteral("background_dark")
                                                                 : QStringLiteral("background_light")));
    backgroundIV->lower();
    // setGraphicsEffect hands the effect to the label, which deletes it. At 0.4 the logo is drawn
    // faintly.
    auto* fade = new QGraphicsOpacityEffect(fujiV);
    fade->setOpacity(0.4);
    fujiV->setGraphicsEffect(fade);
    {
        // Clearing and refilling this box changes its current text, which would run sessiontypeA
        // while the other boxes are still being filled. The block holds its signals until the end
        // of the scope, and sessiontypeA is called by hand afterwards.
        const QSignalBlocker block(sessiontypeCB);
        sessiontypeCB->clear();
        nameCB->clear();
        for (const rankingCodable& r : appState().icfRankingList)
            nameCB->addItem(QString::fromStdString(r.name));
        // The names are choices, not a value: the box starts empty, its hint says what goes in.
        nameCB->setCurrentIndex(-1);
        nameCB->setEditText(QString());
        nameCB->lineEdit()->setPlaceholderText(QStringLiteral("Athlete's name"));
        nameTF->setPlaceholderText(QStringLiteral("Name"));
        runCB->clear();
        sectionCB->clear();
        // Adding to an empty combo box selects its first entry, so the form starts at "Technique",
        // and the run and section boxes below start at 1. That same rule is why the name box needs
        // its index put back to -1.
        sessiontypeCB->addItems({QStringLiteral("Technique"), QStringLiteral("By sections"),
                                 QStringLiteral("Full Runs"), QStringLiteral("Loops"),
                                 QStringLiteral("Free")});
        for (int k = 1; k <= 20; ++k) runCB->addItem(QString::number(k));
        for (int k = 1; k <= 10; ++k) sectionCB->addItem(QString::number(k));
    }
    namekindSC->setSelectedSegment(1);
    nameTF->hide();
    sessiontypeA();
}

// Reads the controls as they stand, hidden ones included, so the name kind and session type decide
// later which texts count. Segment 0 means a free name, and any other value is taken as an
// athlete.
RunVideoChoice renamerVC::currentChoice() const {
    RunVideoChoice c;
    c.kind = namekindSC->selectedSegment() == 0 ? RunNameKind::freeName : RunNameKind::athlete;
    c.freeName = utf8(nameTF->text());
    c.athlete = utf8(nameCB->currentText());
    c.run = utf8(runCB->currentText());
    c.section = utf8(sectionCB->currentText());
    c.sessionType = utf8(sessiontypeCB->currentText());
    return c;
}

void renamerVC::loadRenamerFolder() {
    OpenPanelRequest request;
    request.chooseFiles = false;
    request.chooseDirectories = true;
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled panel leaves the present list and selection as they are.
    if (!chosen || chosen->isEmpty()) {
        log("NO");
        return;
    }
    openRenamerFolder(fs::path(QFile::encodeName(chosen->front()).toStdString()));
}

// Replaces the whole list, also when the listing reports an error, which goes into the hint's
// text. Paths, n and titles change together, because a title row that no longer matches its path
// would make Save rename the wrong video.
void renamerVC::openRenamerFolder(const fs::path& folder) {
    VideoFolder listed = listVideoFolder(folder);
    fileURLs = std::move(listed.files);
    n = -1;  // the old row would index a list that is no longer there
    QStringList titles;
    for (const fs::path& f : fileURLs) titles << rowTitle(f);
    filesTV->pickModel()->setTitles(titles);
    filesTV->pickModel()->setCurrentRow(n);
    emptyHintL->setText(openedFolderHint(folder, listed.error));
}

// Takes a click on the list. A row outside fileURLs is ignored, so n stays a valid index or -1.
void renamerVC::butfunc(int row) {
    if (row < 0 || row >= int(fileURLs.size())) return;
    n = row;
    filesTV->pickModel()->setCurrentRow(n);
    showRenamerVideo();
}

void renamerVC::showRenamerVideo() {
    if (n < 0 || n >= int(fileURLs.size())) return;
    // The player is made when the first video is shown and reused after that, so until then
    // player_ is null and playPause has to test for it.
    if (!player_) player_ = std::make_unique<media::Player>();
    const fs::path& file = fileURLs[std::size_t(n)];
    playerV->openVideo(player_.get(), QFile::decodeName(QByteArray::fromStdString(file.string())),
                       QStringLiteral("Cannot play ") + displayText(file.filename()));
}

void renamerVC::namekindSCA() {
    const int segment = namekindSC->selectedSegment();
    // With no valid segment selected, the fields keep their present visibility.
    if (segment != 0 && segment != 1) return;
    const bool athlete = segment == 1;
    for (QWidget* w : {static_cast<QWidget*>(runL), static_cast<QWidget*>(runCB),
                       static_cast<QWidget*>(sectionL), static_cast<QWidget*>(sectionCB)})
        w->setVisible(athlete);
    nameTF->setVisible(!athlete);
    nameCB->setVisible(athlete);
    // The label above spans the field shown: both fill the same column of the form.
}

// Runs on each change of the session type's text, typed text included. Text that is none of the
// types without sections shows the section field.
void renamerVC::sessiontypeA() {
    const bool sections = sessionTypeUsesSection(utf8(sessiontypeCB->currentText()));
    sectionL->setVisible(sections);
    sectionCB->setVisible(sections);
}

// Renames the selected video. The two checks come before any path is built, so a missing selection
// or an empty name ends in a message with the disk untouched.
void renamerVC::saveA() {
    if (n < 0 || n >= int(fileURLs.size())) {
        appState().dialogs().message(QStringLiteral("Careful!"),
                                     QStringLiteral("No video has been selected!"));
        return;
    }
    const RunVideoChoice choice = currentChoice();
    if ((choice.kind == RunNameKind::athlete ? choice.athlete : choice.freeName).empty()) {
        appState().dialogs().message(QStringLiteral("Careful!"),
                                     choice.kind == RunNameKind::athlete
                                         ? QStringLiteral("Choose or type the athlete's name first.")
                                         : QStringLiteral("Type a name first."));
        return;
    }
    const fs::path from = fileURLs[std::size_t(n)];
    // extension() keeps its dot and runVideoFileName adds one of its own, so the dot is dropped
    // here: "clip.mp4" gives ".mp4", then "mp4". With run 2 and section 3 the file becomes the
    // athlete's name followed by "_R2_S3.mp4", in the folder it came from.
    std::string ext = from.filename().extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    const fs::path to = from.parent_path() / runVideoFileName(choice, ext);
    // A video that already has the right name skips the rename, since its target would be the file
    // itself. The title is still refreshed below.
    if (to != from) {
        auto moved = renameNoReplace(from, to);
        if (!moved) {
            log("Could not rename " + validUtf8(from.string()) + " to " + validUtf8(to.string()) + ": " +
                moved.error().reason);
            appState().dialogs().message(QStringLiteral("Careful!"),
                                         QStringLiteral("%1 could not be renamed %2: %3")
                                             .arg(displayText(from.filename()), displayText(to.filename()),
                                                  QString::fromStdString(moved.error().reason)));
            return;
        }
        // The stored path changes after the rename has succeeded. On failure the function has
        // already returned, so the list still names the file that is on disk.
        fileURLs[std::size_t(n)] = to;
    }
    filesTV->pickModel()->setTitle(n, rowTitle(fileURLs[std::size_t(n)]));
}

// Moves the selection by delta and stops at both ends. With three videos, Down at n = 2 stays at
// 2. With nothing selected n is -1, so Down gives 0, and Up gives -2, which is clamped to 0. The
// empty list must return first, because std::clamp needs an upper bound that is not below the
// lower one.
void renamerVC::stepVideo(int delta) {
    if (fileURLs.empty()) return;
    n = std::clamp(n + delta, 0, int(fileURLs.size()) - 1);
    showRenamerVideo();
    filesTV->pickModel()->setCurrentRow(n);
}

void renamerVC::playPause() {
    if (!player_ || !player_->hasItem()) {
        appState().dialogs().message(QStringLiteral("Be careful!"), QStringLiteral("Select a video first"));
        return;
    }
    // Rate 0 pauses and 1.0 plays at normal speed, so one key does both.
    player_->setRate(player_->isPlaying() ? 0 : 1.0);
}

bool renamerVC::handleKey(QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (e->key()) {
        case Qt::Key_I:
            loadRenamerFolder();
            return true;
        case Qt::Key_Up:
            stepVideo(-1);
            return true;
        case Qt::Key_Down:
            stepVideo(+1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            playPause();
            return true;
        default:
            return false;
    }
}

void registerRenamerScreens() {
    registerController(QStringLiteral("renamer"), [] { return std::make_unique<renamerVC>(); });
}

}  // namespace gt::video_tools
