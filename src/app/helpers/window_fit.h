#pragma once
// The one sizing rule of the tools' windows: a window opens at its own size when that fits the
// screen it opens on, else at the largest size that fits, centred on the screen. Contents that
// need more room than the screen has scroll, so nothing lies out of reach.
#include <QSize>

class QWidget;

namespace gt {

// `requested`: the size the window asked for before its contents were laid out (a layout may
// have grown it since); invalid: its size now, or its size hint when it never asked.
void fitWindowToScreen(QWidget* window, QSize requested = {});

// A window that works with another (a player beside its table): sized as fitWindowToScreen
// sizes it, then placed beside `anchor`'s frame on the side with more room, shrunk to that room
// (not below `least`) so that it leaves the anchor in sight; where neither side has `least`, it
// keeps to the side with more room and covers as little of the anchor as it can.
void placeBeside(QWidget* window, const QWidget* anchor, QSize requested, QSize least = {480, 300});

// Once the window system has framed a shown window: moves it, and shrinks it where its frame
// came out larger than foreseen, so that the whole frame, title bar included, lies on the
// screen. A window that already lies on the screen is left where it is.
void keepFrameOnScreen(QWidget* window);

}  // namespace gt
