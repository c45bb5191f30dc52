/*
 * Computes frames for the screen's panes, gauges and panels from sizes and flags. The functions
 * keep no state and touch no widget: callers pass measurements in and get new frames back. Apart
 * from the two conversions to and from Qt rectangles, y grows upward, so stacking means adding
 * heights from the bottom. The main stacking function settles the normal or comparing layout first
 * and lets the multi-21 view override it; the player functions build on one shared frame for the
 * main player.
 */
#include "analyzer/screen/pane_layout.h"

#include <algorithm>
#include <cmath>

namespace gt::analyzer {

QRect toQt(const Frame& f, double parentHeight) {
    // Qt wants the top edge measured downward: in a parent 550 high, y 100 and height 330 give 550
    // - 100 - 330 = 120.
    return QRect(static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(parentHeight - f.y - f.h)),
                 static_cast<int>(std::lround(f.w)), static_cast<int>(std::lround(f.h)));
}

Frame fromQt(const QRect& r, double parentHeight) {
    // Uses y plus height because QRect::bottom() is one less than that sum.
    return {static_cast<double>(r.x()), parentHeight - r.y() - r.height(), static_cast<double>(r.width()),
            static_cast<double>(r.height())};
}

namespace {

// One axis: the low margin, the size and the high margin share `delta`.
void resizeAxis(double& origin, double& size, double parentOld, double delta, bool lowFlex, bool sizeFlex,
                bool highFlex) {
    const double low = origin;
    // Taken from the old parent before anything moves. The high margin isn't returned; it is
    // whatever the new origin and size leave.
    const double high = parentOld - origin - size;
    double total = (lowFlex ? low : 0) + (sizeFlex ? size : 0) + (highFlex ? high : 0);
    const int flexCount = int(lowFlex) + int(sizeFlex) + int(highFlex);
    if (flexCount == 0) return;
    auto share = [&](bool flex, double part) {
        if (!flex) return 0.0;
        // With all three parts flexible, 10, 60 and 30 in a parent growing by 50 gain 5, 30 and
        // 15. Parts that sum to 0 have no proportions, so they share equally.
        return total > 0 ? delta * part / total : delta / flexCount;
    };
    const double dLow = share(lowFlex, low);
    const double dSize = share(sizeFlex, size);
    origin += dLow;
    size += dSize;
}

}  // namespace

Frame autoresize(const Frame& f, unsigned mask, QSizeF oldParent, QSizeF newParent) {
    Frame r = f;
    // Both axes use the old parent's size; the low margin is the left one here and the bottom one
    // for y.
    resizeAxis(r.x, r.w, oldParent.width(), newParent.width() - oldParent.width(), mask & minXMargin,
               mask & widthSizable, mask & maxXMargin);
    resizeAxis(r.y, r.h, oldParent.height(), newParent.height() - oldParent.height(), mask & minYMargin,
               mask & heightSizable, mask & maxYMargin);
    return r;
}

unsigned backgroundMask(const std::optional<QString>& model) {
    if (model && (*model == QLatin1String("MacBookAir1,1") || *model == QLatin1String("MacBookAir2,1")))
        return minXMargin | maxYMargin;
    return minXMargin | widthSizable | heightSizable | maxYMargin;
}

PaneOutput layoutPanes(const PaneInput& in) {
    PaneOutput out;
    out.chartHeight = in.chartHeight;
    out.lowcontrol = in.lowcontrol;
    out.comparison = in.comparison;
    out.fixcameras = in.fixcameras;
    out.control = in.control;
    out.splits = in.splits;
    const double L = in.lowcontrol.h, C = in.control.h, K = in.comparison.h;
    const double G = in.chartHeight, T = in.comAndTagHeight, H = in.H;

    // Stacks with the comparison bar's height included. The comparing and multi-21 layouts share
    // it.
    auto stackComparing = [&] {
        out.lowcontrol.y = 0;
        out.comparison.y = L;
        out.fixcameras.y = L;
        out.control.y = L + K;
        out.splits.y = L + C + K;
        // The chart or the pane gives up height before the table above it goes below its header
        // and two rows.
        auto yielding = [&](double drawn) {
            // With H 800, bars totalling 150 and 600 drawn, 800 - 150 - 90 = 560 is given and the
            // table keeps 90. Below 250 the pane stops yielding and the table shrinks instead. The
            // inner min keeps the lower bound from exceeding the upper when less than 250 is
            // drawn, which std::clamp requires.
            return std::clamp(H - (L + C + K) - minSplitsUnderPane, std::min(drawn, 250.0), drawn);
        };
        // The chart goes first: if both flags are set, the pane's height isn't adjusted here.
        if (in.ischartvisible) {
            out.chartHeight = yielding(G);
            out.splits.h = H - (L + C + out.chartHeight + K);
        } else if (in.comAndTagShown) {
            out.comAndTagHeight = yielding(T);
            out.splits.h = H - (L + C + *out.comAndTagHeight + K);
        } else
            out.splits.h = H - (L + C + K);
    };

    // The comparison bar is hidden, so the control bar sits directly on the bottom bar and K isn't
    // counted.
    if (!in.iscomparing) {
        out.comparisonVisible = false;
        out.lowcontrol.y = 0;
        out.comparison.y = L;
        out.fixcameras.y = L;
        out.control.y = L;
        out.splits.y = L + C;
        // The chart's height is taken whichever of the chart and the pane is shown.
        out.splits.h = (in.chartShown || in.comAndTagShown) ? H - (L + C + G) : H - (L + C);
        if (in.comAndTagShown) out.comAndTagHeight = T;
    } else {
        out.comparisonVisible = true;
        stackComparing();
        out.leaveFullView = in.isfullview;
    }

    if (in.iscomparing) {
        out.compPVVisible = true;
        out.name2LToOrigin = true;
        // With another graph choice the value stays empty, which leaves the chart's visibility as
        // it was.
        if (in.ischartvisible && in.graphChoice == 1) out.compchartVisible = true;
    } else {
        out.compPVVisible = false;
        out.name2LHidden = true;
        out.compchartVisible = false;
    }

    // Must follow the branches above, since it overrides their visibility flags and stacks again
    // with K counted.
    if (in.isMulti21) {
        out.compPVVisible = true;
        out.comparisonVisible = false;
        out.comparisonSliderVisible = true;
        stackComparing();
    } else {
        out.comparisonSliderVisible = false;
    }
    // Copied last, once the table's frame is final.
    out.importIm = out.splits;
    return out;
}

