#pragma once
// The About window: the logo, a button that writes an e-mail to the maker, one that opens the
// maker's profile page, and a small table that a button fills with 1, 2, 3, ...
#include <QString>
#include <vector>

#include "app/view_controller.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace gt {

// The window's container; it holds the content and nothing else.
class aboutTVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit aboutTVC(QWidget* parent = nullptr);
    int i = 0;
};

class aboutIVC : public QWidget {
    Q_OBJECT
public:
    explicit aboutIVC(QWidget* parent = nullptr);

    void viewDidLoad();
    int numberOfRows() const { return static_cast<int>(split1.size()); }
    // The row's text in the "idenS1" column: 1.0, 2.0, ... in red; none for other columns.
    QTableWidgetItem* valueForColumn(const QString& column, int row);
    const std::vector<double>& numbers() const { return split1; }

public slots:
    void butA();
    void mailA();
    void instagramA();

private:
    void reloadTable();

    QTableWidgetItem* cell1 = nullptr;
    QTableWidget* tableV;
    std::vector<double> split1;
    int i = 0;
    QLabel* fotoIV;
    QPushButton* mailB;
    QPushButton* instagramB;
};

// Opens the link with the desktop; a link that is empty or no valid URL opens nothing.
void openAboutLink(const QString& link);

void registerAboutScreens();

}  // namespace gt
