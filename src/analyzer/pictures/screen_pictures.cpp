// Pictures, reports and sharing: the chart, the players, the exact frame with the drawings and
// the splits table as PNG pictures, the session's PDF reports and the picture of a course. All
// run on the main thread from the screen's controls; each writes atomically, prints a failed
// write and shows it as "Failed!" (the coach would otherwise believe the file saved), and names
// the file it wrote, with Show file.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/export/export_alerts.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/pictures/picture_names.h"
#include "analyzer/pictures/screen_pictures.h"
#include "analyzer/pictures/session_reports.h"
#include "app/app_state.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/offer_file.h"
#include "app/helpers/share_copies.h"
#include "app/helpers/written_file.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "formats/course/course_file.h"
#include "kit/course/course_drawing.h"
#include "platform/charts/chart_render.h"
#include "platform/media/frame_reader.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"

namespace gt {

using namespace analyzer;

namespace {

std::filesystem::path localFileOf(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

QString folderPathOf(const AnalyzerState& st) {
    return st.folderpath ? QString::fromStdString(localPathOf(*st.folderpath).string()) : QString();
}

std::optional<QString> pngSavePanel(const QString& directory = {}, const QString& name = {}) {
    return appState().dialogs().savePanel(
        {QStringLiteral("Save picture"), directory, name, {QStringLiteral("png")}});
}

}  // namespace

// ---- the steps every picture shares ---------------------------------------------------------

bool ScreenPictures::writePicture(const QImage& picture, const QString& destination) {
    const auto written = writePngPicture(picture, localFileOf(destination));
    if (written) return true;
    showExportFailureAlert(written.error());
    return false;
}

QImage ScreenPictures::regionPicture(const QWidget* view) {
    if (!view || view->width() <= 0 || view->height() <= 0) return {};
    // The root view draws the rectangle: whatever lies over the view there is in the picture.
    const QRect rectangle(view->mapTo(&vc_, QPoint(0, 0)), view->size());
    return vc_.grab(rectangle).toImage();
}

QImage ScreenPictures::mainPlayerPicture() {
    if (!vc_.mainPV || vc_.mainPV->width() <= 0 || vc_.mainPV->height() <= 0) return {};
    QRect rectangle(vc_.mainPV->mapTo(&vc_, QPoint(0, 0)), vc_.mainPV->size());
    // In a comparison the second player may lie over the main one's edge: the picture stops
    // at the second player, on whichever side it lies.
    if (vc_.compPV && vc_.compPV->isVisible()) {
        const QRect second(vc_.compPV->mapTo(&vc_, QPoint(0, 0)), vc_.compPV->size());
        if (rectangle.intersects(second)) {
            if (second.top() > rectangle.top())
                rectangle.setBottom(second.top() - 1);
            else if (second.bottom() < rectangle.bottom())
                rectangle.setTop(second.bottom() + 1);
            else if (second.left() > rectangle.left())
                rectangle.setRight(second.left() - 1);
            else if (second.right() < rectangle.right())
                rectangle.setLeft(second.right() + 1);
        }
    }
    if (rectangle.isEmpty()) return {};
    // The video alone: the players' full-screen buttons and the drawing options are left out.
    std::vector<QWidget*> hidden;
    for (QWidget* w : std::initializer_list<QWidget*>{
             vc_.mainPV->fullScreenToggleButton(),
             vc_.compPV ? vc_.compPV->fullScreenToggleButton() : nullptr, vc_.drawingopcionV})
        if (w && w->isVisible()) {
            w->hide();
            hidden.push_back(w);
        }
    QImage picture = vc_.grab(rectangle).toImage();
    for (QWidget* w : hidden) w->show();
    return picture;
}

void ScreenPictures::resetSplitsSelection() {
    vc_.state().selectedAthlete = -1;
    vc_.state().selectedSection = 0;
    vc_.highlightSectionHeader(0);
    vc_.reloadRunTables();
}

QImage ScreenPictures::splitsTablePicture() {
    return regionPicture(vc_.splitsSV);
}

// ---- pictures of the screen ------------------------------------------------------------------

void ScreenPictures::savegraph() {
    const QString folder = folderPathOf(vc_.state());
    if (folder.isEmpty()) return;
    const QString name = chartPictureName(vc_.datatypePUB ? vc_.datatypePUB->currentIndex() : 0);
    if (name.isEmpty()) return;
    // The chart of the same data type is replaced without asking, as the coach expects.
    const QString path = QDir(folder).filePath(name);
    if (writePicture(regionPicture(vc_.chartView), path))
        tellFileWritten(QStringLiteral("Chart picture"), path);
}

void ScreenPictures::savegraphto() {
    if (const auto destination = pngSavePanel();
        destination && writePicture(regionPicture(vc_.chartView), *destination))
        tellFileWritten(QStringLiteral("Chart picture"), *destination);
}

void ScreenPictures::savepictureto() {
    if (const auto destination = pngSavePanel();
        destination && writePicture(mainPlayerPicture(), *destination))
        tellFileWritten(QStringLiteral("Video picture"), *destination);
}

void ScreenPictures::savepictureto2() {
    const auto destination = pngSavePanel();
    if (!destination) return;
    // The player's area as the screen draws it, taken a moment after the panel has gone, with
    // the drawing options out of the picture; they come back a moment later. Both steps die
    // with the screen.
    const QString path = *destination;
    QTimer::singleShot(screenshotHideMs, this, [this, path] {
        if (vc_.drawingopcionV) vc_.drawingopcionV->hide();
        if (writePicture(mainPlayerPicture(), path)) tellFileWritten(QStringLiteral("Video picture"), path);
    });
    QTimer::singleShot(screenshotShowMs, this, [this] {
        if (vc_.drawingopcionV) vc_.drawingopcionV->show();
    });
}

QImage ScreenPictures::currentFrameWithDrawings(QString* error) {
    const auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return QImage();
    };
    const media::Player* player = vc_.mainPV ? vc_.mainPV->player() : nullptr;
    if (!player || !player->hasItem()) return fail(QStringLiteral("There is no video in the player."));
    const QSize size = vc_.mainPV->size();
    if (size.isEmpty()) return fail(QStringLiteral("The player has no size."));
    // The exact frame on screen at the player's time, in the file's own time (a tag's
    // stretch counts from its start).
    media::MediaTime at = player->currentTime();
    if (player->isStretch()) at = player->stretchStart() + at;
    media::FrameReader::Options options;
    options.decodeAhead = false;
    auto reader = media::FrameReader::open(player->path(), options);
    if (!reader) return fail(QString::fromStdString(reader.error().message()));
    auto frame = (*reader)->frameAt(at);
    if (!frame) return fail(QString::fromStdString(frame.error().message()));
    // Upright as the player shows it: the coach drew over that picture.
    QImage picture = frame->image;
    if (const int rotation = (*reader)->info().rotation; rotation != 0)
        picture = picture.transformed(QTransform().rotate(rotation));

