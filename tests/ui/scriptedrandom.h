#pragma once

#include "game/randomsource.h"

#include <QList>

// Hands out scripted draws in order. Past the script it counts each extra draw
// and goes on with a fixed sequence, so a placement loop still ends and the test
// can report the overdraw instead of hanging.
class ScriptedRandom final : public dovik::RandomSource {
public:
    void Add(double r) { script_.append(r); }
    // The draw that Int(r × n) turns into choice.
    void AddChoice(int choice, int n) { Add((choice + 0.5) / n); }

    double Next() override
    {
        if (next_ < script_.size())
            return script_.at(next_++);
        ++overdrawn_;
        fallback_ = (fallback_ * 1103515245u + 12345u) & 0x7fffffffu;
        return double(fallback_) / 2147483648.0;
    }

    qsizetype remaining() const { return script_.size() - next_; }
    int overdrawn() const { return overdrawn_; }

private:
    QList<double> script_;
    qsizetype next_ = 0;
    int overdrawn_ = 0;
    quint32 fallback_ = 1;
};
