/*
 * Plays named cues through one QSoundEffect each, all made on the default audio output by Load and
 * deleted by Unload. Only one cue sounds at a time: Play stops the one before it. playing_ points
 * into effects_ and is cleared whenever the effects are deleted.
 */
#include "ui/qtcuesound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace dovik {

QtCueSound::QtCueSound(QObject *parent, std::function<void()> outputsChanged)
    : QObject(parent), devices_(new QMediaDevices(this))
{
    // The given callback runs whenever the system's audio outputs change.
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, std::move(outputsChanged));
}

QtCueSound::~QtCueSound()
{
    Unload();
}

QByteArray QtCueSound::DefaultOutput() const
{
    return QMediaDevices::defaultAudioOutput().id();
}

QByteArray QtCueSound::Load(const std::map<QString, QString> &files)
{
    // Loading again first deletes the effects made for the previous output.
    Unload();
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    // Without an output nothing could play; making no effects also keeps the
    // console free of a warning per cue.
    if (output.isNull())
        return QByteArray();
    for (const auto &[cue, file] : files) {
        auto *effect = new QSoundEffect(output, this);
        effect->setSource(QUrl::fromLocalFile(file));
        effects_[cue] = effect;
    }
    // The returned id names the output loaded on; it is empty when there was none.
    return output.id();
}

void QtCueSound::Unload()
{
    playing_ = nullptr;
    for (const auto &[cue, effect] : effects_)
        delete effect;
    effects_.clear();
}

bool QtCueSound::Play(const QString &cue)
{
    // A new cue cuts off the previous one, even when the new cue is unknown.
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
    const auto found = effects_.find(cue);
    if (found == effects_.end())
        return false;
    // An effect that failed to load (an unplayable file) just stays silent.
    playing_ = found->second;
    playing_->play();
    return true;
}

void QtCueSound::StopAll()
{
    for (const auto &[cue, effect] : effects_)
        effect->stop();
    playing_ = nullptr;
}

QString QtCueSound::PlayingCue() const
{
    for (const auto &[cue, effect] : effects_) {
        // An effect that has finished no longer counts, so the result is empty once the last cue
        // ends.
        if (effect == playing_ && effect->isPlaying())
            return cue;
    }
    return QString();
}

} // namespace dovik

extern "C" Q_DECL_EXPORT dovik::CueSound *dovik_make_cue_sound(QObject *parent,
                                                               std::function<void()> outputsChanged)
{
    // Exported with C linkage; the new object is a QObject child of parent.
    return new dovik::QtCueSound(parent, std::move(outputsChanged));
}
