#pragma once
// Widget helpers shared by the screens: the appearance test, view pictures, the colour tint of
// a control and the font shrinking of a label that must fit its text.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

class QWidget;
class QLabel;
class QAbstractButton;
class QHeaderView;
class QFont;
class QBoxLayout;
class QPalette;

namespace gt {

// The widget, given its outlet name, so tests and people find it by that name.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Qt 6.4 has no colour-scheme query: a widget is dark when its window colour is.
// A fixed-size window whose `root` layout sizes it from its contents once they show (a child
// not shown yet asks for nothing, so a size taken before the window shows is its floor alone),
// never narrower than `leastWidth`.
void sizeToContentsAtLeast(QBoxLayout* root, int leastWidth);

bool isDarkAppearance(const QWidget* widget);
bool isDarkAppearance(const QPalette& palette);
// The desktop's own appearance, whatever a widget has set for itself.
bool isDarkDesktopAppearance();

// The widget's bounds rendered into an image of its size in device-independent pixels.
// An empty widget gives a null image.
QImage snapshotImage(QWidget* widget);
// The same picture as PNG bytes; none when no picture or no PNG can be made.
std::optional<QByteArray> viewPNGData(QWidget* widget);

// Every drawn pixel of the widget takes the colour's red, green and blue and keeps its own
// alpha. An invalid colour removes the tint.
void applyColorClamp(QWidget* widget, const QColor& color);

// Shrinks the label's font one point at a time until its text fits its width; the last step is
// the one taken from a size below 3 points. `bold` picks the bold system font.
void shrinkFontToFit(QLabel* label, bool bold = false);

// Shows `whole`, cut with "…" where it is wider than `room` pixels of the widget's font, the
// whole text then in the tooltip (no tooltip when it fits). Returns the text shown.
QString setElidedText(QLabel* label, const QString& whole, int room, Qt::TextElideMode mode = Qt::ElideRight);
QString setElidedText(QAbstractButton* button, const QString& whole, int room,
                      Qt::TextElideMode mode = Qt::ElideRight);

// The header's font per section, half a point smaller at a time (down to 7 points) where the
// section's title with the header's margins is wider than the section.
std::vector<QFont> headerFontsFitting(const QHeaderView* header);

}  // namespace gt
