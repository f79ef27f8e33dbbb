#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace dovik {

// One step of play as a screen reader is to say it, gathered from what the
// window shows in the order it shows it: the panel turned, each new log line,
// then the figures that changed, with their captions, in the order of the
// window's captions.
class Narration {
public:
    void Panel(const QString &name) { parts_.append(name); }
    void Line(const QString &text) { parts_.append(text); }
    // A figure shown anew; `place` orders the figures as the window's captions.
    void Figure(int place, const QString &caption, const QString &value);

    // The step in one text, and a new step begun; empty when nothing was
    // shown. With lastLines 0 or more, only that many of its newest lines.
    QString Take(int lastLines = -1);
    void Drop();

private:
    QStringList parts_;
    std::map<int, QString> figures_;
};

} // namespace dovik
