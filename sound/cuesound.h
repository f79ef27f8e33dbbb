#pragma once

#include <QString>

#include <map>

namespace dovik {

// The part of the cue player that touches the audio system. It lives in the
// sound module, loaded only when the cues are first wanted, so a program that
// has not yet made a sound has not yet loaded the audio libraries either.
//
// Everything here returns at once: the audio system is driven by a worker
// thread of the module's own, which may be held up by a slow or broken audio
// server for any length of time. The calls only hand it requests, and the
// queries read what it last reported.
class CueSound {
public:
    // Asks the worker to stop and gives it a bounded time; a worker stuck in
    // the audio system is left behind, and the process may end without it.
    virtual ~CueSound() = default;

    // Cuts off the cue sounding and starts this one (cue text as in the files
    // the sound was made with). A cue without a playable file cuts off only.
    virtual void Play(const QString &cue) = 0;
    // Cuts off the cue sounding.
    virtual void Stop() = 0;

    // The cue the worker is sounding now; empty when none is.
    virtual QString PlayingCue() const = 0;
    // Whether the worker has read the cue files, so that a cue waits on
    // nothing but the audio system, which is reached for each burst of cues.
    virtual bool Ready() const = 0;
    // The name of the output the last cue went to; empty before the first.
    virtual QString Output() const = 0;
};

// The module's one entry point, looked up by this name: a sound for these cue
// files (cue text to file), whose worker starts at once.
using MakeCueSoundFunction = CueSound *(*)(const std::map<QString, QString> &files);
inline constexpr const char MakeCueSoundName[] = "dovik_make_cue_sound";

} // namespace dovik
