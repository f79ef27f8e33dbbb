// A cue player driven line by line from stdin, for the tests on real audio
// servers: "play NAME" (a cue of snd/, such as Popen), "off", "on", "quit".
// It writes what it sees to stdout, each line after the milliseconds since it
// started: "ready" once the player's thread runs, "playing NAME" and
// "silent" as the cue sounding changes, "output NAME" as the output changes,
// "loaded in MS" after the load, and at the end "max-gap MS", the longest the
// main thread went without serving its 10 ms timer, less the longest any of
// the process's threads spent waiting for a CPU meanwhile and what the host of
// a virtual machine took from the CPUs (a stall of its own, blocked or busy,
// not the load of a shared machine), with when that gap ended;
// "max-wall-gap MS", the longest gap by the clock alone; and "stolen MS", the
// most the host took from any one CPU over the run.
#include "sound/cueplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <vector>
#include <dirent.h>
#include <unistd.h>

using namespace dovik;

namespace {

// How long each of the process's threads has waited, runnable, for a CPU
// (Linux schedstat), by thread id. The main thread's own waits are a gap the
// machine's load made, and so are another thread's: the main thread may be
// waiting for a lock that a thread kept from its CPU still holds.
std::map<long, qint64> RunQueueWaitsMs()
{
    std::map<long, qint64> waits;
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return waits;
    while (const dirent *task = readdir(tasks)) {
        const long id = std::atol(task->d_name);
        if (id <= 0)
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/task/%ld/schedstat", id);
        FILE *file = std::fopen(path, "r");
        unsigned long long running = 0, waiting = 0;
        if (file) {
            if (std::fscanf(file, "%llu %llu", &running, &waiting) == 2)
                waits[id] = qint64(waiting / 1000000);
            std::fclose(file);
        }
    }
    closedir(tasks);
    return waits;
}

// The most any one thread has waited for a CPU between two readings.
qint64 LongestWaitMs(const std::map<long, qint64> &before, const std::map<long, qint64> &after)
{
    qint64 longest = 0;
    for (const auto &[id, waited] : after) {
        const auto earlier = before.find(id);
        longest = std::max(longest, waited - (earlier == before.end() ? 0 : earlier->second));
    }
    return longest;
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
    std::map<long, qint64> lastWaits = RunQueueWaitsMs();
    const std::vector<qint64> stolenAtStart = StolenMs();
    std::vector<qint64> stolenAtLastTick = stolenAtStart;
    // The host's theft shows in /proc/stat only as the kernel counts it, so a
    // gap is judged 100 ms after it ends, against what was stolen from just
    // before it began until then.
    struct Gap {
        qint64 ms;
        qint64 endedAt;
        std::vector<qint64> stolenBefore;
    };
    std::deque<Gap> unjudged;
    qint64 maxGap = 0;
    qint64 maxGapAt = 0;
    qint64 maxWallGap = 0;
    const auto judgeGaps = [&](qint64 now, const std::vector<qint64> &stolenNow, bool all) {
        while (!unjudged.empty() && (all || unjudged.front().endedAt <= now - 100)) {
            const Gap &gap = unjudged.front();
            const qint64 own = gap.ms - MostStolenMs(gap.stolenBefore, stolenNow);
            if (own > maxGap) {
                maxGap = own;
                maxGapAt = gap.endedAt;
            }
            unjudged.pop_front();
        }
    };
    bool ready = false;
    QString playing;
    QString output;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const std::map<long, qint64> waits = RunQueueWaitsMs();
        const std::vector<qint64> stolen = StolenMs();
        maxWallGap = std::max(maxWallGap, now - lastTick);
        unjudged.push_back({now - lastTick - LongestWaitMs(lastWaits, waits), now, stolenAtLastTick});
        judgeGaps(now, stolen, false);
        stolenAtLastTick = stolen;
        lastTick = now;
        lastWaits = waits;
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
        judgeGaps(clock.elapsed(), stolen, true);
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
