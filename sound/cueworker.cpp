#include "sound/cueworker.h"

#include "sound/pulsedefaults.h"

#include <QFile>

#include <alsa/error.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <utility>

namespace dovik {

namespace {

// What may still sound once the queue has run empty: the device's own buffer
// and what the server holds of it.
constexpr std::chrono::milliseconds Tail{100};
// An idle device is closed after this; until then a cue starts without an open.
constexpr std::chrono::milliseconds Linger{1000};

// alsa-lib writes every step of a failed open to stderr, eight lines for a
// machine without a sound card, on each try; the reason reaches SDL's error
// all the same.
void QuietAlsa(const char *, int, const char *, int, const char *, ...) {}

// Opt-in for the start-up benchmark, like the window's first-frame line: with
// DOVIK_FIRST_FRAME_LOG set, the moment a cue's samples are queued on the open,
// playing device is written to stderr as "cue-out <steady-clock nanoseconds>".
void ReportCueOutIfAsked()
{
    static const bool asked = qEnvironmentVariableIsSet("DOVIK_FIRST_FRAME_LOG");
    if (!asked)
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "cue-out %lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}

// Why the cues are silent, said once for the whole run however often a later
// cue tries again.
void SayNoSound(const char *why)
{
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    if (!said.test_and_set())
        qWarning("dovik: no sound: %s", why && *why ? why : "no audio output");
}

} // namespace

CueWorker::CueWorker(std::map<QString, QString> files) : files_(std::move(files)) {}

void CueWorker::Play(const QString &cue)
{
    {
        const std::lock_guard lock(mutex_);
        request_ = cue;
    }
    wake_.notify_one();
}

void CueWorker::Quit()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
}

bool CueWorker::WaitFinished(Clock::time_point deadline)
{
    std::unique_lock lock(mutex_);
    return finishedWake_.wait_until(lock, deadline, [this] { return finished_; });
}

QString CueWorker::PlayingCue() const
{
    const std::lock_guard lock(mutex_);
    return reportedCue_;
}

bool CueWorker::Ready() const
{
    const std::lock_guard lock(mutex_);
    return ready_;
}

QString CueWorker::Output() const
{
    const std::lock_guard lock(mutex_);
    return reportedOutput_;
}

void CueWorker::Report(const QString &playing)
{
    const std::lock_guard lock(mutex_);
    reportedCue_ = playing;
    if (!output_.isEmpty())
        reportedOutput_ = output_;
}

SDL_AudioSpec CueWorker::DeviceSpec()
{
    SDL_AudioSpec format;
    std::memset(&format, 0, sizeof format);
    format.freq = DeviceRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = BufferFrames;
    return format;
}

void CueWorker::Run()
{
    // The program owns its signals; the name is what the server lists. Once
    // per process: SDL's hints are not guarded against two threads.
    static std::once_flag hinted;
    std::call_once(hinted, [] {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Dovik");
        snd_lib_error_set_handler(QuietAlsa);
    });
    {
        const std::lock_guard lock(mutex_);
        ready_ = true;
    }

    const auto woken = [this] { return quit_ || request_; };
    for (;;) {
        const std::optional<Clock::time_point> next = NextTick();
        std::unique_lock lock(mutex_);
        if (next)
            wake_.wait_until(lock, *next, woken);
        else
            wake_.wait(lock, woken);
        if (quit_)
            break;
        const std::optional<QString> request = std::exchange(request_, std::nullopt);
        lock.unlock();
        if (!request)
            Tick(Clock::now());
        else if (request->isEmpty())
            Cut();
        else
            Start(*request, Clock::now());
    }

    // No SDL_Quit: the audio system is counted per user, and another player
    // in this process may still use it.
    CloseDevice();
    StopAudio();
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    finishedWake_.notify_all();
}

const CueWorker::Wave &CueWorker::WaveOf(const QString &cue)
{
    const auto known = waves_.find(cue);
    if (known != waves_.end())
        return known->second;
    const auto file = files_.find(cue);
    return waves_[cue] = file == files_.end() ? Wave() : ReadWave(file->second);
}

CueWorker::Wave CueWorker::ReadWave(const QString &file)
{
    const SDL_AudioSpec device = DeviceSpec();
    SDL_AudioSpec read;
    Uint8 *bytes = nullptr;
    Uint32 length = 0;
    Wave wave;
    // An unreadable file leaves its cue silent.
    if (!SDL_LoadWAV(QFile::encodeName(file).constData(), &read, &bytes, &length))
        return wave;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, read.format, read.channels, read.freq,
                                        device.format, device.channels, device.freq);
    if (built >= 0) {
        wave.bytes.resize(std::size_t(length) * std::size_t(cvt.len_mult));
        std::memcpy(wave.bytes.data(), bytes, length);
        cvt.buf = wave.bytes.data();
        cvt.len = int(length);
        if (built == 0 || SDL_ConvertAudio(&cvt) == 0)
            wave.bytes.resize(std::size_t(built == 0 ? length : cvt.len_cvt));
        else
            wave.bytes.clear();
    }
    SDL_FreeWAV(bytes);
    return wave;
}

