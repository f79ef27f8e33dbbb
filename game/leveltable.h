#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace dovik {

// The cave levels, 1 to LevelCount; each keeps one record.
inline constexpr qint16 EasyLevel = 1;
inline constexpr qint16 NormalLevel = 2;
inline constexpr qint16 HardLevel = 3;
inline constexpr qint16 LevelCount = 3;
// The level of the first game of a run.
inline constexpr qint16 DefaultLevel = NormalLevel;

// What GenerateCave hides for one cave level; the rest of the 500 panels stay empty.
struct LevelCounts {
    qint16 coins;
    qint16 monsters1;
    qint16 monsters2;
    qint16 monsters3;
    qint16 items;
    qint16 events;
};

constexpr LevelCounts EasyCounts{30, 35, 20, 10, 35, 50};
constexpr LevelCounts NormalCounts{30, 40, 30, 15, 30, 50};
constexpr LevelCounts HardCounts{30, 20, 30, 30, 25, 50};

// Any level other than Easy or Normal counts as Hard, as its name does.
constexpr const LevelCounts &CountsForLevel(qint16 level)
{
    return level == EasyLevel ? EasyCounts : level == NormalLevel ? NormalCounts : HardCounts;
}

// The level names as the level box and the Level menu show them; "Nomal" is
// the game's own spelling.
inline const char *const LevelNames[LevelCount + 1] = {nullptr, QT_TRANSLATE_NOOP("Levels", "Easy"),
                                                       QT_TRANSLATE_NOOP("Levels", "Nomal"),
                                                       QT_TRANSLATE_NOOP("Levels", "Hard")};

inline QString LevelName(qint16 level)
{
    const qint16 named = level == EasyLevel || level == NormalLevel ? level : HardLevel;
    return QCoreApplication::translate("Levels", LevelNames[named]);
}

} // namespace dovik
