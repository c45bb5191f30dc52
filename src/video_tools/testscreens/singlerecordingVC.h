#pragma once
// The single-recording window "singlerecording": laid out for recording one video of one
// athlete (device, category, bib, name, folder, video name, record button), coloured by the
// appearance; nothing records yet, so every control is shown disabled.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <optional>

#include "app/view_controller.h"

namespace gt::video_tools {

class singlerecordingVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit singlerecordingVC(QWidget* parent = nullptr);
    void viewDidLoad() override;

    QComboBox* devicePUB = nullptr;
    QComboBox* catCB = nullptr;
    QComboBox* bibCB = nullptr;
    QComboBox* nameCB = nullptr;
    QPushButton* folderB = nullptr;
    QLabel* folderL = nullptr;
    QPushButton* recordB = nullptr;
    QLineEdit* videonameTF = nullptr;
    QWidget* parentView = nullptr;
    std::optional<QUrl> folderURL;
    QWidget* backview = nullptr;
};

}  // namespace gt::video_tools
