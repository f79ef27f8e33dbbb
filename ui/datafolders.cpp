/*
 * Finds the program's files from its own folder: a snd folder beside the program marks a
 * build-folder run. Each lookup picks either the build folder or a fixed relative install path
 * from that test, cleaned of dot segments.
 */
#include "ui/datafolders.h"

#include "records/recordstore.h"

#include <QDir>
#include <QFileInfo>

namespace dovik {

bool RunsFromBuildFolder(const QString &programFolder)
{
    return QFileInfo(QDir(programFolder).filePath(QStringLiteral("snd"))).isDir();
}

QString CueFolder(const QString &programFolder)
{
    if (RunsFromBuildFolder(programFolder))
        return QDir::cleanPath(programFolder);
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(DOVIK_DATA_FROM_BIN)));
}

QString RecordFile(const QString &programFolder)
{
    // The second argument is true for an installed program.
    return RecordStore::FilePath(programFolder, !RunsFromBuildFolder(programFolder));
}

QString SoundModuleFile(const QString &programFolder)
{
    const QDir folder(programFolder);
    if (RunsFromBuildFolder(programFolder))
        return QDir::cleanPath(folder.filePath(QStringLiteral(DOVIK_SOUND_MODULE_NAME)));
    return QDir::cleanPath(folder.filePath(QStringLiteral(DOVIK_MODULE_FROM_BIN "/" DOVIK_SOUND_MODULE_NAME)));
}

} // namespace dovik
