// The week grid (seven days of six slots) and the time grid (seven columns of hours).
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <map>

#include "app/helpers/view_helpers.h"
#include "app/images.h"
#include "core/log.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/week_canvas_views.h"
#include "planning/week/week_sessions.h"

namespace gt {

namespace planning_ui {

// Builds the two canvas views of the shown week: a grid of slots, and day columns with boxes
// placed by hour. Each build method clears its lists, fits the canvas, makes the widgets as
// children of submainV and then calls its fill method, which relies on the order in which those
// lists were filled. Sessions go into SessionBox widgets, which paint their own pictures and texts
// from contents_ instead of holding child labels. Texts are cut to their frames at painting time,
// while addSession measures them once more to decide whether a tooltip is needed. Frames come from
// the planning geometry and become Qt rectangles through planning::toQt.
QColor toQColor(const planning::Rgba& c) {
    QColor q;
    // The colour channels arrive on a scale of 0 to 255 and are divided down, so 51 becomes 0.2;
    // alpha is passed on as it is and has to lie between 0 and 1 already.
    q.setRgbF(static_cast<float>(c.r / 255), static_cast<float>(c.g / 255), static_cast<float>(c.b / 255),
              static_cast<float>(c.a));
    return q;
}

// Each picture is loaded at its first use and then kept. Adding to a std::map leaves its other
// elements where they are, so the addresses that SessionBox stores in its contents stay valid as
// more pictures are loaded.
const QPixmap& kindImage(const char* name) {
    static std::map<std::string, QPixmap> images;
    auto it = images.find(name);
    if (it == images.end())
        it = images.emplace(name, productPixmap(QString::fromLatin1(name), QSize(50, 50))).first;
    return it->second;
}

// The frame is relative to the parent, whose height toQt needs to turn the upward y axis into Qt's
// downward one. A plain QWidget paints its palette's window colour only with auto fill on, and
// mouse events pass through so that the canvas receives them.
QWidget* canvasBox(QWidget* parent, const planning::Frame& f, double parentHeight, const QColor& colour,
                   planning::CanvasX across) {
    auto* box = new QWidget(parent);
    box->setGeometry(planning::toQt(f, parentHeight, across).toRect());
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QLabel* canvasLabel(QWidget* parent, const planning::Frame& f, double parentHeight, const QString& text,
                    Qt::Alignment alignment, int pointSize, bool bold, bool blackText,
                    planning::CanvasX across) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(planning::toQt(f, parentHeight, across).toRect());
    label->setAlignment(alignment);
    // The canvas is laid out in pixels: its type sizes are pixel sizes too.
    QFont font = label->font();
    // A size of zero selects the default of 13, as the hour labels do; Qt refuses a pixel size
    // that is not positive.
    font.setPixelSize(pointSize > 0 ? pointSize : 13);
    font.setBold(bold);
    label->setFont(font);
    if (blackText) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
    }
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

SessionBox::SessionBox(QWidget* parent, const planning::BoxLabels& frames, bool rounded)
    : QWidget(parent), frames_(frames), rounded_(rounded) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Opaque painting promises Qt that the whole rectangle is covered. A rounded box leaves its
    // corners unpainted, so it must not make that promise, or the canvas behind would not be drawn
    // there.
    setAttribute(Qt::WA_OpaquePaintEvent, !rounded);
}

void SessionBox::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

namespace {

// The same font object serves measuring and drawing, so a text cut to fit its frame is drawn at
// the width it was measured with. It is made on the first call because a QFont needs the
// application to exist.
const QFont& plainFont() {
    static const QFont plain = [] {
        QFont f;
        f.setPixelSize(13);
        return f;
    }();
    return plain;
}

const QFont& boldFont() {
    static const QFont bold = [] {
        QFont f;
        f.setPixelSize(14);
        f.setBold(true);
        return f;
    }();
    return bold;
}

// A text that fits comes back unchanged, which lets addSession detect a cut by comparing the
// result with the original.
QString fitted(const QString& text, const QFont& font, const QRectF& frame) {
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, frame.width());
}

// The description in the lines its frame holds, from the frame's top, broken between words
// (inside a word too long for a line); the last line shown is cut at its tail when more is left.
struct Wrapped {
    std::vector<std::pair<QString, QRectF>> lines;
    // Set when lines are left over, and also when a single line had to be shortened.
    bool cut = false;
};
Wrapped wrapped(const QString& text, const QFont& font, const QRectF& frame) {
    Wrapped out;
    // An empty description counts as not cut, so it never causes a tooltip by itself.
    if (text.isEmpty() || frame.width() <= 0) return out;
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    // Whole lines only: a frame 50 high with lines of 16 holds 3. A frame lower than one line
    // still gets one.
    const int most = std::max(1, static_cast<int>(frame.height() / lineHeight));
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<std::pair<int, int>> spans;
    layout.beginLayout();
    // The text is laid out to its end, even past the frame, because the number of lines tells
    // whether something is left over. The width must be set before the start and length are read,
    // as setting it is what breaks the line.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(frame.width());
        spans.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    out.cut = static_cast<int>(spans.size()) > most;
    for (int i = 0; i < static_cast<int>(spans.size()) && i < most; ++i) {
        // With room for 3 lines and 5 laid out, the line at index 2 takes the whole rest of the
        // text, not just its own span, and is then shortened to the width.
        const bool last = i == most - 1 && out.cut;
        const QString part =
            last ? text.mid(spans[std::size_t(i)].first).simplified()
                 : text.mid(spans[std::size_t(i)].first, spans[std::size_t(i)].second).trimmed();
        const QRectF at(frame.x(), frame.y() + i * lineHeight, frame.width(), lineHeight);
        // The ellipsis is appended before eliding, so a remainder that happens to fit the width
        // still shows that it was cut.
        QString shown = last ? metrics.elidedText(part + QChar(0x2026), Qt::ElideRight, frame.width()) : part;
        // The font metrics can measure a line slightly wider than the layout did; such a line is
        // shortened too and reported as cut.
        if (!last && metrics.horizontalAdvance(shown) > frame.width()) {
            shown = metrics.elidedText(shown, Qt::ElideRight, frame.width());
            out.cut = true;
        }
        out.lines.emplace_back(shown, at);
    }
    return out;
}

}  // namespace

