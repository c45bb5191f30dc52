/*
 * Gives the two tool bar extension buttons an icon that holds only the base style and the icon's
 * number. The first call that needs its pixels or sizes fetches the real icon from the base style
 * and keeps it for later calls. Other icons are passed to QProxyStyle at once.
 */
#include "app/helpers/deferred_icons_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <optional>

namespace gt {
namespace {

// Asks the base style for the icon at its first use; until then it is taken as present.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* base, QStyle::StandardPixmap which)
        : base_(const_cast<QStyle*>(base)), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Answered without looking, because looking would load the icon. It stays false even when the
    // base style turns out to have none.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // A copy made before the first use fetches the icon for itself; one made later takes the icon
    // already held.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon() {
        // If the style is gone by the first use, an empty icon is kept and drawn as nothing.
        if (!icon_) icon_ = base_ ? base_->standardIcon(which_) : QIcon();
        return *icon_;
    }
    QPointer<QStyle> base_;  // the application's style owns it
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredIconsStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const {
    // The QIcon owns the engine it is given.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace gt
