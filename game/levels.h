#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace dovik {

// The cave levels, EasyLevel to LevelCount; each keeps one record.
inline constexpr qint16 EasyLevel = 1;
inline constexpr qint16 NormalLevel = 2;
inline constexpr qint16 HardLevel = 3;
inline constexpr qint16 LevelCount = 3;
// The level of the first game of a run.
inline constexpr qint16 DefaultLevel = NormalLevel;

// The level names as the level box and the Level menu show them; "Nomal" is
// the game's own spelling.
inline const char *const LevelNames[LevelCount + 1] = {nullptr, QT_TRANSLATE_NOOP("Levels", "Easy"),
                                                       QT_TRANSLATE_NOOP("Levels", "Nomal"),
                                                       QT_TRANSLATE_NOOP("Levels", "Hard")};

// Any level other than Easy or Normal is named Hard, as it is played.
inline QString LevelName(qint16 level)
{
    const qint16 named = level == EasyLevel || level == NormalLevel ? level : HardLevel;
    return QCoreApplication::translate("Levels", LevelNames[named]);
}

} // namespace dovik
