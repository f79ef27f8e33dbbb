#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace dovik {

class CueSound;

// The ten sound cues, played from snd/ in the cue folder (CueFolder) on the
// default audio output. A missing file, folder, output, server or sound module
// plays nothing and never holds up the game: the audio system is reached only
// through the sound module (CueSound), loaded with the first load, whose own
// thread does all the waiting. The cues follow the default output and a server
// that comes, goes or comes back.
class CuePlayer : public QObject {
    Q_OBJECT

public:
    // Loads the cues at once.
    explicit CuePlayer(const QString &cueFolder, QObject *parent = nullptr);
    // Touches nothing of the audio system until Load or the first PlayCue, for
    // a window that shows its first view before it makes a sound.
    struct Deferred {};
    CuePlayer(const QString &cueFolder, Deferred, QObject *parent = nullptr);
    // Waits a bounded time for the sound module's thread, never longer.
    ~CuePlayer() override;

    // cue is a path text under the cue folder, such as "\snd\Popen.wav".
    // Returns at once; a cue still playing is cut off.
    void PlayCue(const QString &cue);
    void StopAll();

    // Off cuts off a cue still playing and plays nothing until on again.
    void SetSoundOn(bool on);
    bool SoundOn() const { return soundOn_; }

    // Loads the sound module and hands it the cue files; its thread reads each
    // the first time it plays, and reaches the audio system on its own time.
    // The one way cues get loaded: when the player is made or its owner asks,
    // or on demand from PlayCue. A second load does nothing.
    void Load();
    bool IsLoaded() const { return loaded_; }
    // Whether the sound module's thread has started, so that a cue waits on
    // nothing but its file and the audio system; never true without a sound module.
    bool IsReady() const;
    // The name of the output the last cue went to; empty before one went anywhere.
    QString OutputName() const;

    // The file a cue text names: the cue folder followed by the text, with
    // the backslashes as this system's separators. A player without a cue
    // folder has no files, rather than ones under the root.
    QString CueFile(const QString &cue) const;

    // The cues of game/cues.h, as texts.
    static const QStringList &CueTexts();

    // The sound module file every player loads; the program sets it at start-up
    // (SoundModuleFile), before the first load. Without one nothing sounds.
    static void SetSoundModule(const QString &file);
    static QString SoundModule();

    // The cue asked for last, as its text; empty before the first.
    QString LastCue() const { return last_; }
    // The cue sounding now, as its text; empty when none is.
    QString PlayingCue() const;

private:
    QString folder_;
    CueSound *sound_ = nullptr; // null before the first load, or without a module
    bool loaded_ = false;
    bool soundOn_ = true;
    QString last_;
};

} // namespace dovik
