/*
 * Lists the athletes found in a folder's analysis files and lets one be picked by row. The file
 * list feeds the name list, and the pick list shows the names in the same order, so a row number
 * is also an index into names. Both collecting steps only add, which lets a second import extend
 * the lists, while a reload empties them first. Files have to be collected before names, because
 * the names are read from the files listed at that moment.
 */
#include "video_tools/athleterenamer/athleterenamerVC.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "core/colors.h"
#include "core/log.h"
#include "formats/analysis/analysis_files.h"
#include "formats/sessions/sessions.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

athleterenamerVC::athleterenamerVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Athlete renamer"));
    resize(760, 560);
    // The background belongs to no layout, so its geometry is set by hand in viewDidLoad and
    // resizeEvent.
    backgroundIV = named(new QLabel(this), "backgroundIV");
    backgroundIV->setScaledContents(true);
    importB = named(new QPushButton(QStringLiteral("Import folder..."), this), "importB");
    noffilesL = named(new QLabel(QStringLiteral("0 / 0"), this), "noffilesL");
    nofvideosL = named(new QLabel(QStringLiteral("0 / 0"), this), "nofvideosL");
    processL = named(new QLabel(QStringLiteral("Waiting"), this), "processL");
    QFont bold = processL->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    processL->setFont(bold);
    athleteTV = named(new PickList(QColor(20, 20, 255, 64), this), "athleteTV");
    athleteTV->setMinimumWidth(260);
    oldnameTF = named(new QLineEdit(this), "oldnameTF");
    newnameTF = named(new QLineEdit(this), "newnameTF");
    newnameTF->setPlaceholderText(QStringLiteral("New name"));
    changeB = named(new QPushButton(QStringLiteral("Change"), this), "changeB");

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Athlete"), this), 0, 0);
    form->addWidget(oldnameTF, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("New name"), this), 1, 0);
    form->addWidget(newnameTF, 1, 1);
    form->addWidget(changeB, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("Analysis files"), this), 3, 0);
    form->addWidget(noffilesL, 3, 1);
    form->addWidget(new QLabel(QStringLiteral("Videos"), this), 4, 0);
    form->addWidget(nofvideosL, 4, 1);
    form->addWidget(processL, 5, 0, 1, 2);
    // Row 6 holds no widget and takes the spare height, which keeps the form's rows together at
    // the top.
    form->setRowStretch(6, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(importB);
    left->addWidget(athleteTV, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(form, 1);

    connect(importB, &QPushButton::clicked, this, &athleterenamerVC::importA);
    connect(changeB, &QPushButton::clicked, this, &athleterenamerVC::changeA);
    connect(athleteTV, &PickList::rowChosen, this, &athleterenamerVC::butfunc);
}

athleterenamerVC::~athleterenamerVC() = default;

void athleterenamerVC::resizeEvent(QResizeEvent* event) {
    backgroundIV->setGeometry(rect());
    // Lowering puts the picture beneath its sibling widgets, which it would otherwise be able to
    // cover.
    backgroundIV->lower();
    ViewControllerBase::resizeEvent(event);
}

void athleterenamerVC::viewDidLoad() {
    const bool dark = isDarkAppearance(this);
    backgroundIV->setGeometry(rect());
    backgroundIV->setPixmap(
        productPixmap(dark ? QStringLiteral("background_dark") : QStringLiteral("background_light")));
    backgroundIV->lower();
    if (dark) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, darkGrayColor());
        setPalette(p);
    }
}

// Adds the folder's files that are not listed yet. Paths are compared as written, so importing the
// same folder twice adds nothing the second time.
void athleterenamerVC::collectFiles(const fs::path& folder) {
    std::set<fs::path> known(filesURL.begin(), filesURL.end());
    // The set takes its own copy of the path before the move into filesURL empties f, so the order
    // of test and move matters.
    for (fs::path& f : listAnalysisFiles(folder))
        if (known.insert(f).second) filesURL.push_back(std::move(f));
}

// Reads all of filesURL again, including files from earlier imports. Names already listed are
// skipped, so existing rows keep their numbers and new names go to the end.
void athleterenamerVC::collectNames() {
    UpgradeNotes older;
    // The callback writes to the local list of notes by reference, so its last call has to be over
    // when readAnalysisFiles returns.
    readAnalysisFiles(filesURL, {}, [&](AnalysisFileResult& r) {
        if (r.note.keptOlderLayout()) older.emplace_back(*r.file, r.note);
        // A file that cannot be read is logged and left out, and the others are still listed. Its
        // note was looked at before this test.
        if (!r.record) {
            log(r.record.error().message);
            return;
        }
        for (const athletedata031& a : r.record->athletes) {
            if (a.names.empty()) continue;  // a run without a name lists nothing
            // Only an athlete's first name entry counts. First entries A, B, A give the rows A, B.
            if (std::find(names.begin(), names.end(), a.names.front()) == names.end())
                names.push_back(a.names.front());
        }
    });
    std::string line = "THE ATHLETES";
    for (const std::string& n : names) line += "\n" + n;
    log(line);
    QStringList titles;
    for (const std::string& n : names) titles << QString::fromStdString(n);
    athleteTV->pickModel()->setTitles(titles);
    // The new titles come first and the selection is then set again from selectedAthelte, where -1
    // stands for no choice.
    athleteTV->pickModel()->setCurrentRow(selectedAthelte);
    if (!older.empty()) appState().olderFileNotices.tellAll(appState().dialogs(), older);
}

void athleterenamerVC::importA() {
    OpenPanelRequest request;
    request.chooseFiles = false;
    request.chooseDirectories = true;
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled panel leaves the lists and the remembered folder as they were.
    if (!chosen || chosen->isEmpty()) return;
    involvingFolder = fs::path(QFile::encodeName(chosen->front()).toStdString());
    collectFiles(*involvingFolder);
    collectNames();
}

// Names have to be emptied along with the files, or a name that a rename has just replaced would
// stay in the list.
void athleterenamerVC::reloadAthletes(const fs::path& folder) {
    filesURL.clear();
    names.clear();
    collectFiles(folder);
    collectNames();
}

void athleterenamerVC::butfunc(int row) {
    // The row is checked before it indexes names, and a choice made during a rename is ignored.
    if (renaming_ || row < 0 || row >= int(names.size())) return;
    log(std::to_string(row));
    selectedAthelte = row;
    athleteTV->pickModel()->setCurrentRow(row);
    oldnameTF->setText(QString::fromStdString(names[std::size_t(row)]));
    processL->setText(QStringLiteral("Waiting"));
}

void registerAthleteRenamerScreens() {
    registerController(QStringLiteral("athleterenamer"), [] { return std::make_unique<athleterenamerVC>(); });
}

}  // namespace gt::video_tools
