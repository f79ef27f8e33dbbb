#pragma once

#include <QString>

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace dovik {

// The sound module's worker: the one thread that calls SDL, on one audio
// device that plays one cue at a time. Other threads only leave it requests
// and read what it reports, under a lock it never holds across an SDL call, so
// they never wait on the audio server however it behaves.
//
// The device is opened on the default output for a cue, paused as soon as the
// cue has sounded and closed, with the audio system, once it has been idle a
// little while, so an idle program has no audio thread running and the next
// cue goes to whatever output is the default by then. A failed open is tried again by a later cue, at most
// once every RetryInterval, with the audio system started afresh, so a server
// that starts late or restarts is found.
class CueWorker {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds RetryInterval{2000};
    static constexpr int BufferFrames = 1024;
    // The device's format, which every cue is converted to: 16-bit mono.
    static constexpr int DeviceRate = 44100;
    static constexpr int DeviceBytesPerFrame = 2;

    explicit CueWorker(std::map<QString, QString> files);

    // Requests; a newer one replaces one not yet taken. An empty cue stops.
    void Play(const QString &cue);
    void Stop() { Play(QString()); }
    void Quit();
    // Whether Run has returned by the deadline.
    bool WaitFinished(Clock::time_point deadline);

    QString PlayingCue() const;
    bool Ready() const;
    QString Output() const;

    // The thread's body: returns after Quit.
    void Run();

private:
    struct Wave {
        std::vector<Uint8> bytes; // in the device's format, DeviceSpec; empty when unreadable
    };

    // The cue's sound, read from its file the first time it is asked for.
    const Wave &WaveOf(const QString &cue);
    static Wave ReadWave(const QString &file);
    void Start(const QString &cue, Clock::time_point now);
    void Cut();
    // Whether the device is open, opening it if it may be tried now.
    bool OpenDevice(Clock::time_point now);
    void CloseDevice();
    void StartAudio();
    void StopAudio();
    // Follows the cue playing: its end, and a device lost under it.
    void Tick(Clock::time_point now);
    std::optional<Clock::time_point> NextTick() const;
    void Report(const QString &playing);

    static SDL_AudioSpec DeviceSpec();
    static QString DefaultOutput();

    // Shared, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finishedWake_;
    std::optional<QString> request_;
    bool quit_ = false;
    bool finished_ = false;
    bool ready_ = false;
    QString reportedCue_;
    QString reportedOutput_;

    // The worker's own.
    std::map<QString, QString> files_;
    std::map<QString, Wave> waves_; // the cues read so far
    bool audioUp_ = false;
    SDL_AudioDeviceID device_ = 0;
    QString output_;
    Clock::time_point retryAfter_{};
    QString playing_;
    std::optional<Clock::time_point> drainedAt_; // when the queue ran empty
    Clock::time_point closeAt_{};
};

} // namespace dovik
