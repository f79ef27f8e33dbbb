// The start-up and press figures of `make bench`, taken from outside the programs
// under one X server: the window's MapNotify, the first-frame line the programs
// write when DOVIK_FIRST_FRAME_LOG is set, the CPU time and peak RSS of a program
// killed 1.5 s after its window was mapped, and the time from a synthetic mouse
// press to the X server's damage report for the pressed panel, and the CPU a
// program uses while idle. Every wait blocks in poll() on the X connection and
// the program's stderr; nothing polls.
//
// Usage: startbench RUNS FLOOR GAME FOLDER AUDIO_SERVER NO_AUDIO_SERVER PRESSES [LINKED]
// The programs run with FOLDER as working directory; the two servers are
// PULSE_SERVER values, one of a running null-sink server and one that nothing
// listens on. LINKED, the floor linked against every library the game links,
// shows what the libraries alone cost.
#include "ui/boardgeometry.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int ClientWidth = 617;
constexpr int ClientHeight = 376;

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t); // the same clock as std::chrono::steady_clock
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Child {
    pid_t pid = -1;
    int errFd = -1;
    double execMs = 0; // taken just before fork
    std::string pending;
    double cueOutMs = NAN; // the first "cue-out" line
};

Child Launch(const std::string &program, const std::string &folder, const std::string &pulseServer)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "PULSE_SERVER=", 13) != 0 && std::strncmp(*e, "DOVIK_FIRST_FRAME_LOG=", 22) != 0)
            env.emplace_back(*e);
    env.push_back("PULSE_SERVER=" + pulseServer);
    env.push_back("DOVIK_FIRST_FRAME_LOG=1");
    std::vector<char *> envp;
    for (auto &s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string path = program;
    char *argv[] = {path.data(), nullptr};

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(1);
    }
    Child child;
    child.execMs = NowMs();
    child.pid = fork();
    if (child.pid == 0) {
        dup2(fds[1], 2);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execve(path.c_str(), argv, envp.data());
        _exit(127);
    }
    close(fds[1]);
    child.errFd = fds[0];
    fcntl(child.errFd, F_SETFL, O_NONBLOCK);
    return child;
}

// Reads what the child wrote to stderr; returns the first-frame time if a line gave it.
std::optional<double> ReadFrameLine(Child &child)
{
    char buffer[4096];
    std::optional<double> frame;
    for (;;) {
        const ssize_t n = read(child.errFd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        child.pending.append(buffer, size_t(n));
    }
    size_t end;
    while ((end = child.pending.find('\n')) != std::string::npos) {
        const std::string line = child.pending.substr(0, end);
        child.pending.erase(0, end + 1);
        long long ns = 0;
        if (std::sscanf(line.c_str(), "first-frame %lld", &ns) == 1)
            frame = double(ns) / 1e6;
        else if (std::sscanf(line.c_str(), "cue-out %lld", &ns) == 1 && std::isnan(child.cueOutMs))
            child.cueOutMs = double(ns) / 1e6;
    }
    return frame;
}

// Stays idle in poll() on the child's stderr until untilMs, reading what it
// writes; returns early when the child closes it. Gives the first-frame time if
// a line gave it.
std::optional<double> IdleUntil(Child &child, double untilMs)
{
    std::optional<double> frame;
    while (NowMs() < untilMs) {
        pollfd fd{child.errFd, POLLIN, 0};
        poll(&fd, 1, std::max(1, int(untilMs - NowMs())));
        if (auto line = ReadFrameLine(child); line && !frame)
            frame = line;
        if (fd.revents & POLLHUP)
            break;
    }
    return frame;
}

// Blocks until the X connection or the child's stderr has something, or until deadlineMs.
void WaitForInput(Display *dpy, const Child &child, double deadlineMs)
{
    if (XPending(dpy))
        return;
    pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {child.errFd, POLLIN, 0}};
    const double left = deadlineMs - NowMs();
    if (left <= 0)
        return;
    poll(fds, child.errFd >= 0 ? 2 : 1, int(std::ceil(left)));
}

