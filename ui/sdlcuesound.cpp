#include "ui/sdlcuesound.h"

#include "ui/cueworker.h"

namespace dovik {

SdlCueSound::SdlCueSound(const std::map<QString, QString> &files)
    : worker_(std::make_shared<CueWorker>(files)),
      thread_([worker = worker_] { worker->Run(); })
{
}

SdlCueSound::~SdlCueSound()
{
    worker_->Quit();
    // A worker stuck in the audio system (a server that never answers) is left
    // to itself; the module is never unloaded, so its code stays in place.
    if (worker_->WaitFinished(CueWorker::Clock::now() + std::chrono::milliseconds(StopMilliseconds)))
        thread_.join();
    else
        thread_.detach();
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
