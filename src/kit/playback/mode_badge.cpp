/*
 * Builds a panel out of child labels and fades it through one opacity effect. Each label carries
 * its rectangle in the "badgeFrame" property, with y counted from the bottom, so present can lay
 * the labels out again once the panel has its final height. present then chains a fade-in, a
 * fade-out and a timer that hides the widget. The labels are found as direct children, so there is
 * no second list to keep in step.
 */
#include "kit/playback/mode_badge.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>

namespace gt::analyzer {

ModeBadge::ModeBadge(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    effect_ = new QGraphicsOpacityEffect(this);
    effect_->setOpacity(0);
    setGraphicsEffect(effect_);
    hide();
}

void ModeBadge::clear() {
    qDeleteAll(findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
}

void ModeBadge::setColours(const QColor& panel, const QColor& text) {
    // The panel colour shows at the next repaint, but text_ is read only in addText, so labels
    // already there keep their colour.
    panel_ = panel;
    text_ = text;
    update();
}

namespace {
QRect qtRect(const QRectF& frame, int height) {
    // Qt counts y from the top, so the frame is flipped: in a badge 200 high, a frame at y 20 and
    // 30 high gets its top at 200 - 20 - 30 = 150.
    return QRectF(frame.x(), height - frame.y() - frame.height(), frame.width(), frame.height()).toRect();
}
}  // namespace

void ModeBadge::addText(const QRectF& frame, const QString& text, int pointSize) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("badgeText"));
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(pointSize);
    // The badge's size is drawn for its texts: a text wider than its frame takes a smaller size
    // rather than losing its ends ("verlay mod").
    while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > int(frame.width()) - 4)
        f.setPointSize(f.pointSize() - 1);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("background: transparent; color: %1;").arg(text_.name(QColor::HexArgb)));
    label->setGeometry(qtRect(frame, height()));
    label->setProperty("badgeFrame", frame);
    label->show();
}

void ModeBadge::addPicture(const QRectF& frame, const QPixmap& picture) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("badgePicture"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    label->setPixmap(picture.scaled(frame.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setGeometry(qtRect(frame, height()));
    label->setProperty("badgeFrame", frame);
    label->show();
}

QStringList ModeBadge::texts() const {
    QStringList out;
    for (const QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->objectName() == QLatin1String("badgeText")) out << l->text();
    return out;
}

void ModeBadge::present(QWidget* host, const QRect& frame, double fadeSeconds, QObject* timerOwner) {
    // Changing the parent hides a widget, so show has to come after this. The new geometry must
    // also be set before the labels are placed, because qtRect uses the badge's height.
    if (parentWidget() != host) setParent(host);
    setGeometry(frame);
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        l->setGeometry(qtRect(l->property("badgeFrame").toRectF(), height()));
    show();
    raise();
    // The animations delete themselves when they stop, which is why fade_ is a guarded pointer. A
    // fade-in stopped early does not emit finished, so it starts no fade-out of its own.
    if (fade_) fade_->stop();
    const int ms = int(fadeSeconds * 1000);
    auto* in = new QPropertyAnimation(effect_, "opacity", this);
    in->setDuration(ms);
    // With no start value the animation runs from the opacity at that moment, so a badge shown
    // again in mid-fade does not jump back to 0.
    in->setEndValue(0.9);
    fade_ = in;
    QPointer<ModeBadge> self(this);
    connect(in, &QPropertyAnimation::finished, this, [this, ms, self, timerOwner] {
        auto* out = new QPropertyAnimation(effect_, "opacity", this);
        out->setDuration(ms);
        out->setEndValue(0.0);
        fade_ = out;
        out->start(QAbstractAnimation::DeleteWhenStopped);
        // The timer's owner may outlive the badge, so the guarded pointer is tested before hiding.
        QTimer::singleShot(ms, timerOwner ? timerOwner : this, [self] {
            if (self) self->hide();
        });
    });
    in->start(QAbstractAnimation::DeleteWhenStopped);
}

qreal ModeBadge::opacity() const {
    return effect_->opacity();
}

void ModeBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect(), 20, 20);
    p.fillPath(path, panel_);
}

QPixmap tintedImage(const QPixmap& source, const QColor& colour) {
    QPixmap out(source.size());
    out.setDevicePixelRatio(source.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    // The colour's alpha is applied while the picture is drawn. SourceAtop then replaces the
    // colour but keeps the alpha already there, so an opaque pixel tinted at alpha 0.5 ends at 0.5
    // and a transparent one stays transparent.
    p.setOpacity(colour.alphaF());
    p.drawPixmap(0, 0, source);
    p.setOpacity(1.0);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QColor solid = colour;
    solid.setAlphaF(1.0);
    p.fillRect(out.rect(), solid);
    return out;
}

}  // namespace gt::analyzer
