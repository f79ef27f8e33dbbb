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
    // Orca's default voice, espeak-ng at 175 words a minute, speaks about 15
    // letters of English a second, and about 7 kana or kanji of Japanese.
    double seconds = 0.3;
    for (const QChar c : text)
        seconds += c.unicode() < 0x80 ? 1.0 / 15 : 1.0 / 7;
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
    lastSaid_ = waiting_.takeFirst();
    notice_->hide();
    notice_->setAccessibleName(lastSaid_);
    notice_->show();
    emit said(lastSaid_);
    speaking_.start(std::max(1, int(SpeakingTime(lastSaid_) * 1000 * pace_)));
}

} // namespace dovik
