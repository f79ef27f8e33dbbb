#pragma once

#include "game/randomsource.h"

#include <QList>
#include <QTest>

// Hands out the scripted values in order. One value more than scripted fails
// the running test, so a rule that draws more often than it should is caught.
class ScriptedRandom final : public dovik::RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> values) : values_(std::move(values)) {}

    void script(QList<double> values)
    {
        values_ = std::move(values);
        next_ = 0;
    }
    void append(const QList<double> &values) { values_ << values; }

    double Next() override
    {
        if (next_ >= values_.size()) {
            ++overdrawn_;
            QTest::qFail(qPrintable(QStringLiteral("random source drawn %1 time(s) beyond its %2 scripted value(s)")
                                        .arg(overdrawn_)
                                        .arg(values_.size())),
                         __FILE__, __LINE__);
            return 0.0;
        }
        return values_.at(next_++);
    }

    qsizetype consumed() const { return next_; }
    qsizetype remaining() const { return values_.size() - next_; }

private:
    QList<double> values_;
    qsizetype next_ = 0;
    int overdrawn_ = 0;
};

// The r that Int(r × n) turns into choice, from the middle of its interval.
inline double Pick(int choice, int n)
{
    return (choice + 0.5) / n;
}
