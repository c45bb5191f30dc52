#include "platform/media/player_group.h"

#include <algorithm>

namespace gt::media {

PlayerGroup::PlayerGroup()
    : budget_(std::make_shared<FrameBudget>(FrameBudget::defaultGroupBytes, FrameBudget::groupCeilingBytes)) {
}

PlayerGroup::~PlayerGroup() {
    for (Player* p : players()) QObject::disconnect(p, nullptr, &context_, nullptr);
}

void PlayerGroup::add(Player* player) {
    if (!player || std::find(players_.begin(), players_.end(), player) != players_.end()) return;
    players_.emplace_back(player);
    player->setFrameBudget(budget_);
    QObject::connect(player, &Player::settled, &context_, [this] { stepWhenSettled(); });
}

void PlayerGroup::remove(Player* player) {
    if (!player) return;
    const auto before = players_.size();
    std::erase_if(players_, [player](const QPointer<Player>& p) { return p == player; });
    if (players_.size() == before) return;
    QObject::disconnect(player, nullptr, &context_, nullptr);
    player->setFrameBudget(nullptr);
    stepWhenSettled();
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
        if (rate <= 0)
            p->pauseAt(anchor);
        else if (p->isPlaying())
            p->setRate(rate);
        else
            p->startAt(rate, anchor);
    }
}

double PlayerGroup::rate() const {
    const auto all = players();
    return all.empty() ? 0 : all.front()->rate();
}

void PlayerGroup::seek(MediaTime time) {
    waitingSteps_ = 0;
    for (Player* p : players()) p->seek(time);
}

void PlayerGroup::seekBy(MediaTime delta) {
    waitingSteps_ = 0;
    // Every target from the times before any player moves.
    std::vector<std::pair<Player*, MediaTime>> targets;
    for (Player* p : players())
        if (p->hasItem()) targets.emplace_back(p, p->currentTime() + delta);
    for (auto& [p, t] : targets) p->seek(t);
}

// The players on screen are served first: a hidden one carries out its steps as it can, and
// the next step waits only for those shown (for all of them when none is).
bool PlayerGroup::anyBusy() const {
    const auto all = players();
    const bool anyShown = std::any_of(all.begin(), all.end(), [](Player* p) { return p->isShown(); });
    return std::any_of(all.begin(), all.end(),
                       [anyShown](Player* p) { return p->isBusy() && (p->isShown() || !anyShown); });
}

void PlayerGroup::step(int direction) {
    for (Player* p : players()) {
        if (direction > 0)
            p->stepForward();
        else
            p->stepBackward();
    }
}

void PlayerGroup::stepForward() {
    setRate(0);
    if (anyBusy())
        ++waitingSteps_;
    else
        step(+1);
}

void PlayerGroup::stepBackward() {
    setRate(0);
    if (anyBusy())
        --waitingSteps_;
    else
        step(-1);
}

void PlayerGroup::stepWhenSettled() {
    if (waitingSteps_ == 0 || anyBusy()) return;
    const int direction = waitingSteps_ > 0 ? 1 : -1;
    waitingSteps_ -= direction;
    step(direction);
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
