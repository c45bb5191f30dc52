/*
 * Builds a window around one content widget, which makes its controls in its constructor and gets
 * its pictures in viewDidLoad. A click on the plus button appends a number to split1 and has the
 * whole table filled again from that vector. The two link buttons read the installation settings
 * at each click and hand a text to openAboutLink, which checks it before the desktop gets it.
 */
#include "app/about/aboutVC.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/helpers/workspace.h"
#include "app/images.h"
#include "app/installation/installation_settings.h"
#include "core/log.h"
#include "core/values.h"

namespace gt {

aboutTVC::aboutTVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("About Gate Tracer"));
    auto* layout = new QVBoxLayout(this);
    auto* content = new aboutIVC(this);
    content->setObjectName(QStringLiteral("aboutIVC"));
    layout->addWidget(content);
    // The logo label and the two link buttons stay without pictures until this call.
    content->viewDidLoad();
}

aboutIVC::aboutIVC(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    fotoIV = new QLabel(this);
    fotoIV->setObjectName(QStringLiteral("fotoIV"));
    fotoIV->setAlignment(Qt::AlignCenter);
    layout->addWidget(fotoIV);

    auto* links = new QHBoxLayout;
    mailB = new QPushButton(this);
    mailB->setObjectName(QStringLiteral("mailB"));
    mailB->setToolTip(QStringLiteral("Write us"));
    instagramB = new QPushButton(this);
    instagramB->setObjectName(QStringLiteral("instagramB"));
    instagramB->setToolTip(QStringLiteral("Our profile page"));
    for (QPushButton* b : {mailB, instagramB}) {
        b->setFlat(true);
        b->setIconSize(QSize(32, 32));
        links->addWidget(b);
    }
    layout->addLayout(links);

    tableV = new QTableWidget(0, 1, this);
    tableV->setObjectName(QStringLiteral("tableV"));
    // The header shows no text; the column's identifier sits in its user data, where reloadTable
    // reads it to ask valueForColumn for the cells.
    auto* header = new QTableWidgetItem(QString());
    header->setData(Qt::UserRole, QStringLiteral("idenS1"));
    tableV->setHorizontalHeaderItem(0, header);
    tableV->horizontalHeader()->setStretchLastSection(true);
    tableV->verticalHeader()->hide();
    tableV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableV->setMaximumHeight(120);
    layout->addWidget(tableV);
    auto* add = new QPushButton(QStringLiteral("+"), this);
    add->setObjectName(QStringLiteral("butB"));
    layout->addWidget(add, 0, Qt::AlignRight);

    connect(add, &QPushButton::clicked, this, &aboutIVC::butA);
    connect(mailB, &QPushButton::clicked, this, &aboutIVC::mailA);
    connect(instagramB, &QPushButton::clicked, this, &aboutIVC::instagramA);
}

void aboutIVC::viewDidLoad() {
    fotoIV->setPixmap(productPixmap(QStringLiteral("Logo6"), QSize(160, 160)));
    mailB->setIcon(QIcon(productPixmap(QStringLiteral("correo"), QSize(64, 64))));
    instagramB->setIcon(QIcon(productPixmap(QStringLiteral("instagram"), QSize(64, 64))));
}

void aboutIVC::butA() {
    // i equals the count of numbers so far: the first click stores 1.0 and leaves i at 1, the
    // second stores 2.0.
    split1.push_back(static_cast<double>(i + 1));
    ++i;
    reloadTable();
}

QTableWidgetItem* aboutIVC::valueForColumn(const QString& column, int row) {
    if (column != QLatin1String("idenS1") || row < 0 || row >= numberOfRows()) return nullptr;
    // A new item at each call, which the caller must hand to the table, its owner from then on;
    // cell1 only points to the latest.
    cell1 = new QTableWidgetItem(shortestDecimalString(split1[static_cast<std::size_t>(row)]));
    cell1->setForeground(Qt::red);
    return cell1;
}

void aboutIVC::reloadTable() {
    // The rows must exist first, since setItem takes no item for a row outside the table. In a
    // cell already filled it deletes the old item.
    tableV->setRowCount(numberOfRows());
    for (int r = 0; r < numberOfRows(); ++r)
        for (int c = 0; c < tableV->columnCount(); ++c)
            if (QTableWidgetItem* item =
                    valueForColumn(tableV->horizontalHeaderItem(c)->data(Qt::UserRole).toString(), r))
                tableV->setItem(r, c, item);
}

void aboutIVC::mailA() {
    const QString mail = loadInstallationSettings().supportMail;
    // Checked here because "mailto:" with nothing after it still has a scheme and would pass the
    // test in openAboutLink.
    if (mail.isEmpty()) {
        log(QStringLiteral("No contact address in the installation settings"));
        return;
    }
    openAboutLink(QStringLiteral("mailto:") + mail);
}

void aboutIVC::instagramA() {
    openAboutLink(loadInstallationSettings().profilePageURL);
}

void openAboutLink(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    // The scheme is tested besides isValid because a text such as team/page parses as a valid
    // relative URL.
    if (link.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        log(QStringLiteral("No valid link to open: ") + link);
        return;
    }
    openWithWorkspace(url);
}

void registerAboutScreens() {
    registerController(QStringLiteral("about"), [] { return std::make_unique<aboutTVC>(); });
}

}  // namespace gt
