#include "ui/cueplayer.h"

#include "ui/cuesound.h"
#include "ui/datafolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <map>

namespace dovik {

namespace {

QString &ModuleOverride()
{
    static QString file;
    return file;
}

} // namespace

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
    delete sound_;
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

void CuePlayer::SetSoundModule(const QString &file)
{
    ModuleOverride() = file;
}

QString CuePlayer::SoundModule()
{
    if (!ModuleOverride().isEmpty())
        return ModuleOverride();
    return SoundModuleFile(QCoreApplication::applicationDirPath());
}

QString CuePlayer::CueFile(const QString &cue) const
{
    QString relative = cue;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder_ + relative;
}

void CuePlayer::Load()
{
    // The library stays loaded for the life of the process: the effects it made
    // may outlive any one player.
    if (!soundTried_) {
        soundTried_ = true;
        QLibrary module(SoundModule());
        const auto make = reinterpret_cast<MakeCueSoundFunction>(module.resolve(MakeCueSoundName));
        if (make)
            sound_ = make(this, [this] { FollowOutput(); });
        else
            qWarning("dovik: no sound: %s", qPrintable(module.errorString()));
    }
    Unload();
    loaded_ = true;
    if (!sound_)
        return;
    std::map<QString, QString> files;
    for (const QString &cue : CueTexts()) {
        const QString file = CueFile(cue);
        if (QFileInfo(file).isFile())
            files[cue] = file;
    }
    outputId_ = sound_->Load(files);
}

void CuePlayer::Unload()
{
    if (sound_)
        sound_->Unload();
    outputId_.clear();
    loaded_ = false;
}

// Qt 6.4 on Linux never emits audioOutputsChanged (its PulseAudio backend keeps
// the device list current but does not pass the change on; later Qt does), so
// the output is also compared when a cue is wanted. Same output, no work.
void CuePlayer::FollowOutput()
{
    if (!loaded_ || (sound_ && sound_->DefaultOutput() != outputId_))
        Load();
}

void CuePlayer::PlayCue(const QString &cue)
{
    last_ = cue;
    if (sound_)
        sound_->StopAll();
    if (!soundOn_)
        return;
    FollowOutput();
    if (sound_)
        sound_->Play(cue);
}

void CuePlayer::StopAll()
{
    if (sound_)
        sound_->StopAll();
}

void CuePlayer::SetSoundOn(bool on)
{
    soundOn_ = on;
    if (!on)
        StopAll();
}

QString CuePlayer::PlayingCue() const
{
    return sound_ ? sound_->PlayingCue() : QString();
}

} // namespace dovik
