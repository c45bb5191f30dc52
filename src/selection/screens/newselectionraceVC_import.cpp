#include <QTableWidget>

#include "app/app_state.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "selection/athlete_list.h"
#include "selection/screens/newselectionraceVC.h"

namespace gt {

importnewSRathletesDragImageView::importnewSRathletesDragImageView(newselectionraceVC* editor,
                                                                   QWidget* parent)
    : DropTarget(editor, parent) {}

bool importnewSRathletesDragImageView::acceptsDraggedItem(const DraggedItem& item) const {
    return item.kind != DroppedKind::folder && item.extension == QLatin1String("csv");
}

bool importnewSRathletesDragImageView::takeDroppedItem(const DraggedItem& item) {
    auto* editor = qobject_cast<newselectionraceVC*>(screen());
    if (!editor) return false;
    editor->importAthleteList(item.path);
    return true;
}

void newselectionraceVC::importAthleteList(const std::filesystem::path& file) {
    if (races_.empty()) {
        appState().dialogs().message(QStringLiteral("Careful!"), QStringLiteral("Add a race first."));
        return;
    }
    auto bytes = readWholeFile(file, selection::athleteListFileKind);
    if (!bytes) {
        log(describeFileError(bytes.error()));
        reloadAthletes();
        return;
    }
    selection::importAthleteListText(categories_, races_.size(), *bytes);
    reloadAthletes();
}

}  // namespace gt
