#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace dovik {

// The record of each level, indexed 1 (Easy) to 3 (Hard); index 0 is unused.
struct RecordTable {
    std::array<QString, 4> RecordNames;
    std::array<qint16, 4> RecordPoints{};
};

// The records as the rules read and set them. The record store
// (records/recordstore.h) keeps them and their file; the rules never see the file.
class RecordBook {
public:
    virtual ~RecordBook() = default;

    // Level 1 to 3; any other level is out of range.
    virtual qint16 RecordPoints(qint16 level) const = 0;
    virtual void SetRecordPoints(qint16 level, qint16 points) = 0;
};

} // namespace dovik
