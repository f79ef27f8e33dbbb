#include "records/recordfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace dovik {

namespace {

// A name and a score for each level.
constexpr int LineCount = 2 * LevelCount;
constexpr char EmptyName[] = "Nothing";

FileFailure Failure(const QString &path, const QString &reason)
{
    return FileFailure{path, reason};
}

void SetEmptyRecords(RecordTable &table)
{
    for (int level = 1; level <= LevelCount; ++level) {
        table.names[level] = QString::fromLatin1(EmptyName);
        table.points[level] = 0;
    }
}

RecordTable EmptyRecords()
{
    RecordTable table;
    SetEmptyRecords(table);
    return table;
}

QByteArray FileBytes(const RecordTable &table)
{
    QByteArray bytes;
    for (int level = 1; level <= LevelCount; ++level) {
        bytes += StorableName(table.names[level]).toUtf8();
        bytes += "\r\n";
        const qint16 points = table.points[level];
        if (points >= 0)
            bytes += ' ';
        bytes += QByteArray::number(points);
        bytes += " \r\n";
    }
    return bytes;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// An optionally signed decimal integer with blanks around it, in the 16-bit range.
// Fractions, separators, exponents and other bases are refused.
std::optional<qint16> ParsePoints(QByteArrayView line)
{
    while (!line.isEmpty() && IsBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && IsBlank(line.back()))
        line.chop(1);
    bool negative = false;
    if (!line.isEmpty() && (line.front() == '-' || line.front() == '+')) {
        negative = line.front() == '-';
        line = line.sliced(1);
    }
    if (line.isEmpty())
        return std::nullopt;
    qint32 magnitude = 0;
    for (char c : line) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 32768) // stops before the sum can overflow
            return std::nullopt;
    }
    const qint32 value = negative ? -magnitude : magnitude;
    if (value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

// A line runs to the next CR or the end of the file, and a LF right after that CR
// belongs to the line end. A bare LF is part of the line. Lines after the sixth are
// never looked at, so their encoding does not count either.
std::optional<RecordTable> ParseRecords(const QByteArray &bytes)
{
    std::array<QByteArrayView, LineCount> lines;
    qsizetype pos = 0;
    for (QByteArrayView &line : lines) {
        if (pos >= bytes.size())
            return std::nullopt; // the file ends before the sixth line
        qsizetype end = bytes.indexOf('\r', pos);
        if (end < 0)
            end = bytes.size();
        line = QByteArrayView(bytes).sliced(pos, end - pos);
        pos = end + 1;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }

    // Only the first six lines decide the encoding. The UTF-8 decoder is stateless,
    // so a sequence cut short counts as invalid, and keeps an initial BOM as a
    // character, so every name comes back exactly as it was written.
    const auto utf8Flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    QStringDecoder utf8Check(QStringDecoder::Utf8, utf8Flags);
    const QString checked = utf8Check.decode(QByteArrayView(bytes).first(std::min(pos, bytes.size())));
    // The conversion is lazy: only the QString above sets hasError().
    const bool utf8 = !utf8Check.hasError();

    // "windows-31j" is CP932, Shift-JIS with the Microsoft extensions, which Qt
    // converts through ICU. A Qt built without ICU lacks it; the names then keep
    // their ASCII and show U+FFFD for the rest.
    QStringDecoder decoder("windows-31j", QStringDecoder::Flag::Stateless);
    if (utf8 || !decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8, utf8Flags);

    RecordTable table;
    for (int level = 1; level <= LevelCount; ++level) {
        const std::optional<qint16> points = ParsePoints(lines[2 * (level - 1) + 1]);
        if (!points)
            return std::nullopt;
        // Cleaned as a typed name is, so that a save writes back what was loaded.
        table.names[level] = StorableName(decoder.decode(lines[2 * (level - 1)]));
        table.points[level] = *points;
    }
    return table;
}

// Qt 6.4's QSaveFile::commit() ignores a failure of its final buffer flush and
// then installs a cut-off file, so the file is written unbuffered and every
// write is checked here.
std::optional<FileFailure> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure(path, file.errorString());
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return Failure(path, reason);
        }
        done += written;
    }
    if (!file.commit())
        return Failure(path, file.errorString());
    return std::nullopt;
}

} // namespace

