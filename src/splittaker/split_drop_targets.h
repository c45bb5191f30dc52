#pragma once
// The split taker's drop targets: the run video on the player, an analysis file, results CSV
// or folder on the runs table, and the two official PDF documents. Each belongs to one
// split-taker window and acts on that window only, whichever split taker was opened last.
// A target can also watch another widget, so a drop anywhere on that widget counts as a
// drop on the target while the widget keeps its own clicks.
#include <QStringList>

#include "app/helpers/drop_target.h"

namespace gt {

class splittakerVC;

class SplittakerDropTarget : public DropTarget {
    Q_OBJECT
public:
    SplittakerDropTarget(splittakerVC* screen, QWidget* parent);

protected:
    // The first dragged path, as the split taker's rules read it.
    virtual bool acceptsDraggedFile(const QStringList& paths) const = 0;
    // True: the drop was taken. `filesBelow`: for a folder the target walks, what was found.
    virtual bool takeDroppedFile(const QString& path, const QStringList& filesBelow) = 0;

    splittakerVC* screen() const;

private:
    bool acceptsDraggedItem(const DraggedItem& item) const final;
    bool takeDroppedItem(const DraggedItem& item) final;
};

// The run video (mov, mp4, mpg in any case); a double click opens the video chooser.
class SplittakerDragImageView final : public SplittakerDropTarget {
    Q_OBJECT
public:
    using SplittakerDropTarget::SplittakerDropTarget;

protected:
    bool acceptsDraggedFile(const QStringList& paths) const override;
    bool takeDroppedFile(const QString& path, const QStringList& filesBelow) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// An analysis file, an official results CSV or a folder.
class SplittakerFolderDragImageView final : public SplittakerDropTarget {
    Q_OBJECT
public:
    using SplittakerDropTarget::SplittakerDropTarget;

protected:
    bool acceptsDraggedFile(const QStringList& paths) const override;
    bool takeDroppedFile(const QString& path, const QStringList& filesBelow) override;
    std::optional<FolderWalkRule> folderWalkRule() const override;
};

// One official PDF document; the tag says which: 0 official results, 1 race analysis. A folder
// is no document, whatever its name ends with.
class SplittakerPDFDragImageView final : public SplittakerDropTarget {
    Q_OBJECT
public:
    SplittakerPDFDragImageView(splittakerVC* screen, int tag, QWidget* parent);
    int tag() const { return tag_; }

protected:
    bool acceptsDraggedFile(const QStringList& paths) const override;
    bool takeDroppedFile(const QString& path, const QStringList& filesBelow) override;

private:
    int tag_;
};

}  // namespace gt
