#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace dovik {

// Says things to a screen reader. Orca speaks an object of the Notification
// role when it is shown, and the next one cuts it off; inside a status bar it
// leaves out the role's name. So the announcer is an empty status bar whose
// notice is shown once for each text, and each text waits until the one
// before has had time to be spoken.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // A text is given the time a reader at its default rate takes to speak it,
    // times pace (1 in play; the tests' windows run faster).
    explicit Announcer(double pace, QWidget *parent = nullptr);

    // Said after what is already waiting.
    void Say(const QString &text);
    // Drops what is waiting, as when the player presses a key: the reader has
    // stopped speaking for the key, and the game has moved on.
    void Clear();

    // Nothing is being said or waits to be.
    bool idle() const { return waiting_.isEmpty() && !speaking_.isActive(); }

    // Seconds a reader takes to speak text at its default rate.
    static double SpeakingTime(const QString &text);

signals:
    // The notice shows text: a screen reader speaks it now.
    void said(const QString &text);

private:
    void SayNext();

    QWidget *notice_;
    QStringList waiting_;
    QTimer speaking_;
    double pace_;
};

} // namespace dovik
