#pragma once

#include <QString>

namespace dovik {

// What a sighted player sees, in the short words a screen reader speaks.

// A board panel showing tile 0 (face down) to 6.
QString PanelName(int tile);
// ピモ's portrait n (1, 3 to 12).
QString PortraitName(int n);
// Frame 1 to 3 of monster kind 1 to 3.
QString MonsterName(int kind, int frame);
// The treasure picture.
QString TreasureName();

} // namespace dovik
