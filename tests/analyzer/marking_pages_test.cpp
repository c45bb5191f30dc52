// The comments-and-tags pane's pages, placed for the page's size.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analyzer/screen/marking_pages.h"

using namespace gt::analyzer;

namespace {

using Named = std::vector<std::pair<std::string, Frame>>;

// The drawn-size test pairs this list with its own by index, so both must keep the same order. A
// frame added or moved here has to be added or moved in drawnLosses too; the same holds for the
// tag page's list and drawnTags.
Named named(const TimeLossPageFrames& f) {
    return {{"gateCombination", f.gateCombination},
            {"gateDetails", f.gateDetails},
            {"style", f.style},
            {"waterFeature", f.waterFeature},
            {"reason", f.reason},
            {"newTimeLoss", f.newTimeLoss},
            {"losses", f.losses},
            {"marks", f.marks},
            {"reasons", f.reasons},
            {"markLabel", f.markLabel},
            {"comment", f.comment}};
}

Named named(const TagPageFrames& f) {
    return {{"tagWord", f.tagWord}, {"words", f.words}, {"tags", f.tags}, {"comment", f.comment}};
}

// The comparisons are strict, so frames that only share an edge count as apart. A frame from x 10
// to 150 does not overlap one starting at 150, but does overlap one starting at 149 if their y
// ranges also meet.
bool overlap(const Frame& a, const Frame& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

// Every control inside the page, none over another, tables keeping room for rows.
void expectLaidOut(const Named& frames, QSizeF page) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& [name, f] = frames[i];
        EXPECT_GE(f.x, 0) << name;
        EXPECT_GE(f.y, 0) << name;
        EXPECT_LE(f.maxX(), page.width()) << name;
        EXPECT_LE(f.maxY(), page.height()) << name;
        // 22 is the height of the drawn markLabel, the lowest control on either page, so a control
        // squeezed flatter than that fails.
        EXPECT_GE(f.h, 22) << name;
        // Starting at i + 1 takes each pair once and keeps a frame from being compared with
        // itself, which would count as an overlap.
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(overlap(f, frames[j].second)) << name << " over " << frames[j].first;
    }
}

}  // namespace

TEST(MarkingPages, AtTheDrawnSizeEveryControlKeepsItsDrawnFrame) {
    const QSizeF page = markingPageSize({800, 550});
    EXPECT_EQ(page, QSizeF(markingPageWidth, markingPageHeight));
    // 300 stands for the measured width of the loss text. The drawn column is 370 wide, so the
    // text fits on one line and markLabel keeps its height of 22.
    const TimeLossPageFrames t = timeLossPageFrames(page, 300, 15);
    const Named drawnLosses = {{"gateCombination", {10, 460, 140, 28}}, {"gateDetails", {155, 460, 120, 28}},
                               {"style", {280, 460, 120, 28}},          {"waterFeature", {405, 460, 120, 28}},
                               {"reason", {530, 460, 240, 28}},         {"newTimeLoss", {400, 426, 130, 28}},
                               {"losses", {10, 190, 380, 260}},         {"marks", {400, 190, 370, 222}},
                               {"reasons", {10, 10, 380, 170}},         {"markLabel", {400, 160, 370, 22}},
                               {"comment", {400, 10, 370, 145}}};
    const Named gotLosses = named(t);
    for (std::size_t i = 0; i < drawnLosses.size(); ++i)
        EXPECT_EQ(gotLosses[i].second, drawnLosses[i].second) << drawnLosses[i].first;
    const Named drawnTags = {{"tagWord", {10, 460, 250, 28}},
                             {"words", {10, 10, 250, 440}},
                             {"tags", {270, 170, 500, 315}},
                             {"comment", {270, 10, 500, 150}}};
    const Named gotTags = named(tagPageFrames(page));
    for (std::size_t i = 0; i < drawnTags.size(); ++i)
        EXPECT_EQ(gotTags[i].second, drawnTags[i].second) << drawnTags[i].first;
}

TEST(MarkingPages, NarrowAndLowPagesKeepEveryControlWholeAndApart) {
    // A 1280-wide screen gives the pane 480; a comparison on a low screen takes height from it.
    const QSizeF panes[] = {{480, 550}, {640, 550}, {480, 380}, {1000, 700}, {800, 550}};
    for (const QSizeF pane : panes) {
        // The trace adds the pane's size, such as "480x380", to a failure below, which otherwise
        // names only the control.
        SCOPED_TRACE(std::to_string(int(pane.width())) + "x" + std::to_string(int(pane.height())));
        const QSizeF page = markingPageSize(pane);
        const TimeLossPageFrames t = timeLossPageFrames(page, 300, 15);
        // Smaller pages have no drawn frames to compare with, so only the rules are checked:
        // inside the page, apart, and high enough.
        expectLaidOut(named(t), page);
        // The pop-ups and the button keep their drawn widths.
        EXPECT_EQ(t.reason.w, 240);
        EXPECT_EQ(t.newTimeLoss.w, 130);
        // A column too narrow for the measured loss on one line gives it two.
        EXPECT_EQ(t.markLabel.h, t.markLabel.w >= 300 ? 22 : 34);
        expectLaidOut(named(tagPageFrames(page)), page);
    }
}
