#pragma once

#include "game/randomsource.h"

#include <QList>
#include <QString>
#include <QTest>

// The r that Int(r × n) turns into choice, from the middle of its interval.
inline double Pick(int choice, int n)
{
    return (choice + 0.5) / n;
}

// Hands out the scripted values in order. The first draw beyond the script
// fails the running test, so a rule that draws more often than it should is
// caught; from there on it hands out a fixed sequence, so that a placement
// loop still ends and the test reports instead of hanging.
class ScriptedRandom final : public dovik::RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> values) : values_(std::move(values)) {}

    // Replaces the script and starts over at its first value.
    void script(QList<double> values)
    {
        values_ = std::move(values);
        next_ = 0;
    }
    // Appends the draw that Int(r × n) turns into choice.
    void AddChoice(int choice, int n) { values_.append(Pick(choice, n)); }

    double Next() override
    {
        if (next_ < values_.size())
            return values_.at(next_++);
        if (++overdrawn_ == 1)
            QTest::qFail(qPrintable(QStringLiteral("random source drawn beyond its %1 scripted value(s)")
                                        .arg(values_.size())),
                         __FILE__, __LINE__);
        fallback_ = (fallback_ * 1103515245u + 12345u) & 0x7fffffffu;
        return double(fallback_) / 2147483648.0;
    }

    qsizetype consumed() const { return next_; }
    qsizetype remaining() const { return values_.size() - next_; }
    int overdrawn() const { return overdrawn_; }

private:
    QList<double> values_;
    qsizetype next_ = 0;
    int overdrawn_ = 0;
    quint32 fallback_ = 1;
};
