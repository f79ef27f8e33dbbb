#pragma once

#include <QCoreApplication>
#include <QString>

namespace dovik {

// The sensor's four readings as the log shows them, the nearest ring first;
// How to play quotes the same texts.
inline const char *const StrongReading = QT_TRANSLATE_NOOP("Sensor", "『すごく、お宝のニオイがするニャー』");
inline const char *const SomeReading = QT_TRANSLATE_NOOP("Sensor", "『ちょっと、お宝のニオイがするニャー』");
inline const char *const FaintReading = QT_TRANSLATE_NOOP("Sensor", "『かすかに、お宝のニオイがするニャー』");
inline const char *const NoReaction =
    QT_TRANSLATE_NOOP("Sensor", "ピモ「反応なし・・この近くには埋まってないみたいだな」");

inline QString ReadingText(const char *reading)
{
    return QCoreApplication::translate("Sensor", reading);
}

} // namespace dovik
