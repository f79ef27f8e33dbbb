// The tests run from their own folder, not the program's, so they name the
// built sound module themselves.
#include "sound/cueplayer.h"

namespace {
const bool soundModuleSet = (dovik::CuePlayer::SetSoundModule(QStringLiteral(DOVIK_SOUND_MODULE)), true);
}
