#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

class QObject;

namespace dovik {

// The part of the cue player that touches the audio system. It lives in the
// sound module, loaded only when the first cue is wanted, so a program that
// has not yet made a sound has not yet loaded the audio libraries either.
class CueSound {
public:
    virtual ~CueSound() = default;

    // The id of the default output now; empty when there is none.
    virtual QByteArray DefaultOutput() const = 0;
    // Makes the cues (cue text to file) for the default output in place of any
    // made before, and returns that output's id. Without an output it makes
    // none and returns an empty id.
    virtual QByteArray Load(const std::map<QString, QString> &files) = 0;
    virtual void Unload() = 0;

    // Cuts off the cue sounding and starts this one; false when it has no effect.
    virtual bool Play(const QString &cue) = 0;
    virtual void StopAll() = 0;
    // The cue sounding now; empty when none is.
    virtual QString PlayingCue() const = 0;
};

// The module's one entry point, looked up by this name. The object made is a
// QObject child of parent, so its effects are parent's descendants;
// outputsChanged is called whenever the system's outputs change.
using MakeCueSoundFunction = CueSound *(*)(QObject *parent, std::function<void()> outputsChanged);
inline constexpr const char MakeCueSoundName[] = "dovik_make_cue_sound";

} // namespace dovik