// Appends to what the box already holds, and the last session added decides the colour. Set the
// geometry first: the texts are measured here against the box's present height.
void SessionBox::addSession(const sessioninmicro_v5& s, const QString& time) {
    const planning::SessionLook look = planning::sessionLook(s);
    colour_ = toQColor(look.colour);
    contents_.push_back({&kindImage(look.image), QString::fromStdString(s.trainingplace),
                         QString::fromStdString(planning::sessionText(s, 0)), time,
                         QString::fromStdString(planning::sessionText(s, 1))});
    // A title, place or description too long for the tile is cut there and read whole in the
    // tooltip.
    const double h = height() > 0 ? height() : planning::toQt(planning::slotFrame(0, 0)).height();
    // The check starts again from the first session because the tooltip is replaced as a whole;
    // otherwise a later session that fits would remove the tooltip an earlier one needs.
    bool cut = false;
    QStringList whole;
    for (const Content& c : contents_) {
        cut = cut || fitted(c.title, boldFont(), planning::toQt(frames_.title, h)) != c.title ||
              fitted(c.place, plainFont(), planning::toQt(frames_.place, h)) != c.place ||
              wrapped(c.description, plainFont(), planning::toQt(frames_.description, h)).cut;
        for (const QString* t : {&c.title, &c.description})
            if (!t->isEmpty()) whole << *t;
    }
    setToolTip(cut ? whole.join(QLatin1Char('\n')) : QString());
    update();
}

