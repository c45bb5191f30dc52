/*
 * Lists one week's test documents by kind in a small table and lets the user add, remove or export
 * them. The two buttons of a row hand over to butaction, which reads the row from the button's tag
 * and the action from its title. Each action looks its list up again through testList from the
 * planning in use and the three selected indices, so those must be set before viewDidLoad.
 * reloadTests then rebuilds the cells from the data, which makes the titles it writes part of the
 * control flow.
 */
#include "planning/week/addtestVC.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "core/output_file.h"
#include "planning/season_view.h"
#include "planning/ui/planningVC.h"

namespace gt {
namespace {
// Indexed by table row, in the same order as the cases of testList; the labels also become the
// start of the saved file names.
const char* const rowLabels[] = {"Water", "Endurance", "Blood"};
// 256 MiB, or 268,435,456 bytes: the limit handed to readWholeFile for a chosen document.
constexpr std::uint64_t largestDocument = 256ull * 1024 * 1024;

// The week and k are both counted from 1 here, so callers add 1 to the zero-based selectedMicro.
// Row 1, week 12, k 2 gives "Endurance_M12_2.pdf". The row must be 0 to 2, as it indexes the
// labels unchecked.
QString fileNameOf(int row, int week, std::size_t k) {
    return QStringLiteral("%1_M%2_%3.pdf").arg(QLatin1String(rowLabels[row])).arg(week).arg(k);
}
}  // namespace

addtestVC::addtestVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("addtestID"));
    setWindowTitle(QStringLiteral("Week tests"));
}

void addtestVC::viewDidLoad() {
    testTV = named(new QTableWidget(3, 4, this), "testTV");
    const char* ids[] = {"testID", "statusID", "actionID", "saveID"};
    const char* titles[] = {"Test", "Status", "", ""};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(QString::fromLatin1(titles[c]));
        // The visible titles of the last two columns are empty, so each column's identifier
        // travels in the header item's user data.
        item->setData(Qt::UserRole, QString::fromLatin1(ids[c]));
        testTV->setHorizontalHeaderItem(c, item);
    }
    testTV->verticalHeader()->hide();
    testTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    testTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    testTV->setSelectionMode(QAbstractItemView::NoSelection);
    auto* root = new QVBoxLayout(this);
    root->addWidget(testTV);
    resize(480, 160);
    // Comes last because it fills the table made above.
    reloadTests();
}

// The pointer leads into the planning itself, so changes through it change the week's record. It
// is looked up afresh for each use rather than kept in a member, since the week can disappear
// while the window is open.
std::vector<Bytes>* addtestVC::testList(int row) const {
    microsplanning_v5* week =
        planning::weekAt(appState().curPlanning, selectedAthlete, selectedYear, selectedMicro);
    if (!week) return nullptr;
    switch (row) {
        case 0:
            return &week->testdata.water;
        case 1:
            return &week->testdata.endurance;
        case 2:
            return &week->testdata.blood;
        default:
            return nullptr;
    }
}

// Three states come from the list: null means no such week, empty offers Add, and filled offers
// Remove and Save. Items and buttons are made new for every cell, and the table takes ownership of
// them, replacing those of the previous call.
void addtestVC::reloadTests() {
    for (int row = 0; row < 3; ++row) {
        const std::vector<Bytes>* list = testList(row);
        const bool has = list && !list->empty();
        auto text = [](const QString& t) {
            auto* item = new QTableWidgetItem(t);
            item->setTextAlignment(Qt::AlignCenter);
            return item;
        };
        testTV->setItem(row, 0, text(QString::fromLatin1(rowLabels[row])));
        testTV->setItem(row, 1,
                        text(!list ? QStringLiteral("No week")
                                   : (has ? QStringLiteral("Data exists") : QStringLiteral("Empty"))));
        for (int c = 2; c < 4; ++c) {
            // These titles are compared word for word in butaction; a changed wording here must be
            // changed there too.
            const QString title = c == 2 ? (has ? QStringLiteral("Remove") : QStringLiteral("Add"))
                                         : (has ? QStringLiteral("Save to...") : QStringLiteral("-"));
            auto* button = new QPushButton(title);
            button->setObjectName(QStringLiteral("%1%2")
                                      .arg(c == 2 ? QStringLiteral("action") : QStringLiteral("save"))
                                      .arg(row));
            // The row travels with the button, so one handler serves all three rows.
            button->setProperty("tag", row);
            button->setEnabled(list != nullptr);
            // A week deleted or never opened holds no documents to add to.
            if (!list) button->setToolTip(QStringLiteral("Open a week first, from the season planning"));
            connect(button, &QPushButton::clicked, this, [this, button] { butaction(button); });
            testTV->setCellWidget(row, c, button);
        }
    }
}

void addtestVC::butaction(QPushButton* sender) {
    // Row and title are taken from the button first, because reloadTests puts new buttons in the
    // cells.
    const int row = sender->property("tag").toInt();
    const QString title = sender->text();
    if (title == QLatin1String("Add")) {
        const std::optional<QStringList> chosen =
            appState().dialogs().openPanel({QStringLiteral("Choose the test document"),
                                            {},
                                            {},
                                            {QStringLiteral("pdf")},
                                            true,
                                            false,
                                            false});
        // A cancelled choice leaves before the reload and the edit notice at the end.
        if (!chosen || chosen->isEmpty()) return;
        addDocument(row, chosen->front());
    } else if (title == QLatin1String("Remove")) {
        removeLatest(row);
    } else if (title == QLatin1String("Save to...")) {
        saveDocuments(row);
        reloadTests();
        return;  // written out of the planning: the planning itself is as it was
    }
    reloadTests();
    planningEdited();
}

