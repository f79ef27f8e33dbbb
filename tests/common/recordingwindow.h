#pragma once

#include "game/cues.h"
#include "game/gamewindow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A GameWindow that writes each call into `calls`, in order, as a short text:
//   "draw:12:2"  "covered"  "face:3" (the portrait's number)  "msg:<text>" (the
//   newest log line, line 2)  "pause:1000"  "cue:\snd\Popen.wav"  "status:1=5" (the
//   value box's index)  "portrait:show"  "monster:2:hide"  "frame:2:3"
//   "treasure:show"  "window:off"  "board:on"  "not saved:<reason>"
// Lines 0 and 1 only repeat older lines, so they are logged as
// "line0:"/"line1:" only when logUpperLines is set; the turn's bounds,
// "turn:<index>" and "end:<how>" (on, lost, won, record), only when
// logTurnBounds is set. With recording off it keeps
// the window's state (labels, lines, visibility, enabled) and logs nothing.
class RecordingWindow final : public dovik::GameWindow {
public:
    QStringList calls;
    bool recording = true;
    bool logUpperLines = false;
    bool logTurnBounds = false;

    std::array<QString, dovik::ValueBoxCount> labels;
    std::array<QString, 3> lines;
    bool windowEnabled = true;
    bool boardEnabled = true;
    bool treasureVisible = false;
    std::array<bool, 4> monsterVisible{}; // 1..3
    int pausedMs = 0;
    std::optional<dovik::TurnEnd> lastEnd;

    void TurnBegan(qint16 index) override
    {
        if (logTurnBounds)
            log([&] { return QStringLiteral("turn:%1").arg(index); });
    }
    void TurnEnded(dovik::TurnEnd end) override
    {
        lastEnd = end;
        static const char *const names[] = {"on", "lost", "won", "record"};
        if (logTurnBounds)
            log([&] { return QStringLiteral("end:") + QLatin1String(names[int(end)]); });
    }

    void DrawPanel(qint16 index, qint16 kind) override
    {
        log([&] { return QStringLiteral("draw:%1:%2").arg(index).arg(kind); });
    }
    void DrawCoveredCave() override
    {
        log([&] { return QStringLiteral("covered"); });
    }
    void ShowPortrait(dovik::Portrait portrait) override
    {
        log([&] { return QStringLiteral("face:%1").arg(dovik::Number(portrait)); });
    }
    void SetMessageLine(int line, const QString &text) override
    {
        lines.at(line) = text;
        if (line == 2)
            log([&] { return QStringLiteral("msg:") + text; });
        else if (logUpperLines)
            log([&] { return QStringLiteral("line%1:").arg(line) + text; });
    }
    void Pause(qint16 ms) override
    {
        pausedMs += ms;
        log([&] { return QStringLiteral("pause:%1").arg(ms); });
    }
    void PlayCue(dovik::Cue cue) override
    {
        log([&] { return QStringLiteral("cue:") + dovik::CueText(cue); });
    }
    void SetValue(dovik::ValueBox box, const QString &text) override
    {
        labels.at(dovik::Index(box)) = text;
        log([&] { return QStringLiteral("status:%1=").arg(dovik::Index(box)) + text; });
    }
    QString Value(dovik::ValueBox box) const { return labels.at(dovik::Index(box)); }
    void SetPortraitVisible(bool visible) override
    {
        log([&] { return QStringLiteral("portrait:") + showHide(visible); });
    }
    void SetMonsterVisible(dovik::MonsterKind kind, bool visible) override
    {
        monsterVisible.at(dovik::Number(kind)) = visible;
        log([&] { return QStringLiteral("monster:%1:").arg(dovik::Number(kind)) + showHide(visible); });
    }
    void ShowMonsterFrame(dovik::MonsterKind kind, int frame) override
    {
        log([&] { return QStringLiteral("frame:%1:%2").arg(dovik::Number(kind)).arg(frame); });
    }
    void SetTreasureVisible(bool visible) override
    {
        treasureVisible = visible;
        log([&] { return QStringLiteral("treasure:") + showHide(visible); });
    }
    void SetWindowEnabled(bool enabled) override
    {
        windowEnabled = enabled;
        log([&] { return QStringLiteral("window:") + onOff(enabled); });
    }
    void SetBoardEnabled(bool enabled) override
    {
        boardEnabled = enabled;
        log([&] { return QStringLiteral("board:") + onOff(enabled); });
    }
    void ShowRecordsNotSaved(const dovik::FileFailure &failure) override
    {
        log([&] { return QStringLiteral("not saved:") + failure.reason; });
    }

    // The calls that start with one of the prefixes, in order.
    QStringList only(const QStringList &prefixes) const
    {
        QStringList kept;
        for (const QString &call : calls) {
            for (const QString &prefix : prefixes) {
                if (call.startsWith(prefix)) {
                    kept << call;
                    break;
                }
            }
        }
        return kept;
    }

private:
    static QString showHide(bool visible) { return visible ? QStringLiteral("show") : QStringLiteral("hide"); }
    static QString onOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }
    // The call's text is made only while recording, so a window that does not
    // record costs the rules next to nothing (the benchmark runs them so).
    template <typename MakeCall>
    void log(MakeCall makeCall)
    {
        if (recording)
            calls << makeCall();
    }
};