// Worked out afresh from the current height at each call, so nothing has to be invalidated when
// the contents or the size change. paintEvent draws exactly this list, in this order.
std::vector<SessionBox::DrawnText> SessionBox::drawnTexts() const {
    std::vector<DrawnText> drawn;
    const double h = height();
    for (const Content& c : contents_) {
        const QRectF place = planning::toQt(frames_.place, h), title = planning::toQt(frames_.title, h),
                     time = planning::toQt(frames_.time, h);
        drawn.push_back({fitted(c.place, plainFont(), place), place, plainFont(), Qt::AlignCenter});
        drawn.push_back({fitted(c.time, plainFont(), time), time, plainFont(), Qt::AlignCenter});
        drawn.push_back({fitted(c.title, boldFont(), title), title, boldFont(), Qt::AlignCenter});
        // The loop is bound to a member of the returned Wrapped, which keeps that temporary alive
        // until the loop ends.
        for (auto& [text, frame] :
             wrapped(c.description, plainFont(), planning::toQt(frames_.description, h)).lines)
            drawn.push_back({text, frame, plainFont(), Qt::AlignLeft | Qt::AlignVCenter});
    }
    return drawn;
}

// Changes the text of the session added last, and nothing in the session record. Dragging on the
// time grid uses it, where each box holds one session.
void SessionBox::setTimeText(const QString& time) {
    if (contents_.empty()) return;
    contents_.back().time = time;
    update();
}

// Gives the full texts, not the shortened ones that are drawn, and leaves out empty ones.
QStringList SessionBox::texts() const {
    QStringList all;
    for (const Content& c : contents_)
        for (const QString* t : {&c.place, &c.title, &c.time, &c.description})
            if (!t->isEmpty()) all << *t;
    return all;
}

// Paints in layers: background, then the pictures of every session, then the texts, so no picture
// covers a text.
void SessionBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (rounded_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        painter.drawRoundedRect(QRectF(rect()), 5, 5);
    } else {
        painter.fillRect(rect(), colour_);
    }
    if (contents_.empty()) return;
    const double h = height();
    for (const Content& c : contents_) {
        if (!c.image) continue;
        const QRectF area = planning::toQt(frames_.image, h);
        // Centres the picture: in an area 60 wide, one of 50 starts 5 from the left. A picture
        // larger than its area gets a negative offset and overhangs both sides equally.
        painter.drawPixmap(area.topLeft() + QPointF((area.width() - c.image->width()) / 2.0,
                                                    (area.height() - c.image->height()) / 2.0),
                           *c.image);
    }
    // Each text on its own line: place, time, title and the description's lines, session by
    // session (a second session in a slot over the first).
    painter.setPen(blackText_ ? QColor(Qt::black) : palette().color(QPalette::WindowText));
    for (const DrawnText& d : drawnTexts()) {
        painter.setFont(d.font);
        painter.drawText(d.frame, static_cast<int>(d.alignment), d.text);
    }
}

}  // namespace planning_ui

using namespace planning_ui;

namespace {

// A slot's or box's pixels: its edges rounded alike, so every box of a view is as wide as the
// next and cuts its texts at the same place.
QRect boxPixels(const QRectF& r) {
    // The width is rounded by itself, not derived from a rounded right edge. A box at 10.4 with
    // width 100.3 becomes 10 and 100; rounding its right edge of 110.7 to 111 would have made it
    // 101 wide.
    return {qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())};
}

// Adds two labels per day, number first and name second, so day d has its number at index 2*d of
// the list. fillTimeGrid depends on this pairing.
void addDayLabels(QWidget* canvas, const QDate& monday, const planning::Frame& dayFrame,
                  const planning::Frame& nameFrame, int day, planning::CanvasX across,
                  std::vector<QLabel*>& labels) {
    const QDate date = monday.addDays(day);
    labels.push_back(canvasLabel(canvas, dayFrame, planning::canvasHeight, QString::number(date.day()),
                                 Qt::AlignCenter, 14, true, false, across));
    labels.push_back(canvasLabel(canvas, nameFrame, planning::canvasHeight,
                                 QLocale().toString(date, QStringLiteral("dddd")), Qt::AlignCenter, 14, false,
                                 false, across));
}

}  // namespace

