#include "ui/cueplayer.h"

#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace dovik {

CuePlayer::CuePlayer(const QString &programFolder, QObject *parent)
    : CuePlayer(programFolder, Deferred{}, parent)
{
    Load();
}

CuePlayer::CuePlayer(const QString &programFolder, Deferred, QObject *parent)
    : QObject(parent), folder_(programFolder)
{
}

CuePlayer::~CuePlayer()
{
    Unload();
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

void CuePlayer::Load()
{
    if (!devices_) {
        devices_ = new QMediaDevices(this);
        connect(devices_, &QMediaDevices::audioOutputsChanged, this, &CuePlayer::FollowOutput);
    }
    Unload();
    loaded_ = true;
    output_ = QMediaDevices::defaultAudioOutput();
    // Without an output nothing could play; making no effects also keeps the
    // console free of a warning per cue.
    if (output_.isNull())
        return;
    for (const QString &cue : CueTexts()) {
        const QString file = CueFile(cue);
        if (!QFileInfo(file).isFile())
            continue;
        auto *effect = new QSoundEffect(output_, this);
        effect->setSource(QUrl::fromLocalFile(file));
        effects_[cue] = effect;
    }
}

void CuePlayer::Unload()
{
    playing_ = nullptr;
    for (const auto &[cue, effect] : effects_)
        delete effect;
    effects_.clear();
    output_ = QAudioDevice();
    loaded_ = false;
}

// Qt 6.4 on Linux never emits audioOutputsChanged (its PulseAudio backend keeps
// the device list current but does not pass the change on; later Qt does), so
// the output is also compared when a cue is wanted. Same output, no work.
void CuePlayer::FollowOutput()
{
    if (!loaded_ || QMediaDevices::defaultAudioOutput() != output_)
        Load();
}

void CuePlayer::PlayCue(const QString &cue)
{
    last_ = cue;
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
    if (!soundOn_)
        return;
    FollowOutput();
    const auto found = effects_.find(cue);
    if (found == effects_.end())
        return;
    // An effect that failed to load (an unplayable file) just stays silent.
    playing_ = found->second;
    playing_->play();
}

void CuePlayer::StopAll()
{
    for (const auto &[cue, effect] : effects_)
        effect->stop();
    playing_ = nullptr;
}

void CuePlayer::SetSoundOn(bool on)
{
    soundOn_ = on;
    if (!on)
        StopAll();
}

QString CuePlayer::PlayingCue() const
{
    for (const auto &[cue, effect] : effects_) {
        if (effect == playing_ && effect->isPlaying())
            return cue;
    }
    return QString();
}

} // namespace dovik
