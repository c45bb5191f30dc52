/*
 * Pure calculations for the folder player: results depend on the arguments alone, and the caller
 * applies them to its widgets and keeps the state between calls.
 */
#include "video_tools/folderplayer/folder_player_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace gt::video_tools {

// Qt wants the top edge: in a parent 600 high, a frame at y 100 and 200 high gets top 600 - 100 -
// 200 = 300.
QRect toQtGeometry(const Frame& f, double parentHeight) {
    return QRect(int(std::lround(f.x)), int(std::lround(parentHeight - f.y - f.height)),
                 int(std::lround(f.width)), int(std::lround(f.height)));
}

Frame fromQtGeometry(const QRect& r, double parentHeight) {
    return Frame{double(r.x()), parentHeight - r.y() - r.height(), double(r.width()), double(r.height())};
}

QString sliderRateText(double value) {
    return QString::asprintf("%.2f", value);
}

QString chronometerText(double currentSeconds, double initialSeconds, bool running) {
    if (!running) return QStringLiteral("0.00");
    const double value = std::round((currentSeconds - initialSeconds) * 100.0) / 100.0;
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, r.ptr);
    // A whole number comes out without a point, so 12 becomes "12.0". Text with an exponent, "nan"
    // or "inf" is left alone.
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    return QString::fromStdString(text);
}

int arrowTarget(int n, int delta, int count) {
    // Tested first because clamp needs an upper bound that is not below 0.
    if (count <= 0) return -1;
    return std::clamp(n + delta, 0, count - 1);
}

EndOfVideo nextAtEnd(int n, int count) {
    const int next = n + 1;
    // At row 4 of 5 the row stays 4; an empty list gives -1.
    if (next >= count) return {std::max(count - 1, -1), false};
    return {next, true};
}

Frame fullViewFrame(double width, double height) {
    return Frame{0, 0, width, height};
}

// Works on copies of the phase and frames and returns both, so the caller has to pass them back at
// the next press.
CompareStep stepComparison(int compphase, int n, int fileCount, double W, double H,
                           const CompareFrames& frames) {
    CompareStep out;
    out.compphase = compphase;
    out.frames = frames;
    CompareFrames& f = out.frames;
    switch (compphase) {
        case 0: {
            out.action = CompareAction::enterLayout;
            // The file list above the comparison list.
            f.filesSV.height = H - f.compSV.height;
            f.filesSV.y = f.compSV.height;
            out.compphase = fileCount == 0 ? 3 : 1;
            // The main player in the upper half, flush left, 16:9; the second in the lower half.
            f.folderP.height = H * 0.5;
            f.folderP.width = f.folderP.height * 1.777;
            f.folderP.x = 0;
            f.folderP.y = H * 0.5;
            f.compP.width = f.folderP.width;
            f.compP.height = f.folderP.height;
            f.compP.x = 0;
            f.compP.y = 0;
            return out;
        }
        case 1:
        case 2:
            // Without a chosen row the phase stays put and the action stays none, so the press can
            // be repeated.
            if (n < 0) return out;
            out.action = compphase == 1 ? CompareAction::takeFirst : CompareAction::takeSecond;
            out.compphase = compphase + 1;
            return out;
        default:
            out.action = CompareAction::leave;
            out.compphase = 0;
            f.filesSV.height = H;
            f.filesSV.y = 0;
            // The player takes the width beside the file list and sits at the top: W 1000 and a
            // list 200 wide give 800 by about 450.
            f.folderP.width = W - f.filesSV.width;
            f.folderP.height = f.folderP.width / 1.777;
            f.folderP.x = 0;
            f.folderP.y = H - f.folderP.height;
            return out;
    }
}

}  // namespace gt::video_tools
