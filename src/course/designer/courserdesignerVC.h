#pragma once
// The course designer: the coach picks the venue (its channel becomes the background), the
// event and the phase, enters up to two designers, places gates, a roll zone and a finish line
// on the course with the mouse, edits them, and exports an A4 PNG page and a PDF page. The
// design lives in a DesignerModel and an undo stack; this screen shows it. Built in code, every
// control named after its outlet.
#include <QImage>
#include <QPointer>
#include <QUndoStack>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/helpers/drop_target.h"
#include "app/view_controller.h"
#include "course/designer/designer_model.h"
#include "course/designer/designer_pages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace gt {

class courserdesignerVC;

// The course area: the venue's picture, the elements and their number labels, drawn from the
// model; mouse, wheel and gesture input goes to the screen.
class CourseAreaView : public QWidget {
    Q_OBJECT
public:
    CourseAreaView(courserdesignerVC* screen, QWidget* parent);
    void setBackgroundName(const QString& name);
    const QString& backgroundName() const { return backgroundName_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    courserdesignerVC* screen_;
    QString backgroundName_;
    QImage background_;
};

// The drop target of the organizer's logo: a picture file ("png", "PNG", "jpg" or "JPG"; "jpeg"
// is refused) or a folder holding one such picture at any depth. A drop acts on the designer it
// belongs to.
class importLogoDragImageView final : public DropTarget {
    Q_OBJECT
public:
    importLogoDragImageView(courserdesignerVC* screen, QWidget* parent = nullptr);
    static const QStringList fileTypes;

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
    std::optional<FolderWalkRule> folderWalkRule() const override {
        return FolderWalkRule{{"png", "jpg"}, {}};
    }
};

class courserdesignerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit courserdesignerVC(QWidget* parent = nullptr);
    ~courserdesignerVC() override;

    void viewDidLoad() override;
    void viewWillAppear() override;

    course::DesignerModel& model() { return model_; }
    QUndoStack& undoStack() { return undoStack_; }
    CourseAreaView* courseArea() const { return courseView; }

    // Selectors.
    void showCourseBackground();
    void updateToolsForPhase();

    // Tools: the six tool buttons, and the plain up and down tools.
    void selectTool(QPushButton* button);
    void selectUpTool();
    void selectDownTool();

    // Course input, in course coordinates (bottom-left, y up).
    void placeOrGrab(QPointF p);
    void selectAtPoint(QPointF p);
    void dragSelection(QPointF p);
    void endDrag(QPointF p);
    void resizeSelection(double m);
    void rotateSelection(double degrees);
    void commitGateNumber();
    void undoLastElement();
    void redoLastElement();
    void clearCourse();

    // Exports into a file chosen in a save panel; false when nothing was written.
    bool exportCoursePNG();
    bool exportCoursePDF();
    // The course lives only in the designer: drawn since the last export is unsaved, and Save
    // is Save PNG.
    bool hasUnsavedChanges() const override { return !undoStack_.isClean(); }
    bool saveChanges() override { return exportCoursePNG(); }
    QString unsavedChangesSubject() const override { return QStringLiteral("the course"); }
    // The course area as shown, highlights included, at twice its point size.
    QImage courseAreaPicture() const;

    // The organizer's logo from a dropped file; false when the file gave no picture.
    bool takeOrganizerLogo(const std::filesystem::path& path);
    const std::optional<QImage>& organizerLogo() const { return organizerLogo_; }

    // The list buttons, one per element (hidden for roll zones and finish lines).
    const std::vector<QPushButton*>& gatesBs() const { return gatesBs_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool handleKey(QKeyEvent* event);
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void layoutCourseArea();
    void syncFromModel();
    void highlightToolButton(QPushButton* button, double alpha);
    course::DesignerPageInput pageInput() const;
    std::optional<QString> choosePageFile(const QString& suggestedName, const QString& extension);
    bool writePage(const QString& path, bool pdf);

    course::DesignerModel model_;
    QUndoStack undoStack_;
    std::optional<QImage> organizerLogo_;
    std::optional<QString> lastPageFolder_;  // where the last page went: the next panel starts there

    QScrollArea* mainSV = nullptr;
    CourseAreaView* courseView = nullptr;
    QLineEdit* toolsTF = nullptr;
    QComboBox* coursenameCB = nullptr;
    QWidget* gatescontainingV = nullptr;
    QPushButton* upB = nullptr;
    QPushButton* downB = nullptr;
    QPushButton* extremeUpB = nullptr;
    QPushButton* extremeDownB = nullptr;
    QPushButton* roleZoneB = nullptr;
    QPushButton* finishLineB = nullptr;
    QPushButton* gatenumberB = nullptr;
    QPushButton* undoB = nullptr;
    QPushButton* redoB = nullptr;
    QPushButton* cleanB = nullptr;
    QPushButton* saveB = nullptr;
    QPushButton* saveasPDFB = nullptr;
    QLineEdit* gatenumberTF = nullptr;
    QLineEdit* designer1TF = nullptr;
    QLineEdit* designer2TF = nullptr;
    QComboBox* eventCB = nullptr;
    QComboBox* phasePUB = nullptr;
    QCheckBox* zoomEqualityB = nullptr;
    importLogoDragImageView* importLogoDIV = nullptr;
    QLabel* organizerLogoIV = nullptr;

    std::vector<QPushButton*> toolsBs;
    std::vector<QPushButton*> gatesBs_;
};

void registerCourseScreens();

}  // namespace gt
