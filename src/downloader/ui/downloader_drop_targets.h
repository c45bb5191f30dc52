#pragma once
// The downloader's two drop targets: the base ("gkx") and the list target laid over the table
// ("gkd" download lists, "csv" start lists). Both follow the shared drop-target rule; a folder
// is refused, since neither reader can take one.
#include "app/helpers/drop_target.h"

namespace gt::downloader {

class downloaderproVC;

class BaseDropTarget final : public DropTarget {
    Q_OBJECT
public:
    BaseDropTarget(downloaderproVC* screen, QWidget* parent = nullptr);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
};

class ListDropTarget final : public DropTarget {
    Q_OBJECT
public:
    ListDropTarget(downloaderproVC* screen, QWidget* parent = nullptr);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
};

}  // namespace gt::downloader
