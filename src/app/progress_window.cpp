// The running program's progress window: a small window of its own (not modal: the user may go
// on with other screens) with the task's texts, a bar and Cancel, closed when the task drops it.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "app/qt_dialogs.h"

namespace gt {

namespace {

class QtProgressWindow final : public ProgressWindow {
public:
    explicit QtProgressWindow(const ProgressRequest& request) : window_(new QWidget(nullptr, Qt::Dialog)) {
        window_->setObjectName(QStringLiteral("progressWindow"));
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setWindowTitle(request.message);
        auto* layout = new QVBoxLayout(window_);
        auto* message = new QLabel(QStringLiteral("<b>%1</b>").arg(request.message.toHtmlEscaped()), window_);
        layout->addWidget(message);
        if (!request.informativeText.isEmpty()) {
            auto* info = new QLabel(request.informativeText, window_);
            info->setWordWrap(true);
            layout->addWidget(info);
        }
        bar_ = new QProgressBar(window_);
        bar_->setObjectName(QStringLiteral("progressBar"));
        bar_->setRange(0, 0);
        bar_->setMinimumWidth(360);
        layout->addWidget(bar_);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), window_);
        cancel->setObjectName(QStringLiteral("progressCancelB"));
        layout->addWidget(cancel, 0, Qt::AlignRight);
        auto cancelled = request.cancel;
        QObject::connect(cancel, &QPushButton::clicked, window_, [cancel, cancelled] {
            cancel->setEnabled(false);  // once: the task ends in its own time
            if (cancelled) cancelled();
        });
        window_->show();
    }
    ~QtProgressWindow() override {
        if (window_) window_->close();
    }
    void setProgress(qint64 done, qint64 total) override {
        if (!window_) return;
        if (total <= 0) {
            bar_->setRange(0, 0);
            return;
        }
        // The bar counts in thousandths: a byte count overflows its int.
        bar_->setRange(0, 1000);
        bar_->setValue(static_cast<int>(std::clamp<qint64>(done * 1000 / total, 0, 1000)));
    }

private:
    QPointer<QWidget> window_;
    QProgressBar* bar_ = nullptr;
};

}  // namespace

std::unique_ptr<ProgressWindow> QtDialogs::showProgress(const ProgressRequest& request) {
    return std::make_unique<QtProgressWindow>(request);
}

}  // namespace gt
