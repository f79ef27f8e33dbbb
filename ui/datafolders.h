#pragma once

#include <QString>

namespace dovik {

// Where the program's files are. A program with a snd folder beside it runs from
// its build folder: its cues are that folder's and its record file stays beside
// it (RecordStore::FilePath). Any other program is installed: its cues are in its
// data folder, found by a fixed relative path from the program's own folder so
// the install tree can move, and its record file is the user's.
bool RunsFromBuildFolder(const QString &programFolder);

// The folder that holds snd/.
QString CueFolder(const QString &programFolder);

// dovik.dat where RecordStore::FilePath puts it for this program. The game and
// --check-data both ask here, so they name the same file; once a run, as it may
// create the user's folder.
QString RecordFile(const QString &programFolder);

// The sound module (CuePlayer): beside the program in its build folder, else in
// the install's library folder, by a fixed relative path like the data folder.
QString SoundModuleFile(const QString &programFolder);

} // namespace dovik
