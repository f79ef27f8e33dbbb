#pragma once

#include <QString>

#include <array>

namespace dovik {

// Cue paths as PlayCue takes them: appended to the program folder, backslashes and all.
namespace cue {
inline const QString Open = QStringLiteral("\\snd\\Popen.wav");
inline const QString Item = QStringLiteral("\\snd\\Item.wav");
inline const QString Up = QStringLiteral("\\snd\\Sup.wav");
inline const QString Down = QStringLiteral("\\snd\\Sdown.wav");
inline const QString Crunch = QStringLiteral("\\snd\\Crunch.wav");
inline const QString PimoStrikes = QStringLiteral("\\snd\\Atc1.wav");
inline const QString MonsterStrikes = QStringLiteral("\\snd\\Atc2.wav");
inline const QString Trap = QStringLiteral("\\snd\\Atc3.wav");
inline const QString SensorFar = QStringLiteral("\\snd\\S1.wav");
inline const QString SensorNear = QStringLiteral("\\snd\\S2.wav");

// Every cue above, once each.
inline const std::array<QString, 10> All = {Open, Item, Up, Down, Crunch,
                                            PimoStrikes, MonsterStrikes, Trap, SensorFar, SensorNear};
} // namespace cue

} // namespace dovik
