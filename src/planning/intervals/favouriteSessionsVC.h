#pragma once
// The favourites window: the planning's interval templates in a table, four filters, the chosen
// template's details, its removal after a question, the definition window to add one, the
// favourites file (Ctrl+E exports, Ctrl+I imports; favouriteSessionsVC_file.cpp), and a chosen
// template put into the open session editor, after which the window closes.
#include <cstddef>
#include <vector>

#include "app/view_controller.h"
#include "records/planning/planning_records.h"

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace gt {

class favouriteSessionsVC final : public ViewControllerBase {
    Q_OBJECT
public:
    explicit favouriteSessionsVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    void showSelectedFavourite();
    void openIntervalSessionDefinition();
    void removeSelectedFavourite();
    void filterFavourites();
    // True when the template went into the session editor (the window then closes).
    bool useFavouriteInSession();
    void exportFavourites();
    void importFavourites();
    // The whole favourites list shown again (after an addition, a removal or an import).
    void showAllFavourites();
    void reloadTable();
    // The chosen row, -1 for none.
    int selectedRow() const;

    // The templates shown, and for each its position in the planning's list, so a removal
    // deletes the entry chosen even among equal ones.
    std::vector<favInvervalSessions_v2> favsinvervaltoshow;
    std::vector<std::size_t> shownPositions;

    QTableWidget* favIntervalSessionsTV = nullptr;
    QLineEdit* titleTF = nullptr;
    QLineEdit* targetTF = nullptr;
    QLineEdit* rhythmTF = nullptr;
    QLineEdit* brakeTF = nullptr;
    QPlainTextEdit* descriptionTextV = nullptr;
    QLineEdit* volumeTF = nullptr;
    QLineEdit* intesityTF = nullptr;
    QPushButton* removeB = nullptr;
    QPushButton* addnewB = nullptr;
    QPushButton* selectSessionB = nullptr;

private:
    bool handleKey(QKeyEvent* event);
    void show(std::vector<std::size_t> positions);
};

// The favourites window's columns, by identifier, and the text of a template in each.
QString favouriteCellText(const favInvervalSessions_v2& f, const QString& columnIdentifier);

}  // namespace gt

namespace gt {
// Registers "favouriteSessionsID" and "addnewIntervalsessionID".
void registerFavouriteScreens();
}  // namespace gt