struct StartSample {
    double mapMs = NAN, frameMs = NAN, cpuMs = NAN, rssMb = NAN;
};

struct Mapped {
    Window window = 0;
    double atMs = NAN;
    double frameAtMs = NAN;
};

// Waits for the child's top-level window to be mapped and its first frame reported.
Mapped WaitForWindow(Display *dpy, Child &child, double timeoutMs)
{
    Mapped mapped;
    const double deadline = child.execMs + timeoutMs;
    while (NowMs() < deadline && (std::isnan(mapped.atMs) || std::isnan(mapped.frameAtMs))) {
        WaitForInput(dpy, child, deadline);
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect && std::isnan(mapped.atMs)) {
                mapped.atMs = NowMs();
                mapped.window = event.xmap.window;
            }
        }
        if (auto frame = ReadFrameLine(child); frame && std::isnan(mapped.frameAtMs))
            mapped.frameAtMs = *frame;
    }
    return mapped;
}

void Drain(Display *dpy)
{
    XSync(dpy, False);
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
    }
}

StartSample StartOnce(Display *dpy, const std::string &program, const std::string &folder,
                      const std::string &pulseServer)
{
    Drain(dpy);
    Child child = Launch(program, folder, pulseServer);
    const Mapped mapped = WaitForWindow(dpy, child, 10000);
    StartSample sample;
    if (!std::isnan(mapped.atMs)) {
        sample.mapMs = mapped.atMs - child.execMs;
        // Idle until 1.5 s after the map, then the CPU count stops.
        if (auto frame = IdleUntil(child, mapped.atMs + 1500); frame && std::isnan(mapped.frameAtMs))
            sample.frameMs = *frame - child.execMs;
    }
    if (!std::isnan(mapped.frameAtMs))
        sample.frameMs = mapped.frameAtMs - child.execMs;
    kill(child.pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    close(child.errFd);
    sample.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                   + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    sample.rssMb = double(usage.ru_maxrss) / 1024.0;
    Drain(dpy);
    return sample;
}

struct Stats {
    double median = NAN, min = NAN, max = NAN, p95 = NAN;
    int count = 0;
};

Stats Summarise(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }),
                 values.end());
    Stats s;
    s.count = int(values.size());
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    s.p95 = values[std::min(n - 1, size_t(std::ceil(0.95 * double(n))) - 1)];
    return s;
}

std::string Cell(const Stats &s, const char *unit, int decimals)
{
    if (s.count == 0)
        return "n/a";
    char text[128];
    std::snprintf(text, sizeof text, "%.*f %s (%.*f–%.*f)", decimals, s.median, unit, decimals, s.min,
                  decimals, s.max);
    return text;
}

// linked is empty when no floor linked like the game was measured.
void Row(const char *figure, const std::vector<double> &floor, const std::vector<double> &game,
         const std::vector<double> &linked, const char *unit, int decimals, const char *goal)
{
    const Stats f = Summarise(floor);
    auto ratio = [&](const Stats &s) {
        char text[32] = "n/a";
        if (f.count && s.count && f.median > 0)
            std::snprintf(text, sizeof text, "%.2f×", s.median / f.median);
        return std::string(text);
    };
    const Stats g = Summarise(game);
    std::printf("| %s | %s | %s | %s | %s |", figure, Cell(f, unit, decimals).c_str(),
                Cell(g, unit, decimals).c_str(), ratio(g).c_str(), goal);
    if (!linked.empty()) {
        const Stats l = Summarise(linked);
        std::printf(" %s | %s |", Cell(l, unit, decimals).c_str(), ratio(l).c_str());
    }
    std::printf("\n");
}

