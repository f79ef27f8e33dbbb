#pragma once

#include "game/cuefiles.h"

#include <QString>

namespace dovik {

// A cue as the player takes it: a path text appended to the program folder,
// backslashes and all, such as "\snd\Popen.wav".
inline QString CueText(Cue cue)
{
    return QStringLiteral("\\%1\\%2").arg(QLatin1String(CueFolderName), QLatin1String(CueFileName(cue)));
}

} // namespace dovik
