#pragma once

#include "game/gamewindow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// A GameWindow that writes each call into `calls`, in order, as a short text:
//   "draw:12:2"  "covered"  "face:3"  "msg:<text>" (the newest log line, lbl_Msg(2))
//   "pause:1000"  "cue:\snd\Popen.wav"  "status:1=5"
//   "portrait:show"  "monster:2:hide"  "frame:2:3"  "treasure:show"
//   "window:off"  "board:on"  "record:<Label1 caption>:<Tag>"  "save"
// lbl_Msg(0) and lbl_Msg(1) only repeat older lines, so they are logged as
// "line0:"/"line1:" only when logUpperLines is set. With recording off it keeps
// the window's state (labels, lines, visibility, enabled) and logs nothing.
class RecordingWindow final : public dovik::GameWindow {
public:
    QStringList calls;
    bool recording = true;
    bool logUpperLines = false;

    std::array<QString, 7> labels;
    std::array<QString, 3> lines;
    bool windowEnabled = true;
    bool boardEnabled = true;
    bool treasureVisible = false;
    std::array<bool, 4> monsterVisible{}; // 1..3
    int pausedMs = 0;

    // Stands in for NewRecordDialog: called with its Label1 caption and Tag, it may store a name.
    std::function<void(const QString &, const QString &)> onNewRecord;

    void DrawPanel(qint16 index, qint16 kind) override
    {
        log([&] { return QStringLiteral("draw:%1:%2").arg(index).arg(kind); });
    }
    void DrawCoveredCave() override
    {
        log([&] { return QStringLiteral("covered"); });
    }
    void ShowFace(qint16 portrait) override
    {
        log([&] { return QStringLiteral("face:%1").arg(portrait); });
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
    void PlayCue(const QString &cue) override
    {
        log([&] { return QStringLiteral("cue:") + cue; });
    }
    void SetStatus(int index, const QString &caption) override
    {
        labels.at(index) = caption;
        log([&] { return QStringLiteral("status:%1=").arg(index) + caption; });
    }
    QString Status(int index) const override { return labels.at(index); }
    void SetPortraitVisible(bool visible) override
    {
        log([&] { return QStringLiteral("portrait:") + showHide(visible); });
    }
    void SetMonsterVisible(int kind, bool visible) override
    {
        monsterVisible.at(kind) = visible;
        log([&] { return QStringLiteral("monster:%1:").arg(kind) + showHide(visible); });
    }
    void ShowMonsterFrame(int kind, int frame) override
    {
        log([&] { return QStringLiteral("frame:%1:%2").arg(kind).arg(frame); });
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
    void ShowNewRecordDialog(const QString &levelLine, const QString &tag) override
    {
        log([&] { return QStringLiteral("record:%1:%2").arg(levelLine, tag); });
        if (onNewRecord)
            onNewRecord(levelLine, tag);
    }
    void SaveRecords() override
    {
        log([&] { return QStringLiteral("save"); });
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
