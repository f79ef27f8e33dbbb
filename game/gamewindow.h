#pragma once

#include <QString>
#include <QtGlobal>

namespace dovik {

// Everything the rules may do to the main window, its speaker and its dialogs.
// MainWindow implements it for real; the tests implement a fake that records each call.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Display operations. DrawPanel and DrawCoveredCave refresh the board at once.
    virtual void DrawPanel(qint16 index, qint16 kind) = 0;
    virtual void DrawCoveredCave() = 0;
    virtual void ShowFace(qint16 portrait) = 0;
    virtual void SetMessageLine(int line, const QString &text) = 0; // lbl_Msg(0..2)

    // Pacing and sound. Pause returns after about ms milliseconds, the window
    // repainting meanwhile; PlayCue takes a path text such as "\snd\Popen.wav"
    // and returns at once.
    virtual void Pause(qint16 ms) = 0;
    virtual void PlayCue(const QString &cue) = 0;

    // The value boxes lbl_S(0..6).
    virtual void SetStatus(int index, const QString &caption) = 0;
    virtual QString Status(int index) const = 0;

    // The stage: portrait display pic_Pimo(0), monster displays pic_Mons1..3(0)
    // with their frames 1..3, and the treasure picture pic_T.
    virtual void SetPortraitVisible(bool visible) = 0;
    virtual void SetMonsterVisible(int kind, bool visible) = 0;
    virtual void ShowMonsterFrame(int kind, int frame) = 0;
    virtual void SetTreasureVisible(bool visible) = 0;

    virtual void SetWindowEnabled(bool enabled) = 0; // MainWindow
    virtual void SetBoardEnabled(bool enabled) = 0;  // pic_Main

    // The new-record prompt: NewRecordDialog shown modally with its Label1 caption and Tag;
    // it stores the typed name into the records. Then the records are saved.
    virtual void ShowNewRecordDialog(const QString &levelLine, const QString &tag) = 0;
    virtual void SaveRecords() = 0;
};

} // namespace dovik