GaugeFrames layoutGauges(double W, bool gaugeImpulse, bool gaugeStrokerate) {
    GaugeFrames g;
    g.impulse = {W / 2 - 300, 50, 200, 200};
    g.rotation = {W / 2 + 100, 50, 200, 200};
    // With exactly one flag set both frames take the centre, so either gauge is centred. For W
    // 1280 that is x 540, against 340 and 740 for the pair.
    if (gaugeImpulse != gaugeStrokerate) g.impulse = g.rotation = {W / 2 - 100, 50, 200, 200};
    g.bpmChart = {20, 20, W / 5, W / 7.5};
    g.pitch = {4 * W / 5 - 20, 20, W / 5, W / 6.75};
    return g;
}

KayakCrossFrames showKayakCrossTable(double W, const Frame& splits, double mainPlayerWidth) {
    KayakCrossFrames k;
    k.splits = splits;
    k.splits.x = mainPlayerWidth;
    // For W 1440 and a player 800 wide, each table gets 320 and the second starts at 1120.
    k.splits.w = (W - mainPlayerWidth) * 0.5;
    k.kayakCross = {k.splits.maxX(), k.splits.y, k.splits.w, k.splits.h};
    return k;
}

Frame mainPlayerFrame(double backgroundHeight, double playerWidth) {
    // Rounded to whole points: a width of 600 gives 412.5, hence 413. The y below is derived from
    // the rounded height, so the top edge stays exact.
    const double h = std::round(playerWidth * drawnPlayerHeight / drawnPlayerWidth);
    return {0, backgroundHeight - h, playerWidth, h};
}
PlayerFrames playerFrames(double backgroundHeight, bool twoPlayers, double playerWidth) {
    const Frame alone = mainPlayerFrame(backgroundHeight, playerWidth);
    if (!twoPlayers) return {alone, {0, 0, alone.w, alone.h}};
    // A background 800 high halves to 400, less than the drawn 550. Rounding down keeps the two
    // from overlapping when the height is odd.
    const double h = std::min(alone.h, std::floor(backgroundHeight / 2));
    return {{0, backgroundHeight - h, alone.w, h}, {0, 0, alone.w, h}};
}
double borderPlayerWidth(double chosen, double screenWidth, double screenHeight, double leastTableWidth) {
    const double tallest = std::floor(screenHeight * drawnPlayerWidth / drawnPlayerHeight);
    // Applied after the players' least width, so the tables win. On a 1280 x 800 screen with
    // tables needing 500, a chosen 900 becomes 780; on one 700 wide the player gets 200.
    const double most = std::min(screenWidth - leastTableWidth, tallest);
    return std::round(std::max(0.0, std::min(std::max(chosen, leastPlayerWidth), most)));
}
Frame name1Frame(const Frame& mainPV) {
    return {0, mainPV.y + mainPV.h - 22, 80, 22};
}
Frame drawingOptionsFrame(double H, const Frame& own) {
    return {-72, H / 2 - own.h / 2, own.w, own.h};
}
Frame fullscreenInfoFrame(double W, double H, QSizeF own) {
    return {W - own.width() - 5, H - own.height() - 5, own.width(), own.height()};
}
Frame scatterChartFrame(double W) {
    return {W - 300, 200, 300, 300};
}
Frame initialImpulseGaugeFrame(double W) {
    // Matches the left gauge of layoutGauges when both are placed, as the rotation frame below
    // matches the right one.
    return {W / 2 - 300, 50, 200, 200};
}
Frame initialRotationGaugeFrame(double W) {
    return {W / 2 + 100, 50, 200, 200};
}
Frame rollPanelFrame() {
    return {5, 65, 360, 240};
}
Frame handPanelFrame(QSizeF own) {
    return {200, 65, own.width(), own.height()};
}
Frame pitchPanelFrame(double W) {
    return {W - 366 - 5, 65, 366, 276};
}
Frame linesPanelFrame(double H, double splitsX, double width, double playerHeight) {
    constexpr double drawnHeight = 330, drawnBottom = 100, gapToPlayer = 20, leastHeight = 170, margin = 2;
    const double room = H - playerHeight - gapToPlayer;  // from the bottom to the gap under the player
    // H 1000 with a player 550 high leaves 430: full height at y 100. H 900 leaves 330: height 328
    // at y 2. H 700 leaves 130: the height stops at 170, so the top reaches 172.
    const double h = std::clamp(room - margin, leastHeight, drawnHeight);
    const double y = std::clamp(room - h, margin, drawnBottom);
    return {splitsX - width - 2, y, width, h};
}

StackedBars stackControlBars(double H, const Frame& lowcontrol, const Frame& control, const Frame& splits) {
    // Starts from copies, so x and width, and the control bar's height, pass through unchanged.
    StackedBars s{control, splits};
    s.control.y = lowcontrol.h;
    s.splits.y = lowcontrol.h + control.h;
    s.splits.h = H - s.splits.y;
    return s;
}

}  // namespace gt::analyzer
