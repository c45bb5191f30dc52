// Preloaded into a program the first-paint benchmark starts. At the first paint of a top-level
// widget it writes how many shared objects the process has mapped to descriptor 3 and ends the
// process at once: the benchmark times exec to first paint, and nothing of the teardown.
#include <link.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <cstdio>

namespace {

int countObject(dl_phdr_info*, size_t, void* count) {
    ++*static_cast<int*>(count);
    return 0;
}

class FirstPaintWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() && !watched->parent()) {
            seen_ = true;
            // Posted: it runs once this paint and the window's flush are done.
            QMetaObject::invokeMethod(this, &FirstPaintWatch::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report() {
        int objects = 0;
        dl_iterate_phdr(countObject, &objects);
        char line[32];
        const int size = std::snprintf(line, sizeof line, "%d\n", objects);
        [[maybe_unused]] const ssize_t written = write(3, line, static_cast<size_t>(size));
        _exit(0);
    }
    bool seen_ = false;
};

void watchForFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
