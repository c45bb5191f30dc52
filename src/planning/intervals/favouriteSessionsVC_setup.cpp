// The favourites window's controls: the table of templates with its columns, the filter, the
// buttons and their wiring.
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/view_helpers.h"
#include "planning/intervals/favouriteSessionsVC.h"

namespace gt {
namespace {
// The identifier is the key by which code finds a column; the title is the text the coach sees.
struct Column {
    const char* identifier;
    const char* title;
};
// The order here is the table's order from left to right, and the column count is taken from this
// array. A new entry also needs an identifier that favouriteCellText knows, since cell texts are
// given by identifier.
constexpr Column columns[] = {{"titleID", "Title"}, {"targetID", "Target"}, {"rhythmID", "Rhythm"},
                              {"brakeID", "Brake"}, {"setsID", "Sets"},     {"setRestID", "Set rest"},
                              {"repsID", "Reps"},   {"workID", "Work"},     {"restID", "Rest"}};
}  // namespace

favouriteSessionsVC::favouriteSessionsVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("favouriteSessionsID"));
    setWindowTitle(QStringLiteral("Favourite interval sessions"));
}

// Builds the controls, lays them out, connects their signals and then fills the table. Member
// pointers such as favIntervalSessionsTV are null until assigned here, so the fill has to come
// after them.
void favouriteSessionsVC::viewDidLoad() {
    appState().screens.curFavouriteSessionsVC = this;
    // Makes one filter field. Its signal is connected while the table does not exist yet; this
    // works because setting a placeholder does not change the text, so textChanged is not sent
    // during the setup.
    auto filter = [this](const char* name, const char* placeholder) {
        auto* f = named(new QLineEdit(this), name);
        f->setPlaceholderText(QString::fromLatin1(placeholder));
        connect(f, &QLineEdit::textChanged, this, [this] { filterFavourites(); });
        return f;
    };
    titleTF = filter("titleTF", "Title");
    targetTF = filter("targetTF", "Target");
    rhythmTF = filter("rhythmTF", "Rhythm");
    brakeTF = filter("brakeTF", "Brake");
    favIntervalSessionsTV =
        named(new QTableWidget(0, static_cast<int>(std::size(columns)), this), "favIntervalSessionsTV");
    QStringList titles;
    for (int c = 0; c < static_cast<int>(std::size(columns)); ++c) {
        titles << QString::fromLatin1(columns[c].title);
    }
    // Setting the labels creates the header items; without it horizontalHeaderItem would return
    // null in the loop below.
    favIntervalSessionsTV->setHorizontalHeaderLabels(titles);
    // The identifier travels with the header item, apart from the visible title: column 2 shows
    // "Rhythm" and carries "rhythmID".
    for (int c = 0; c < static_cast<int>(std::size(columns)); ++c)
        favIntervalSessionsTV->horizontalHeaderItem(c)->setData(Qt::UserRole,
                                                                QString::fromLatin1(columns[c].identifier));
    // Whole rows, one at a time: a click in any cell chooses its template, and selectedRow has a
    // single row to report.
    favIntervalSessionsTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    favIntervalSessionsTV->setSelectionMode(QAbstractItemView::SingleSelection);
    favIntervalSessionsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    favIntervalSessionsTV->verticalHeader()->hide();
    // Section 0 is the title column; it takes the width the other columns leave.
    favIntervalSessionsTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    favIntervalSessionsTV->setMinimumSize(680, 240);
    descriptionTextV = named(new QPlainTextEdit(this), "descriptionTextV");
    descriptionTextV->setReadOnly(true);
    descriptionTextV->setFixedHeight(90);
    volumeTF = named(new QLineEdit(this), "volumeTF");
    volumeTF->setReadOnly(true);
    intesityTF = named(new QLineEdit(this), "intesityTF");
    intesityTF->setReadOnly(true);
    removeB = named(new QPushButton(QStringLiteral("Remove"), this), "removeB");
    addnewB = named(new QPushButton(QStringLiteral("New..."), this), "addnewB");
    selectSessionB = named(new QPushButton(QStringLiteral("Use in session"), this), "selectSessionB");
    selectSessionB->setDefault(true);

    auto* root = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Filter"), this));
    for (QLineEdit* f : {titleTF, targetTF, rhythmTF, brakeTF}) filters->addWidget(f);
    root->addLayout(filters);
    // The stretch factor of 1 gives the table the spare height when the window grows; the filter,
    // details and button rows have none.
    root->addWidget(favIntervalSessionsTV, 1);
    auto* details = new QHBoxLayout;
    details->addWidget(descriptionTextV, 1);
    auto* amounts = new QVBoxLayout;
    amounts->addWidget(new QLabel(QStringLiteral("Volume"), this));
    amounts->addWidget(volumeTF);
    amounts->addWidget(new QLabel(QStringLiteral("Intensity"), this));
    amounts->addWidget(intesityTF);
    details->addLayout(amounts);
    root->addLayout(details);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addnewB);
    buttons->addWidget(removeB);
    buttons->addStretch(1);
    auto* keys = new QLabel(QStringLiteral("Ctrl+E exports the list, Ctrl+I imports one"), this);
    // Disabled only to draw the hint greyed; the label takes no input.
    keys->setEnabled(false);
    buttons->addWidget(keys);
    buttons->addWidget(selectSessionB);
    root->addLayout(buttons);

    // Connected before the first fill below, so a selection change during that fill already
    // reaches the details.
    connect(favIntervalSessionsTV, &QTableWidget::itemSelectionChanged, this,
            [this] { showSelectedFavourite(); });
    connect(favIntervalSessionsTV, &QTableWidget::cellDoubleClicked, this, [this] {
        // A false result keeps the window open, so the coach can choose again; the button below
        // follows the same rule.
        if (useFavouriteInSession()) close();
    });
    connect(addnewB, &QPushButton::clicked, this, [this] { openIntervalSessionDefinition(); });
    connect(removeB, &QPushButton::clicked, this, [this] { removeSelectedFavourite(); });
    connect(selectSessionB, &QPushButton::clicked, this, [this] {
        if (useFavouriteInSession()) close();
    });
    // Export and import have no button in this window, so their two key commands come in through
    // this filter.
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleKey(e); });

    showAllFavourites();
    // Comes after the fill, so the window opens with Remove disabled whatever the fill did to the
    // button.
    removeB->setEnabled(false);
}

}  // namespace gt
