// The folder player's comparison of two videos one above the other, and its drawing overlay.
#include <QFile>

#include "core/file_urls.h"
#include "video_tools/folderplayer/folderplayerVC.h"
#include "video_tools/folderplayer/video_folder.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

CompareFrames folderplayerVC::compareFrames() const {
    // The values are matched by position, so their order must follow the fields of CompareFrames.
    return CompareFrames{frameOf(folderP), frameOf(compP), frameOf(filesSV), frameOf(compSV)};
}

// The controls come last because placeControls reads the new frames of folderP and filesSV. It
// also reads compphase, so callers set that first.
void folderplayerVC::applyCompareFrames(const CompareFrames& f) {
    setFrame(filesSV, f.filesSV);
    setFrame(folderP, f.folderP);
    setFrame(compP, f.compP);
    setFrame(compSV, f.compSV);
    placeControls();
}

void folderplayerVC::reloadCompTV() {
    compTV->clear();
    for (const fs::path& p : compURL) compTV->addItem(rowTitle(p));
}

// Each press of C advances one step: show the layout, take the current row as first video, take
// another as second, leave. stepComparison decides from the phase and n; this method carries the
// decision out, and on none nothing changes.
void folderplayerVC::stepComparisonMode() {
    const CompareStep step =
        stepComparison(compphase, n, int(fileURLs.size()), width(), height(), compareFrames());
    switch (step.action) {
        case CompareAction::none:
            return;
        case CompareAction::enterLayout:
            compP->show();
            compSV->show();
            compphase = step.compphase;
            applyCompareFrames(step.frames);
            return;
        case CompareAction::takeFirst:
        case CompareAction::takeSecond:
            if (n >= int(fileURLs.size())) return;
            // Copies the path, so the choice holds even if another folder is listed before the
            // next press.
            compURL.push_back(fileURLs[std::size_t(n)]);
            reloadCompTV();
            compphase = step.compphase;
            if (step.action == CompareAction::takeSecond) {
                playWhenOpened_ = false;  // the pair starts together, not on a click
                // compURL is emptied on leaving and gains one entry per take, so both entries
                // exist here.
                showVideoIn(mainPlayer_.get(), folderP, compURL[0]);
                showVideoIn(compPlayer_.get(), compP, compURL[1]);
            }
            return;
        case CompareAction::leave:
            compphase = 0;
            compURL.clear();
            reloadCompTV();
            compP->hide();
            compSV->hide();
            // The players stay as they are: the main one keeps the first video.
            applyCompareFrames(step.frames);
            return;
    }
}

// Switching off hides the overlay and its two tools without calling clear; cleanA does that.
void folderplayerVC::allowdrawA() {
    const bool on = allowdrawB->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(drawerV), static_cast<QWidget*>(cleanB), static_cast<QWidget*>(coloroptions)})
        w->setVisible(on);
    if (on) drawerV->raise();
}

void folderplayerVC::cleanA() {
    drawerV->clear();
}

void folderplayerVC::coloroptionA() {
    // An index without a colour leaves the current drawing colour in place.
    if (auto c = drawingColorAt(coloroptions->currentIndex())) drawerV->setColor(*c);
}

}  // namespace gt::video_tools
