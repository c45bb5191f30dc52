// The designer's pages: the PNG page and the PDF page written into a chosen folder (Ctrl+S the
// PDF), and the organizer's logo.
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/written_file.h"
#include "core/atomic_file.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "core/output_file.h"
#include "course/course_images.h"
#include "course/designer/courserdesignerVC.h"
#include "platform/pdf/pdf_document.h"

namespace gt {

// Renders the whole course area, also the part scrolled out of view. An area of 600 by 400 gives
// 1200 by 800 pixels; the pixel ratio of 2 lets the painting code keep working in the widget's own
// units.
QImage courserdesignerVC::courseAreaPicture() const {
    QImage picture(courseView->size() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    courseView->render(&painter);
    return picture;
}

// Gathers the page's contents from the controls and the model at the moment of saving, so both
// page kinds are built from the same values. Without an organizer's logo that field keeps its
// default.
course::DesignerPageInput courserdesignerVC::pageInput() const {
    course::DesignerPageInput in;
    in.coursePicture = courseAreaPicture();
    in.venue = coursenameCB->currentText();
    in.event = eventCB->currentText();
    in.phase = phasePUB->currentText();
    in.designer1 = designer1TF->text();
    in.designer2 = designer2TF->text();
    in.upstream = model_.upstreamCount();
    in.downstream = model_.downstreamCount();
    in.year = QDate::currentDate().year();
    in.federationLogo = course::courseImage(QStringLiteral("icf"), QSize(320, 320));
    if (organizerLogo_) in.organizerLogo = *organizerLogo_;
    return in;
}

std::optional<QString> courserdesignerVC::choosePageFile(const QString& suggestedName,
                                                         const QString& extension) {
    // A save panel: a name typed into it is the file, and the panel asks before replacing one.
    SavePanelRequest request;
    request.title = extension == QLatin1String("pdf") ? QStringLiteral("Save the course as PDF")
                                                      : QStringLiteral("Save the course as PNG");
    request.suggestedName = suggestedName;
    request.extensions = {extension};
    if (lastPageFolder_) request.directory = *lastPageFolder_;
    const auto chosen = appState().dialogs().savePanel(request);
    // A closed panel and an empty answer count the same: nothing is written and the caller gets no
    // path.
    if (!chosen || chosen->isEmpty()) {
        log("NO");
        return std::nullopt;
    }
    QString path = *chosen;
    // Compares without regard to case: "course.PDF" stays as it is, while "course.v2" becomes
    // "course.v2.pdf".
    if (QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + extension;
    // Remembered before anything is written, so the next panel opens here even if this save fails.
    // PNG and PDF share the folder.
    lastPageFolder_ = QFileInfo(path).absolutePath();
    return path;
}

// Builds and writes one page, then reports the outcome to the user either way. An empty failure
// text stands for success, so each failing branch has to fill it.
bool courserdesignerVC::writePage(const QString& path, bool pdf) {
    const course::DesignerPageInput input = pageInput();
    QString failure;
    if (pdf) {
        const auto written = pdf::writePdfFile({course::designerPdfPage(input)}, path.toStdString());
        if (!written) failure = written.error().reason;
    } else {
        // Drawing and encoding finish before the file is touched; if encoding fails, nothing is
        // written.
        const auto png = pdf::pngData(pdf::renderPage(course::designerPngPage(input)));
        if (!png) {
            failure = png.error().reason;
        } else {
            // The length is passed along because PNG data contains zero bytes, at which a plain C
            // string would end.
            const auto written = writeOutputFile(
                path.toStdString(), std::string_view(png->constData(), std::size_t(png->size())));
            if (!written)
                failure = QString::fromStdString(written.error().path + ": " + written.error().reason);
        }
    }
    if (failure.isEmpty()) {
        tellFileWritten(pdf ? QStringLiteral("Course PDF") : QStringLiteral("Course picture"), path);
        return true;
    }
    log(QStringLiteral("save file error: ") + failure);
    appState().dialogs().alert({QStringLiteral("The page could not be saved."), failure, {}});
    return false;
}

bool courserdesignerVC::exportCoursePNG() {
    const auto path =
        choosePageFile(course::pngPageFileName(coursenameCB->currentText()), QStringLiteral("png"));
    // A cancelled panel stops before writePage. The clean mark on the undo stack moves only once
    // the page is on disk, so a cancelled or failed save leaves it where it was.
    if (!path || !writePage(*path, false)) return false;
    undoStack_.setClean();
    return true;
}

bool courserdesignerVC::exportCoursePDF() {
    const auto path = choosePageFile(
        course::pdfPageFileName(coursenameCB->currentText(), phasePUB->currentText()), QStringLiteral("pdf"));
    if (!path || !writePage(*path, true)) return false;
    // Shares the clean mark with the PNG export: saving either page counts as saved.
    undoStack_.setClean();
    return true;
}

// Returns false for a file that can't be read or decoded, and touches the logo and its preview
// only after both steps succeeded.
bool courserdesignerVC::takeOrganizerLogo(const std::filesystem::path& path) {
    // Read as bytes: the path need not be valid UTF-8.
    const auto bytes = readWholeFile(path, course::logoFileKind);
    if (!bytes) return false;
    // The byte array only borrows the memory of bytes, which therefore has to outlive the
    // decoding.
    QImage logo = QImage::fromData(QByteArray::fromRawData(bytes->data(), qsizetype(bytes->size())));
    if (logo.isNull()) return false;
    organizerLogo_ = logo.copy();
    // Only the preview is scaled down; the logo is kept in full size for the page.
    organizerLogoIV->setPixmap(QPixmap::fromImage(organizerLogo_->scaled(
        organizerLogoIV->size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

// The lookup is case-sensitive, hence both spellings; a mixed one such as "Png" is not taken.
const QStringList importLogoDragImageView::fileTypes{QStringLiteral("png"), QStringLiteral("PNG"),
                                                     QStringLiteral("jpg"), QStringLiteral("JPG")};

importLogoDragImageView::importLogoDragImageView(courserdesignerVC* screen, QWidget* parent)
    : DropTarget(screen, parent) {}

// A folder is accepted on sight, without regard to its contents; takeDroppedItem judges those
// after the drop.
bool importLogoDragImageView::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind == DroppedKind::folder || fileTypes.contains(item.extension);
}

bool importLogoDragImageView::takeDroppedItem(const DraggedItem& item) {
    auto* designer = qobject_cast<courserdesignerVC*>(screen());
    if (!designer) return false;
    std::filesystem::path picture = item.path;
    if (item.kind == DroppedKind::folder) {
        std::vector<std::filesystem::path> pictures;
        // A path's extension includes its dot, ".png", while the list has none, so the first
        // character is cut off.
        for (const auto& file : item.filesBelow)
            if (fileTypes.contains(QString::fromStdString(file.extension().string()).mid(1)))
                pictures.push_back(file);
        // Only a single picture leaves no doubt about which one is meant. None and several are
        // both refused, each with its own message.
        if (pictures.size() != 1) {
            appState().dialogs().message(
                QStringLiteral("No logo was taken from \u201C%1\u201D")
                    .arg(displayText(item.path.filename())),
                pictures.empty() ? QStringLiteral("The folder holds no picture (.png or .jpg).")
                                 : QStringLiteral("The folder holds %1 pictures: drop the one to use.")
                                       .arg(qsizetype(pictures.size())));
            return false;
        }
        picture = pictures.front();
    }
    if (designer->takeOrganizerLogo(picture)) return true;
    // The logo stays as it was, and the coach learns why.
    appState().dialogs().message(refusalMessage(displayText(picture.filename())),
                                 QStringLiteral("It is not a picture that can be read."));
    return false;
}

// Returns true when the key was used, even if the save panel is then cancelled. The keypad flag is
// ignored in the comparison.
bool courserdesignerVC::handleKey(QKeyEvent* event) {
    // Ctrl+S exactly (no Shift, Alt or Meta) saves the PDF page, also from a field.
    if (event->key() != Qt::Key_S || (event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    exportCoursePDF();
    return true;
}

}  // namespace gt
