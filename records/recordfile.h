#pragma once

#include "game/recordbook.h"

#include <QString>

#include <optional>

namespace dovik {

// Six CR LF lines: name and score of Easy, Nomal and Hard. Written in UTF-8; a
// file that is not valid UTF-8 is read as Shift-JIS (CP932), the code page the
// format was made for.
inline constexpr char RecordFileName[] = "dovik.dat";

// The text a message box shows for a failure: what went wrong, the file, the reason.
QString FailureMessage(const QString &what, const FileFailure &failure);

// The name as it is kept in the table and the file: CR, LF, U+2028, U+2029 and
// NUL become a space, so a name can never shift the lines of the file, and a
// lone surrogate (which UTF-8 cannot hold) becomes U+FFFD.
QString StorableName(const QString &name);

// True while the level holds the record of a fresh file ("Nothing", 0).
bool IsEmptyRecord(const RecordTable &table, int level);

// Fills levels 1..3 of the table from the file, each name made storable, so that a
// save writes back exactly what was loaded. A missing file is created fresh;
// an unreadable one is kept as dovik.dat.bak and replaced by the fresh file. If the
// file cannot be created, read or backed up, the table holds the empty records
// ("Nothing", 0) and the failure is returned; the program goes on.
std::optional<FileFailure> LoadRecords(RecordTable &table, const QString &path);

// Replaces the file with the table, atomically: on failure the old file stays whole.
std::optional<FileFailure> SaveRecords(const RecordTable &table, const QString &path);

// Saves a table whose records did not come from the file, because the load failed
// and left the empty records: the records set since are all the table knows. The
// file is loaded again first; while it still cannot be read, or backed up before
// its recovery, it is left as it is and the failure returned. Otherwise the table
// takes the file's record on every level where its own does not beat it, and is
// saved.
std::optional<FileFailure> SaveRecordsOverUnreadFile(RecordTable &table, const QString &path);

// Removes what a save cut short by a crash can leave beside the record file: its
// temporary files, dovik.dat.XXXXXX and dovik.dat.bak.XXXXXX (six ASCII letters).
// Only regular files of exactly that form go; the name alone decides, so a file of
// one's own named like one (dovik.dat.backup) would go too. Call it at start-up,
// before the load.
void RemoveStraySaveFiles(const QString &path);

// RESET: deletes the file (a missing file is no error), then LoadRecords. If the
// file cannot be deleted, the table is left as it was and the failure is returned.
std::optional<FileFailure> ResetRecords(RecordTable &table, const QString &path);

} // namespace dovik