// Without a week the slots are still built, but stay empty and have no day labels.
void microcreatorVC::buildWeekGrid() {
    day2TFs.clear();
    trainingsVs.clear();
    fitCanvas(planning::weekGridWidth);
    const microsplanning_v5* week = shownWeek();
    const bool dark = isDarkAppearance(this);
    const QDate monday = week ? planning::localDateTime(week->monday).date() : QDate();
    for (int d = 0; d < 7; ++d) {
        if (week)
            addDayLabels(submainV, monday, planning::weekGridDayNumberFrame(d),
                         planning::weekGridWeekdayFrame(d), d, across_, day2TFs);
    }
    const QColor empty = dark ? QColor(Qt::black) : QColor(220, 220, 220);
    // Day outside and slot inside puts slot k of day d at index d*6+k, so the third slot of the
    // third day is 14. fillWeekGrid uses a session's dayPosition directly as this index, so the
    // loops must not be swapped.
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 6; ++k) {
            const QRect at =
                boxPixels(planning::toQt(planning::slotFrame(d, k), planning::canvasHeight, across_));
            // The label frames are computed from the rounded pixel width, so the texts are cut to
            // the box as it really is.
            auto* slot = new SessionBox(submainV, planning::slotLabelFrames(at.width()), false);
            slot->setGeometry(at);
            slot->setColour(empty);
            slot->setBlackText(dark);
            // The tag is not the list index; the mouse code converts it with
            // planning::positionOfTag before it looks into trainingsVs.
            slot->setProperty("vTag", planning::slotTag(d, k));
            slot->setObjectName(QString::number(planning::slotTag(d, k)));
            trainingsVs.push_back(slot);
        }
    fillWeekGrid();
    // Children added to a parent that is already visible stay hidden until shown. Showing them
    // after the filling lets them appear with their contents.
    for (QWidget* slot : trainingsVs) slot->show();
    for (QLabel* label : day2TFs) label->show();
    fillHeader(selectedMicro);
    drawWeekChart();
}

// Adds to the boxes without emptying them, so it expects freshly built slots; a second run would
// double every session. Sessions sharing a dayPosition land in the same box.
void microcreatorVC::fillWeekGrid() {
    const microsplanning_v5* week = shownWeek();
    if (!week) return;
    for (const sessioninmicro_v5& s : week->sessions) {
        if (planning::sessionText(s, 0).empty()) continue;
        // Positions outside the grid are skipped. The negative test has to come before the
        // conversion to an unsigned index.
        if (s.dayPosition < 0 || s.dayPosition >= static_cast<std::int64_t>(trainingsVs.size())) continue;
        // The cast needs no check because buildWeekGrid puts nothing but SessionBox widgets into
        // this list.
        auto* slot = static_cast<SessionBox*>(trainingsVs[static_cast<std::size_t>(s.dayPosition)]);
        slot->addSession(s, planning::localDateTime(s.trainingtime).toString(QStringLiteral("HH:mm")));
    }
}