// Time from an XTest press on a face-down panel to the damage report that covers it.
// A turn holds the window disabled for up to a few seconds, so each press waits
// until the window has been quiet for longer than the longest pause of the game.
std::vector<double> PressLatencies(Display *dpy, const std::string &game, const std::string &folder,
                                   const std::string &pulseServer, int presses)
{
    std::vector<double> latencies;
    int eventBase = 0, errorBase = 0, testEvents = 0, testErrors = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(dpy, &eventBase, &errorBase)
        || !XTestQueryExtension(dpy, &testEvents, &testErrors, &major, &minor)) {
        std::fprintf(stderr, "startbench: the X server lacks DAMAGE or XTEST\n");
        return latencies;
    }
    Drain(dpy);
    Child child = Launch(game, folder, pulseServer);
    const Mapped mapped = WaitForWindow(dpy, child, 10000);
    if (std::isnan(mapped.atMs)) {
        kill(child.pid, SIGKILL);
        waitpid(child.pid, nullptr, 0);
        return latencies;
    }
    Window root = 0, unusedChild = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(dpy, mapped.window, &root, &x, &y, &width, &height, &border, &depth);
    XTranslateCoordinates(dpy, mapped.window, root, 0, 0, &x, &y, &unusedChild);
    // The menu bar lies above the client area, and the board at the client's left.
    const int boardLeft = x;
    const int boardTop = y + int(height) - ClientHeight;
    const Damage damage = XDamageCreate(dpy, mapped.window, XDamageReportRawRectangles);
    const KeyCode f5 = XKeysymToKeycode(dpy, XK_F5);

    // Returns the time of the first damage that meets the rectangle (window
    // coordinates), or NaN if none came before the deadline; lastDamage tracks any.
    double lastDamage = NowMs();
    auto waitDamage = [&](int left, int top, int size, double deadline) {
        while (NowMs() < deadline) {
            WaitForInput(dpy, child, deadline);
            while (XPending(dpy)) {
                XEvent event;
                XNextEvent(dpy, &event);
                if (event.type != eventBase + XDamageNotify)
                    continue;
                const double at = NowMs();
                lastDamage = at;
                const auto &area = reinterpret_cast<XDamageNotifyEvent &>(event).area;
                if (size > 0 && area.x < left + size && area.x + area.width > left
                    && area.y < top + size && area.y + area.height > top)
                    return at;
            }
            ReadFrameLine(child);
        }
        return double(NAN);
    };
    auto waitQuiet = [&](double quietMs) {
        while (NowMs() - lastDamage < quietMs)
            waitDamage(0, 0, 0, lastDamage + quietMs);
    };

    // Visits the panels in a scattered order that covers the board.
    int panel = 0, misses = 0;
    const double stopAt = NowMs() + 120000;
    while (int(latencies.size()) < presses && NowMs() < stopAt) {
        waitQuiet(2300);
        panel = (panel + 137) % dovik::PanelCount;
        const int px = dovik::PanelColumn(panel) * dovik::PanelSize, py = dovik::PanelRow(panel) * dovik::PanelSize;
        XTestFakeMotionEvent(dpy, -1, boardLeft + px + 7, boardTop + py + 7, CurrentTime);
        XSync(dpy, False);
        const double pressedAt = NowMs();
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XFlush(dpy);
        const double shown = waitDamage(px, boardTop - y + py, dovik::PanelSize, pressedAt + 1000);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XFlush(dpy);
        if (std::getenv("STARTBENCH_DEBUG"))
            std::fprintf(stderr, "press panel %d: %.2f ms\n", panel, shown - pressedAt);
        if (!std::isnan(shown)) {
            latencies.push_back(shown - pressedAt);
            misses = 0;
        } else if (++misses >= 2) {
            // The game is over and the board takes no clicks: F5 starts a new one.
            XTestFakeKeyEvent(dpy, f5, True, CurrentTime);
            XTestFakeKeyEvent(dpy, f5, False, CurrentTime);
            XFlush(dpy);
            misses = 0;
        }
    }
    // The damage object goes with the window when the program ends.
    (void)damage;
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.errFd);
    Drain(dpy);
    return latencies;
}

} // namespace

