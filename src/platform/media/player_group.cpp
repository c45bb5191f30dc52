#include "platform/media/player_group.h"

#include <algorithm>

namespace gt::media {

void PlayerGroup::add(Player* player) {
    if (player && std::find(players_.begin(), players_.end(), player) == players_.end()) players_.emplace_back(player);
}

void PlayerGroup::remove(Player* player) {
    std::erase_if(players_, [player](const QPointer<Player>& p) { return p == player; });
}

std::vector<Player*> PlayerGroup::players() const {
    std::vector<Player*> out;
    for (const auto& p : players_)
        if (p) out.push_back(p);
    return out;
}

void PlayerGroup::setRate(double rate) {
    const auto anchor = Player::Clock::now();
    for (Player* p : players()) {
        if (rate <= 0) p->pauseAt(anchor);
        else if (p->isPlaying()) p->setRate(rate);
        else p->startAt(rate, anchor);
    }
}

double PlayerGroup::rate() const {
    const auto all = players();
    return all.empty() ? 0 : all.front()->rate();
}

void PlayerGroup::seek(MediaTime time) {
    for (Player* p : players()) p->seek(time);
}

void PlayerGroup::seekBy(MediaTime delta) {
    // Every target from the times before any player moves.
    std::vector<std::pair<Player*, MediaTime>> targets;
    for (Player* p : players())
        if (p->hasItem()) targets.emplace_back(p, p->currentTime() + delta);
    for (auto& [p, t] : targets) p->seek(t);
}

void PlayerGroup::stepForward() {
    for (Player* p : players()) p->stepForward();
}

void PlayerGroup::stepBackward() {
    for (Player* p : players()) p->stepBackward();
}

int PlayerGroup::placeAtRecordingMoment(double secondsSince1970) {
    int moved = 0;
    for (Player* p : players()) {
        const auto start = p->recordingStart();
        if (!start || !p->hasItem()) continue;
        const double offset = secondsSince1970 - start->secondsSince1970;
        if (offset < 0 || offset > p->duration().seconds()) continue;
        p->seek(MediaTime::fromSeconds(offset, p->asset()->timescale));
        ++moved;
    }
    return moved;
}

}  // namespace gt::media
