#include "sound/sdlcuesound.h"

#include "sound/cueworker.h"

#include <SDL.h>

namespace dovik {

namespace {

int RunWorker(void *data)
{
    const std::unique_ptr<std::shared_ptr<CueWorker>> worker(static_cast<std::shared_ptr<CueWorker> *>(data));
    (*worker)->Run();
    return 0;
}

} // namespace

SdlCueSound::SdlCueSound(const std::map<QString, QString> &files)
    : worker_(std::make_shared<CueWorker>(files))
{
    auto *shared = new std::shared_ptr<CueWorker>(worker_);
    thread_ = SDL_CreateThread(RunWorker, "dovik-cues", shared);
    // Without a thread the sound stays silent.
    if (!thread_)
        delete shared;
}

SdlCueSound::~SdlCueSound()
{
    if (!thread_)
        return;
    worker_->Quit();
    // A worker stuck in the audio system (a server that never answers) is left
    // to itself; the module is never unloaded, so its code stays in place.
    if (worker_->WaitFinished(CueWorker::Clock::now() + std::chrono::milliseconds(StopMilliseconds)))
        SDL_WaitThread(thread_, nullptr);
    else
        SDL_DetachThread(thread_);
}

void SdlCueSound::Play(const QString &cue)
{
    worker_->Play(cue);
}

void SdlCueSound::Stop()
{
    worker_->Stop();
}

QString SdlCueSound::PlayingCue() const
{
    return worker_->PlayingCue();
}

bool SdlCueSound::Ready() const
{
    return worker_->Ready();
}

QString SdlCueSound::Output() const
{
    return worker_->Output();
}

} // namespace dovik

extern "C" __attribute__((visibility("default"))) dovik::CueSound *
dovik_make_cue_sound(const std::map<QString, QString> &files)
{
    return new dovik::SdlCueSound(files);
}
