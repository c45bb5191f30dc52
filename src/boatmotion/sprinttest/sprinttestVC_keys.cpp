#include <QKeyEvent>

#include "app/app_state.h"
#include "boatmotion/sprinttest/sprint_computation.h"
#include "boatmotion/sprinttest/sprinttestVC.h"
#include "core/log.h"
#include "kit/boatmotion/sample_lookup.h"
#include "platform/media/player.h"

namespace gt::boatmotion {

std::optional<std::size_t> sprinttestVC::sampleAtVideoTime() const {
    const auto t = sprinttestP->currentSeconds();
    if (!t || curbmdata.empty()) return std::nullopt;
    // The nearest sample: a video time between two samples is the one closer to it.
    return nearestIndex(*columns_.times(), *t, std::numeric_limits<double>::infinity(),
                        columns_.timesAscend());
}

bool sprinttestVC::handleKey(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (event->key()) {
        case Qt::Key_I:
            importVideoAndRecording();
            return true;
        case Qt::Key_S:
            markSprint();
            return true;
        case Qt::Key_A: {
            const auto t = sprinttestP->currentSeconds();
            if (!t || curbmdata.empty()) return true;
            const auto nearest = sampleAtVideoTime();
            log(std::to_string(nearest.value_or(0)) + " vs " +
                std::to_string(matchingIndex(*columns_.times(), *t, 3)));
            return true;
        }
        case Qt::Key_Up:
            if (alldata.athletes.empty()) return true;
            selectedAthlete = std::max(0, selectedAthlete - 1);
            reloadSplits();
            redrawRecordingChart();
            redrawResultsChart();
            return true;
        case Qt::Key_Down:
            if (alldata.athletes.empty()) return true;
            selectedAthlete = std::min(selectedAthlete + 1, static_cast<int>(alldata.athletes.size()) - 1);
            reloadSplits();
            redrawRecordingChart();
            redrawResultsChart();
            return true;
        case Qt::Key_Left:
            if (selectedAthlete >= static_cast<int>(alldata.athletes.size())) return true;
            selectedData = std::max(1, selectedData - 1);
            redrawResultsChart();
            return true;
        case Qt::Key_Right:
            if (selectedAthlete >= static_cast<int>(alldata.athletes.size())) return true;
            selectedData = std::min(3, selectedData + 1);
            redrawResultsChart();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!sprinttestP->hasVideo()) {
                appState().dialogs().message(QStringLiteral("Be careful!"),
                                             QStringLiteral("Import splits first"));
                return true;
            }
            sprinttestP->player()->setRate(sprinttestP->player()->rate() == 0 ? 1.0 : 0.0);
            return true;
        case Qt::Key_Escape:
            if (QWidget* w = window()) w->setWindowState(w->windowState() ^ Qt::WindowFullScreen);
            return true;
        default:
            return false;
    }
}

void sprinttestVC::markSprint() {
    if (loadingRecording_) return;
    const auto index = sampleAtVideoTime();
    if (!index) return;  // no video or no samples yet
    if (startandstop.empty()) {
        startandstop.push_back(*index);
        log("Start mark " + std::to_string(*index));
        return;
    }
    const std::size_t first = startandstop.front();
    startandstop.clear();
    computeSprint(first, *index);
}

}  // namespace gt::boatmotion
