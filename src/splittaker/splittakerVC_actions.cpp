// Small actions of the split taker: the quick-help overlay, the show/hide switch of the gate
// buttons, delete-all, the strategy pop-up's "Add...", the athlete box colour and the
// custom-export check boxes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "app/app_state.h"
#include "core/log.h"
#include "splittaker/splittakerVC.h"

namespace gt {

namespace {

// Key text and description of each row of the quick help. The screen's shortcuts use Ctrl
// where a Mac uses Command, and the help says so.
constexpr std::pair<const char*, const char*> shortcuts[] = {
    {"i", "Import video"},      {"ctrl + i", "Import split file"}, {"a", "Slow motion backwards"},
    {"s", "Split function"},    {"d", "Slow motion forward"},      {"ctrl + s", "Save data"},
    {"ctrl + e", "Export data"}};

QLabel* helpLabel(const QString& text, QWidget* parent, bool bold, int pointSize) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    if (bold) {
        f.setBold(true);
        f.setPointSize(pointSize);
    }
    l->setFont(f);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

}  // namespace

void splittakerVC::buildQuickHelp() {
    constexpr int size = 500;
    helpView = new QWidget(this);
    helpView->setObjectName(QStringLiteral("helpView"));
    helpView->setAttribute(Qt::WA_StyledBackground);
    helpView->setStyleSheet(
        QStringLiteral("#helpView { background: white; border: 2px solid black; "
                       "border-radius: 20px; } QLabel { color: black; }"));
    helpView->setGeometry(500, 300, size, size);

    auto* title = helpLabel(QStringLiteral("Quick help"), helpView, true, 15);
    title->setObjectName(QStringLiteral("helpTitleL"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(size / 2 - 80, 6, 160, 22);  // ends where the first row begins

    int y = 28;
    int row = 0;
    for (const auto& [key, description] : shortcuts) {
        auto* k = helpLabel(QStringLiteral("Keyboard + ") + QLatin1String(key) + QStringLiteral(":"),
                            helpView, true, 12);
        k->setObjectName(QStringLiteral("helpKeyL%1").arg(row));
        k->move(10, y);
        k->adjustSize();
        auto* d = helpLabel(QLatin1String(description), helpView, false, 0);
        d->setObjectName(QStringLiteral("helpTextL%1").arg(row));
        d->move(k->x() + k->width() + 10, y);
        d->adjustSize();
        d->resize(d->width(), k->height());  // on the key's line whatever the two fonts
        d->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        k->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        y += 28;
        ++row;
    }

    auto* close = new QPushButton(QStringLiteral("x"), helpView);
    close->setObjectName(QStringLiteral("helpCloseB"));
    close->setGeometry(20, 6, 16, 16);
    close->setFlat(true);
    close->setStyleSheet(QStringLiteral("background: rgb(200, 20, 20); color: white; border-radius: 8px;"));
    connect(close, &QPushButton::clicked, this, [this] { toggleQuickHelp(); });
    helpView->hide();
}

void splittakerVC::toggleQuickHelp() {
    if (!helpView) buildQuickHelp();
    helpView->setVisible(helpView->isHidden());
    if (helpView->isHidden()) return;
    // At its place unless the window is too small for it there: then as far up and left as
    // it needs to lie whole in the window.
    helpView->move(std::max(0, std::min(500, width() - helpView->width())),
                   std::max(0, std::min(300, height() - helpView->height())));
    helpView->raise();
}

void splittakerVC::toggleGateButtons() {
    if (gatesBs.empty()) return;
    const bool show = gatesBs.front()->isHidden();
    for (auto* b : gatesBs) b->setVisible(show);
}

void splittakerVC::forgetAllData() {
    const int answer =
        appState().dialogs().alert({QStringLiteral("Careful!"),
                                    QStringLiteral("You are about to delete all data. Are you sure?"),
                                    {QStringLiteral("Yes"), QStringLiteral("No")}});
    if (answer != 0) return;
    clearCurrentRun();
    // The export rows go with the runs: the custom export reads both lists by index.
    session_.athletesdata.clear();
    session_.customExport.clear();
    session_.selectedAthlete = -1;
    // What follows is a new session: it no longer belongs to the file it was read from, so no
    // save or autosave of it goes there; the next save asks for its folder.
    session_.splitsfile.reset();
    snapshot_.reset();
    saveB->setText(QStringLiteral("Save"));
    resetB->setText(QStringLiteral("Reset"));
    reloadRunsTable();
    reloadCustomExportTable();
    setSaveStatus(QStringLiteral("Not saved"));
}

void splittakerVC::strategyChosen() {
    if (strategyPUB->currentText() != QLatin1String("Add...")) return;
    strategyTittleTF->setFocus();
    strategyPUB->setEnabled(false);
}

void splittakerVC::colourAthleteBox() {
    athleteCB->setStyleSheet(athleteCB->currentText().isEmpty() ? QStringLiteral("background: red;")
                                                                : QStringLiteral("background: white;"));
}

void splittakerVC::listCheckedExportRows() {
    for (const auto& row : session_.customExport)
        if (row.checked) gt::log(QString::fromStdString(row.name) + QStringLiteral(" yes"));
}

}  // namespace gt
