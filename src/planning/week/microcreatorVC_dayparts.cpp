// The day-parts view: a band per day, morning and afternoon of three rows each, one row per
// slot with its session's title on the row button and its values in 31 cells.
#include <QPushButton>
#include <cmath>

#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/week_canvas_views.h"
#include "planning/week/week_sessions.h"
#include "records/planning/planned_session.h"

namespace gt {
namespace {
using planning_ui::canvasBox;
using planning_ui::canvasLabel;

// Monday comes first, so an index here is also the number of days after the week's Monday.
const char* const weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const QColor veil = QColor::fromRgbF(0, 0, 0, 0.1f);

// A label does not paint its palette's window colour unless it fills its background, so both
// settings are needed. The palette is copied and changed in one role, which keeps the text colour.
void setBackground(QLabel* label, const QColor& colour) {
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
}

// Takes the column number of the header row, where 0 is the description and 1 to 31 are the
// values; a smaller size goes to the columns named here.
int headerPixelSize(int cell) {
    switch (cell) {
        case 16:
        case 17:
        case 21:
            return 10;  // "MSC", "POW", "COO"
        case 14:
        case 15:
        case 18:
        case 19:
        case 20:
        case 22:
        case 23:
            return 11;
        default:
            return 12;
    }
}

bool veiledColumn(int cell) {
    return cell == 12 || cell == 13 || (cell >= 25 && cell <= 28);
}

// A value as a cell shows it: empty for 0, at most two decimals (a stored 4.8999999999999995
// reads 4.9), whole numbers without a fraction.
QString cellText(double value) {
    // Tested first because an infinite or undefined number could not be converted to an integer
    // further down.
    if (value == 0 || !std::isfinite(value)) return {};
    const double hundredths = std::round(value * 100) / 100;
    // The bound keeps the conversion to long long within its range. 4.8999999999999995 rounds to
    // 490 hundredths, or 4.9, which is not whole and goes on to the text below.
    if (hundredths == std::trunc(hundredths) && std::fabs(hundredths) < 1e15)
        return QString::number(static_cast<long long>(hundredths));
    QString text = QString::number(hundredths, 'f', 2);
    // Removing one zero is enough: "4.90" becomes "4.9", while a value ending in two zeros is
    // whole and has returned above, below the bound.
    if (text.endsWith(QLatin1Char('0'))) text.chop(1);
    return text;
}

}  // namespace

// Builds the whole table on a canvas that the caller has cleared. Without a week the same bands,
// headings and rows appear with empty texts, so every use of the week below allows for null.
void microcreatorVC::buildDayPartsView() {
    dayTFs.clear();
    daynamesTFs.clear();
    // Comes before the first frame: it sets across_, the scale handed to every label and box here.
    fitCanvas(planning::dayPartsWidth);
    const planning::CanvasX sx = across_;
    const microsplanning_v5* week = shownWeek();
    const QDate monday = week ? planning::localDateTime(week->monday).date() : QDate();
    for (int k = 0; k < 7; ++k) {
        // The date is counted on from Monday, so it passes the end of a month: with Monday the
        // 29th of a 30-day month, k = 3 reads 2.
        const QString day = week ? QString::number(monday.addDays(k).day()) : QString();
        dayTFs.push_back(canvasLabel(submainV, planning::dayFieldFrame(k), planning::canvasHeight,
                                     QStringLiteral("\n\n") + day, Qt::AlignHCenter | Qt::AlignTop, 18, true,
                                     false, sx));
        const planning::Frame morning = planning::morningLabelFrame(k);
        daynamesTFs.push_back(canvasLabel(submainV, morning, planning::canvasHeight,
                                          QStringLiteral("\n%1 morning").arg(QLatin1String(weekdays[k])),
                                          Qt::AlignHCenter | Qt::AlignTop, 0, false, false, sx));
        daynamesTFs.back()->setWordWrap(true);
        canvasBox(submainV, planning::dayBandFrame(morning), planning::canvasHeight, veil, sx);
        canvasBox(submainV, planning::dayPartLineFrame(morning), planning::canvasHeight,
                  QColor::fromRgbF(0, 0, 0, 0.3f), sx);
        // Each day adds two labels to daynamesTFs, the morning at 2k and the afternoon at 2k + 1:
        // Wednesday, k = 2, has 4 and 5.
        daynamesTFs.push_back(canvasLabel(submainV, planning::afternoonLabelFrame(k), planning::canvasHeight,
                                          QStringLiteral("\n%1 afternoon").arg(QLatin1String(weekdays[k])),
                                          Qt::AlignHCenter | Qt::AlignTop, 0, false, false, sx));
        daynamesTFs.back()->setWordWrap(true);
    }

    // The column headings, the group headings and all 42 rows are placed relative to Monday's
    // morning label.
    const planning::Frame anchor = planning::morningLabelFrame(0);
    titlesTFs.clear();
    // Heading i stands over cell i of each row: 0 is the title's column, and 1 to 31 take label i
    // - 1.
    for (int i = 0; i <= 31; ++i) {
        const QString text =
            i == 0 ? QStringLiteral("Training description")
                   : QString::fromLatin1(
                         sessionDataLabels[static_cast<std::size_t>(i - 1)].data(),
                         static_cast<qsizetype>(sessionDataLabels[static_cast<std::size_t>(i - 1)].size()));
        const Qt::Alignment align = i >= 25 && i <= 28 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        QLabel* cell = canvasLabel(submainV, planning::headerCellFrame(anchor, i), planning::canvasHeight,
                                   text, align, headerPixelSize(i), false, false, sx);
        // The last three columns are the ones grouped under QUANTITIES below.
        setBackground(cell, i >= 29 ? QColor(220, 212, 100) : veil);
        titlesTFs.push_back(cell);
    }
    // The ranges cover columns 1 to 31 without a gap. Moving a column also means adjusting the
    // sizes, alignments and colours that are chosen by column number in this view.
    const struct {
        int first, last;
        const char* title;
    } groups[] = {{1, 3, "FOCUS"}, {4, 13, "WATER RHYTHM"}, {14, 28, "DRY SESSIONS"}, {29, 31, "QUANTITIES"}};
    for (const auto& g : groups) {
        QLabel* header =
            canvasLabel(submainV, planning::groupHeaderFrame(anchor, g.first, g.last), planning::canvasHeight,
                        QString::fromLatin1(g.title), Qt::AlignCenter, 12, false, false, sx);
        header->setObjectName(QString::fromLatin1(g.title));
    }

    // Filled so that trainingsTFs[r - 1] is row r, with its button at 0 and value c at index c.
    trainingsTFs.clear();
    for (int r = 1; r <= 42; ++r) {
        // Rows count from 1 and slots from 0: row 8 shows the session of position 7, and -1 leaves
        // the row empty.
        const int index = week ? planning::slotSessionIndex(*week, r - 1) : -1;
        // Points into the week's own list, so it is used only while the row is being built; the
        // click handler keeps the row number instead and looks the slot up again.
        const sessioninmicro_v5* session =
            index >= 0 ? &week->sessions[static_cast<std::size_t>(index)] : nullptr;
        std::vector<QWidget*> row;
        auto* button = new QPushButton(submainV);
        button->setObjectName(QStringLiteral("row%1").arg(r));
        button->setFlat(true);
        button->setGeometry(
            planning::toQt(planning::rowButtonFrame(anchor, r), planning::canvasHeight, sx).toRect());
        button->setProperty("tag", r);
        // A title longer than the row is cut at its tail and read whole in the tooltip; an
        // empty row says what its click does.
        const QString title =
            session ? QString::fromStdString(planning::sessionText(*session, 0)) : QString();
        setElidedText(button, title, button->width() - 12);
        if (title.isEmpty()) button->setToolTip(QStringLiteral("New session"));
        connect(button, &QPushButton::clicked, this, [this, r] { openSessionEditor(r); });
        row.push_back(button);
        for (int c = 1; c <= 31; ++c) {
            // Cell c shows value c - 1; the title in column 0 is a text and was put on the button.
            const QString text =
                session ? cellText(planning::sessionValue(*session, static_cast<std::size_t>(c - 1)))
                        : QString();
            QLabel* cell = canvasLabel(submainV, planning::rowCellFrame(anchor, r, c), planning::canvasHeight,
                                       text, Qt::AlignCenter, 12, false, false, sx);
            if (veiledColumn(c)) setBackground(cell, veil);
            row.push_back(cell);
        }
        trainingsTFs.push_back(std::move(row));
        log(QStringLiteral("Appending trainingtf. row = %1 %2").arg(r).arg(trainingsTFs.size()));
    }
    // Widgets added to a parent that is already visible stay hidden until they are shown, as
    // happens whenever the view is rebuilt on an open window.
    for (QObject* child : submainV->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->show();
    // Done by the builder itself because switchViewMode, which calls it, touches only the canvas.
    fillHeader(selectedMicro);
    drawWeekChart();
}

}  // namespace gt
