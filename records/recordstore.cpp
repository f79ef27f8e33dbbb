#include "records/recordstore.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace dovik {

namespace {

bool IsWritableFolder(const QString &folder)
{
    // A real probe, not the permission bits: root passes those everywhere, and a
    // read-only mount or a folder like /proc refuses new files all the same.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("dovik-XXXXXX.probe")));
    return probe.open();
}

} // namespace

QString RecordStore::FilePath(const QString &programFolder, bool installed)
{
    if (installed)
        return UserFilePath();
    const QString beside = QDir(programFolder).filePath(QString::fromLatin1(RecordFileName));
    if (IsWritableFolder(programFolder))
        return beside;
    const QString user = UserFilePath();
    return user.isEmpty() ? beside : user; // the first load reports why
}

QString RecordStore::UserFilePath()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataFolder.isEmpty())
        return {};
    // A folder that cannot be made shows up as a failure of the first load or save.
    QDir().mkpath(dataFolder);
    return QDir(dataFolder).filePath(QString::fromLatin1(RecordFileName));
}

RecordStore::RecordStore(const QString &path)
    : path_(path)
{
}

std::optional<FileFailure> RecordStore::Load()
{
    RemoveStraySaveFiles(path_);
    std::optional<FileFailure> failure = LoadRecords(table_, path_);
    fromFile_ = !failure;
    return failure;
}

std::optional<FileFailure> RecordStore::Save()
{
    std::optional<FileFailure> failure =
        fromFile_ ? SaveRecords(table_, path_) : SaveRecordsOverUnreadFile(table_, path_);
    if (!failure)
        fromFile_ = true;
    return failure;
}

std::optional<FileFailure> RecordStore::Reset()
{
    std::optional<FileFailure> failure = ResetRecords(table_, path_);
    if (!failure)
        fromFile_ = true;
    return failure;
}

qint16 RecordStore::Points(qint16 level) const
{
    return table_.points.at(level);
}

void RecordStore::SetPoints(qint16 level, qint16 points)
{
    table_.points.at(level) = points;
}

QString RecordStore::Name(qint16 level) const
{
    return table_.names.at(level);
}

void RecordStore::SetName(qint16 level, const QString &name)
{
    table_.names.at(level) = StorableName(name);
}

} // namespace dovik
