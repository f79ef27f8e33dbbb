#pragma once

#include "game/recordbook.h"
#include "records/recordfile.h"

#include <QString>

#include <optional>

namespace dovik {

// The one owner of the records: where their file lives, the table loaded from
// it, whether the table came from the file, the save, the reset and the clean-up
// of what a cut-short save leaves. The rules, the window and the two dialogs
// read and change the records only through it.
class RecordStore final : public RecordBook {
public:
    // Where dovik.dat lives. An installed program keeps it in the user's data
    // folder (UserFilePath), so it never writes under its install prefix; one run
    // from its build folder keeps it beside itself when that folder is writable,
    // else in the user's data folder. Call it once at start-up: the choice holds
    // for the whole run, and it may create the user's folder.
    static QString FilePath(const QString &programFolder, bool installed);

    // dovik.dat in the user's data folder, QStandardPaths::AppDataLocation
    // ($XDG_DATA_HOME/Dovik, created when missing). Empty when the system names
    // no such folder; loading an empty path fails.
    static QString UserFilePath();

    // The records of the file at path; the table is empty until Load.
    explicit RecordStore(const QString &path);

    QString path() const { return path_; }
    const RecordTable &table() const { return table_; }
    // False while the table holds the empty records of a failed load rather than
    // the file's: a save then never replaces a file it has not read.
    bool fromFile() const { return fromFile_; }

    // Removes the stray files of a save cut short, then loads the file
    // (LoadRecords). A file that cannot be read or made leaves the empty
    // records, and the game goes on with them.
    std::optional<FileFailure> Load();
    // RESET: deletes the file and loads it fresh (ResetRecords).
    std::optional<FileFailure> Reset();

    // RecordBook. Save writes the table to the file; a table that did not come
    // from the file is merged with the file first (SaveRecordsOverUnreadFile).
    qint16 Points(qint16 level) const override;
    QString Name(qint16 level) const override;
    void SetPoints(qint16 level, qint16 points) override;
    // The name as it is kept in the file (StorableName).
    void SetName(qint16 level, const QString &name) override;
    std::optional<FileFailure> Save() override;

private:
    QString path_;
    RecordTable table_;
    bool fromFile_ = false;
};

} // namespace dovik
