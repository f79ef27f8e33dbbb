#include "ui/cueplayer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace dovik {

CuePlayer::CuePlayer(const QString &programFolder, QObject *parent)
    : QObject(parent), folder_(programFolder)
{
    // Without an audio output nothing could play; making no effects also keeps
    // the console free of a warning per cue.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    for (const QString &cue : CueTexts()) {
        const QString file = CueFile(cue);
        if (!QFileInfo(file).isFile())
            continue;
        auto *effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(file));
        effects_[cue] = effect;
    }
}

const QStringList &CuePlayer::CueTexts()
{
    static const QStringList texts = {
        QStringLiteral("\\snd\\Popen.wav"), QStringLiteral("\\snd\\Item.wav"),
        QStringLiteral("\\snd\\Sup.wav"),   QStringLiteral("\\snd\\Sdown.wav"),
        QStringLiteral("\\snd\\Crunch.wav"), QStringLiteral("\\snd\\Atc1.wav"),
        QStringLiteral("\\snd\\Atc2.wav"),  QStringLiteral("\\snd\\Atc3.wav"),
        QStringLiteral("\\snd\\S1.wav"),    QStringLiteral("\\snd\\S2.wav"),
    };
    return texts;
}

QString CuePlayer::CueFile(const QString &cue) const
{
    QString relative = cue;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder_ + relative;
}

void CuePlayer::PlayCue(const QString &cue)
{
    last_ = cue;
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
    const auto found = effects_.find(cue);
    if (found == effects_.end())
        return;
    // An effect that failed to load (no device, unplayable file) just stays silent.
    playing_ = found->second;
    playing_->play();
}

void CuePlayer::StopAll()
{
    for (const auto &[cue, effect] : effects_)
        effect->stop();
    playing_ = nullptr;
}

} // namespace dovik
