#pragma once
// The players' times as the marks keep them: a mark stores a CMTime of the analysis file, a
// player speaks media times. A view without a player (no video loaded yet) has no time.
#include "analyzer/tables/marking.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "records/coding/coding.h"

namespace gt::analyzer {

inline CMTime cmTimeOf(media::MediaTime t) {
    if (!t.isValid()) return CMTime::zero();
    return CMTime{t.value, t.timescale, CMTime::Valid, 0};
}

inline media::MediaTime playerTimeOf(const CMTime& t) {
    if (t.timescale <= 0) return media::MediaTime::zero();
    return media::MediaTime{t.value, t.timescale};
}

inline media::Player* viewPlayer(media::PlayerView* view) {
    return view ? view->player() : nullptr;
}

// The main player to the seek's main time, the second to its comparison time when it has one;
// a view without a player stays where it is.
inline void seekPlayers(const Seek& seek, media::PlayerView* main, media::PlayerView* comparison) {
    if (media::Player* p = viewPlayer(main)) p->seek(playerTimeOf(seek.main));
    if (seek.comparison)
        if (media::Player* p = viewPlayer(comparison)) p->seek(playerTimeOf(*seek.comparison));
}

}  // namespace gt::analyzer
