#pragma once
// The report editor "reportModifier": a coach looks over and corrects the report of one timed
// session (header, tags, and the phase, official time, penalties, position and section comments
// of each run), checks the run's values with Save and writes the report back with Export.
// Reached from the menu, and from the session browser through ReportFileTarget.
#include <QDateTime>
#include <filesystem>
#include <vector>

#include "app/session_index/report_file_target.h"
#include "app/view_controller.h"
#include "report_editor/report_checks.h"
#include "report_editor/report_fields.h"
#include "report_editor/report_state.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace gt {

class reportmodifier : public ViewControllerBase, public ReportFileTarget {
    Q_OBJECT
    Q_INTERFACES(gt::ReportFileTarget)
public:
    explicit reportmodifier(QWidget* parent = nullptr);

    void viewDidLoad() override;
    void openReportFromBrowser(const QUrl& file) override;

    const report::ReportState& reportState() const { return state; }

    // --- opening (reportmodifier_open.cpp) ---
    // Reads the handed-over file (fromBrowser) or the one chosen in the open panel into a fresh
    // state, which replaces the editor's only when the read succeeds; a failure says why. True
    // when a report was taken.
    bool openReportFile(bool fromBrowser, const std::filesystem::path& handedOver = {});
    // The per-split penalty fields under the penalty caption, one per split of the record.
    void buildSplitFields();
    void importA();

    // --- editing (reportmodifier_edit.cpp) ---
    void butaction(int row);
    void textaction();
    void tfA();
    void tagTFA();
    void addA();
    void addTagFromField();
    void commentperSecPUBA(int index);
    void commnetperSecTFA();
    void storeSectionComment();

    // --- checking, saving, exporting (reportmodifier_save.cpp) ---
    void saveA();
    // True when the file was written.
    bool exportA();
    // Edits that the file does not hold yet: the header, the tags, checked run values and comments,
    // and run fields typed but not saved.
    bool hasUnexportedChanges() const;
    // The unsaved-changes rule: what is unsaved is what is not exported; Export is its save.
    bool hasUnsavedChanges() const override { return hasUnexportedChanges(); }
    bool saveChanges() override;
    UnsavedChangesQuestion unsavedChangesQuestion() const override;

    // Outlets.
    QPushButton* importB = nullptr;
    QPushButton* exportB = nullptr;
    QDateTimeEdit* dateDP = nullptr;
    QLineEdit* locationTF = nullptr;
    QLineEdit* sessionTF = nullptr;
    QLineEdit* eventTF = nullptr;
    QLineEdit* catTF = nullptr;
    QTextEdit* commentsTV = nullptr;
    QTableWidget* tagsTV = nullptr;
    QLineEdit* tagsTF = nullptr;
    QPushButton* addB = nullptr;
    QTableWidget* athletesTV = nullptr;
    QLabel* selectedAthleteL = nullptr;
    QLineEdit* phaseTF = nullptr;
    QLineEdit* realtimeTF = nullptr;
    QLineEdit* realpenTF = nullptr;
    QLineEdit* posTF = nullptr;
    QLabel* penL = nullptr;
    QComboBox* commentperSecPUP = nullptr;
    QLineEdit* commentperSecTF = nullptr;
    QCheckBox* openvideoB = nullptr;
    QPushButton* saveB = nullptr;
    std::vector<QLineEdit*> penTFs;

private:
    void layOut();
    bool handleKey(QKeyEvent* event);

    // reportmodifier_open.cpp
    void showReport();
    void reloadTags();
    void reloadRuns();
    void highlightSelectedRun();
    void clearRunFields();
    void showDate(double secondsSince2001);

    // reportmodifier_edit.cpp
    void tagSelectionChanged();
    void openRunVideo(const athletedata031& run);
    athletedata031* selectedRun();

    // reportmodifier_save.cpp
    void mark(QLineEdit* field, report::FieldMark mark);
    void rememberShownHeader();
    bool headerDiffers() const;
    bool hasUnsavedRunEdits() const;

    report::ReportState state;
    double createdAt = 0;        // seconds since 2001: the date shown before any report
    bool recordChanged = false;  // checked values, comments or tags not exported yet
    bool dateEdited = false;     // the coach changed the date picker since the last open or export
    bool settingDate = false;
    std::vector<QLabel*> splitLabels;
    report::HeaderValues shownHeader;  // the header texts as the open or the last export left them
};

void registerReportEditorScreens();

}  // namespace gt
