#pragma once
// The split taker's marks: the run video and its player, the marks taken on it in every mode
// (start and splits, micro splits, upstream steps, tag times), the modes' panes, the run in hand
// stored, reset or taken back from the runs for editing, and its fixed-camera videos.
#include <QString>
#include <cstdint>
#include <memory>

#include "records/analysis/splittakerdata031.h"
#include "splittaker/split_modes.h"
#include "splittaker/split_state.h"

class QEvent;
class QObject;

namespace gt {
class splittakerVC;
}
namespace gt::media {
class Player;
}

namespace gt::splittaker {

class SplitMarks {
public:
    explicit SplitMarks(splittakerVC& screen);
    ~SplitMarks();

    void wireControls();

    // The run video, opened off the window's thread.
    void importRunVideo(const QString& droppedPath = {});
    media::Player* player() const { return player_.get(); }
    CMTime playerTime() const;
    void seekTo(const CMTime& time);
    void stepVideo(double seconds);
    void showKeysHelp();  // the key line, with the step A and D take on the video shown

    // Marks: S takes the next one of the mode shown.
    void takeNextMark();
    void showRun();  // every section label, penalty label and the total from the run in hand
    void applySplitCount();
    void highlightCurrentSection(std::int64_t k);
    // The gate marked in the micro-split and upstream modes, which a gate button chooses.
    std::int64_t& currentGate() { return curGate_; }
    UpstreamCursor& upstream() { return upstream_; }
    void showUpstream(std::int64_t gate);

    // The modes and the detail panes.
    QString modeTitle() const;
    void detailsChosen();

    // The run in hand.
    void clearCurrentRun();
    void loadRunForEditing(std::size_t row);
    void reloadTagTables();
    void reloadFixVideoTable();

    // The section title under the pointer, coloured on a click.
    void followPointerOverTitles(QObject* watched, QEvent* event);
    void colourSectionUnderPointer();

private:
    void openRunVideo(const QString& path);
    void markSplit(std::int64_t n);
    void modeChosen();
    void showDetailsPopUp(bool shown);  // the details pop-up with its caption
    void wireModePanes();
    void markUpstreamTime();
    void markMicroSplit();
    void markTagTime();
    void saveOrChangeRun();
    void resetOrRemoveRun();
    void storeSectionComment();
    void selectCommentSection();
    void selectFixedCameraVideos();
    void playFixedCamera(int row);

    splittakerVC& vc_;
    UpstreamCursor upstream_;
    TagCursor tag_;
    std::int64_t curGate_ = 0;
    int selectedVideo_ = -1;
    int selectedSection_ = -1;
    QString videoname_;
    std::unique_ptr<media::Player> player_;
    std::unique_ptr<media::Player> fixPlayer_;
};

}  // namespace gt::splittaker
