#pragma once
// A drop zone that recognises a dragged "mov" video (any letter case). The drop opens nothing:
// the drawing screen opens its video with "Open video...", and a drop says so.
#include <QStringList>

#include "app/helpers/drop_target.h"

namespace gt::video_tools {

class DragView final : public DropTarget {
    Q_OBJECT
public:
    explicit DragView(QObject* screen, QWidget* parent = nullptr);

    QStringList acceptedFileExtensions{QStringLiteral("MOV")};

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
};

}  // namespace gt::video_tools
