#pragma once
// The running exports and cuts of a screen on that screen: one row per task with what it makes,
// a bar and "Cancel", in a panel at the screen's lower edge. A row shows once its task has run
// half a second (a quick export never flashes one) and goes when the task ends. "Cancel" stops
// the task (whose work leaves no file behind); its row then says so for a moment.
#include <QFrame>
#include <QPointer>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace gt::media {

class MediaTask;

// How a row follows its task.
struct TaskFollow {
    // The bar's share done from the task's own progress (a task that is one of several).
    std::function<double(double)> overall;
    bool showAtOnce = false;  // the next of a series whose row was already on screen
};

class TaskProgressPanel : public QFrame {
    Q_OBJECT
public:
    // The time a task runs before its row shows.
    static constexpr int showAfterMs = 500;
    // How long a cancelled task's row stays to say so.
    static constexpr int cancelledNoteMs = 2500;

    explicit TaskProgressPanel(QWidget* screen);
    ~TaskProgressPanel() override;

    using Follow = TaskFollow;
    // Follows `task` (not owned; the row goes with it) under `title` ("Exporting S1_Ana.MOV").
    void follow(MediaTask* task, const QString& title, Follow how = {});

    // Test hooks: the rows on screen now.
    int shownRows() const;
    QProgressBar* bar(int row) const;
    QPushButton* cancelButton(int row) const;
    QLabel* titleLabel(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row;
    void showRow(Row* row);
    void cancelRow(Row* row);
    void taskEnded(Row* row);
    void removeRow(Row* row);
    void place();
    std::vector<Row*> visibleRows() const;

    std::vector<Row*> rows_;
};

}  // namespace gt::media
