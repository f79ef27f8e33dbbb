#pragma once

#include "sound/cuesound.h"

#include <memory>

struct SDL_Thread;

namespace dovik {

class CueWorker;

// The cues through SDL, played by a CueWorker on a thread of its own.
class SdlCueSound : public CueSound {
public:
    // How long the worker is given to stop before it is left behind.
    static constexpr int StopMilliseconds = 500;

    explicit SdlCueSound(const std::map<QString, QString> &files);
    ~SdlCueSound() override;

    void Play(const QString &cue) override;
    void Stop() override;
    QString PlayingCue() const override;
    bool Ready() const override;
    QString Output() const override;

private:
    // Shared with the thread, so a worker left behind keeps what it uses.
    std::shared_ptr<CueWorker> worker_;
    // An SDL thread, so that SDL frees what it keeps per thread when it ends.
    SDL_Thread *thread_ = nullptr;
};

} // namespace dovik
