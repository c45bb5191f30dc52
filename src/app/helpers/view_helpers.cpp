/*
 * Judges whether a palette is dark, renders and tints widgets, and fits text or fonts to the room
 * there is. The dark tests all end in the palette one, and the PNG is made from snapshotImage, so
 * it shares that picture's size and pixel ratio. The fitting functions measure the font and room
 * of the moment, so they must run again after either changes.
 */
#include "app/helpers/view_helpers.h"

#include "kit/font_fit.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QBuffer>
#include <QGraphicsColorizeEffect>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

namespace gt {

bool isDarkAppearance(const QPalette& palette) {
    // Lightness runs from 0 to 255 and is split in the middle: a window colour of #202020 gives
    // 32, which is dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

bool isDarkAppearance(const QWidget* widget) {
    return widget && isDarkAppearance(widget->palette());
}

bool isDarkDesktopAppearance() {
    return isDarkAppearance(QGuiApplication::palette());
}

QImage snapshotImage(QWidget* widget) {
    if (!widget || widget->size().isEmpty()) return {};
    const qreal ratio = widget->devicePixelRatioF();
    // The image is allocated in device pixels: a 100 by 40 widget at ratio 2 needs 200 by 80.
    // Setting the ratio on the image lets the widget paint in its own coordinates.
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the render flags leave out the window background,
    // so whatever nothing paints must already be transparent.
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

std::optional<QByteArray> viewPNGData(QWidget* widget) {
    const QImage image = snapshotImage(widget);
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

void applyColorClamp(QWidget* widget, const QColor& color) {
    if (!widget) return;
    if (!color.isValid()) {
        // The widget owns its effect: setting another, or null, deletes the one before.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsColorizeEffect(widget);
    effect->setColor(color.toRgb());
    effect->setStrength(1.0);
    widget->setGraphicsEffect(effect);
}

namespace {
template <class TextWidget>
QString showElided(TextWidget* widget, const QString& whole, int room, Qt::TextElideMode mode) {
    const QString shown = widget->fontMetrics().elidedText(whole, mode, room);
    widget->setText(shown);
    // Setting an empty tooltip clears the one left by an earlier, longer text.
    widget->setToolTip(shown == whole ? QString() : whole);
    return shown;
}
}  // namespace

void sizeToContentsAtLeast(QBoxLayout* root, int leastWidth) {
    const QMargins around = root->contentsMargins();
    // In a vertical layout this spacer of no height is the floor: for a least width of 400 and
    // side margins of 20 it is 360 wide.
    root->addSpacerItem(new QSpacerItem(leastWidth - around.left() - around.right(), 0, QSizePolicy::Fixed));
    root->setSizeConstraint(QLayout::SetFixedSize);
}

QString setElidedText(QLabel* label, const QString& whole, int room, Qt::TextElideMode mode) {
    return showElided(label, whole, room, mode);
}

QString setElidedText(QAbstractButton* button, const QString& whole, int room, Qt::TextElideMode mode) {
    return showElided(button, whole, room, mode);
}

void shrinkFontToFit(QLabel* label, bool bold) {
    if (!label) return;
    const QFont fitted = fontShrunkToFit(label->text(), label->contentsRect().width(), label->font(), bold);
    if (fitted != label->font()) label->setFont(fitted);
}

std::vector<QFont> headerFontsFitting(const QHeaderView* header) {
    std::vector<QFont> fonts;
    const QAbstractItemModel* model = header ? header->model() : nullptr;
    if (!model) return fonts;
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Fonts are stored by logical section index, also for sections that were moved or hidden.
    for (int i = 0; i < header->count(); ++i) {
        QFont font = header->font();
        const QString title = model->headerData(i, header->orientation(), Qt::DisplayRole).toString();
        const int room = header->sectionSize(i) - margins;
        // A style sheet may give the size in pixels: shrink in the unit the font has.
        const bool pixels = font.pointSizeF() <= 0;
        while (QFontMetrics(font).horizontalAdvance(title) > room) {
            // Tested before each step, so the loop ends even for a title that can never fit; that
            // title keeps the smallest font reached.
            if (pixels ? font.pixelSize() <= 9 : font.pointSizeF() <= 7) break;
            if (pixels)
                font.setPixelSize(font.pixelSize() - 1);
            else
                font.setPointSizeF(font.pointSizeF() - 0.5);
        }
        fonts.push_back(font);
    }
    return fonts;
}

}  // namespace gt
