#include "app/qt_dialogs.h"

#include <QUrl>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/app_state.h"

namespace gt {
namespace {
QString nameFilter(const QStringList& extensions) {
    if (extensions.isEmpty()) return {};
    QStringList patterns;
    for (const QString& ext : extensions) patterns << QStringLiteral("*.") + ext;
    return patterns.join(QLatin1Char(' '));
}
// An open panel asked for no folder starts in the main folder of the sessions, where the
// coach's files are, rather than in whatever folder the program was started from.
QString openPanelFolder(const QString& asked) {
    if (!asked.isEmpty() || !hasAppState()) return asked;
    const auto& main = appState().mainFolderURL;
    return main && main->isLocalFile() ? main->toLocalFile() : asked;
}
// The title bar's own buttons and margins beside the title, a little more than window managers
// take.
constexpr int alertFrameButtonsWidth = 140;

// The window a dialog belongs to: the active one, or, while another program is active (a file
// dropped from the file manager), this program's window under the pointer, so that an answer
// to a drop is titled by its tool and opens over it.
QWidget* askingWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* under = QApplication::topLevelAt(QCursor::pos());
    return under && under->isVisible() ? under->window() : nullptr;
}

}  // namespace

QString alertTitle(const QWidget* asking) {
    const QString title = asking ? asking->window()->windowTitle() : QString();
    return title.isEmpty() ? QStringLiteral("Gate Tracer") : title;
}

int QtDialogs::alert(const AlertRequest& request) {
    QMessageBox box(askingWindow());
    // Titled by the tool that asks, not by the program's name.
    box.setWindowTitle(alertTitle(box.parentWidget()));
    box.setText(request.message);
    box.setInformativeText(request.informativeText);
    // The box wraps its lines at half the screen, and a path wraps at its slashes, so a folder
    // named in the text read as two ("…/sessions/ main"): the box takes the width of its
    // longest line, as far as the screen has room.
    if (auto* info = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        int widest = 0;
        for (const QString& line : request.informativeText.split(QLatin1Char('\n')))
            widest = std::max(widest, info->fontMetrics().horizontalAdvance(line));
        const QScreen* screen = box.screen();
        const int room = screen ? screen->availableGeometry().width() - 560 : 700;
        info->setMinimumWidth(std::min(widest + 4, std::max(room, 300)));
    }
    const QStringList buttons =
        request.buttons.isEmpty() ? QStringList{QStringLiteral("Ok")} : request.buttons;
    QList<QAbstractButton*> made;
    for (int i = 0; i < buttons.size(); ++i)
        made << box.addButton(buttons[i], i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(made.front()));
    // A short message made a box narrower than its title, which the window's frame then cut
    // ("Gat… cer"): the box is at least as wide as its title and the frame's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleWidth =
            box.fontMetrics().horizontalAdvance(box.windowTitle()) + alertFrameButtonsWidth;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Escape answers as a close does: the last button (Cancel, where there is one).
    box.setEscapeButton(made.back());
    box.exec();
    const int index = static_cast<int>(made.indexOf(box.clickedButton()));
    return index < 0 ? static_cast<int>(buttons.size()) - 1 : index;
}

std::optional<QStringList> QtDialogs::openPanel(const OpenPanelRequest& request) {
    QFileDialog dialog(askingWindow(), request.title, openPanelFolder(request.directory),
                       nameFilter(request.extensions));
    if (request.chooseDirectories && !request.chooseFiles)
        dialog.setFileMode(QFileDialog::Directory);
    else
        dialog.setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles
                                                           : QFileDialog::ExistingFile);
    const bool hasOptions = request.options && !request.options->empty();
    // The desktop's own panel has no place for a message or check boxes: use Qt's.
    if (!request.message.isEmpty() || hasOptions) dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    int columns = 1;
    if (grid)
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            columns = std::max(columns, column + columnSpan);
        }
    if (!request.message.isEmpty() && grid) {
        // The message on top, where it is read before choosing: the grid moves down one row.
        struct Placed {
            QLayoutItem* item;
            int row, column, rowSpan, columnSpan;
        };
        std::vector<Placed> placed;
        while (grid->count() > 0) {
            Placed p{nullptr, 0, 0, 0, 0};
            grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
            p.item = grid->takeAt(0);
            placed.push_back(p);
        }
        auto* label = new QLabel(request.message, &dialog);
        label->setObjectName(QStringLiteral("messageL"));
        label->setWordWrap(true);
        grid->addWidget(label, 0, 0, 1, columns);
        for (const Placed& p : placed) grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
    }
    std::vector<QCheckBox*> boxes;
    if (hasOptions && grid) {
        // Under the file list and its buttons, one row each.
        int row = grid->rowCount();
        for (const PanelOption& option : *request.options) {
            auto* box = new QCheckBox(option.title, &dialog);
            box->setObjectName(QStringLiteral("panelOption%1").arg(boxes.size()));
            box->setChecked(option.checked);
            grid->addWidget(box, row++, 0, 1, columns);
            boxes.push_back(box);
        }
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    for (std::size_t i = 0; i < boxes.size(); ++i) (*request.options)[i].checked = boxes[i]->isChecked();
    return dialog.selectedFiles();
}

std::optional<QString> QtDialogs::savePanel(const SavePanelRequest& request) {
    QFileDialog dialog(askingWindow(), request.title, request.directory, nameFilter(request.extensions));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(request.suggestedName);
    if (!request.extensions.isEmpty()) dialog.setDefaultSuffix(request.extensions.front());
    // The desktop's own panel shows neither text: the panel of Qt's own does.
    if (!request.prompt.isEmpty() || !request.nameFieldLabel.isEmpty())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.prompt.isEmpty()) dialog.setLabelText(QFileDialog::Accept, request.prompt);
    if (!request.nameFieldLabel.isEmpty()) dialog.setLabelText(QFileDialog::FileName, request.nameFieldLabel);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<PasswordAnswer> QtDialogs::askPassword(const PasswordRequest& request) {
    QDialog dialog(askingWindow());
    dialog.setObjectName(QStringLiteral("passwordDialog"));
    dialog.setWindowTitle(request.message);
    auto* layout = new QVBoxLayout(&dialog);
    auto* message = new QLabel(QStringLiteral("<b>%1</b>").arg(request.message.toHtmlEscaped()), &dialog);
    auto* info = new QLabel(request.informativeText, &dialog);
    info->setWordWrap(true);
    info->setMinimumWidth(360);
    auto* field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("passwordTF"));
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(QStringLiteral("Password"));
    layout->addWidget(message);
    layout->addWidget(info);
    layout->addWidget(field);
    QCheckBox* keep = nullptr;
    if (!request.keepLabel.isEmpty()) {
        keep = new QCheckBox(request.keepLabel, &dialog);
        keep->setObjectName(QStringLiteral("keepPasswordCB"));
        keep->setChecked(true);
        layout->addWidget(keep);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    field->setFocus();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return PasswordAnswer{field->text(), keep && keep->isChecked()};
}

}  // namespace gt
