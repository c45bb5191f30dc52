#pragma once
// The athlete renamer "athleterenamer": a folder's analysis files are read, their athletes listed
// once each; the coach picks one, types the new name and Change carries it into the run records,
// the run videos beside the files and the boat-motion recording, all or nothing
// (athlete_rename_plan.h, athlete_rename_apply.h). Change first works out the plan and lists
// every file it changes for the coach to confirm. Plan and rename run off the main thread; the
// labels follow by queued signals and the buttons wait meanwhile.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/view_controller.h"
#include "video_tools/athleterenamer/athlete_rename_apply.h"
#include "video_tools/folderplayer/pick_list.h"

namespace gt::video_tools {

// What one rename brings back to the screen.
struct AthleteRenameResult {
    std::string oldName, newName;  // as asked
    AthleteRenamePlan plan;
    std::optional<ApplyOutcome> applied;  // none when the check found problems
};

// Carries a rename job's reports to the main thread (it lives there); the screen listens.
class AthleteRenameRelay : public QObject {
    Q_OBJECT
signals:
    void progress(gt::video_tools::PlanProgress progress);
    void planned(std::shared_ptr<gt::video_tools::AthleteRenameResult> result);
    void finished(std::shared_ptr<gt::video_tools::AthleteRenameResult> result);
};

class athleterenamerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit athleterenamerVC(QWidget* parent = nullptr);
    ~athleterenamerVC() override;

    void viewDidLoad() override;

    void importA();
    void butfunc(int row);
    void changeA();
    void reloadAthletes(const std::filesystem::path& folder);
    bool isRenaming() const { return renaming_; }

    // For tests: how the rename's steps go (a hook that fails step n); empty in the program.
    ApplyOptions applyOptions;

    QLabel* backgroundIV = nullptr;
    QPushButton* importB = nullptr;
    QLabel* noffilesL = nullptr;
    QLabel* nofvideosL = nullptr;
    QLabel* processL = nullptr;
    PickList* athleteTV = nullptr;
    QLineEdit* oldnameTF = nullptr;
    QLineEdit* newnameTF = nullptr;
    QPushButton* changeB = nullptr;

    std::vector<std::filesystem::path> filesURL;  // each analysis file once, in the order found
    std::vector<std::string> names;               // distinct first names, in order of first appearance
    int selectedAthelte = -1;
    std::optional<std::filesystem::path> involvingFolder;

signals:
    // After the progress labels change (for those who follow the rename).
    void progressShown(const QString& files, const QString& videos);
    void renameFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void collectFiles(const std::filesystem::path& folder);
    void collectNames();
    void showProgress(const PlanProgress& p);
    // The plan checked: refused, confirmed and carried out, or cancelled.
    void confirmPlan(const std::shared_ptr<AthleteRenameResult>& result);
    void finishRename(const std::shared_ptr<AthleteRenameResult>& result);
    void setWorking(bool working);

    bool renaming_ = false;
};

void registerAthleteRenamerScreens();

}  // namespace gt::video_tools
