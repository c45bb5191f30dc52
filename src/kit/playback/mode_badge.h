#pragma once
// The badge that tells the coach a mode changed (multi-21, the rate, the overlay mode, the
// rotation analysis): a grey rounded panel in the middle or at the edge of the screen, bold
// centred texts and an optional picture, fading in to 0.9 and out to 0, each over the same
// time, then taken away. Its parts are placed in the panel's bottom-left coordinates.
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace gt::analyzer {

class ModeBadge : public QWidget {
    Q_OBJECT
public:
    explicit ModeBadge(QWidget* parent = nullptr);

    // Removes every text and picture.
    void clear();
    // The panel's colour (grey at 0.9 unless set) and the colour of texts added after this.
    void setColours(const QColor& panel, const QColor& text);
    // A bold centred text of `pointSize` in the rectangle (bottom-left coordinates of the badge).
    void addText(const QRectF& frame, const QString& text, int pointSize);
    void addPicture(const QRectF& frame, const QPixmap& picture);
    // The texts shown, in the order they were added.
    QStringList texts() const;

    // Places the badge at `frame` (Qt coordinates of `host`), shows it above the host's other
    // children and fades it: to 0.9 over `fadeSeconds`, then to 0 over `fadeSeconds`. The badge
    // is hidden `fadeSeconds` after the fade-out starts by a single-shot timer that lives with
    // `timerOwner` and is never cancelled: a badge shown again meanwhile goes with it.
    void present(QWidget* host, const QRect& frame, double fadeSeconds, QObject* timerOwner);

    // The opacity now (0 to 1).
    qreal opacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGraphicsOpacityEffect* effect_ = nullptr;
    QPointer<QPropertyAnimation> fade_;
    QColor panel_{150, 150, 150, 230};
    QColor text_{Qt::black};
};

// The picture in the colour, its transparent parts left transparent.
QPixmap tintedImage(const QPixmap& source, const QColor& colour);

}  // namespace gt::analyzer
