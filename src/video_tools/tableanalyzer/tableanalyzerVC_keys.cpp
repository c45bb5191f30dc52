// The table window's keys, matched by their place on the keyboard as in the run analysis.
#include <QKeyEvent>

#include "kit/input/key_table.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"
#include "video_tools/tableanalyzer/tableanalyzerplayerVC.h"

namespace gt::video_tools {

using analyzer::KeyPosition;

namespace {
constexpr double frameStepSeconds = 0.04;
}

bool tableanalyzerVC::handleKeyPress(QKeyEvent* e) {
    const analyzer::KeyFacts k = analyzer::keyFactsOf(*e);
    if (k.keypad) return false;
    const bool plain = k.modifiers == Qt::NoModifier;
    switch (k.position) {
        // Whatever the modifiers.
        case KeyPosition::A:
            frameStep(-frameStepSeconds);
            return true;
        case KeyPosition::D:
            frameStep(+frameStepSeconds);
            return true;
        case KeyPosition::S:
            cycleSpeed();
            return true;
        case KeyPosition::Return:
        case KeyPosition::Space:
            togglePlayback();
            return true;
        case KeyPosition::Escape:
            if (!playerWindowOpen()) return false;
            playerWindow()->toggleFullScreen();
            return true;
        // The arrows act when released.
        case KeyPosition::Up:
        case KeyPosition::Down:
        case KeyPosition::Left:
        case KeyPosition::Right:
            return true;
        case KeyPosition::C:
            if (!plain) return false;
            toggleComparison();
            return true;
        case KeyPosition::T:
            if (!plain) return false;
            if (playerWindowOpen()) playerWindow()->toggleChrono();
            return true;
        case KeyPosition::I:
            if (k.modifiers != Qt::ControlModifier) return false;
            loadAnalysisFile();
            return true;
        default:
            return false;
    }
}

bool tableanalyzerVC::handleKeyRelease(QKeyEvent* e) {
    const analyzer::KeyFacts k = analyzer::keyFactsOf(*e);
    if (k.keypad) return false;
    int run = 0, section = 0;
    switch (k.position) {
        case KeyPosition::Up:
            run = -1;
            break;
        case KeyPosition::Down:
            run = +1;
            break;
        case KeyPosition::Left:
            section = -1;
            break;
        case KeyPosition::Right:
            section = +1;
            break;
        default:
            return false;
    }
    // A held arrow steps once, when it is let go: X sends a release with every repeat.
    if (e->isAutoRepeat()) return true;
    if (run)
        moveSelectedRun(run);
    else
        moveSelectedSection(section);
    return true;
}

}  // namespace gt::video_tools