// Clicks panel 0 of the game's window, the top-left one; returns when the
// press was sent, by NowMs.
double ClickPanelZero(Display *dpy, Window window)
{
    Window root = 0, unusedChild = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(dpy, window, &root, &x, &y, &width, &height, &border, &depth);
    XTranslateCoordinates(dpy, window, root, 0, 0, &x, &y, &unusedChild);
    XTestFakeMotionEvent(dpy, -1, x + 7, y + int(height) - ClientHeight + 7, CurrentTime);
    XSync(dpy, False);
    const double pressedAt = NowMs();
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
    return pressedAt;
}

// The first cue of a game started afresh: an XTest press on panel 0 one second
// after the map (the sound module is loaded by then, as for a player), to the
// game's "cue-out" line, written once the turn's cue is queued on an audio
// device open on the server and playing. The device's own buffer (1024 frames,
// 23 ms) and the server's latency come after that and are not in the figure.
double FirstCueMs(Display *dpy, const std::string &game, const std::string &folder, const std::string &pulseServer)
{
    Drain(dpy);
    Child child = Launch(game, folder, pulseServer);
    const Mapped mapped = WaitForWindow(dpy, child, 10000);
    double latency = NAN;
    if (!std::isnan(mapped.atMs)) {
        IdleUntil(child, mapped.atMs + 1000);
        const double pressedAt = ClickPanelZero(dpy, mapped.window);
        const double deadline = pressedAt + 3000;
        while (std::isnan(child.cueOutMs) && NowMs() < deadline) {
            pollfd fd{child.errFd, POLLIN, 0};
            poll(&fd, 1, std::max(1, int(deadline - NowMs())));
            ReadFrameLine(child);
            if (fd.revents & POLLHUP)
                break;
        }
        latency = child.cueOutMs - pressedAt;
    }
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.errFd);
    Drain(dpy);
    return latency;
}

// The CPU time of all the process's threads so far, from /proc; NAN when gone.
double CpuMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE *file = std::fopen(path, "r");
    if (!file)
        return NAN;
    char text[1024] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[n] = 0;
    // Fields after the command's closing parenthesis: state is 3, utime 14, stime 15.
    const char *rest = std::strrchr(text, ')');
    unsigned long utime = 0, stime = 0;
    if (!rest || std::sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return NAN;
    return double(utime + stime) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

// The share of a core a program uses over seconds of doing nothing, counted
// from settleMs after its map. With click, panel 0 is clicked 1 s after the map,
// so the game has played its cues and gone quiet again by then.
double IdleCpuPercent(Display *dpy, const std::string &program, const std::string &folder,
                      const std::string &pulseServer, bool click, double settleMs, double seconds)
{
    Drain(dpy);
    Child child = Launch(program, folder, pulseServer);
    const Mapped mapped = WaitForWindow(dpy, child, 10000);
    double percent = NAN;
    if (!std::isnan(mapped.atMs)) {
        if (click) {
            IdleUntil(child, mapped.atMs + 1000);
            ClickPanelZero(dpy, mapped.window);
        }
        IdleUntil(child, mapped.atMs + settleMs);
        const double from = CpuMs(child.pid), fromAt = NowMs();
        IdleUntil(child, fromAt + seconds * 1e3);
        percent = (CpuMs(child.pid) - from) / (NowMs() - fromAt) * 100.0;
    }
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.errFd);
    Drain(dpy);
    return percent;
}

