#include "ui/announcer.h"

#include <algorithm>

namespace dovik {

Announcer::Announcer(double pace, QWidget *parent)
    : QWidget(parent),
      notice_(new QWidget(this)),
      pace_(pace)
{
    setObjectName(QStringLiteral("announcer"));
    notice_->setObjectName(QStringLiteral("notice"));
    // Nothing on the screen: both are empty and take no room.
    setFixedSize(0, 0);
    notice_->setFixedSize(0, 0);
    notice_->hide();
    speaking_.setSingleShot(true);
    connect(&speaking_, &QTimer::timeout, this, &Announcer::SayNext);
}

double Announcer::SpeakingTime(const QString &text)
{
    // Measured against Orca's default voice (espeak-ng through
    // speech-dispatcher): about 14 English letters a second, a figure read as
    // a word, a pause at each full stop; Japanese at about 8 kana a second,
    // and a kanji read as two of them.
    double seconds = 0.3;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (c.isDigit())
            seconds += 0.25;
        else if (u == '.' || u == '!' || u == '?' || u == 0x3002 || u == 0xFF01 || u == 0xFF1F)
            seconds += 0.3;
        else if (u < 0x80)
            seconds += c.isLetter() ? 1.0 / 14 : 0.02;
        else if (u >= 0x4E00 && u <= 0x9FFF)
            seconds += 0.25;
        else if (u >= 0x3040 && u <= 0x30FF)
            seconds += 1.0 / 8;
        else
            seconds += 0.02;
    }
    return seconds;
}

void Announcer::Say(const QString &text)
{
    if (text.isEmpty())
        return;
    waiting_.append(text);
    if (!speaking_.isActive())
        SayNext();
}

void Announcer::Clear()
{
    waiting_.clear();
}

void Announcer::SayNext()
{
    if (waiting_.isEmpty())
        return;
    const QString text = waiting_.takeFirst();
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
    emit said(text);
    speaking_.start(std::max(1, int(SpeakingTime(text) * 1000 * pace_)));
}

} // namespace dovik
