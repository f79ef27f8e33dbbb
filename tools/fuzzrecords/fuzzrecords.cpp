// libFuzzer target for the record-file loader. Each input is put where the record
// file lives and loaded, and the oracle holds for every input:
// - it loads as it is, the file left byte for byte and no backup made; or it is
//   kept byte for byte as dovik.dat.bak, the fresh file takes its place and the
//   table holds the empty records;
// - saving what was loaded and loading that again gives the same table.
// A broken rule aborts with its reason, so libFuzzer keeps the input.
#include "records/recordfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace dovik;

namespace {

const QByteArray Fresh = QByteArray("Nothing\r\n 0 \r\n").repeated(3);

QString FilePath;

[[noreturn]] void Broken(const char *rule)
{
    std::fprintf(stderr, "record-file oracle broken: %s\n", rule);
    // abort() skips the destructor that would remove the folder.
    if (!FilePath.isEmpty())
        QFileInfo(FilePath).dir().removeRecursively();
    std::abort();
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Broken("a file the loader left cannot be read back");
    return file.readAll();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Broken("the input cannot be written");
}

bool SameTable(const RecordTable &a, const RecordTable &b)
{
    for (int level = EasyLevel; level <= LevelCount; ++level) {
        if (a.names[level] != b.names[level] || a.points[level] != b.points[level])
            return false;
    }
    return true;
}

bool IsEmptyTable(const RecordTable &table)
{
    RecordTable empty;
    for (int level = EasyLevel; level <= LevelCount; ++level)
        empty.names[level] = QStringLiteral("Nothing");
    return SameTable(table, empty);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every save syncs the file to disk. In memory that is free, and the fuzzer
    // gets through over ten times as many inputs a second. The folder lives for
    // the whole run and goes at exit.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    static QTemporaryDir folder(memory.isDir() && memory.isWritable()
                                    ? memory.filePath() + QStringLiteral("/dovik-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/dovik-fuzz-XXXXXX"));
    if (!folder.isValid())
        Broken("no temporary folder");
    FilePath = folder.filePath(QStringLiteral("dovik.dat"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString backup = FilePath + QStringLiteral(".bak");
    QFile::remove(backup);
    WriteBytes(FilePath, input);

    RecordTable loaded;
    if (LoadRecords(loaded, FilePath))
        Broken("a file in a writable folder failed to load");
    const bool recovered = QFile::exists(backup);
    if (recovered) {
        if (ReadBytes(backup) != input)
            Broken("the backup differs from the unreadable file");
        if (ReadBytes(FilePath) != Fresh)
            Broken("the unreadable file was not replaced by the fresh one");
        if (!IsEmptyTable(loaded))
            Broken("a recovered table does not hold the empty records");
    } else if (ReadBytes(FilePath) != input) {
        Broken("the file changed without a backup");
    }

    if (SaveRecords(loaded, FilePath))
        Broken("saving what was loaded failed");
    RecordTable again;
    if (LoadRecords(again, FilePath))
        Broken("loading what was saved failed");
    if (QFile::exists(backup) != recovered || (recovered && ReadBytes(backup) != input))
        Broken("what was saved could not be read back, so it was recovered");
    if (!SameTable(loaded, again))
        Broken("saving what was loaded and loading it again changed the table");
    return 0;
}
