#pragma once
// The drop target of a list of a folder's videos (the folder player's and the video renamer's):
// it takes a dropped folder, as I opens one, and tells anything else what it takes. A video
// dropped alone is no folder: the coach is told to drop its folder instead. The list it watches
// keeps its clicks.
#include <QAbstractScrollArea>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "app/helpers/drop_target.h"

namespace gt::video_tools {

class VideoFolderDrop final : public DropTarget {
    Q_OBJECT
public:
    using Opener = std::function<void(const std::filesystem::path&)>;
    // `open` works on `screen`; the target watches `list` and its viewport and stays hidden.
    VideoFolderDrop(QWidget* screen, QAbstractScrollArea* list, Opener open);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;

private:
    Opener open_;
};

// The list's hint while it is empty: "Press I to open a folder of videos, or drop the folder here".
QString videoFolderHint();
// The hint of the list once `folder` was opened, should it hold no video: what was found, so a
// folder without videos is not taken for a failure to open it.
QString openedFolderHint(const std::filesystem::path& folder, const std::string& listingError);

}  // namespace gt::video_tools
