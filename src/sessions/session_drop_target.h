#pragma once
// The session table's drop target: a dropped folder becomes the browser's one folder to load
// and the browser it lies on reloads from it. An analysis file is accepted and changes nothing.
#include "app/helpers/drop_target.h"

namespace gt {

class sessionVC;

class importSessionsImageView final : public DropTarget {
    Q_OBJECT
public:
    importSessionsImageView(sessionVC* screen, QWidget* parent = nullptr);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
};

}  // namespace gt
