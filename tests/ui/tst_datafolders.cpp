/*
 * Checks where the data-folder functions place the cue folder, the sound module and the record
 * file, and whether they report a build folder, for four folder layouts made under a temporary
 * root. initTestCase turns on QStandardPaths test mode and points HOME at a temporary folder, so
 * the writable app-data location lies inside it. Each layout row removes that location and
 * snapshots the root tree. It then calls the functions and compares a second snapshot, showing
 * that none of them wrote under the program's tree.
 */
#include "ui/datafolders.h"

#include "tests/common/testfiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace dovik;

class tst_DataFolders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();

private:
    QTemporaryDir home_;
};

void tst_DataFolders::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(home_.isValid());
    // layout checks that the writable location starts with this home, so the user-data folder it
    // removes is never one outside the test.
    qputenv("HOME", QFile::encodeName(home_.path()));
}

void tst_DataFolders::layout_data()
{
    // Folders made under a temporary root; the program folder is the first.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("sndFile"); // a file named snd beside the program
    QTest::addColumn<bool>("buildFolder");
    QTest::addColumn<QString>("cueFolder"); // under the root
    QTest::addColumn<bool>("userRecord");
    QTest::addColumn<QString>("soundModule"); // under the root

    const QString bin = QStringLiteral(DOVIK_INSTALL_BINDIR);
    const QString data = QStringLiteral(DOVIK_INSTALL_DATADIR "/dovik");
    const QString module = QStringLiteral(DOVIK_INSTALL_LIBDIR "/dovik/dovik-sound.so");
    QTest::newRow("build folder") << QStringList{"build", "build/snd"} << false << true << "build" << false
                                  << "build/dovik-sound.so";
    QTest::newRow("installed") << QStringList{bin, data + "/snd"} << false << false << data << true << module;
    // A broken install still never writes beside the program.
    QTest::newRow("installed without data") << QStringList{bin} << false << false << data << true << module;
    QTest::newRow("snd is a file") << QStringList{bin, data + "/snd"} << true << false << data << true << module;
}

void tst_DataFolders::layout()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, sndFile);
    QFETCH(bool, buildFolder);
    QFETCH(QString, cueFolder);
    QFETCH(bool, userRecord);
    QFETCH(QString, soundModule);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    // The program folder is the first listed folder under the root, e.g. root/build for the
    // build-folder row.
    const QString program = root.filePath(folders.first());
    // An empty plain file named snd beside the program; the row still expects the installed data
    // folder as the cue folder.
    if (sndFile) {
        QFile file(program + "/snd");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(userData.startsWith(home_.path() + '/'));
    // Removed first, so the isDir check below shows that finding the record file made the folder.
    QVERIFY(QDir(userData).removeRecursively());
    const QMap<QString, QByteArray> before = Snapshot(root.path());

    QCOMPARE(RunsFromBuildFolder(program), buildFolder);
    QCOMPARE(CueFolder(program), QDir::cleanPath(root.filePath(cueFolder)));
    QCOMPARE(SoundModuleFile(program), QDir::cleanPath(root.filePath(soundModule)));
    const QString record = RecordFile(program);
    // For the build-folder row this is root/build/dovik.dat; for each installed row it is the
    // user-data folder's dovik.dat.
    QCOMPARE(record, (userRecord ? userData : program) + "/dovik.dat");
    if (userRecord)
        QVERIFY(QFileInfo(userData).isDir());
    // Finding the folders writes nothing under the program's tree.
    QCOMPARE(Snapshot(root.path()), before);
}

QTEST_GUILESS_MAIN(tst_DataFolders)
#include "tst_datafolders.moc"
