// The runs table and the tables of the panes. Rows are built anew at every reload; choosing
// is done with the buttons in the rows, whose highlight shows what is chosen.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/log.h"
#include "platform/media/player.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"

namespace gt {

using namespace splittaker;

namespace {

// An alpha of 64 out of 255 lets the button's text show through the blue.
const QString chosenStyle = QStringLiteral("background: rgba(20, 20, 255, 64);");

// The label has no parent here; setCellWidget hands it to the table, which then owns it.
QLabel* textCell(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QPushButton* buttonCell(const QString& title, bool chosen) {
    auto* b = new QPushButton(title);
    b->setFlat(true);
    if (chosen) b->setStyleSheet(chosenStyle);
    return b;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A dash stands both for a time that was never added and for one that is a zero mark, so a mark
// with only its start set shows the start and then "-".
QString markTime(const std::vector<CMTime>& times, std::size_t i) {
    if (i >= times.size() || times[i].isZeroMark()) return QStringLiteral("-");
    return q(hundredthsShortest(times[i].seconds()));
}

}  // namespace

// Lays the columns out as name, phase, the splits, then total. With 7 splits there are 10 columns:
// split n sits in column n + 1, so splits fill 2 to 8 and the total is column 9. Widths are
// gathered while the rows are built and applied at the end.
void splittakerVC::reloadRunsTable() {
    const int splits = static_cast<int>(session_.totalsplits);
    splitsTV->clear();
    splitsTV->setColumnCount(splits + 3);
    QStringList headers{QStringLiteral("Name"), QStringLiteral("Phase")};
    // A split without a title of its own gets a numbered one: with 3 titles and 5 splits the last
    // two read "Split 4" and "Split 5".
    for (int n = 1; n <= splits; ++n)
        headers << (static_cast<std::size_t>(n - 1) < session_.splitTitles.size()
                        ? q(session_.splitTitles[n - 1])
                        : QStringLiteral("Split %1").arg(n));
    headers << QStringLiteral("Total");
    splitsTV->setHorizontalHeaderLabels(headers);
    // A final's ten runs are seen under the titles at the window's least height.
    splitsTV->setMinimumHeight(splitsTV->horizontalHeader()->sizeHint().height() +
                               2 * splitsTV->frameWidth() +
                               10 * splitsTV->verticalHeader()->defaultSectionSize());
    // Every column as wide as its widest text, the name's up to a start list's longest: a
    // seven-split course shows its Total without scrolling.
    const QFontMetrics fm = splitsTV->fontMetrics();
    // The name column may take 32 letters "n" plus the same 14 pixels of padding that every
    // measured text gets.
    const int nameRoom = fm.horizontalAdvance(QString(32, QLatin1Char('n'))) + 14;
    // Widths start from the headers and only grow, so a title wider than its times still fits.
    std::vector<int> widths(static_cast<std::size_t>(splits + 3), 0);
    for (int c = 0; c < splits + 3; ++c)
        widths[static_cast<std::size_t>(c)] = fm.horizontalAdvance(headers[c]) + 14;
    auto widen = [&](int column, const QString& text) {
        auto& w = widths[static_cast<std::size_t>(column)];
        w = std::max(w, fm.horizontalAdvance(text) + 14);
    };
    splitsTV->setRowCount(static_cast<int>(session_.athletesdata.size()));
    for (int row = 0; row < splitsTV->rowCount(); ++row) {
        const auto& run = session_.athletesdata[static_cast<std::size_t>(row)];
        const QString whole = run.names.empty() ? QString() : q(run.names.front());
        // The padding is counted in the test and taken off again for the cut, so a shortened name
        // plus its 14 pixels stays within nameRoom. The tooltip then holds the whole name.
        const QString shown = fm.horizontalAdvance(whole) + 14 > nameRoom
                                  ? fm.elidedText(whole, Qt::ElideRight, nameRoom - 14)
                                  : whole;
        // With nothing chosen selectedAthlete is -1, which equals no row, so no name is
        // highlighted.
        auto* name = buttonCell(shown, session_.selectedAthlete == row);
        if (shown != whole) name->setToolTip(whole);
        widen(0, shown);
        widen(1, q(run.phase));
        name->setObjectName(QStringLiteral("runNameB%1").arg(row));
        connect(name, &QPushButton::clicked, this, [this, row] { chooseRun(static_cast<std::size_t>(row)); });
        splitsTV->setCellWidget(row, 0, name);
        splitsTV->setCellWidget(row, 1, textCell(q(run.phase)));
        const auto& times = run.sectioninfo.times;
        for (int n = 1; n <= splits; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            // A run with fewer times than the session has splits gets empty labels in the
            // remaining columns.
            splitsTV->setCellWidget(row, n + 1,
                                    textCell(i < times.size() ? q(twoDecimals(times[i])) : QString()));
        }
        for (int n = 1; n <= splits; ++n)
            if (static_cast<std::size_t>(n - 1) < times.size()) widen(n + 1, q(twoDecimals(times[n - 1])));
        splitsTV->setCellWidget(row, splits + 2, textCell(q(twoDecimals(run.sectioninfo.totaltime))));
        widen(splits + 2, q(twoDecimals(run.sectioninfo.totaltime)));
    }
    for (int c = 0; c < splits + 3; ++c) splitsTV->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

// Works as a toggle. With row 2 chosen, a click on row 2 sets -1 and clears the run being edited,
// while a click on row 5 moves the choice there and loads that run.
void splittakerVC::chooseRun(std::size_t row) {
    if (session_.selectedAthlete != -1 && session_.selectedAthlete == static_cast<std::int64_t>(row)) {
        session_.selectedAthlete = -1;
        saveB->setText(QStringLiteral("Save"));
        resetB->setText(QStringLiteral("Reset"));
        clearCurrentRun();
        reloadRunsTable();
        return;
    }
    session_.selectedAthlete = static_cast<std::int64_t>(row);
    loadRunForEditing(row);
    // The two buttons are renamed with the choice: Change and Remove while a listed run is loaded,
    // Save and Reset otherwise. Both branches must set both texts.
    saveB->setText(QStringLiteral("Change"));
    resetB->setText(QStringLiteral("Remove"));
    // Must follow the change of selectedAthlete, because the highlight is worked out from it
    // during the reload.
    reloadRunsTable();
    gt::log(QStringLiteral("%1 %2").arg(session_.selectedAthlete).arg(saveB->text()));
}

// Only the row count is set here, so the table needs its column beforehand. A click passes on the
// row number, which must still match the order of run_.fixvideos.
void splittakerVC::reloadFixVideoTable() {
    fixvideoTV->setRowCount(static_cast<int>(run_.fixvideos.size()));
    for (int row = 0; row < fixvideoTV->rowCount(); ++row) {
        auto* b = buttonCell(q(run_.fixvideos[static_cast<std::size_t>(row)]), selectedVideo_ == row);
        connect(b, &QPushButton::clicked, this, [this, row] { playFixedCamera(row); });
        fixvideoTV->setCellWidget(row, 0, b);
    }
}

// Fills two tables from the same choice: tagTV has a number, a start and an end button for each
// mark, and tagsTV lists the tag names of the chosen mark.
void splittakerVC::reloadTagTables() {
    tagTV->setRowCount(static_cast<int>(run_.customData.size()));
    for (int row = 0; row < tagTV->rowCount(); ++row) {
        const auto& mark = run_.customData[static_cast<std::size_t>(row)];
        const bool chosen = tag_.selectedTag == row;
        const QString titles[3] = {QString::number(row + 1), markTime(mark.cmTimes, 0),
                                   markTime(mark.cmTimes, 1)};
        // The number is lit whenever its mark is chosen; of the two times, only the one that
        // sStartOrEnd points at is lit as well.
        const bool highlight[3] = {chosen, chosen && tag_.sStartOrEnd == 0, chosen && tag_.sStartOrEnd == 1};
        for (int k = 0; k < 3; ++k) {
            auto* b = buttonCell(titles[k], highlight[k]);
            // Packs row and column into one number: the end button of row 4 gives 42. As k stays
            // below 3, no two buttons share a value.
            const int buttonTag = 10 * row + k;
            connect(b, &QPushButton::clicked, this, [this, buttonTag] {
                const auto seek = selectTagMark(run_, tag_, buttonTag);
                // Read after selectTagMark, so the box is emptied when the click leaves no mark
                // chosen. The reload comes last to draw the highlights from the new state.
                if (tag_.selectedTag == -1) tagsCB->setCurrentText(QString());
                if (seek) seekTo(*seek);
                reloadTagTables();
            });
            tagTV->setCellWidget(row, k, b);
        }
    }
    // The choice may be -1 or lie past the end, such as 3 when there are 3 marks; names is then
    // null and tagsTV gets no rows.
    const bool valid =
        tag_.selectedTag >= 0 && tag_.selectedTag < static_cast<std::int64_t>(run_.customData.size());
    const auto* names = valid ? &run_.customData[static_cast<std::size_t>(tag_.selectedTag)].tags : nullptr;
    tagsTV->setRowCount(names ? static_cast<int>(names->size()) : 0);
    for (int row = 0; row < tagsTV->rowCount(); ++row)
        tagsTV->setItem(row, 0, new QTableWidgetItem(q((*names)[static_cast<std::size_t>(row)])));
}

void splittakerVC::reloadCustomExportTable() {
    customExportTV->setRowCount(static_cast<int>(session_.customExport.size()));
    for (int row = 0; row < customExportTV->rowCount(); ++row) {
        const auto& r = session_.customExport[static_cast<std::size_t>(row)];
        auto* check = new QCheckBox;
        // Set before the signal is connected, so building a row does not run the handler and list
        // the checked rows each time.
        check->setChecked(r.checked);
        connect(check, &QCheckBox::toggled, this, [this, row](bool on) {
            // The handler holds a row number, not a reference to the entry, and checks it against
            // the list's present size before writing.
            if (static_cast<std::size_t>(row) < session_.customExport.size())
                session_.customExport[static_cast<std::size_t>(row)].checked = on;
            listCheckedExportRows();
        });
        customExportTV->setCellWidget(row, 0, check);
        customExportTV->setCellWidget(row, 1, textCell(QString::number(r.pos)));
        customExportTV->setCellWidget(row, 2, textCell(q(r.name)));
    }
}

}  // namespace gt
