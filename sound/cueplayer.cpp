/*
 * Plays the game's cues through a sound module loaded at run time. Load resolves the module's make
 * function, maps each cue text to its file where one exists, and keeps the CueSound it returns.
 * PlayCue, StopAll and the queries forward to that sound and do nothing while it is null. The
 * module file is one setting shared by every player and must be set before the first load.
 */
#include "sound/cueplayer.h"

#include "game/cues.h"
#include "sound/cuesound.h"

#include <QFileInfo>
#include <QLibrary>

#include <map>

namespace dovik {

namespace {

// A function-local static, so the setting exists before any player is made and all players share
// it.
QString &ModuleFile()
{
    static QString file;
    return file;
}

} // namespace

CuePlayer::CuePlayer(const QString &cueFolder, QObject *parent)
    : CuePlayer(cueFolder, Deferred{}, parent)
{
    Load();
}

CuePlayer::CuePlayer(const QString &cueFolder, Deferred, QObject *parent)
    : QObject(parent), folder_(cueFolder)
{
}

CuePlayer::~CuePlayer()
{
    delete sound_;
}

const QStringList &CuePlayer::CueTexts()
{
    static const QStringList texts = [] {
        QStringList all;
        for (const Cue cue : Cues)
            all << CueText(cue);
        return all;
    }();
    return texts;
}

void CuePlayer::SetSoundModule(const QString &file)
{
    ModuleFile() = file;
}

QString CuePlayer::SoundModule()
{
    return ModuleFile();
}

QString CuePlayer::CueFile(const QString &cue) const
{
    if (folder_.isEmpty())
        return QString();
    // Backslashes become slashes: folder "/game" and cue "\snd\Popen.wav" give
    // "/game/snd/Popen.wav".
    QString relative = cue;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder_ + relative;
}

void CuePlayer::Load()
{
    if (loaded_)
        return;
    // Set before anything can fail, so a player tries a missing module only once.
    loaded_ = true;
    // Never unloaded: a thread of the module's own may outlive every player.
    QLibrary module(SoundModule());
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto make = reinterpret_cast<MakeCueSoundFunction>(module.resolve(MakeCueSoundName));
    if (!make) {
        qWarning("dovik: no sound: %s", qPrintable(module.errorString()));
        return;
    }
    // Cues whose file is not on disk are left out of the map.
    std::map<QString, QString> files;
    for (const QString &cue : CueTexts()) {
        const QString file = CueFile(cue);
        if (QFileInfo(file).isFile())
            files[cue] = file;
    }
    sound_ = make(files);
}

bool CuePlayer::IsReady() const
{
    return sound_ && sound_->Ready();
}

QString CuePlayer::OutputName() const
{
    return sound_ ? sound_->Output() : QString();
}

void CuePlayer::PlayCue(const QString &cue)
{
    last_ = cue;
    // The cue is still recorded as the last one asked for, even when sound is off.
    if (!soundOn_) {
        StopAll();
        return;
    }
    Load();
    if (sound_)
        sound_->Play(cue);
}

void CuePlayer::StopAll()
{
    if (sound_)
        sound_->Stop();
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
