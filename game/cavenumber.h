#pragma once

#include "game/levels.h"

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace dovik {

// A cave number names a cave and the whole game played in it: the same number
// and the same clicks play the same game. It has ten digits; the first is the
// level (1 Easy, 2 Nomal, 3 Hard), the other nine pick the cave.
inline constexpr quint32 CavesPerLevel = 1000000000;

constexpr quint32 MakeCaveNumber(qint16 level, quint32 cave)
{
    return quint32(level) * CavesPerLevel + cave % CavesPerLevel;
}

constexpr qint16 CaveNumberLevel(quint32 number)
{
    return qint16(number / CavesPerLevel);
}

// The cave number a player wrote, as the About box shows it; none for any
// other text.
std::optional<quint32> ParseCaveNumber(QStringView text);

} // namespace dovik
