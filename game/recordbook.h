#pragma once

#include "game/levels.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace dovik {

// The record of each level, indexed by the level; index 0 is unused.
struct RecordTable {
    std::array<QString, LevelCount + 1> names;
    std::array<qint16, LevelCount + 1> points{};
};

// What a file operation that failed reports; on success it returns none.
struct FileFailure {
    QString path;
    QString reason; // the system's message
};

// The records as the rules read, set and keep them. The record store
// (records/recordstore.h) keeps them in their file; the rules never see the file.
class RecordBook {
public:
    virtual ~RecordBook() = default;

    // EasyLevel to LevelCount; any other level is out of range.
    virtual qint16 Points(qint16 level) const = 0;
    virtual QString Name(qint16 level) const = 0;
    virtual void SetPoints(qint16 level, qint16 points) = 0;
    virtual void SetName(qint16 level, const QString &name) = 0;
    // Keeps the records for the next run.
    virtual std::optional<FileFailure> Save() = 0;
};

} // namespace dovik
