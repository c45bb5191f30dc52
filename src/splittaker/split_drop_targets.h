#pragma once
// The split taker's drop targets: the run video on the player, an analysis file, results CSV
// or folder on the runs table, and the two official PDF documents. Each belongs to one
// split-taker window and acts on that window only, whichever split taker was opened last.
// A target can also watch another widget, so a drop anywhere on that widget counts as a
// drop on the target while the widget keeps its own clicks.
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <optional>

class QDropEvent;
class QMimeData;

namespace gt {

class splittakerVC;

class SplittakerDropTarget : public QLabel {
    Q_OBJECT
public:
    SplittakerDropTarget(splittakerVC* screen, QWidget* parent);

    // Drags and drops over `area` are handled as over this target.
    void watch(QWidget* area);

    // The acceptance test of the drag in progress, and the path of the file being dropped
    // (set only while its drop is handled).
    bool fileTypeIsOk() const { return fileTypeIsOk_; }
    const std::optional<QString>& droppedFilePath() const { return droppedFilePath_; }

    // The first dragged local file of a drag's data; empty when there is none.
    static QStringList draggedPaths(const QMimeData* data);

protected:
    virtual bool acceptsDraggedFile(const QStringList& paths) const = 0;
    // True: the drop was taken.
    virtual bool takeDroppedFile(const QString& path) = 0;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    splittakerVC* screen() const;

private:
    bool handleDragEvent(QEvent* event);

    QPointer<splittakerVC> screen_;
    bool fileTypeIsOk_ = false;
    std::optional<QString> droppedFilePath_;
};

// The run video (mov, mp4, mpg in any case); a double click opens the video chooser.
class SplittakerDragImageView final : public SplittakerDropTarget {
    Q_OBJECT
public:
    using SplittakerDropTarget::SplittakerDropTarget;

protected:
    bool acceptsDraggedFile(const QStringList& paths) const override;
    bool takeDroppedFile(const QString& path) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// An analysis file, an official results CSV or a folder.
class SplittakerFolderDragImageView final : public SplittakerDropTarget {
    Q_OBJECT
public:
    using SplittakerDropTarget::SplittakerDropTarget;

protected:
    bool acceptsDraggedFile(const QStringList& paths) const override;
    bool takeDroppedFile(const QString& path) override;
};

// One official PDF document; the tag says which: 0 official results, 1 race analysis.
class SplittakerPDFDragImageView final : public SplittakerDropTarget {
    Q_OBJECT
public:
    SplittakerPDFDragImageView(splittakerVC* screen, int tag, QWidget* parent);
    int tag() const { return tag_; }

protected:
    bool acceptsDraggedFile(const QStringList& paths) const override;
    bool takeDroppedFile(const QString& path) override;

private:
    int tag_;
};

}  // namespace gt
