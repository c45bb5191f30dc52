#pragma once
// The session creator's two drop targets: recordings ("gkb") over the boat-motion chart, and
// session files ("bms") or power-meter exports ("csv") over the session area. Each also takes
// a folder holding exactly one file of its main kind ("gkb", or "bms"), looked for in the whole
// folder, sub-folders included (the drop's bounded walk); a folder's CSV files are never used.
// The extension is tested one way, in any case (DropTarget's test), both while dragging and at
// the drop; a drop acts on the window the target belongs to.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/helpers/drop_target.h"

namespace gt::boatmotion {

class RecordingDropTarget final : public DropTarget {
    Q_OBJECT
public:
    using Handler = std::function<void(const std::filesystem::path&)>;
    RecordingDropTarget(QObject* screen, Handler loadRecording, QWidget* parent = nullptr);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
    std::optional<FolderWalkRule> folderWalkRule() const override { return FolderWalkRule{{"gkb"}, {}}; }

private:
    Handler load_;
};

class SessionDropTarget final : public DropTarget {
    Q_OBJECT
public:
    using Handler = std::function<void(const std::filesystem::path&)>;
    SessionDropTarget(QObject* screen, Handler loadSession, Handler mergePowerMeter,
                      QWidget* parent = nullptr);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
    std::optional<FolderWalkRule> folderWalkRule() const override { return FolderWalkRule{{"bms"}, {}}; }

private:
    Handler load_;
    Handler merge_;
};

}  // namespace gt::boatmotion
