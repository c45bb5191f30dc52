// The picture of the split area, shared or saved from the split table's context menu.
#include <QBuffer>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>

#include "app/app_state.h"
#include "app/helpers/offer_file.h"
#include "app/helpers/share_copies.h"
#include "app/helpers/written_file.h"
#include "app/images.h"
#include "core/log.h"
#include "core/output_file.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

namespace {

std::optional<QByteArray> pngOf(const QImage& picture) {
    if (picture.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG") || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

// Writes the picture; a failure is printed and told. False when nothing was written.
bool writePicture(const QString& path, const QByteArray& png) {
    const auto written = writeOutputFile(fs::path(QFile::encodeName(path).toStdString()),
                                         std::string_view(png.constData(), std::size_t(png.size())));
    if (written) return true;
    log(QStringLiteral("save file error: ") + QString::fromStdString(written.error().reason));
    appState().dialogs().message(
        QStringLiteral("The picture could not be saved."),
        path + QStringLiteral(": ") + QString::fromStdString(written.error().reason));
    return false;
}

}  // namespace

QImage tableanalyzerVC::splitsPicture() {
    if (splitsSV->width() <= 0 || splitsSV->height() <= 0) return {};
    return splitsSV->grab().toImage();
}

QMenu* tableanalyzerVC::contextMenuAt(const QPoint& pos) {
    if (st.alldata.empty() || !splitsSV->geometry().contains(pos)) return nullptr;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* share =
        menu->addAction(QStringLiteral("  Share picture"), this, &tableanalyzerVC::AirDropPicture);
    if (hasProductImage(QStringLiteral("AirDrop")))
        share->setIcon(QIcon(productPixmap(QStringLiteral("AirDrop"), QSize(10, 10))));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Save as picture to.."), this, &tableanalyzerVC::savepictureto);
    return menu;
}

void tableanalyzerVC::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = contextMenuAt(event->pos());
    if (!menu) {
        event->ignore();
        return;
    }
    menu->popup(event->globalPos());
    event->accept();
}

QString tableanalyzerVC::sharedPicturePath() const {
    return pictureFolder_ && pictureFolder_->isValid()
               ? pictureFolder_->filePath(QStringLiteral("splits.png"))
               : QString();
}

void tableanalyzerVC::AirDropPicture() {
    const auto png = pngOf(splitsPicture());
    if (!png) return;  // an area of no size: nothing to share
    // The screen's own folder, readable by this user only: no other user's file or link can
    // stand where the picture is written.
    if (!pictureFolder_) pictureFolder_ = makeShareFolder();
    if (!pictureFolder_->isValid()) {
        log(QStringLiteral("save file error: ") + pictureFolder_->errorString());
        appState().dialogs().message(QStringLiteral("The picture could not be saved."),
                                     pictureFolder_->errorString());
        pictureFolder_.reset();
        return;
    }
    const QString path = sharedPicturePath();
    if (!writePicture(path, *png)) return;
    offerSharedCopy(path, SharedCopyLasts::untilWindowCloses);
}

void tableanalyzerVC::savepictureto() {
    SavePanelRequest request;
    request.suggestedName = QStringLiteral("splits.png");
    request.extensions = {QStringLiteral("png")};
    const auto chosen = appState().dialogs().savePanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const auto png = pngOf(splitsPicture());
    if (!png) {
        appState().dialogs().message(QStringLiteral("The picture could not be saved."),
                                     QStringLiteral("The split table has no size to take a picture of."));
        return;
    }
    if (writePicture(*chosen, *png)) tellFileWritten(QStringLiteral("Splits picture"), *chosen);
}

}  // namespace gt::video_tools