    const qreal ratio = vc_.devicePixelRatioF();
    QImage out(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)),
               QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stretched to the view's shape, each side on its own.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), picture);
    if (vc_.drawingV) {
        const QPoint offset = vc_.mainPV->mapFromGlobal(vc_.drawingV->mapToGlobal(QPoint(0, 0)));
        vc_.drawing().renderDrawingLayer(painter, QRectF(QPointF(offset), QSizeF(vc_.drawingV->size())));
    }
    painter.end();
    return out;
}

void ScreenPictures::savepictureto3() {
    const media::Player* player = vc_.mainPV ? vc_.mainPV->player() : nullptr;
    if (!player || !player->hasItem()) return;
    const auto destination = pngSavePanel();
    if (!destination) return;
    QString error;
    const QImage picture = currentFrameWithDrawings(&error);
    if (picture.isNull()) {
        log(error);
        showExportFailureAlert(error);
        return;
    }
    if (writePicture(picture, *destination))
        tellFileWritten(QStringLiteral("Frame with drawings"), *destination);
}

void ScreenPictures::AirDropPicture() {
    resetSplitsSelection();
    // No nearby-device sharing here: the picture is written where the sharing would have taken
    // it from and offered to the coach. A link planted under that name is never followed.
    const QString path = QDir(QDir::tempPath()).filePath(sharedSplitsPictureName);
    if (QFileInfo(path).isSymLink()) {
        const QString reason = path + QStringLiteral(" is a link; the picture was not written.");
        log(QStringLiteral("save file error: ") + reason);
        showExportFailureAlert(reason);
        return;
    }
    if (!writePicture(splitsTablePicture(), path)) return;
    offerSharedCopy(path, SharedCopyLasts::untilSystemClearsIt);
}

