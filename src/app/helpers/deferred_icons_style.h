#pragma once
// The application's style, with the icons of the menu bar's and tool bars' overflow buttons
// read when one is first drawn. Every menu bar makes its overflow button, hidden until the menus
// do not fit, and reading its icon loads every image-format plugin (and libjpeg): about a
// millisecond before the launcher's first paint, for a button that is rarely shown.
#include <QProxyStyle>

namespace gt {

class DeferredIconsStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace gt
