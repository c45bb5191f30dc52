/*
 * Builds a form of input fields inside two nested containers, disables the inner one as a whole,
 * and paints the window's background in a colour picked when the view loads.
 */
#include "singlerecordingVC.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "app/helpers/view_helpers.h"
#include "core/colors.h"

namespace gt::video_tools {

singlerecordingVC::singlerecordingVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("Single recording"));
    resize(460, 340);
    backview = named(new QWidget(this), "backview");
    parentView = named(new QWidget(backview), "parentView");
    devicePUB = named(new QComboBox(parentView), "devicePUB");
    catCB = named(new QComboBox(parentView), "catCB");
    bibCB = named(new QComboBox(parentView), "bibCB");
    nameCB = named(new QComboBox(parentView), "nameCB");
    // These three accept typed text besides their list entries; the device box allows a choice
    // from its list only.
    for (QComboBox* box : {catCB, bibCB, nameCB}) box->setEditable(true);
    folderB = named(new QPushButton(QStringLiteral("Choose folder..."), parentView), "folderB");
    folderL = named(new QLabel(parentView), "folderL");
    videonameTF = named(new QLineEdit(parentView), "videonameTF");
    recordB = named(new QPushButton(QStringLiteral("Record"), parentView), "recordB");

    auto* form = new QFormLayout(parentView);
    form->addRow(QStringLiteral("Device"), devicePUB);
    form->addRow(QStringLiteral("Category"), catCB);
    form->addRow(QStringLiteral("Bib"), bibCB);
    form->addRow(QStringLiteral("Name"), nameCB);
    // The button takes the label column of this row, so the folder label sits beside it as the
    // field.
    form->addRow(folderB, folderL);
    form->addRow(QStringLiteral("Video name"), videonameTF);
    form->addRow(recordB);
    auto* back = new QVBoxLayout(backview);
    back->addWidget(parentView);
    auto* layout = new QVBoxLayout(this);
    // Without margins the back view reaches the window's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(backview);
    // Recording is not built: the window shows what it will hold, and nothing acts.
    parentView->setEnabled(false);
}

void singlerecordingVC::viewDidLoad() {
    // Makes the widget fill itself with the palette's Window colour even when it is embedded in
    // another widget.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, isDarkAppearance(this) ? darkGrayColor() : QColor(Qt::white));
    setPalette(p);
}

}  // namespace gt::video_tools
