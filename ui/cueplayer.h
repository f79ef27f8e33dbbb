#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>

class QSoundEffect;

namespace dovik {

// The ten sound cues, played from snd/ beside the program. Every cue is loaded
// when the player is made, so it starts without delay; a missing file, folder or
// audio device plays nothing and never holds up the game.
class CuePlayer : public QObject {
    Q_OBJECT

public:
    explicit CuePlayer(const QString &programFolder, QObject *parent = nullptr);

    // cue is a path text under the program folder, such as "\snd\Popen.wav".
    // Returns at once; a cue still playing is cut off.
    void PlayCue(const QString &cue);
    void StopAll();

    // The file a cue text names: the program folder followed by the text, with
    // the backslashes as this system's separators.
    QString CueFile(const QString &cue) const;

    static const QStringList &CueTexts();

    // The cue started last, as its text; empty before the first.
    QString LastCue() const { return last_; }

private:
    QString folder_;
    std::map<QString, QSoundEffect *> effects_; // by cue text; only files that exist
    QSoundEffect *playing_ = nullptr;
    QString last_;
};

} // namespace dovik
