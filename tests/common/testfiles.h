#pragma once

// Whole files read and written, a folder's snapshot and a folder in a file's
// way, for the tests that check what the record-file code leaves on disk.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file and folder under root with its bytes, to show that nothing changed.
inline QMap<QString, QByteArray> Snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.insert(path, it.fileInfo().isDir() ? QByteArray("<folder>") : ReadBytes(path));
    }
    return entries;
}

// A folder where a file is expected: it can be neither read nor replaced nor
// removed, by root too.
inline bool PutFolderAt(const QString &path)
{
    return (!QFile::exists(path) || QFile::remove(path)) && QDir().mkpath(path + "/in the way");
}
