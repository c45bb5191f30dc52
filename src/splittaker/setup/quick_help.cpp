// The quick-help overlay: the screen's shortcuts, built when first asked for.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

namespace {

// Key text and description of each row of the quick help. The screen's shortcuts use Ctrl
// where a Mac uses Command, and the help says so.
constexpr std::pair<const char*, const char*> shortcuts[] = {
    {"i", "Import video"},      {"ctrl + i", "Import split file"}, {"a", "Slow motion backwards"},
    {"s", "Split function"},    {"d", "Slow motion forward"},      {"ctrl + s", "Save data"},
    {"ctrl + e", "Export data"}};

QLabel* helpLabel(const QString& text, QWidget* parent, bool bold, int pointSize) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    if (bold) {
        f.setBold(true);
        f.setPointSize(pointSize);
    }
    l->setFont(f);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

}  // namespace

void SplitSetup::buildQuickHelp() {
    constexpr int size = 500;
    vc_.helpView = new QWidget(&vc_);
    vc_.helpView->setObjectName(QStringLiteral("helpView"));
    vc_.helpView->setAttribute(Qt::WA_StyledBackground);
    vc_.helpView->setStyleSheet(
        QStringLiteral("#helpView { background: white; border: 2px solid black; "
                       "border-radius: 20px; } QLabel { color: black; }"));
    vc_.helpView->setGeometry(500, 300, size, size);

    auto* title = helpLabel(QStringLiteral("Quick help"), vc_.helpView, true, 15);
    title->setObjectName(QStringLiteral("helpTitleL"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(size / 2 - 80, 6, 160, 22);  // ends where the first row begins

    int y = 28;
    int row = 0;
    for (const auto& [key, description] : shortcuts) {
        auto* k = helpLabel(QStringLiteral("Keyboard + ") + QLatin1String(key) + QStringLiteral(":"),
                            vc_.helpView, true, 12);
        k->setObjectName(QStringLiteral("helpKeyL%1").arg(row));
        k->move(10, y);
        k->adjustSize();
        auto* d = helpLabel(QLatin1String(description), vc_.helpView, false, 0);
        d->setObjectName(QStringLiteral("helpTextL%1").arg(row));
        d->move(k->x() + k->width() + 10, y);
        d->adjustSize();
        d->resize(d->width(), k->height());  // on the key's line whatever the two fonts
        d->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        k->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        y += 28;
        ++row;
    }

    auto* close = new QPushButton(QStringLiteral("x"), vc_.helpView);
    close->setObjectName(QStringLiteral("helpCloseB"));
    close->setGeometry(20, 6, 16, 16);
    close->setFlat(true);
    close->setStyleSheet(QStringLiteral("background: rgb(200, 20, 20); color: white; border-radius: 8px;"));
    QObject::connect(close, &QPushButton::clicked, &vc_, [this] { toggleQuickHelp(); });
    vc_.helpView->hide();
}

void SplitSetup::toggleQuickHelp() {
    if (!vc_.helpView) buildQuickHelp();
    vc_.helpView->setVisible(vc_.helpView->isHidden());
    if (vc_.helpView->isHidden()) return;
    // At its place unless the window is too small for it there: then as far up and left as
    // it needs to lie whole in the window.
    vc_.helpView->move(std::max(0, std::min(500, vc_.width() - vc_.helpView->width())),
                       std::max(0, std::min(300, vc_.height() - vc_.helpView->height())));
    vc_.helpView->raise();
}

}  // namespace gt::splittaker