void CueWorker::StartAudio()
{
    if (audioUp_)
        return;
    if (PulseLacksDefaults())
        SDL_SetError("the audio server has no default output");
    else
        audioUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void CueWorker::StopAudio()
{
    if (audioUp_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioUp_ = false;
}

QString CueWorker::DefaultOutput()
{
    char *name = nullptr;
    SDL_AudioSpec format;
    if (SDL_GetDefaultAudioInfo(&name, &format, 0) != 0 || !name)
        return QString();
    const QString output = QString::fromUtf8(name);
    SDL_free(name);
    return output;
}

bool CueWorker::OpenDevice(Clock::time_point now)
{
    if (device_) {
        // A device that lost its server, or an output that is no longer the
        // default, is given up for a fresh one.
        if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
            CloseDevice();
            StopAudio();
        } else {
            const QString output = DefaultOutput();
            if (!output.isEmpty() && output != output_)
                CloseDevice();
        }
    }
    if (device_)
        return true;
    if (now < retryAfter_)
        return false;
    // An audio system started before this cue may hold a dead connection, so a
    // failure on it earns one try on a fresh start.
    const bool startedBefore = audioUp_;
    QByteArray why;
    for (int attempt = 0; attempt < (startedBefore ? 2 : 1); ++attempt) {
        StartAudio();
        if (audioUp_) {
            const SDL_AudioSpec want = DeviceSpec();
            SDL_AudioSpec have;
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (device_) {
                output_ = DefaultOutput();
                if (output_.isEmpty())
                    output_ = QString::fromUtf8(SDL_GetCurrentAudioDriver());
                return true;
            }
        }
        why = SDL_GetError();
        StopAudio();
    }
    SayNoSound(why.constData());
    retryAfter_ = now + RetryInterval;
    return false;
}

void CueWorker::CloseDevice()
{
    if (device_)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
    output_.clear();
}

void CueWorker::Start(const QString &cue, Clock::time_point now)
{
    Cut();
    const Wave &wave = WaveOf(cue);
    if (wave.bytes.empty() || !OpenDevice(now))
        return;
    if (SDL_QueueAudio(device_, wave.bytes.data(), Uint32(wave.bytes.size())) != 0)
        return;
    SDL_PauseAudioDevice(device_, 0);
    ReportCueOutIfAsked();
    playing_ = cue;
    drainedAt_.reset();
    Report(playing_);
}

void CueWorker::Cut()
{
    if (device_) {
        SDL_PauseAudioDevice(device_, 1);
        SDL_ClearQueuedAudio(device_);
        closeAt_ = Clock::now() + Linger;
    }
    if (!playing_.isEmpty()) {
        playing_.clear();
        Report(playing_);
    }
}

std::optional<CueWorker::Clock::time_point> CueWorker::NextTick() const
{
    const Clock::time_point now = Clock::now();
    if (!playing_.isEmpty()) {
        if (drainedAt_)
            return *drainedAt_ + Tail;
        // Wakes when the queue should have run empty, not before.
        const Uint32 queued = SDL_GetQueuedAudioSize(device_);
        const auto left = std::chrono::microseconds(std::int64_t(queued) * 1000000 / (DeviceRate * DeviceBytesPerFrame));
        return now + std::max<std::chrono::microseconds>(left, std::chrono::milliseconds(5));
    }
    if (device_)
        return closeAt_;
    return std::nullopt;
}

void CueWorker::Tick(Clock::time_point now)
{
    if (!playing_.isEmpty()) {
        if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
            // The server went away under the cue.
            playing_.clear();
            Report(playing_);
            CloseDevice();
            StopAudio();
            return;
        }
        if (!drainedAt_) {
            if (SDL_GetQueuedAudioSize(device_) == 0)
                drainedAt_ = now;
            return;
        }
        if (now < *drainedAt_ + Tail)
            return;
        playing_.clear();
        Report(playing_);
        SDL_PauseAudioDevice(device_, 1);
        closeAt_ = now + Linger;
        return;
    }
    if (device_ && now >= closeAt_) {
        // The audio system goes too: idle, the program keeps no audio
        // threads or server connection, and a burst of cues after a server
        // restart starts on a fresh one.
        CloseDevice();
        StopAudio();
    }
}

} // namespace dovik
