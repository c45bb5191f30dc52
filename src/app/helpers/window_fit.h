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

}  // namespace gt
