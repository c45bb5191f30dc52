#pragma once
// The credit line stamped over exported videos: one line of white text at the top left of the
// band that covers the bottom sixth of the picture.
#include <QSize>
#include <QString>

#include "platform/media/composition.h"

namespace gt::media {

inline const QString defaultCreditText = QStringLiteral("Created with Gate Tracer");

// A drawable shown for the whole movie. `picture` is the part of the render picture the band
// belongs to, standing at its bottom-left corner (the first cell of a side-by-side movie, the
// second of a stacked one); empty: the whole render picture.
Drawable creditBand(const QString& text = defaultCreditText, QSize picture = {});

// The band's rectangle in a render picture of `renderSize`, in Qt's top-left coordinates.
QRect creditBandRect(QSize renderSize, QSize picture = {});

}  // namespace gt::media