// Creation order is also stacking order: the session boxes are made last and so lie above the
// columns, which are their siblings on the canvas.
void microcreatorVC::buildTimeGrid() {
    day3TFs.clear();
    day3TrainingVs.clear();
    setup3Vs.clear();
    fitCanvas(planning::timeGridWidth);
    const microsplanning_v5* week = shownWeek();
    const bool dark = isDarkAppearance(this);
    const QDate monday = week ? planning::localDateTime(week->monday).date() : QDate();
    for (int d = 0; d < 7; ++d)
        if (week)
            addDayLabels(submainV, monday, planning::timeGridDayNumberFrame(d),
                         planning::timeGridWeekdayFrame(d), d, across_, day3TFs);
    for (int d = 0; d < 7; ++d) {
        const planning::Frame column = planning::timeGridColumnFrame(d);
        QWidget* view = canvasBox(submainV, column, planning::canvasHeight,
                                  dark ? QColor(Qt::black) : QColor(240, 240, 240), across_);
        // Draws 15 lines, both ends included. They are children of the column, so they use its
        // height and a horizontal offset of 0, but keep the canvas scale.
        for (int i = 0; i <= 14; ++i)
            canvasBox(view, planning::hourLineFrame(i), column.h, QColor(200, 200, 200), {across_.scale, 0});
        day3TrainingVs.push_back(view);
    }
    for (int j = 0; j <= 4; ++j)
        canvasLabel(submainV, planning::hourLabelFrame(j), planning::canvasHeight, planning::hourLabelText(j),
                    Qt::AlignRight | Qt::AlignVCenter, 0, false, false, across_);
    // Has to follow the day labels, whose texts it reads to find each session's column.
    fillTimeGrid();
    for (QObject* child : submainV->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->show();
    // children() lists direct children only, so the hour lines inside the columns need a loop of
    // their own.
    for (QWidget* column : day3TrainingVs)
        for (QObject* line : column->children())
            if (auto* w = qobject_cast<QWidget*>(line)) w->show();
}

void microcreatorVC::fillTimeGrid() {
    const microsplanning_v5* week = shownWeek();
    if (!week || day3TFs.empty()) return;
    const bool dark = isDarkAppearance(this);
    for (std::size_t s = 0; s < week->sessions.size(); ++s) {
        const sessioninmicro_v5& session = week->sessions[s];
        const std::string& title = planning::sessionText(session, 0);
        if (title.empty()) continue;
        // The column whose day label shows the session's day of the month; Monday otherwise.
        double x = planning::timeGridDayNumberFrame(0).x;
        // Matching the day number is enough, as seven days in a row never repeat one. In a week
        // starting on 29 January, a session on 1 February matches the label at index 6, and 6/2
        // gives column 3.
        const QString day = QString::number(planning::sessionDatePart(session, 2));
        for (std::size_t i = 0; i < day3TFs.size(); i += 2)
            if (day3TFs[i]->text() == day) x = planning::timeGridDayNumberFrame(static_cast<int>(i / 2)).x;
        // The hour alone places the box; the minutes appear only in its text.
        const double hour = static_cast<double>(planning::sessionTimePart(session, 0));
        const planning::Frame frame = planning::timeBoxFrame(x, hour);
        log(QStringLiteral("ADDING VIEW for %1 [%2, %3, %4] [%5, %6] %7")
                .arg(QString::fromStdString(title))
                .arg(planning::sessionDatePart(session, 0))
                .arg(planning::sessionDatePart(session, 1))
                .arg(planning::sessionDatePart(session, 2))
                .arg(hour)
                .arg(planning::sessionTimePart(session, 1))
                .arg(frame.y));
        const QRect at = boxPixels(planning::toQt(frame, planning::canvasHeight, across_));
        auto* box = new SessionBox(submainV, planning::timeBoxLabelFrames(at.width()), true);
        box->setObjectName(QStringLiteral("timeBoxV"));
        box->setGeometry(at);
        box->setBlackText(dark);
        // The hour is not padded here: five past nine reads 9:05, while the week grid shows 09:05.
        const QString time =
            QString::number(planning::sessionTimePart(session, 0)) + QLatin1Char(':') +
            QString::asprintf("%02d", static_cast<int>(planning::sessionTimePart(session, 1)));
        box->addSession(session, time);
        // The tag is the index in week->sessions, not in setup3Vs. The two differ once an untitled
        // session is skipped: if session 1 has no title, session 2 is box 1 but keeps tag 2.
        box->setProperty("vTag", static_cast<int>(s));
        setup3Vs.push_back(box);
    }
}

}  // namespace gt
