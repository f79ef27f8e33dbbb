// The play figures of `make bench`: how closely the playback of a turn keeps
// its pauses' times in the real window and how much CPU it takes meanwhile, and how many turns per
// second the rules run with a window that does nothing, and how long the sound
// module takes from the request to load it to ready to play.
#include "game/cues.h"
#include "game/game.h"
#include "game/randomsource.h"
#include "records/recordstore.h"
#include "tests/common/recordingwindow.h"
#include "tests/common/seededrandom.h"
#include "sound/cueplayer.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "ui/pictures.h"
#include "ui/session.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <vector>

using namespace dovik;

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t rank = size_t(std::ceil(p * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// A game played in the real window at Normal speed, turn after turn, until
// `pauses` pauses of its playback have ended: how late each came against the
// time it was due, and the CPU the window took meanwhile.
void PauseFigures(int pauses)
{
    QTemporaryDir folder;
    SeededRandom random(20261213);
    Session session(random, folder.filePath(QStringLiteral("dovik.dat")));
    // No win is a record, so no prompt comes up between the turns.
    for (qint16 level = EasyLevel; level <= LevelCount; ++level)
        session.records.SetPoints(level, 32767);
    MainWindow window(session, 1.0);
    // Whatever speed the user's settings keep; set here, not saved.
    session.playback.SetPace(PauseFactor(Speed::Normal));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("Pause: the window was not shown\n");
        return;
    }
    QTest::qWait(200);

    std::vector<double> lateness;
    QObject::connect(&session.playback, &Playback::pauseEnded, [&](double lateMs) { lateness.push_back(lateMs); });
    std::mt19937 order(7);
    double playedSeconds = 0, cpuSeconds = 0;
    while (int(lateness.size()) < pauses) {
        std::vector<int> covered;
        for (int i = 0; i < PanelCount; ++i)
            if (!session.state.PanelTurned[i])
                covered.push_back(i);
        if (window.board()->input() == BoardInput::Finished || covered.empty()) {
            window.StartNewGame();
            continue;
        }
        QElapsedTimer clock;
        const double cpuBefore = CpuSeconds();
        clock.start();
        session.game.TurnPanel(qint16(covered[order() % covered.size()]));
        while (window.turnPlaying())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        cpuSeconds += CpuSeconds() - cpuBefore;
        playedSeconds += double(clock.nsecsElapsed()) / 1e9;
    }
    std::printf("Turns played back in the real window, %zu pauses of 300 to 2000 ms: lateness median %.2f ms, "
                "p95 %.2f ms, max %.2f ms; CPU %.2f%% of a core while playing "
                "(goals: median ≤ 1 ms, p95 ≤ 3 ms, under 1%%)\n",
                lateness.size(), Percentile(lateness, 0.5), Percentile(lateness, 0.95),
                *std::max_element(lateness.begin(), lateness.end()), 100.0 * cpuSeconds / playedSeconds);
}

// What the game pays the first time it shows a picture that start-up left
// unrendered: one render on the window's thread, in the middle of a turn.
void OnDemandPictures(qreal ratio)
{
    const Pictures pictures(ratio);
    std::vector<double> costs;
    auto time = [&](auto &&render) {
        QElapsedTimer clock;
        clock.start();
        render();
        costs.push_back(double(clock.nsecsElapsed()) / 1e6);
    };
    // All but the first view's portrait.
    for (const Portrait portrait : Portraits)
        if (portrait != Portrait::Standing)
            time([&] { pictures.Portrait(portrait); });
    for (const MonsterKind kind : MonsterKinds)
        for (int frame = 1; frame <= MonsterFrameCount; ++frame)
            time([&] { pictures.MonsterFrame(kind, frame); });
    time([&] { pictures.Treasure(); });
    double total = 0;
    for (double c : costs)
        total += c;
    std::printf("Pictures rendered on first use (%zu, at ratio %.2f): median %.2f ms, max %.2f ms, "
                "%.1f ms in all\n",
                costs.size(), ratio, Percentile(costs, 0.5),
                *std::max_element(costs.begin(), costs.end()), total);
}

// From CuePlayer::Load (the module mapped and its thread started) to IsReady,
// and from PlayCue to the cue playing (its file read the first time, the audio
// server reached, the device opened and the cue queued); the first load in the process maps SDL as well.
// Cues from snd/ in the working folder.
void SoundModuleLoad(int loads)
{
    std::vector<double> later, cues;
    double first = NAN;
    const auto ms = [](const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; };
    for (int i = 0; i <= loads; ++i) {
        CuePlayer player(QDir::currentPath(), CuePlayer::Deferred{});
        QElapsedTimer clock;
        clock.start();
        player.Load();
        while (!player.IsReady() && clock.elapsed() < 5000)
            QThread::usleep(200);
        const double loaded = player.IsReady() ? ms(clock) : NAN;
        if (i == 0)
            first = loaded;
        else
            later.push_back(loaded);
        clock.start();
        player.PlayCue(CueText(Cue::Open));
        while (player.PlayingCue().isEmpty() && clock.elapsed() < 5000)
            QThread::usleep(200);
        cues.push_back(player.PlayingCue().isEmpty() ? NAN : ms(clock));
    }
    std::printf("Sound module load, request to ready to play: first %.1f ms, then median %.1f ms, "
                "max %.1f ms over %d loads\n",
                first, Percentile(later, 0.5), *std::max_element(later.begin(), later.end()), loads);
    std::printf("Cue after the load, PlayCue to playing (server reached, device opened): "
                "median %.1f ms, max %.1f ms over %zu cues\n",
                Percentile(cues, 0.5), *std::max_element(cues.begin(), cues.end()), cues.size());
}

void RulesThroughput(double seconds)
{
    GameState state;
    // Keeps the window's state but logs nothing, so that only the rules are timed.
    RecordingWindow window;
    window.recording = false;
    SeededRandom random(20261213);
    RecordStore records{QString()};
    Game game(state, window, random, records);
    std::mt19937 order(7);
    state.CaveLevel = 2;
    game.StartNewGame();

    long turns = 0, games = 1;
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < qint64(seconds * 1e9)) {
        std::vector<int> covered;
        for (int i = 0; i < PanelCount; ++i)
            if (!state.PanelTurned[i])
                covered.push_back(i);
        if (!window.boardEnabled || covered.empty()) {
            game.StartNewGame();
            ++games;
            continue;
        }
        // A batch of turns between clock reads, so the clock costs nothing to speak of.
        for (int k = 0; k < 20 && window.boardEnabled && !covered.empty(); ++k) {
            const size_t pick = order() % covered.size();
            const int panel = covered[pick];
            covered[pick] = covered.back();
            covered.pop_back();
            game.TurnPanel(qint16(panel));
            ++turns;
        }
    }
    const double elapsed = double(clock.nsecsElapsed()) / 1e9;
    std::printf("Rules throughput with a window that does nothing: %.0f turns per second "
                "(%ld turns in %ld games, %.2f s)\n",
                double(turns) / elapsed, turns, games, elapsed);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Run from the build's tools folder, away from the program and its module.
    dovik::CuePlayer::SetSoundModule(QStringLiteral(DOVIK_SOUND_MODULE));
    const int pauses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    SoundModuleLoad(10);
    RulesThroughput(2.0);
    OnDemandPictures(qApp->devicePixelRatio());
    PauseFigures(pauses);
    return 0;
}
