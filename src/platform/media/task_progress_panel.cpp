/*
 * Turns each followed task into a heap-allocated row held in a list, and keeps the panel sized to
 * the rows that are on screen. Signals from the task, the Cancel button and one timer per row
 * drive it, with the row's own widget as the context of every connection. Flags on the row decide
 * what a signal does when it arrives, so they are set before anything else reacts. Changes to the
 * visible rows end in one layout step, which also hides the panel when none is left.
 */
#include "platform/media/task_progress_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/media/media_task.h"

namespace gt::media {

namespace {
constexpr int barSteps = 1000;
constexpr int panelWidth = 460;
constexpr int rowHeight = 34;
constexpr int margin = 8;
}  // namespace

// The record belongs to the panel's list, while the widgets in it belong to their Qt parents, so
// the two are freed separately. The task is not owned, and its pointer turns null when the task is
// deleted.
struct TaskProgressPanel::Row {
    QPointer<MediaTask> task;
    QString title;
    std::function<double(double)> overall;
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QProgressBar* bar = nullptr;
    QPushButton* cancel = nullptr;
    QTimer* timer = nullptr;  // shows the row, or ends its note
    bool shown = false;
    bool cancelled = false;  // the coach pressed Cancel
    bool ended = false;
};

TaskProgressPanel::TaskProgressPanel(QWidget* screen) : QFrame(screen) {
    setObjectName(QStringLiteral("taskProgressPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, 4, margin, 4);
    column->setSpacing(2);
    // An explicit hide keeps the empty panel from appearing together with its screen.
    hide();
    if (screen) screen->installEventFilter(this);
}

TaskProgressPanel::~TaskProgressPanel() {
    for (Row* row : rows_) delete row;
}

void TaskProgressPanel::follow(MediaTask* task, const QString& title, Follow how) {
    if (!task || task->isFinished()) return;
    auto* row = new Row;
    row->task = task;
    row->title = title;
    row->overall = std::move(how.overall);
    row->widget = new QWidget(this);
    row->widget->setObjectName(QStringLiteral("taskProgressRow"));
    auto* line = new QHBoxLayout(row->widget);
    line->setContentsMargins(0, 0, 0, 0);
    row->label = new QLabel(title, row->widget);
    row->label->setObjectName(QStringLiteral("taskProgressTitle"));
    // Lets the label shrink below its text, so a long title cannot force the panel wider than the
    // screen; the tooltip still gives it whole.
    row->label->setMinimumWidth(1);
    row->label->setToolTip(title);
    row->bar = new QProgressBar(row->widget);
    row->bar->setObjectName(QStringLiteral("taskProgressBar"));
    row->bar->setRange(0, barSteps);
    row->bar->setTextVisible(false);
    row->bar->setFixedWidth(140);
    row->cancel = new QPushButton(QStringLiteral("Cancel"), row->widget);
    row->cancel->setObjectName(QStringLiteral("taskProgressCancelB"));
    line->addWidget(row->label, 1);
    line->addWidget(row->bar);
    line->addWidget(row->cancel);
    row->widget->setFixedHeight(rowHeight - 4);
    row->widget->hide();
    rows_.push_back(row);

    // With an `overall` that maps the second of two tasks to (1 + p) / 2, a progress of 0.5 gives
    // 0.75 and the bar stands at 750 of 1000. Clamping keeps an out-of-range share within the bar.
    const auto shareDone = [row](double p) {
        const double share = row->overall ? row->overall(p) : p;
        row->bar->setValue(int(std::clamp(share, 0.0, 1.0) * barSteps));
    };
    // Progress made before the connection sends no signal here, so the bar starts from the task's
    // present value.
    shareDone(task->progress());
    connect(task, &MediaTask::progressChanged, row->widget, shareDone);
    connect(task, &MediaTask::finished, row->widget, [this, row] { taskEnded(row); });
    // A task deleted without ending (its screen closing) takes its row along.
    connect(task, &QObject::destroyed, row->widget, [this, row] {
        if (!row->ended) removeRow(row);
    });
    connect(row->cancel, &QPushButton::clicked, row->widget, [this, row] { cancelRow(row); });
    row->timer = new QTimer(row->widget);
    row->timer->setSingleShot(true);
    connect(row->timer, &QTimer::timeout, row->widget, [this, row] {
        if (row->ended)
            removeRow(row);
        else
            showRow(row);
    });
    if (how.showAtOnce)
        showRow(row);
    else
        row->timer->start(showAfterMs);
}

void TaskProgressPanel::showRow(Row* row) {
    row->shown = true;
    row->widget->show();
    place();
}

void TaskProgressPanel::cancelRow(Row* row) {
    if (!row->task || row->ended) return;
    row->cancelled = true;
    row->task->cancel();
    row->cancel->setEnabled(false);
    row->label->setText(QStringLiteral("Cancelling: ") + row->title);
    place();
}

void TaskProgressPanel::taskEnded(Row* row) {
    // Set first: from here the timer removes the row instead of showing it, and deletion of the
    // task no longer takes a closing note away.
    row->ended = true;
    const auto& result = row->task ? row->task->result() : std::nullopt;
    const bool stopped = result && !*result && result->error().kind == MediaError::Kind::Cancelled;
    // The note needs all three: cancelled from this row, ended as cancelled, and already on
    // screen. A task that completed or failed despite the press loses its row at once.
    if (!(row->cancelled && stopped && row->shown)) return removeRow(row);
    // Said where the coach pressed it: nothing was made.
    row->label->setText(QStringLiteral("Cancelled: no file was written (") + row->title + QLatin1Char(')'));
    row->bar->hide();
    row->cancel->hide();
    place();
    row->timer->start(cancelledNoteMs);
}

void TaskProgressPanel::removeRow(Row* row) {
    const auto it = std::find(rows_.begin(), rows_.end(), row);
    // Only the address is compared, so a row already taken out is not touched.
    if (it == rows_.end()) return;
    rows_.erase(it);
    // The widget outlives the row until the event loop deletes it: nothing may reach the row.
    row->timer->stop();
    if (row->task) QObject::disconnect(row->task, nullptr, row->widget, nullptr);
    row->cancel->disconnect();
    row->timer->disconnect();
    row->widget->hide();
    // Deferred because this can run inside a signal of the row's own timer, a child of this
    // widget.
    row->widget->deleteLater();
    delete row;
    place();
}

std::vector<TaskProgressPanel::Row*> TaskProgressPanel::visibleRows() const {
    std::vector<Row*> out;
    for (Row* row : rows_)
        if (row->shown) out.push_back(row);
    return out;
}

void TaskProgressPanel::place() {
    const auto shown = visibleRows();
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Rows join the column in the order they were followed; hidden ones take no space in it.
    for (Row* row : rows_)
        if (column->indexOf(row->widget) < 0) column->addWidget(row->widget);
    QWidget* screen = parentWidget();
    if (shown.empty() || !screen) {
        hide();
        return;
    }
    // As wide as the longest title needs, so that it shows whole, within the screen.
    int wanted = panelWidth;
    for (Row* row : shown) {
        const int text = row->label->fontMetrics().horizontalAdvance(row->label->text());
        // `isHidden` tells whether the control itself was hidden, so the sum is right even while
        // the panel is not showing yet.
        const int controls = (row->bar->isHidden() ? 0 : row->bar->width()) +
                             (row->cancel->isHidden() ? 0 : row->cancel->sizeHint().width());
        wanted = std::max(wanted, text + controls + 4 * margin);
    }
    // A row needing 552 pixels widens the panel from 460 to 552, but on a screen 500 wide it stops
    // at 484.
    const int w = std::min(wanted, screen->width() - 2 * margin);
    const int h = int(shown.size()) * rowHeight + 8;
    setGeometry((screen->width() - w) / 2, screen->height() - h - margin, w, h);
    show();
    raise();
}

bool TaskProgressPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return QFrame::eventFilter(watched, event);
}

int TaskProgressPanel::shownRows() const {
    return isHidden() ? 0 : int(visibleRows().size());
}

QProgressBar* TaskProgressPanel::bar(int row) const {
    const auto shown = visibleRows();
    return row >= 0 && std::size_t(row) < shown.size() ? shown[std::size_t(row)]->bar : nullptr;
}

QPushButton* TaskProgressPanel::cancelButton(int row) const {
    const auto shown = visibleRows();
    // The index counts shown rows only, so it shifts when an earlier row appears or goes.
    return row >= 0 && std::size_t(row) < shown.size() ? shown[std::size_t(row)]->cancel : nullptr;
}

QLabel* TaskProgressPanel::titleLabel(int row) const {
    const auto shown = visibleRows();
    return row >= 0 && std::size_t(row) < shown.size() ? shown[std::size_t(row)]->label : nullptr;
}

}  // namespace gt::media
