#pragma once
// The drop targets of the screens: image views that take files dragged from the file manager.
// Every target reads the first dragged local path and classes it once by its lower-cased
// extension (or as a folder). A drag of any existing local path is offered the copy, so that a
// drop the target cannot take still reaches it and is told: the coach reads what the target
// takes (takesText). A target that reads only the first path says so when several were
// dropped. A target belongs to one screen, given when it is made: a drop acts on that screen,
// whichever screen of its kind opened last. A dropped folder a target reads files from is walked
// here, bounded and off the main thread, and the target is handed what was found below it;
// targets never walk a dropped folder themselves. A file whose name promises a PDF or a picture
// is looked into before it is handed over, and one that is not what its name says is refused.
#include <QLabel>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/folder_walk.h"

class QEvent;
class QMimeData;

namespace gt {

enum class DroppedKind {
    folder,
    analysisFile,     // gkx
    fixedCameraFile,  // gkf
    video,            // mov, mp4, mpg, mts
    picture,          // png, jpg, jpeg
    pdf,
    other,
};

struct DraggedItem {
    std::filesystem::path path;                // the first local path, as dragged (bytes kept)
    std::vector<std::filesystem::path> paths;  // every local path of the drag, in its order
    DroppedKind kind = DroppedKind::other;
    QString extension;  // lower-cased, without the dot; empty for a folder
    // For a folder whose target walks it: the files of its rule found below the folder.
    std::vector<std::filesystem::path> filesBelow;
};

// The class of an existing path by what it is and its extension in any case.
DroppedKind classifyDroppedPath(const std::filesystem::path& path, bool isFolder);

// The first local path of a drag, classed; none when the drag holds no local file or the
// path does not exist (a file that vanished cannot be taken).
std::optional<DraggedItem> readDraggedItem(const QMimeData* data);

// Why a file classed `kind` by its name is not what the name says, by its first bytes: "not a
// PDF document" for a .pdf that does not start with %PDF, "not a picture" for a .png or .jpg
// no image reader takes; empty when it is (or when the kind is not looked into).
QString contentRefusal(const std::filesystem::path& path, DroppedKind kind);

// The reason a screen gives for a dropped file it has loaded already.
QString alreadyOpenReason();
// Whether the two paths name the same file (one of them through a link, or spelt otherwise).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

class DropTarget : public QLabel {
    Q_OBJECT
public:
    DropTarget(QObject* screen, QWidget* parent = nullptr);

    // The screen the drops act on; empty once it is gone.
    QObject* screen() const { return screen_.data(); }
    // Drags and drops over `area` count as over this target, while `area` keeps its clicks.
    void watch(QWidget* area);
    // The verdict of the drag in progress: the target takes what is dragged.
    bool fileTypeIsOk() const { return fileTypeIsOk_; }
    // What the target takes, in the words that finish "This box takes ...", as its hint shows
    // too ("analysis files (.gkx) or folders of them").
    QString takesText() const { return takes_; }
    void setTakesText(const QString& text) { takes_ = text; }
    // The line a drop of something the target does not take shows: what it is and what the
    // target takes.
    static QString refusalMessage(const QString& droppedName);
    QString refusalInformativeText() const;
    // The line a drop of several paths shows when only the first is read.
    static QString onlyFirstFileMessage(const QString& firstName);
    // The line a dropped folder shows when its walk stopped before the end.
    static QString folderNotReadMessage(const QString& folderName);

    // Folder walks of drops not yet handed to their targets, on every target (main thread).
    static int walksInFlight();

protected:
    // The rule a dropped folder is walked by before takeDroppedItem gets it with `filesBelow`
    // filled; none: the folder is handed over as it is, unread.
    virtual std::optional<FolderWalkRule> folderWalkRule() const { return std::nullopt; }
    virtual bool acceptsDraggedItem(const DraggedItem& item) const = 0;
    // Called only for an accepted item while the screen lives; true: the drop was taken.
    virtual bool takeDroppedItem(const DraggedItem& item) = 0;
    // Whether the target reads every dragged path, not only the first.
    virtual bool readsEveryPath() const { return false; }

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleDragEvent(QEvent* event);
    bool accepts(const std::optional<DraggedItem>& item) const;
    // Hands the item over and says what was left; true: it was taken.
    bool take(const DraggedItem& item);
    void walkThenTake(DraggedItem item, const FolderWalkRule& rule);

    QPointer<QObject> screen_;
    bool fileTypeIsOk_ = false;
    QString takes_;
};

// One dropped file a screen did not take, and why ("not a race session").
struct LeftOutFile {
    QString name;
    QString why;
};

// What a drop took and left, in one line: "2 race files loaded; 1 left out: not a race
// session" (the reason when all share it), "No race file loaded; ..." when none was taken.
QString dropReportLine(int taken, const QString& singular, const QString& plural,
                       const std::vector<LeftOutFile>& left, const QString& verb = QStringLiteral("loaded"));
// Tells the coach the line, with each left-out file and its reason below it, when the drop left
// any file out. Main thread.
void tellLeftOutFiles(int taken, const QString& singular, const QString& plural,
                      const std::vector<LeftOutFile>& left, const QString& verb = QStringLiteral("loaded"));

// What an analysis drop hands to its screen: the analysis files, and the folder when a folder
// was dropped.
struct AnalysisDrop {
    std::vector<std::filesystem::path>
        files;  // the dropped files, or every "gkx" below the folder in byte order
    std::optional<std::filesystem::path> folder;
};

// Takes a folder or an analysis file ("gkx" in any case).
class AnalysisDropTarget final : public DropTarget {
    Q_OBJECT
public:
    using Handler = std::function<void(const AnalysisDrop&)>;
    // `handler` works on `screen`; it is called only while the screen lives.
    AnalysisDropTarget(QObject* screen, Handler handler, QWidget* parent = nullptr);
    // Several analysis files dropped at once are all handed over, not only the first.
    void takeEveryDroppedFile() { everyFile_ = true; }

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
    bool readsEveryPath() const override { return everyFile_; }
    std::optional<FolderWalkRule> folderWalkRule() const override;

private:
    Handler handler_;
    bool everyFile_ = false;
};

}  // namespace gt
