#pragma once
// The drop targets of the screens: image views that take files dragged from the file manager.
// Every target reads the first dragged local path, classes it once by its lower-cased
// extension (or as a folder) and uses that one verdict both while dragging and at the drop,
// so what the cursor promised is what the drop does. A target belongs to one screen, given
// when it is made: a drop acts on that screen, whichever screen of its kind opened last.
#include <QLabel>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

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
};

// The class of an existing path by what it is and its extension in any case.
DroppedKind classifyDroppedPath(const std::filesystem::path& path, bool isFolder);

// The first local path of a drag, classed; none when the drag holds no local file or the
// path does not exist (a file that vanished cannot be taken).
std::optional<DraggedItem> readDraggedItem(const QMimeData* data);

class DropTarget : public QLabel {
    Q_OBJECT
public:
    DropTarget(QObject* screen, QWidget* parent = nullptr);

    // The screen the drops act on; empty once it is gone.
    QObject* screen() const { return screen_.data(); }
    // Drags and drops over `area` count as over this target, while `area` keeps its clicks.
    void watch(QWidget* area);
    // The verdict of the drag in progress.
    bool fileTypeIsOk() const { return fileTypeIsOk_; }

protected:
    virtual bool acceptsDraggedItem(const DraggedItem& item) const = 0;
    // Called only for an accepted item while the screen lives; true: the drop was taken.
    virtual bool takeDroppedItem(const DraggedItem& item) = 0;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleDragEvent(QEvent* event);
    bool accepts(const std::optional<DraggedItem>& item) const;

    QPointer<QObject> screen_;
    bool fileTypeIsOk_ = false;
};

// What an analysis drop hands to its screen: the analysis files, and the folder when a folder
// was dropped.
struct AnalysisDrop {
    std::vector<std::filesystem::path>
        files;  // one dropped file, or every "gkx" below the folder in byte order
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

private:
    Handler handler_;
    bool everyFile_ = false;
};

}  // namespace gt
