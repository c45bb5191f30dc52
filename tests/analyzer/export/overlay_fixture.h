#pragma once
// Overlays painted without a video: the drawables of a tree or a request over a transparent
// picture at a time, and the questions the tests ask of such a picture.
#include <QImage>
#include <QPainter>
#include <QRect>

#include "analyzer/export/overlay_drawables.h"
#include "analyzer/export/sensor_overlay_export.h"

namespace gt::test {

inline QImage paintAt(const std::vector<media::Drawable>& drawables, QSize size, double seconds) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const media::MediaTime t = media::MediaTime::fromSeconds(seconds, 600);
    for (const auto& d : drawables) {
        const qreal opacity = d.opacityAt(t);
        if (opacity <= 0) continue;
        painter.save();
        painter.setOpacity(opacity);
        d.paint(painter, size, t);
        painter.restore();
    }
    return picture;
}

// A bottom-left frame of a picture as a Qt rectangle.
inline QRect rectOf(const analyzer::Frame& f, int height) {
    return analyzer::videoRect(f, height).toAlignedRect();
}

// The largest alpha within a rectangle (0: nothing painted there).
inline int maxAlpha(const QImage& picture, const QRect& r) {
    int best = 0;
    const QRect area = r.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) best = std::max(best, qAlpha(picture.pixel(x, y)));
    return best;
}

// Pixels of a colour family: red where red dominates.
inline int redPixels(const QImage& picture, const QRect& r) {
    int n = 0;
    const QRect area = r.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = QColor::fromRgba(picture.pixel(x, y));
            if (c.alpha() > 128 && c.red() > 150 && c.green() < 110 && c.blue() < 110) ++n;
        }
    return n;
}

}  // namespace gt::test