bool IsEmptyRecord(const RecordTable &table, int level)
{
    return table.points[level] == 0 && table.names[level] == QLatin1String(EmptyName);
}

QString StorableName(const QString &name)
{
    QString stored = name;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char16_t c = stored.at(i).unicode();
        if (c == u'\r' || c == u'\n' || c == u'\0' || c == 0x2028 || c == 0x2029) {
            stored[i] = u' ';
        } else if (QChar::isHighSurrogate(c) && i + 1 < stored.size()
                   && stored.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (QChar::isSurrogate(c)) {
            stored[i] = QChar::ReplacementCharacter;
        }
    }
    return stored;
}

std::optional<FileFailure> LoadRecords(RecordTable &table, const QString &path)
{
    SetEmptyRecords(table);

    QFile file(path);
    if (!file.exists())
        return WriteFileAtomically(path, FileBytes(EmptyRecords()));
    if (!file.open(QIODevice::ReadOnly))
        return Failure(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure(path, file.errorString());
    file.close();

    if (const std::optional<RecordTable> records = ParseRecords(bytes)) {
        for (int level = 1; level <= LevelCount; ++level) {
            table.names[level] = records->names[level];
            table.points[level] = records->points[level];
        }
        return std::nullopt;
    }

    // An unreadable file is replaced by the fresh one, but only once its exact
    // bytes are safe in the backup.
    if (std::optional<FileFailure> failure = WriteFileAtomically(path + QStringLiteral(".bak"), bytes))
        return failure;
    return WriteFileAtomically(path, FileBytes(EmptyRecords()));
}

std::optional<FileFailure> SaveRecords(const RecordTable &table, const QString &path)
{
    return WriteFileAtomically(path, FileBytes(table));
}

std::optional<FileFailure> ResetRecords(RecordTable &table, const QString &path)
{
    QFile file(path);
    if (!file.remove()) {
        const QString reason = file.errorString();
        if (file.exists())
            return Failure(path, reason);
    }
    return LoadRecords(table, path);
}

std::optional<FileFailure> SaveRecordsOverUnreadFile(RecordTable &table, const QString &path)
{
    RecordTable onDisk;
    if (std::optional<FileFailure> failure = LoadRecords(onDisk, path))
        return failure;
    // A record set in this run beat the empty record it started from; it stays
    // only where it also beats the one the file kept.
    for (int level = 1; level <= LevelCount; ++level) {
        if (IsEmptyRecord(table, level) || table.points[level] <= onDisk.points[level]) {
            table.names[level] = onDisk.names[level];
            table.points[level] = onDisk.points[level];
        }
    }
    return SaveRecords(table, path);
}

void RemoveStraySaveFiles(const QString &path)
{
    const QFileInfo record(path);
    // QSaveFile names its temporary after the file it replaces, with a dot and six
    // ASCII letters; the backup is written the same way.
    const QRegularExpression stray(QStringLiteral("^%1(\\.bak)?\\.[A-Za-z]{6}$")
                                       .arg(QRegularExpression::escape(record.fileName())));
    const QFileInfoList candidates = record.dir().entryInfoList(
        {record.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &candidate : candidates) {
        if (stray.match(candidate.fileName()).hasMatch())
            QFile::remove(candidate.filePath());
    }
}

QString FailureMessage(const QString &what, const FileFailure &failure)
{
    return what + QStringLiteral("\n\n") + QDir::toNativeSeparators(failure.path) + QLatin1Char('\n')
           + failure.reason;
}

} // namespace dovik
