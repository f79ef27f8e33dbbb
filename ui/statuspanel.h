#pragma once

#include "game/valuebox.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace dovik {

// The figures and the log: the seven coloured captions, the value boxes they
// label, and the message log's three lines on their white frame. Its controls
// stand where layout.h places them in the client area.
class StatusPanel : public QWidget {
    Q_OBJECT

public:
    explicit StatusPanel(QWidget *client);

    // Returns whether the box showed another text before.
    bool SetValue(ValueBox box, const QString &text);
    // What a reader says for the box: its accessible name where it has one
    // (the level's), else its text.
    QString SpokenValue(ValueBox box) const;
    void SetSpokenValue(ValueBox box, const QString &name);
    // The caption that labels the box, in the language on screen.
    QString Caption(ValueBox box) const;

    // Lines 0 (oldest) to 2; another line number does nothing.
    void SetMessageLine(int line, const QString &text);

    // The captions in the language installed now; figures and log lines keep
    // the texts they were given.
    void Retranslate();

private:
    std::array<QLabel *, ValueBoxCount> captions_{}; // in the order of the Captions table
    std::array<QLabel *, ValueBoxCount> valueBoxes_{};
    std::array<QLabel *, 3> messageLines_{};
};

} // namespace dovik
