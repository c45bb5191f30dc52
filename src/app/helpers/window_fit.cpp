#include "app/helpers/window_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace gt {
namespace {

// The frame is known once the window system has framed the window; before that, room for a
// title bar and thin borders.
QMargins frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (!known.isNull()) return known;
    return {4, 32, 4, 4};
}

// Moves the window's layout and every child placed by hand into a scroll area filling the window.
void scrollContents(QWidget* window) {
    QLayout* layout = window->layout();
    if (!layout) return;
    auto* contents = new QWidget;
    contents->setObjectName(window->objectName() + QStringLiteral("_contents"));
    const QList<QWidget*> loose = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    contents->setLayout(layout);  // takes the layout and the widgets it places
    for (QWidget* child : loose) {
        if (child->isWindow() || child->parentWidget() != window) continue;
        const QRect at = child->geometry();
        const bool hidden = child->isHidden();
        child->setParent(contents);
        child->setGeometry(at);
        if (!hidden) child->show();
    }
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(window->objectName() + QStringLiteral("_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);
    scroll->setWidget(contents);
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll);
    scroll->show();
}

// Keeps an opening window's frame on the screen until the coach first clicks or types in it:
// every move or resize the window system makes to it before then (its placement, a cascade, a
// placement again once the frame is known, however late on a slow desktop) is followed by a check
// of the whole frame. Moves after that are the coach's own.
class OpeningPlacementGuard : public QObject {
public:
    explicit OpeningPlacementGuard(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        // The input of every control of the window arrives through its window-system window.
        if (QWindow* handle = window->windowHandle()) handle->installEventFilter(this);
        check();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // A manager that frames the window where Qt placed it moves nothing: the frame it adds
        // is known by the time the window is shown on the screen or made active.
        if (watched == window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                                   type == QEvent::WindowActivate))
            check();
        else if (watched != window_ && type == QEvent::Expose)
            check();
        else if (watched != window_ && touchedByTheCoach(type))
            deleteLater();
        return false;
    }

private:
    static bool touchedByTheCoach(QEvent::Type type) {
        return type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::TouchBegin ||
               type == QEvent::Wheel;
    }
    // After the event: the frame geometry is the window system's by then.
    void check() {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            if (window_) keepFrameOnScreen(window_);
        });
    }
    QPointer<QWidget> window_;
    bool pending_ = false;
};

}  // namespace

void fitWindowToScreen(QWidget* window, QSize requested) {
    if (!window || !window->isWindow()) return;
    if (window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QSize room = available.size().shrunkBy(frame);

    // Controls made while the window shows appear on the next turn of the event loop: shown now
    // (as Qt would show them), the layout measures what the window will hold.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (!child->isWindow() && child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->setVisible(true);
    if (window->layout()) window->layout()->activate();
    const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (needed.width() > room.width() || needed.height() > room.height()) {
        scrollContents(window);
        // The old contents' minimum goes with them: the scroll area's is the window's now.
        window->setMinimumSize(0, 0);
        window->layout()->activate();
    }
    // A size fixed by hand larger than the screen gives way; a smaller one stays.
    const QSize least = window->minimumSize();
    if (least.width() > room.width() || least.height() > room.height()) {
        window->setMinimumSize(least.boundedTo(room));
        window->setMaximumSize(window->maximumSize().expandedTo(window->minimumSize()));
    }

    const QSize own = requested.isValid()                     ? requested
                      : window->testAttribute(Qt::WA_Resized) ? window->size()
                                                              : window->sizeHint();
    const QSize size = own.boundedTo(room).expandedTo(window->minimumSize());
    window->resize(size);
    const QSize outer = size.grownBy(frame);
    window->move(available.left() + (available.width() - outer.width()) / 2,
                 available.top() + (available.height() - outer.height()) / 2);
    // Where the window system places a window before its frame is known is its own choice (a
    // title bar above the screen's top, a foot below the screen's bottom were seen, and a window
    // manager may place it again after its first frame): checked again whenever the window is
    // moved or resized before the coach first works in it.
    new OpeningPlacementGuard(window);
}

void placeBeside(QWidget* window, const QWidget* anchor, QSize requested, QSize least) {
    fitWindowToScreen(window, requested);
    if (!window || !anchor || !anchor->isVisible()) return;
    QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect beside = anchor->frameGeometry().intersected(available);
    const QMargins frame = frameMargins(window);
    const int rightRoom = available.right() - beside.right();
    const int leftRoom = beside.left() - available.left();
    const bool right = rightRoom >= leftRoom;
    const int room = std::max(right ? rightRoom : leftRoom, least.width() + frame.left() + frame.right());
    // As wide as the side's room allows; its height stays.
    QSize size = window->size();
    size.setWidth(std::min(size.width(), room - frame.left() - frame.right()));
    size =
        size.expandedTo(least).expandedTo(window->minimumSize()).boundedTo(available.size().shrunkBy(frame));
    window->resize(size);
    const QSize outer = size.grownBy(frame);
    const int x = right ? std::min(beside.right() + 1, available.right() - outer.width() + 1)
                        : std::max(available.left(), beside.left() - outer.width());
    const int y = std::clamp(beside.top(), available.top(),
                             std::max(available.top(), available.bottom() - outer.height() + 1));
    window->move(x, y);
}

void keepFrameOnScreen(QWidget* window) {
    if (!window || !window->isWindow() || !window->isVisible()) return;
    if (window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    if (available.contains(frame)) return;
    const QMargins margins = frameMargins(window);
    if (frame.width() > available.width() || frame.height() > available.height()) {
        const QSize inner = frame.size().boundedTo(available.size()).shrunkBy(margins);
        window->resize(inner.expandedTo(window->minimumSize()).boundedTo(available.size().shrunkBy(margins)));
        frame = window->frameGeometry();
    }
    const int x = std::clamp(frame.left(), available.left(),
                             std::max(available.left(), available.right() - frame.width() + 1));
    const int y = std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() - frame.height() + 1));
    window->move(x, y);
}

}  // namespace gt
