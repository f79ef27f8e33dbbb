#pragma once

namespace dovik {

// What a turn came to, as the rules tell the window at its end.
enum class TurnEnd {
    GameGoesOn,
    Lost,      // a battle left ピモ's stamina below 1
    Won,       // the treasure, and no record
    NewRecord, // the treasure with the level's new record, which waits for its holder's name
};

} // namespace dovik