// ---- the session's files ---------------------------------------------------------------------

void ScreenPictures::savesplitspictureto() {
    resetSplitsSelection();
    if (!vc_.state().currentGKXdata) return;
    const auto destination = pngSavePanel({}, defaultReportName(*vc_.state().currentGKXdata));
    if (!destination) return;
    if (writePicture(splitsTablePicture(), *destination))
        tellFileWritten(QStringLiteral("Splits picture"), *destination);
}

void ScreenPictures::saveReportTo() {
    resetSplitsSelection();
    saveSessionReportPdf();
}

void ScreenPictures::saveSessionReportPdf() {
    if (!vc_.state().currentGKXdata) return;
    const auto destination = appState().dialogs().savePanel({QStringLiteral("Save report"),
                                                             {},
                                                             defaultReportName(*vc_.state().currentGKXdata),
                                                             {QStringLiteral("pdf")}});
    if (!destination) return;
    if (const auto written = writeSessionReport(*vc_.state().currentGKXdata, localFileOf(*destination));
        !written)
        showExportFailureAlert(written.error());
    else
        tellFileWritten(QStringLiteral("PDF report"), *destination);
}

void ScreenPictures::saveTrainingResultsReportTo() {
    resetSplitsSelection();
    if (!vc_.state().currentGKXdata) return;
    const auto destination = appState().dialogs().savePanel(
        {QStringLiteral("Save training results"),
         folderPathOf(vc_.state()),
         defaultReportName(*vc_.state().currentGKXdata, ReportName::TrainingResults),
         {QStringLiteral("pdf")}});
    if (!destination) return;
    if (const auto written = writeTrainingResults(*vc_.state().currentGKXdata, localFileOf(*destination));
        !written)
        showExportFailureAlert(written.error());
    else
        tellFileWritten(QStringLiteral("PDF training results"), *destination);
}

void ScreenPictures::saveTrackDominance() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Open course");
    request.directory = folderPathOf(vc_.state());
    request.extensions = {QStringLiteral("cdtf")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const auto course = course::readCourseFile(localFileOf(chosen->front()));
    if (!course) {
        // Said before the save panel: nothing could be drawn after it.
        const QString reason = QString::fromStdString(course.error().message());
        log(reason);
        showExportFailureAlert(reason);
        return;
    }
    if (!vc_.state().currentGKXdata) return;
    // The picture is the course's, not the session report's: the panel names it after its file.
    const auto destination = appState().dialogs().savePanel(
        {QStringLiteral("Save the course picture"),
         {},
         QFileInfo(chosen->front()).completeBaseName() + QStringLiteral(".png"),
         {QStringLiteral("png")}});
    if (!destination) return;
    if (const auto written = course::renderCourseToPNG(localFileOf(*destination), *course); !written)
        showExportFailureAlert(QString::fromStdString(written.error().reason));
    else
        tellFileWritten(QStringLiteral("Course picture"), *destination);
}

}  // namespace gt
