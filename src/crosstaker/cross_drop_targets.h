#pragma once
// The kayak-cross screen's drop targets. The video target covers the player: a race video
// ("mov", "mp4", "mpg" in any case; no folder) dropped there opens in the player, and a double
// click opens the video chooser. The folder target takes a folder or an analysis file and
// loads nothing from it (the screen keeps no sessions of its own).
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

// The folder target: an AnalysisDropTarget whose drop only tells what it found.
AnalysisDropTarget* makeCrossTakerFolderDragImageView(crosstakerVC* screen, QWidget* parent);

}  // namespace gt
