#pragma once

#include "game/monsters.h"
#include "game/portrait.h"

#include <QString>

namespace dovik {

// What a sighted player sees, in the short words a screen reader speaks.

// A board panel showing the tile of this index (game/tiles.h).
QString PanelName(int tile);
QString PortraitName(Portrait portrait);
// Frame 1 to MonsterFrameCount of a monster.
QString MonsterName(MonsterKind kind, int frame);
// The treasure picture.
QString TreasureName();
// A cave level, as the level box is read out.
QString SpokenLevelName(qint16 level);

} // namespace dovik