int main(int argc, char *argv[])
{
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr,
                     "usage: %s RUNS FLOOR GAME FOLDER AUDIO_SERVER NO_AUDIO_SERVER PRESSES [LINKED]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string folder = argv[4];
    const std::string withAudio = argv[5], withoutAudio = argv[6];
    const int presses = std::atoi(argv[7]);
    // The floor, the game, and optionally the floor linked against the game's libraries.
    std::vector<std::string> programs = {argv[2], argv[3]};
    if (argc == 9)
        programs.emplace_back(argv[8]);
    const int count = int(programs.size());

    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startbench: cannot open the X display\n");
        return 1;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);

    // [audio 0/1][program]
    std::vector<std::vector<StartSample>> samples[2];
    samples[0].resize(size_t(count));
    samples[1].resize(size_t(count));
    for (int run = 0; run < runs; ++run) {
        // Interleaved, and the order turned every run, so that a slow spell of
        // the machine falls on every program alike.
        for (int audio = 0; audio < 2; ++audio) {
            for (int k = 0; k < count; ++k) {
                const int which = (k + run) % count;
                samples[audio][size_t(which)].push_back(StartOnce(
                    dpy, programs[size_t(which)], folder, audio ? withAudio : withoutAudio));
            }
        }
        std::fprintf(stderr, "startbench: run %d of %d\n", run + 1, runs);
    }

    auto column = [&](int audio, int which, double StartSample::*field) {
        std::vector<double> values;
        if (which < count)
            for (const auto &s : samples[audio][size_t(which)])
                values.push_back(s.*field);
        return values;
    };
    std::printf("Start-up, %d runs of each program, interleaved; median (min–max)\n\n", runs);
    if (count == 3) {
        std::printf("| figure | bare Qt window | Dovik | ratio | goal | bare window linked like Dovik "
                    "| ratio |\n|---|---|---|---|---|---|---|\n");
    } else {
        std::printf("| figure | bare Qt window | Dovik | ratio | goal |\n|---|---|---|---|---|\n");
    }
    struct Figure {
        const char *name;
        double StartSample::*field;
        const char *unit;
        const char *goal;
    };
    const Figure figures[] = {
        {"exec to window mapped", &StartSample::mapMs, "ms", "≤ 1.3×"},
        {"exec to first complete frame", &StartSample::frameMs, "ms", ""},
        {"CPU from exec to 1.5 s after the map", &StartSample::cpuMs, "ms", "≤ 1.3×"},
        {"peak RSS", &StartSample::rssMb, "MB", "≤ 1.3×"},
    };
    for (const Figure &figure : figures) {
        for (int audio = 1; audio >= 0; --audio) {
            const std::string name = std::string(figure.name)
                                     + (audio ? ", audio server running" : ", no audio server");
            Row(name.c_str(), column(audio, 0, figure.field), column(audio, 1, figure.field),
                column(audio, 2, figure.field), figure.unit, 1, figure.goal);
        }
    }

    if (presses > 0) {
        const Stats s = Summarise(PressLatencies(dpy, programs[1], folder, withAudio, presses));
        std::printf("\nMouse press to turned panel on screen (X damage), %d presses: "
                    "median %.2f ms, p95 %.2f ms, max %.2f ms (goal: within one 60 Hz frame, 16.7 ms)\n",
                    s.count, s.median, s.p95, s.max);
    }

    {
        std::vector<double> cues;
        for (int run = 0; run < runs; ++run)
            cues.push_back(FirstCueMs(dpy, programs[1], folder, withAudio));
        const Stats s = Summarise(cues);
        std::printf("\nFirst cue of a fresh game, press on panel 0 1 s after the map to the cue queued on "
                    "the open device, audio server running, %d of %d runs: median %.2f ms, max %.2f ms "
                    "(goal: within 16 ms)\n",
                    s.count, runs, s.median, s.max);
    }

    // The game's panel 0 turned 1 s after the map; 12 s leave room for a whole
    // battle's cues and the device closing after the last.
    const double idleFloor = IdleCpuPercent(dpy, programs[0], folder, withAudio, false, 3000, 10);
    const double idleGame = IdleCpuPercent(dpy, programs[1], folder, withAudio, true, 13000, 10);
    std::printf("\nIdle CPU over 10 s, audio server running: Dovik %.3f%% of a core from 13 s after the map "
                "(panel 0 turned at 1 s), bare Qt window %.3f%% from 3 s (goal: Dovik under 0.1%%)\n",
                idleGame, idleFloor);
    XCloseDisplay(dpy);
    return 0;
}
