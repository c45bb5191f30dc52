#pragma once
// The kayak-cross screen's drop targets. The video target covers the player: a race video
// ("mov", "mp4", "mpg" in any case; no folder) dropped there opens in the player, and a double
// click opens the video chooser. The folder target loads nothing from a drop (the screen keeps
// no sessions of its own) and says so, in one text, for whatever is dropped.
#include "app/helpers/drop_target.h"

namespace gt {

class crosstakerVC;

class CrossTakerDragImageView final : public DropTarget {
    Q_OBJECT
public:
    CrossTakerDragImageView(crosstakerVC* screen, QWidget* parent);

    static bool acceptsVideoPath(const DraggedItem& item);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    crosstakerVC* crossScreen() const;
};

// The folder target loads nothing: whatever is dropped on it, a folder, an analysis file or any
// other file, gets the one text that says so and where the time trials go instead. A folder's
// analysis files (the drop's bounded walk) are only printed.
class CrossTakerFolderDragImageView final : public DropTarget {
    Q_OBJECT
public:
    CrossTakerFolderDragImageView(crosstakerVC* screen, QWidget* parent);

    static QString zoneMessage();
    static QString zoneInformativeText();

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
    bool readsEveryPath() const override { return true; }
    std::optional<FolderWalkRule> folderWalkRule() const override { return FolderWalkRule{{"gkx"}, {}}; }
};

}  // namespace gt
