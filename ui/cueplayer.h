#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace dovik {

class CueSound;

// The ten sound cues, played from snd/ in the cue folder (CueFolder) on the
// default audio output. A missing file, folder, output or sound module plays
// nothing and never holds up the game; the cues follow the output as it comes
// and goes. The audio system is reached through the sound module (CueSound),
// loaded with the first load.
class CuePlayer : public QObject {
    Q_OBJECT

public:
    // Loads the cues at once.
    explicit CuePlayer(const QString &cueFolder, QObject *parent = nullptr);
    // Touches nothing of the audio system until Load or the first PlayCue, for
    // a window that shows its first view before it makes a sound.
    struct Deferred {};
    CuePlayer(const QString &cueFolder, Deferred, QObject *parent = nullptr);
    ~CuePlayer() override;

    // cue is a path text under the cue folder, such as "\snd\Popen.wav".
    // Returns at once; a cue still playing is cut off.
    void PlayCue(const QString &cue);
    void StopAll();

    // Off cuts off a cue still playing and plays nothing until on again.
    void SetSoundOn(bool on);
    bool SoundOn() const { return soundOn_; }

    // Makes the cues for the current default output, in place of any made for an
    // earlier one; without an output none are made. The one way cues get loaded:
    // when the player is made or its owner asks, on demand from PlayCue, and
    // again whenever the output changes. Nothing of the audio system is touched
    // before the first load.
    void Load();
    bool IsLoaded() const { return loaded_; }
    // The id of the output the cues were loaded for; empty when there was none.
    QByteArray OutputId() const { return outputId_; }

    // The file a cue text names: the cue folder followed by the text, with
    // the backslashes as this system's separators.
    QString CueFile(const QString &cue) const;

    static const QStringList &CueTexts();

    // The sound module file every player loads; by default SoundModuleFile of
    // the program's folder. Set it before the first load.
    static void SetSoundModule(const QString &file);
    static QString SoundModule();

    // The cue asked for last, as its text; empty before the first.
    QString LastCue() const { return last_; }
    // The cue sounding now, as its text; empty when none is.
    QString PlayingCue() const;

private:
    void FollowOutput();
    void Unload();

    QString folder_;
    CueSound *sound_ = nullptr; // null before the first load, or without a module
    bool soundTried_ = false;
    QByteArray outputId_;
    bool loaded_ = false;
    bool soundOn_ = true;
    QString last_;
};

} // namespace dovik
