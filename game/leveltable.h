#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace dovik {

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

// Any level other than 1 or 2 counts as Hard, as the level name in lbl_S(0) does.
constexpr const LevelCounts &CountsForLevel(qint16 level)
{
    return level == 1 ? EasyCounts : level == 2 ? NormalCounts : HardCounts;
}

// The level names as lbl_S(0) and the Level menu show them; "Nomal" is the
// game's own spelling.
inline const char *const LevelNames[4] = {nullptr, QT_TRANSLATE_NOOP("Levels", "Easy"),
                                          QT_TRANSLATE_NOOP("Levels", "Nomal"),
                                          QT_TRANSLATE_NOOP("Levels", "Hard")};

inline QString LevelName(qint16 level)
{
    return QCoreApplication::translate("Levels", LevelNames[level == 1 ? 1 : level == 2 ? 2 : 3]);
}

} // namespace dovik
