#include "platform/media/player_group.h"

#include <algorithm>

namespace gt::media {

PlayerGroup::PlayerGroup()
    : budget_(std::make_shared<FrameBudget>(FrameBudget::defaultGroupBytes, FrameBudget::groupCeilingBytes)) {
    catchUpTimer_.setSingleShot(true);
    catchUpTimer_.setInterval(missedReleaseMs);
    QObject::connect(&catchUpTimer_, &QTimer::timeout, &context_, [this] { catchUp(); });
}

PlayerGroup::~PlayerGroup() {
    for (Player* p : players()) QObject::disconnect(p, nullptr, &context_, nullptr);
}

void PlayerGroup::add(Player* player) {
    if (!player || std::find(players_.begin(), players_.end(), player) != players_.end()) return;
    shareAgain();
    players_.emplace_back(player);
    player->setFrameBudget(budget_);
    QObject::connect(player, &Player::settled, &context_, [this] { stepWhenSettled(); });
}

void PlayerGroup::remove(Player* player) {
    if (!player) return;
    const auto before = players_.size();
    std::erase_if(players_, [player](const QPointer<Player>& p) { return p == player; });
    if (players_.size() == before) return;
    shareAgain();
    QObject::disconnect(player, nullptr, &context_, nullptr);
    player->setServedFirst(false);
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
    if (rate > 0) shareAgain();  // playing, every player reads on a few frames ahead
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
    if (lead_) leadFrom_ = lead_->currentTime();  // all to one time: nothing to catch up
}

void PlayerGroup::seekBy(MediaTime delta) {
    waitingSteps_ = 0;
    catchUp(true);
    // Every target from the times before any player moves.
    std::vector<std::pair<Player*, MediaTime>> targets;
    for (Player* p : players())
        if (p->hasItem()) targets.emplace_back(p, p->currentTime() + delta);
    for (auto& [p, t] : targets) p->seek(t);
    if (lead_) leadFrom_ = lead_->currentTime();
}

// The players on screen are served first: a hidden one carries out its steps as it can, and
// the next step waits only for those shown (for all of them when none is).
bool PlayerGroup::anyBusy() const {
    if (leadFirst_) return lead_ && lead_->isBusy();
    const auto all = players();
    const bool anyShown = std::any_of(all.begin(), all.end(), [](Player* p) { return p->isShown(); });
    return std::any_of(all.begin(), all.end(),
                       [anyShown](Player* p) { return p->isBusy() && (p->isShown() || !anyShown); });
}

void PlayerGroup::serveLeadFirst() {
    const auto all = players();
    const auto shown = std::find_if(all.begin(), all.end(), [](Player* p) { return p->isShown(); });
    Player* first = shown != all.end() ? *shown : nullptr;
    if (!first || !first->hasItem()) return;
    leadFirst_ = true;
    lead_ = first;
    leadFrom_ = first->currentTime();
    // In this order, so that no reader holds more than the budget gives it meanwhile: the lead
    // told first (it keeps an equal share until the budget serves it), the others once it does.
    first->setServedFirst(true);
    budget_->setServedFirst(true);
    for (Player* p : all)
        if (p != first) p->setServedFirst(false);
}

void PlayerGroup::catchUp(bool now) {
    if (!leadFirst_ || !lead_) return;
    if (!now && (waitingSteps_ != 0 || lead_->isBusy())) {
        catchUpTimer_.start();  // again once the lead has settled
        return;
    }
    catchUpTimer_.stop();
    // By as much as the lead moved since they last stood with it (the frame it shows: steps not
    // shown yet are dropped, as a seek drops them for the lead).
    const MediaTime moved = lead_->currentTime() - leadFrom_;
    if (moved.isValid() && moved.value != 0) {
        // The lead idles meanwhile: its decoders' pictures make room for the others' threads.
        lead_->restIdleDecoders();
        for (Player* p : players())
            if (p != lead_ && p->hasItem()) p->seek(p->currentTime() + moved);
    }
    leadFrom_ = lead_->currentTime();
}

void PlayerGroup::shareAgain() {
    if (!leadFirst_) return;
    catchUp(true);
    leadFirst_ = false;
    lead_.clear();
    budget_->setServedFirst(false);  // first: the lead's share shrinks before the others grow
    for (Player* p : players()) p->setServedFirst(false);
}

bool PlayerGroup::othersBehind() const {
    return leadFirst_ && lead_ && (catchUpTimer_.isActive() || lead_->currentTime() != leadFrom_);
}

void PlayerGroup::step(int direction) {
    if (leadFirst_) {
        if (lead_) {
            if (direction > 0)
                lead_->stepForward();
            else
                lead_->stepBackward();
        }
        catchUpTimer_.start();
        return;
    }
    for (Player* p : players()) {
        if (direction > 0)
            p->stepForward();
        else
            p->stepBackward();
    }
}

void PlayerGroup::stepForward() {
    released_ = false;
    setRate(0);
    chooseService();
    if (anyBusy())
        ++waitingSteps_;
    else
        step(+1);
}

void PlayerGroup::stepBackward() {
    released_ = false;
    setRate(0);
    chooseService();
    if (anyBusy())
        --waitingSteps_;
    else
        step(-1);
}

// A short budget steps the first player shown first (a new one when it is hidden); one that is
// no longer short (players hidden or gone) steps them all together again.
void PlayerGroup::chooseService() {
    if (!budget_->isShort()) return shareAgain();
    if (leadFirst_ && lead_ && lead_->isShown()) return;
    shareAgain();
    serveLeadFirst();
}

void PlayerGroup::stepsEnded() {
    released_ = true;
    // The steps still waiting are carried out first; the last one's frame then brings the
    // others (stepWhenSettled).
    if (leadFirst_ && lead_ && waitingSteps_ == 0 && !lead_->isBusy()) catchUp(true);
}

void PlayerGroup::stepWhenSettled() {
    if (waitingSteps_ == 0 && released_ && leadFirst_ && lead_ && !lead_->isBusy() && othersBehind()) {
        catchUp(true);
        return;
    }
    if (waitingSteps_ == 0 || anyBusy()) return;
    const int direction = waitingSteps_ > 0 ? 1 : -1;
    waitingSteps_ -= direction;
    step(direction);
}

int PlayerGroup::placeAtRecordingMoment(double secondsSince1970) {
    catchUp(true);  // each to its own moment
    int moved = 0;
    for (Player* p : players()) {
        const auto start = p->recordingStart();
        if (!start || !p->hasItem()) continue;
        const double offset = secondsSince1970 - start->secondsSince1970;
        if (offset < 0 || offset > p->duration().seconds()) continue;
        p->seek(MediaTime::fromSeconds(offset, p->asset()->timescale));
        ++moved;
    }
    if (lead_) leadFrom_ = lead_->currentTime();
    return moved;
}

}  // namespace gt::media
