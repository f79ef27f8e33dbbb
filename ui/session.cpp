#include "ui/session.h"

#include "game/levels.h"
#include "ui/soundsetting.h"

namespace dovik {

Session::Session(RandomSource &random, const QString &recordFile, const QString &cueFolder)
    : records(recordFile),
      cues(cueFolder, CuePlayer::Deferred{}),
      game(state, playback, random, records)
{
    state.CaveLevel = DefaultLevel;
    cues.SetSoundOn(LoadSoundOn());
    // A record file that cannot be read or made leaves the empty records and
    // the game starts all the same.
    loadFailure = records.Load();
}

} // namespace dovik
