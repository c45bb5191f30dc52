#pragma once
// Several players driven as one: started and stopped together on one clock, moved by the same
// amounts (so their offsets stay), stepped together, and placed at one recording moment.
#include <QPointer>
#include <vector>

#include "platform/media/player.h"

namespace gt::media {

class PlayerGroup : public Transport {
public:
    void add(Player* player);
    void remove(Player* player);
    std::vector<Player*> players() const;

    void setRate(double rate) override;       // all start on one anchor, or all stop
    double rate() const override;             // the first player's rate
    void seek(MediaTime time) override;       // every player to the same media time
    void seekBy(MediaTime delta) override;    // every player by the same amount
    void stepForward() override;
    void stepBackward() override;

    // Seeks each player to the point of its video recorded at `secondsSince1970`, by its own
    // recording start; players without a known start, or whose video does not cover that
    // moment, stay where they are. Returns how many players were moved.
    int placeAtRecordingMoment(double secondsSince1970);

private:
    std::vector<QPointer<Player>> players_;
};

}  // namespace gt::media
