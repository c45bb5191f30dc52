#pragma once
// Several players driven as one: started and stopped together on one clock, moved by the same
// amounts (so their offsets stay), stepped together, and placed at one recording moment.
//
// The players share one budget for decoded frames (FrameBudget::defaultGroupBytes, grown up to
// groupCeilingBytes for players whose group of pictures needs more, as 4K ones do), split
// among the players on screen, and the readers share the machine's decoder threads. A step is
// given to every player only once each one on screen has shown the frame of the step before:
// steps asked for meanwhile wait in the group, so the pictures never drift apart while a key is
// held; a hidden player carries out the steps given as it can.
//
// When the budget is short (FrameBudget::isShort: four 4K players cannot each hold a group of
// pictures, and would decode each group several times over), the group steps one player first:
// the first one shown (the lead) gets the steps, and all of the budget but the others' small
// shares; the others stand by, and when the key is let go (stepsEnded) they catch up at once,
// each with one seek, side by side, by as much as the lead moved. Should no release come (the
// window lost the keyboard while the key was held), they catch up missedReleaseMs after the last
// step. The lead keeps its room (the next held key is answered at once) until the group plays,
// its players change or the budget is no longer short.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/media/frame_budget.h"
#include "platform/media/player.h"

namespace gt::media {

class PlayerGroup : public Transport {
public:
    PlayerGroup();
    ~PlayerGroup();
    PlayerGroup(const PlayerGroup&) = delete;
    PlayerGroup& operator=(const PlayerGroup&) = delete;

    void add(Player* player);
    void remove(Player* player);
    std::vector<Player*> players() const;

    void setRate(double rate) override;     // all start on one anchor, or all stop
    double rate() const override;           // the first player's rate
    void seek(MediaTime time) override;     // every player to the same media time
    void seekBy(MediaTime delta) override;  // every player by the same amount
    void stepForward() override;
    void stepBackward() override;
    void stepsEnded() override;

    // Seeks each player to the point of its video recorded at `secondsSince1970`, by its own
    // recording start; players without a known start, or whose video does not cover that
    // moment, stay where they are. Returns how many players were moved.
    int placeAtRecordingMoment(double secondsSince1970);

    const std::shared_ptr<FrameBudget>& frameBudget() const { return budget_; }
    // Steps asked for that wait for a player still showing the step before (+ forward, - back).
    int waitingSteps() const { return waitingSteps_; }

    // After the last step, how long the lead stays alone when no release comes.
    static constexpr int missedReleaseMs = 1000;
    // The player stepped first while the budget is short, else null.
    Player* servedFirst() const { return leadFirst_ ? lead_.data() : nullptr; }
    // Whether the others have still to catch up with the steps of the one stepped first.
    bool othersBehind() const;

private:
    void step(int direction);
    void stepWhenSettled();
    bool anyBusy() const;
    void chooseService();
    void serveLeadFirst();
    // Moves the others by as much as the lead moved (once it has settled, or at once with `now`).
    void catchUp(bool now = false);
    // Catches up at once and shares the budget equally again.
    void shareAgain();

    std::vector<QPointer<Player>> players_;
    std::shared_ptr<FrameBudget> budget_;
    QObject context_;  // owns the connections to the players
    int waitingSteps_ = 0;
    bool leadFirst_ = false;
    bool released_ = false;  // stepsEnded came after the last step
    QPointer<Player> lead_;
    MediaTime leadFrom_;  // the lead's time when the others last stood with it
    QTimer catchUpTimer_;
};

}  // namespace gt::media