void addtestVC::addDocument(int row, const QString& path) {
    // The list is looked up after the file panel has closed, so a week that went away meanwhile
    // ends the call quietly.
    std::vector<Bytes>* list = testList(row);
    if (!list) return;
    Dialogs& dialogs = appState().dialogs();
    const QString name = QFileInfo(path).fileName();
    auto bytes = readWholeFile(path.toStdString(), FileKind{"test document", largestDocument});
    if (!bytes) {
        dialogs.message(QStringLiteral("\"%1\" could not be read.").arg(name),
                        QString::fromStdString(bytes.error().reason));
        return;
    }
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix without scanning a large file. The file's extension plays no part in the decision.
    if (bytes->rfind("%PDF-", 0) != 0) {
        dialogs.message(QStringLiteral("\"%1\" is not a PDF document.").arg(name),
                        QStringLiteral("Only PDF documents can be kept as a week's tests."));
        return;
    }
    // The file arrives as text characters while the planning keeps Bytes, hence the
    // element-by-element copy. Appending makes this the document that removeLatest takes first.
    Bytes document;
    document.assign(bytes->begin(), bytes->end());
    list->push_back(std::move(document));
}

void addtestVC::removeLatest(int row) {
    std::vector<Bytes>* list = testList(row);
    if (!list || list->empty()) return;
    // The buttons are Cancel, then Remove; only answer 1 removes, and every other answer leaves
    // the list as it was. The week is shown counted from 1, so selectedMicro 0 reads as week 1.
    const int answer =
        appState().dialogs().alert({QStringLiteral("Remove the latest %1 test document of week %2?")
                                        .arg(QString::fromLatin1(rowLabels[row]).toLower())
                                        .arg(selectedMicro + 1),
                                    QStringLiteral("The document is taken out of the planning."),
                                    {QStringLiteral("Cancel"), QStringLiteral("Remove")}});
    if (answer == 1) list->pop_back();
}

// Works in three passes: choose a folder, ask once about every name already taken there, then
// write. Nothing is written before the question is answered, so Cancel leaves the folder
// untouched.
void addtestVC::saveDocuments(int row) {
    const std::vector<Bytes>* list = testList(row);
    if (!list || list->empty()) return;
    Dialogs& dialogs = appState().dialogs();
    // Unlike the panel for adding, this one names no extension and has its first two flags the
    // other way round, as a folder is wanted and not a file.
    const std::optional<QStringList> chosen = dialogs.openPanel(
        {QStringLiteral("Choose the folder for the documents"), {}, {}, {}, false, true, false});
    if (!chosen || chosen->isEmpty()) return;
    const QString folder = chosen->front();
    QStringList existing;
    // The names must be built exactly as in the writing loop below, or the question would concern
    // other files than the ones replaced.
    for (std::size_t k = 1; k <= list->size(); ++k)
        if (QFileInfo::exists(folder + QLatin1Char('/') + fileNameOf(row, selectedMicro + 1, k)))
            existing << fileNameOf(row, selectedMicro + 1, k);
    if (!existing.isEmpty()) {
        const int answer = dialogs.alert(
            {QStringLiteral("The folder already holds %1.").arg(existing.join(QStringLiteral(", "))),
             QStringLiteral("Do you want to replace them?"),
             {QStringLiteral("Cancel"), QStringLiteral("Replace")}});
        if (answer != 1) return;
    }
    QStringList failures;
    std::vector<std::filesystem::path> written;
    for (std::size_t k = 1; k <= list->size(); ++k) {
        // k counts from 1 for the file names, the list from 0: file 1 holds element 0, the oldest
        // document.
        const Bytes& document = (*list)[k - 1];
        const QString name = fileNameOf(row, selectedMicro + 1, k);
        auto done = writeOutputFile(
            filePathOf(folder + QLatin1Char('/') + name),
            std::string_view(reinterpret_cast<const char*>(document.data()), document.size()));
        // A failed file does not stop the loop; the others are still tried, and each failure keeps
        // its name and reason for one common message.
        if (done)
            written.push_back(filePathOf(folder + QLatin1Char('/') + name));
        else
            failures << name + QStringLiteral(": ") + QString::fromStdString(done.error().reason);
    }
    // With even one failure the success notice is left out, though the files that did succeed stay
    // in the folder.
    if (!failures.isEmpty()) {
        dialogs.message(QStringLiteral("The documents could not all be saved."),
                        failures.join(QLatin1Char('\n')));
        return;
    }
    const QString kind = QString::fromLatin1(rowLabels[row]);
    // The wording follows the count: one file gives "1 blood test document", three give "3 blood
    // test documents".
    tellFilesWritten(written.size() == 1
                         ? QStringLiteral("1 %1 test document").arg(kind.toLower())
                         : QStringLiteral("%1 %2 test documents").arg(written.size()).arg(kind.toLower()),
                     written);
}

}  // namespace gt
