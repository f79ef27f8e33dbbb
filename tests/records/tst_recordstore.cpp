// The record store over a real file: the table it loads, whether that table
// came from the file, and what a save and a reset then do to the file.
#include "records/recordstore.h"
#include "tests/common/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace dovik;

namespace {

const QByteArray Records = "Aki\r\n 120 \r\nBo\r\n 10 \r\nChi\r\n-7 \r\n";

} // namespace

class TestRecordStore : public QObject {
    Q_OBJECT

private slots:
    void loadClearsStrayFilesAndReadsTheFile();
    void saveAfterAFailedLoadKeepsTheFilesBetterRecords();
    void resetEmptiesTableAndFile();
    void namesAreStoredAsTheFileKeepsThem();
};

void TestRecordStore::loadClearsStrayFilesAndReadsTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    QVERIFY(WriteBytes(path, Records));
    QVERIFY(WriteBytes(path + ".AbCdEf", "cut short"));
    RecordStore store(path);
    QVERIFY(!store.fromFile());

    QVERIFY(!store.Load());

    QVERIFY(store.fromFile());
    QVERIFY(!QFileInfo::exists(path + ".AbCdEf"));
    QCOMPARE(store.Name(1), QString("Aki"));
    QCOMPARE(store.Points(3), qint16(-7));
    store.SetPoints(2, 11);
    QVERIFY(!store.Save());
    QCOMPARE(ReadBytes(path), QByteArray("Aki\r\n 120 \r\nBo\r\n 11 \r\nChi\r\n-7 \r\n"));
}

// A table that never came from the file neither replaces a file it cannot read
// nor, once it can, the records the file holds that it does not beat.
void TestRecordStore::saveAfterAFailedLoadKeepsTheFilesBetterRecords()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    QVERIFY(QDir().mkpath(path + "/in the way"));
    RecordStore store(path);

    QVERIFY(store.Load());
    QVERIFY(!store.fromFile());
    QCOMPARE(store.Name(2), QString("Nothing"));
    store.SetPoints(2, 50);
    store.SetName(2, "Pimo");
    QVERIFY(store.Save());
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(!store.fromFile());

    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(WriteBytes(path, Records));
    QVERIFY(!store.Save());
    QVERIFY(store.fromFile());
    QCOMPARE(ReadBytes(path), QByteArray("Aki\r\n 120 \r\nPimo\r\n 50 \r\nChi\r\n-7 \r\n"));
    QCOMPARE(store.Name(1), QString("Aki"));
}

void TestRecordStore::resetEmptiesTableAndFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    QVERIFY(WriteBytes(path, Records));
    RecordStore store(path);
    QVERIFY(!store.Load());

    QVERIFY(!store.Reset());

    QVERIFY(store.fromFile());
    for (qint16 level = 1; level <= 3; ++level) {
        QCOMPARE(store.Name(level), QString("Nothing"));
        QCOMPARE(store.Points(level), qint16(0));
    }
    QCOMPARE(ReadBytes(path), QByteArray("Nothing\r\n 0 \r\n").repeated(3));
}

void TestRecordStore::namesAreStoredAsTheFileKeepsThem()
{
    RecordStore store{QString()};
    store.SetName(3, "two\nlines");
    QCOMPARE(store.table().names[3], QString("two lines"));
}

QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
