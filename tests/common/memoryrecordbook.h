#pragma once

#include "game/recordbook.h"

#include <QStringList>

// Records kept in memory, as the rules' tests give them. A save is logged as
// "save" into `log` when one is given (a window's calls, so that the order of
// prompt and save shows), and fails with `saveFailure` when that is set.
class MemoryRecordBook final : public dovik::RecordBook {
public:
    explicit MemoryRecordBook(QStringList *log = nullptr) : log_(log) {}

    dovik::RecordTable table;
    std::optional<dovik::FileFailure> saveFailure;
    int saves = 0;

    qint16 Points(qint16 level) const override { return table.points.at(level); }
    QString Name(qint16 level) const override { return table.names.at(level); }
    void SetPoints(qint16 level, qint16 points) override { table.points.at(level) = points; }
    void SetName(qint16 level, const QString &name) override { table.names.at(level) = name; }
    std::optional<dovik::FileFailure> Save() override
    {
        ++saves;
        if (log_)
            *log_ << QStringLiteral("save");
        return saveFailure;
    }

private:
    QStringList *log_;
};
