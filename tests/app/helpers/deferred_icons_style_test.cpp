// The application's style reads the overflow buttons' icons when one is first drawn: a menu bar
// is made without loading an image-format plugin, and the icons drawn are the base style's.
#include "app/helpers/deferred_icons_style.h"

#include <gtest/gtest.h>
#include <link.h>

#include <cstring>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

namespace {

int imageFormatPluginsMapped() {
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/"))
                ++*static_cast<int*>(found);
            return 0;
        },
        &count);
    return count;
}

// Installs the style for the application's widgets and puts the usual one back after.
class ApplicationStyle {
public:
    explicit ApplicationStyle(QStyle* style) : previous_(QApplication::style()->name()) {
        QApplication::setStyle(style);
    }
    ~ApplicationStyle() { QApplication::setStyle(QStyleFactory::create(previous_)); }

private:
    QString previous_;
};

QImage drawn(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(DeferredIconsStyle, AMenuBarLoadsNoImagePluginUntilItsOverflowIconIsDrawn) {
    if (imageFormatPluginsMapped() > 0) GTEST_SKIP() << "an earlier test in this process loaded them";
    ApplicationStyle style(new gt::DeferredIconsStyle(QStringLiteral("fusion")));
    QMenuBar bar;
    bar.addMenu(QStringLiteral("Gate Tracer"))->addAction(QStringLiteral("Settings"));
    bar.resize(400, 24);
    bar.grab();
    EXPECT_EQ(imageFormatPluginsMapped(), 0);

    // The overflow button the bar made holds the base style's icon, read now.
    auto* overflow = bar.findChild<QToolButton*>();
    ASSERT_NE(overflow, nullptr);
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    const QImage expected = drawn(base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(drawn(overflow->icon()), expected);
}

TEST(DeferredIconsStyle, EveryIconIsTheBaseStyles) {
    gt::DeferredIconsStyle style(QStringLiteral("fusion"));
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_MediaPlay}) {
        SCOPED_TRACE(int(which));
        const QIcon mine = style.standardIcon(which);
        const QIcon theirs = base->standardIcon(which);
        EXPECT_FALSE(mine.isNull());
        EXPECT_EQ(mine.availableSizes(), theirs.availableSizes());
        EXPECT_EQ(mine.actualSize(QSize(32, 32)), theirs.actualSize(QSize(32, 32)));
        EXPECT_EQ(drawn(mine), drawn(theirs));
        EXPECT_EQ(drawn(QIcon(mine)), drawn(theirs));  // a copy draws the same
    }
}

}  // namespace
