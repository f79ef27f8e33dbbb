// A cue player driven line by line from stdin, for the tests on real audio
// servers: "play NAME" (a cue of snd/, such as Popen), "off", "on", "quit".
// It writes what it sees to stdout, each line after the milliseconds since it
// started: "ready" once the player's thread runs, "playing NAME" and
// "silent" as the cue sounding changes, "output NAME" as the output changes,
// "loaded in MS" after the load, and at the end "max-gap MS", the longest the
// main thread went without serving its 10 ms timer, less what of it the thread
// spent waiting for a CPU and what the host of a virtual machine took from
// the CPUs meanwhile (a stall of its own, blocked or busy, not the load of a
// shared machine), with when that gap ended, "max-wall-gap MS", the longest
// gap by the clock alone, and "stolen MS", the most the host took from any
// one CPU over the run.
#include "sound/cueplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <unistd.h>

using namespace dovik;

namespace {

// How long this thread has waited, runnable, for a CPU (Linux schedstat): a
// gap the machine's load made, not the thread.
qint64 RunQueueWaitMs()
{
    FILE *file = std::fopen("/proc/thread-self/schedstat", "r");
    unsigned long long running = 0, waiting = 0;
    if (file) {
        if (std::fscanf(file, "%llu %llu", &running, &waiting) != 2)
            waiting = 0;
        std::fclose(file);
    }
    return qint64(waiting / 1000000);
}

// The time each CPU has lost to the host so far (the steal column of
// /proc/stat), in ms. On a virtual machine the host may take a CPU away
// for 100 ms or so: every thread on it stops without waiting in a run queue.
std::vector<qint64> StolenMs()
{
    std::vector<qint64> stolen;
    FILE *file = std::fopen("/proc/stat", "r");
    if (!file)
        return stolen;
    const long tick = sysconf(_SC_CLK_TCK);
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        unsigned cpu = 0;
        unsigned long long user, nice, system, idle, iowait, irq, softirq, steal;
        if (std::sscanf(line, "cpu%u %llu %llu %llu %llu %llu %llu %llu %llu", &cpu, &user, &nice,
                        &system, &idle, &iowait, &irq, &softirq, &steal) == 9)
            stolen.push_back(qint64(steal * 1000 / std::max(1L, tick)));
    }
    std::fclose(file);
    return stolen;
}

// The most any one CPU lost to the host between two readings.
qint64 MostStolenMs(const std::vector<qint64> &before, const std::vector<qint64> &after)
{
    qint64 most = 0;
    for (size_t cpu = 0; cpu < std::min(before.size(), after.size()); ++cpu)
        most = std::max(most, after[cpu] - before[cpu]);
    return most;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cuedriver CUE_FOLDER\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    const auto say = [&clock](const QString &line) {
        std::printf("%lld %s\n", clock.elapsed(), qPrintable(line));
        std::fflush(stdout);
    };

    auto cues = std::make_unique<CuePlayer>(QString::fromLocal8Bit(argv[1]), CuePlayer::Deferred{});
    qint64 lastTick = clock.elapsed();
    qint64 lastWaited = RunQueueWaitMs();
    const std::vector<qint64> stolenAtStart = StolenMs();
    // The host's theft is counted at the kernel's next tick, so a gap is
    // judged one timer tick later, against what was stolen from just before
    // it began to just after it ended.
    std::vector<qint64> stolenBefore = stolenAtStart, stolenAtLastTick = stolenAtStart;
    qint64 pendingGap = 0;
    qint64 pendingGapAt = 0;
    qint64 maxGap = 0;
    qint64 maxGapAt = 0;
    qint64 maxWallGap = 0;
    const auto judgeGap = [&](const std::vector<qint64> &stolenNow) {
        const qint64 own = pendingGap - MostStolenMs(stolenBefore, stolenNow);
        if (own > maxGap) {
            maxGap = own;
            maxGapAt = pendingGapAt;
        }
    };
    bool ready = false;
    QString playing;
    QString output;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 waited = RunQueueWaitMs();
        const std::vector<qint64> stolen = StolenMs();
        maxWallGap = std::max(maxWallGap, now - lastTick);
        judgeGap(stolen);
        pendingGap = now - lastTick - (waited - lastWaited);
        pendingGapAt = now;
        stolenBefore = stolenAtLastTick;
        stolenAtLastTick = stolen;
        lastTick = now;
        lastWaited = waited;
        if (!ready && cues->IsReady()) {
            ready = true;
            say(QStringLiteral("ready"));
        }
        if (cues->PlayingCue() != playing) {
            playing = cues->PlayingCue();
            say(playing.isEmpty() ? QStringLiteral("silent")
                                  : QStringLiteral("playing ") + playing.section(QLatin1Char('\\'), -1).chopped(4));
        }
        if (cues->OutputName() != output) {
            output = cues->OutputName();
            say(QStringLiteral("output ") + output);
        }
    });
    tick.start(10);

    const auto quit = [&] {
        tick.stop();
        const std::vector<qint64> stolen = StolenMs();
        judgeGap(stolen);
        QElapsedTimer stopping;
        stopping.start();
        cues.reset();
        say(QStringLiteral("max-gap %1").arg(maxGap));
        say(QStringLiteral("max-gap-ended-at %1").arg(maxGapAt));
        say(QStringLiteral("max-wall-gap %1").arg(maxWallGap));
        say(QStringLiteral("stolen %1").arg(MostStolenMs(stolenAtStart, stolen)));
        say(QStringLiteral("stopped in %1").arg(stopping.elapsed()));
        QCoreApplication::exit(0);
    };
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            quit();
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (line.startsWith(QLatin1String("play ")))
                cues->PlayCue(QStringLiteral("\\snd\\") + line.mid(5) + QStringLiteral(".wav"));
            else if (line == QLatin1String("off"))
                cues->SetSoundOn(false);
            else if (line == QLatin1String("on"))
                cues->SetSoundOn(true);
            else if (line == QLatin1String("load")) {
                QElapsedTimer loading;
                loading.start();
                cues->Load();
                say(QStringLiteral("loaded in %1").arg(loading.elapsed()));
            }
            else if (line == QLatin1String("quit")) {
                input.setEnabled(false);
                quit();
                return;
            }
        }
    });
    return app.exec();
}
