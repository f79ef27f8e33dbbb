#pragma once

#include "game/game.h"
#include "game/gamestate.h"
#include "game/randomsource.h"
#include "records/recordstore.h"
#include "sound/cueplayer.h"
#include "ui/playback.h"

#include <QString>

#include <optional>

namespace dovik {

// What one run of the game holds from its start to its end: the game state
// and its rules, the records, the cues and the playback the rules speak to.
// Made where the program starts, before the window, which it outlives.
class Session {
public:
    // The rules draw from random, which outlives the session. The records are
    // loaded at once; the cues are snd/ in cueFolder, and none without one.
    Session(RandomSource &random, const QString &recordFile, const QString &cueFolder = QString());

    GameState state;
    RecordStore records;
    CuePlayer cues;
    Playback playback;
    Game game;
    // Why the records could not be loaded, none when they could; the window
    // shows it once it is up.
    std::optional<FileFailure> loadFailure;
};

} // namespace dovik
