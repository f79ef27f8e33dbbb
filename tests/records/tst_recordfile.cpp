#include "records/recordfile.h"
#include "records/recordstore.h"
#include "tests/common/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cerrno>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dovik;

namespace {

// The fresh file: "Nothing" and " 0 " three times, every line ended by CR LF.
const QByteArray Fresh = QByteArray("Nothing\r\n 0 \r\n").repeated(3);

RecordTable Table(const QStringList &names, const QList<int> &points)
{
    RecordTable table;
    for (int level = 1; level <= 3; ++level) {
        table.names[level] = names[level - 1];
        table.points[level] = static_cast<qint16>(points[level - 1]);
    }
    return table;
}

QStringList Names(const RecordTable &table)
{
    return {table.names[1], table.names[2], table.names[3]};
}

QList<int> Points(const RecordTable &table)
{
    return {table.points[1], table.points[2], table.points[3]};
}

const QStringList EmptyNames{"Nothing", "Nothing", "Nothing"};
const QList<int> EmptyPoints{0, 0, 0};

// Writes past the limit fail with EFBIG, as on a disk that fills up in the middle
// of a save. Unlike permission bits, this holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

enum class Obstacle { TargetIsFolder, ParentIsFile, DiskFillsUp };

// Runs check as a user to whom permission bits apply, and returns its result. Root
// reads a file of mode 200 all the same, so as root check runs in a child process
// that has given root up, and the folder is handed to that user first.
int AsUnprivileged(const QString &folder, const std::function<int()> &check)
{
    if (geteuid() != 0)
        return check();
    constexpr uid_t Nobody = 65534;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    if (chown(QFile::encodeName(folder).constData(), Nobody, Nobody) != 0)
        return 90;
    while (it.hasNext()) {
        if (chown(QFile::encodeName(it.next()).constData(), Nobody, Nobody) != 0)
            return 91;
    }
    const pid_t child = fork();
    if (child < 0)
        return 92;
    if (child == 0) {
        const bool dropped = setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0
                             && geteuid() == Nobody;
        _exit(dropped ? check() : 93);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 94;
    return WEXITSTATUS(status);
}

} // namespace

Q_DECLARE_METATYPE(Obstacle)

class tst_RecordFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void load_data();
    void load();
    void loadShiftJis();
    void unreadableFileReplacesOlderBackup();
    void unwritableBackupKeepsTheFile();
    void loadFailure_data();
    void loadFailure();

    void saveWritesAllSixLines();
    void loadThenSave_data();
    void loadThenSave();
    void saveOverUnreadFile_data();
    void saveOverUnreadFile();
    void writeOnlyFileIsNeverOverwritten();
    void straySaveFiles();
    void nameRoundTrip_data();
    void nameRoundTrip();
    void failedSave_data();
    void failedSave();

    void reset_data();
    void reset();
    void undeletableFileAtReset();

    void filePath_data();
    void filePath();

private:
    QTemporaryDir home_;
};

void tst_RecordFile::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The per-user data folder of the fallback path then lies inside home_ as well.
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
}

void tst_RecordFile::load_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<bool>("recovered");

    const auto reads = [](const char *tag, const QByteArray &file, const QStringList &names,
                          const QList<int> &points) {
        QTest::newRow(tag) << true << file << names << points << false;
    };
    // The whole table ends up empty, readable records included, and the file fresh.
    const auto recovers = [](const char *tag, const QByteArray &file) {
        QTest::newRow(tag) << true << file << EmptyNames << EmptyPoints << true;
    };

    QTest::newRow("no file") << false << QByteArray() << EmptyNames << EmptyPoints << false;
    reads("fresh file", Fresh, EmptyNames, EmptyPoints);
    reads("written form", "Aki\r\n 120 \r\nBo\r\n-5 \r\nチヨ\r\n 32767 \r\n",
          {"Aki", "Bo", "チヨ"}, {120, -5, 32767});
    reads("bare numbers", "A\r\n120\r\nB\r\n-5\r\nC\r\n0\r\n", {"A", "B", "C"}, {120, -5, 0});
    reads("blanks, plus sign, leading zeros", "A\r\n   120  \r\nB\r\n\t-5\t\r\nC\r\n +007 \r\n",
          {"A", "B", "C"}, {120, -5, 7});
    reads("range ends", "A\r\n-32768\r\nB\r\n 32767 \r\nC\r\n-0\r\n", {"A", "B", "C"},
          {-32768, 32767, 0});
    reads("empty name line", "\r\n 5 \r\nB\r\n 6 \r\n\r\n 7 \r\n", {"", "B", ""}, {5, 6, 7});
    // Their bytes do not even count for the choice of encoding.
    reads("lines after the sixth", "チヨ\r\n 1 \r\nB\r\n 2 \r\nC\r\n 3 \r\n\xff\xfe junk\r\nmore",
          {"チヨ", "B", "C"}, {1, 2, 3});
    reads("no line end after the sixth line", "A\r\n 1 \r\nB\r\n 2 \r\nC\r\n 3 ", {"A", "B", "C"},
          {1, 2, 3});
    reads("CR alone ends a line", "A\r 1 \rB\r 2 \rC\r 3 \r", {"A", "B", "C"}, {1, 2, 3});
    // It is then cleaned like a typed name.
    reads("LF alone belongs to the line", "A\nB\r\n 1 \r\nC\r\n 2 \r\nD\r\n 3 \r\n",
          {"A B", "C", "D"}, {1, 2, 3});

    recovers("empty file", "");
    recovers("four lines", "Aki\r\n 120 \r\nBo\r\n 50 \r\n");
    recovers("five lines", "Aki\r\n 120 \r\nBo\r\n 50 \r\nChi\r\n");
    recovers("LF line ends", "Aki\n 120 \nBo\n 50 \nChi\n 7 \n");
    recovers("letters", "Aki\r\n 120 \r\nBo\r\n abc \r\nChi\r\n 7 \r\n");
    recovers("digits then letters", "Aki\r\n 120 \r\nBo\r\n 12ab \r\nChi\r\n 7 \r\n");
    recovers("empty score line", "Aki\r\n 120 \r\nBo\r\n\r\nChi\r\n 7 \r\n");
    recovers("blank score line", "Aki\r\n 120 \r\nBo\r\n   \r\nChi\r\n 7 \r\n");
    recovers("sign alone", "Aki\r\n 120 \r\nBo\r\n - \r\nChi\r\n 7 \r\n");
    recovers("blank after the sign", "Aki\r\n 120 \r\nBo\r\n- 5\r\nChi\r\n 7 \r\n");
    recovers("40000", "Aki\r\n 120 \r\nBo\r\n 40000 \r\nChi\r\n 7 \r\n");
    recovers("32768", "Aki\r\n 120 \r\nBo\r\n 32768 \r\nChi\r\n 7 \r\n");
    recovers("-32769", "Aki\r\n 120 \r\nBo\r\n-32769 \r\nChi\r\n 7 \r\n");
    recovers("many digits", "Aki\r\n 120 \r\nBo\r\n 99999999999999999999 \r\nChi\r\n 7 \r\n");
    recovers("fraction", "Aki\r\n 120 \r\nBo\r\n 1.5 \r\nChi\r\n 7 \r\n");
    recovers("digit separator", "Aki\r\n 120 \r\nBo\r\n 1,000 \r\nChi\r\n 7 \r\n");
    recovers("exponent", "Aki\r\n 120 \r\nBo\r\n 1e3 \r\nChi\r\n 7 \r\n");
    recovers("hexadecimal", "Aki\r\n 120 \r\nBo\r\n &H10 \r\nChi\r\n 7 \r\n");
    recovers("full-width digits", "Aki\r\n 120 \r\nBo\r\n １２０ \r\nChi\r\n 7 \r\n");
    recovers("bad last score", "Aki\r\n 120 \r\nBo\r\n 50 \r\nChi\r\n x \r\n");
}

void tst_RecordFile::load()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, points);
    QFETCH(bool, recovered);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    if (exists)
        QVERIFY(WriteBytes(path, file));

    RecordTable table = Table({"old", "old", "old"}, {9, 9, 9});
    const std::optional<FileFailure> failure = LoadRecords(table, path);

    QVERIFY2(!failure, qPrintable(failure ? failure->reason : QString()));
    QCOMPARE(Names(table), names);
    QCOMPARE(Points(table), points);
    QCOMPARE(ReadBytes(path), exists && !recovered ? file : Fresh);
    QCOMPARE(QFile::exists(path + ".bak"), recovered);
    if (recovered)
        QCOMPARE(ReadBytes(path + ".bak"), file);
}

// The fixture was made with `iconv -t CP932`. It holds a CP932-only character (①),
// half-width katakana, FULLWIDTH TILDE (81 60) and characters whose second byte is
// 0x5C (ソ, 表).
void tst_RecordFile::loadShiftJis()
{
    const QString fixture = QFINDTESTDATA("fixtures/shiftjis.dat");
    QVERIFY(!fixture.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    const QByteArray original = ReadBytes(fixture);
    QVERIFY(WriteBytes(path, original));

    RecordTable table;
    QVERIFY(!LoadRecords(table, path));
    const QStringList japanese{QStringLiteral("ピモ"), QStringLiteral("宝探し①"),
                               QStringLiteral("ｶﾞﾝﾊﾞﾘ\uFF5Eソ表")};
    QCOMPARE(Names(table), japanese);
    QCOMPARE(Points(table), (QList<int>{120, -5, 3000}));
    QCOMPARE(ReadBytes(path), original);

    // The next save writes UTF-8, and the names come back unchanged.
    QVERIFY(!SaveRecords(table, path));
    QVERIFY(ReadBytes(path).startsWith(QStringLiteral("ピモ\r\n").toUtf8()));
    RecordTable reloaded;
    QVERIFY(!LoadRecords(reloaded, path));
    QCOMPARE(Names(reloaded), japanese);
}

void tst_RecordFile::unreadableFileReplacesOlderBackup()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    const QByteArray unreadable = "Aki\r\n 120 \r\nBo\r\n";
    QVERIFY(WriteBytes(path + ".bak", "an older backup"));
    QVERIFY(WriteBytes(path, unreadable));

    RecordTable table;
    QVERIFY(!LoadRecords(table, path));
    QCOMPARE(ReadBytes(path + ".bak"), unreadable);
    QCOMPARE(ReadBytes(path), Fresh);
}

// Without a backup the unreadable file is not overwritten.
void tst_RecordFile::unwritableBackupKeepsTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    const QByteArray unreadable = "Aki\r\n 120 \r\nBo\r\n";
    QVERIFY(WriteBytes(path, unreadable));
    QVERIFY(QDir(dir.path()).mkpath("dovik.dat.bak/inside"));

    RecordTable table = Table({"old", "old", "old"}, {9, 9, 9});
    const std::optional<FileFailure> failure = LoadRecords(table, path);

    QVERIFY(failure);
    QCOMPARE(failure->path, path + ".bak");
    QVERIFY(!failure->reason.isEmpty());
    QCOMPARE(ReadBytes(path), unreadable);
    QCOMPARE(Names(table), EmptyNames);
    QCOMPARE(Points(table), EmptyPoints);
}

void tst_RecordFile::loadFailure_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("absolutePath");

    // Each fails for root as well as for a normal user.
    QTest::newRow("folder is a regular file") << "plain/dovik.dat" << QString();
    QTest::newRow("file is a folder") << "dovik.dat" << QString();
    QTest::newRow("folder refuses new files") << QString() << "/proc/dovik.dat";
}

// A file that cannot be created or read leaves the empty records, returns the
// failure, and the program goes on.
void tst_RecordFile::loadFailure()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, absolutePath);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteBytes(dir.filePath("plain"), "a regular file"));
    QVERIFY(QDir(dir.path()).mkpath("dovik.dat/inside"));
    const QString path = absolutePath.isEmpty() ? dir.filePath(relativePath) : absolutePath;
    const QMap<QString, QByteArray> before = Snapshot(dir.path());

    RecordTable table = Table({"old", "old", "old"}, {9, 9, 9});
    const std::optional<FileFailure> failure = LoadRecords(table, path);

    QVERIFY(failure);
    QCOMPARE(failure->path, path);
    QVERIFY(!failure->reason.isEmpty());
    QCOMPARE(Names(table), EmptyNames);
    QCOMPARE(Points(table), EmptyPoints);
    QCOMPARE(Snapshot(dir.path()), before);
}

// All six lines, the unchanged levels included; the lines after the sixth are gone.
void tst_RecordFile::saveWritesAllSixLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    QVERIFY(WriteBytes(path, Fresh + "extra\r\nlines\r\n"));

    const RecordTable table = Table({"Aki", "", QStringLiteral("チヨ")}, {32767, -32768, 0});
    QVERIFY(!SaveRecords(table, path));

    QCOMPARE(ReadBytes(path), QByteArray("Aki\r\n 32767 \r\n\r\n-32768 \r\nチヨ\r\n 0 \r\n"));
}

void tst_RecordFile::loadThenSave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("saved");

    const QByteArray written = "Aki\r\n 120 \r\nBo\r\n-5 \r\nチヨ\r\n 32767 \r\n";
    QTest::newRow("written form") << written << QStringList{"Aki", "Bo", "チヨ"} << written;
    QTest::newRow("fresh file") << Fresh << EmptyNames << Fresh;
    QTest::newRow("bare numbers, lines after the sixth")
        << QByteArray("A\r\n120\r\nB\r\n-5\r\nC\r\n0\r\nmore\r\n") << QStringList{"A", "B", "C"}
        << QByteArray("A\r\n 120 \r\nB\r\n-5 \r\nC\r\n 0 \r\n");
    // Names holding what a typed name never keeps load as they are stored.
    QTest::newRow("lone LF") << QByteArray::fromHex("0a0d300d0d300d0d30") << QStringList{" ", "", ""}
                             << QByteArray(" \r\n 0 \r\n\r\n 0 \r\n\r\n 0 \r\n");
    const char nul[] = "A\0B\r\n 1 \r\n\0\r\n 2 \r\nC\r\n 3 \r\n";
    QTest::newRow("NUL") << QByteArray(nul, sizeof nul - 1)
                         << QStringList{"A B", " ", "C"}
                         << QByteArray("A B\r\n 1 \r\n \r\n 2 \r\nC\r\n 3 \r\n");
    QTest::newRow("line and paragraph separators")
        << QByteArray("A\xe2\x80\xa8" "B\r\n 1 \r\n\xe2\x80\xa9\r\n 2 \r\nピモ\n\r\n 3 \r\n")
        << QStringList{"A B", " ", "ピモ "} << QByteArray("A B\r\n 1 \r\n \r\n 2 \r\nピモ \r\n 3 \r\n");
}

// Saving what was loaded writes what the table shows, and loading that gives the
// same table again.
void tst_RecordFile::loadThenSave()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, saved);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    QVERIFY(WriteBytes(path, file));

    RecordTable loaded;
    QVERIFY(!LoadRecords(loaded, path));
    QCOMPARE(Names(loaded), names);
    QVERIFY(!SaveRecords(loaded, path));
    QCOMPARE(ReadBytes(path), saved);

    RecordTable again;
    QVERIFY(!LoadRecords(again, path));
    QCOMPARE(Names(again), Names(loaded));
    QCOMPARE(Points(again), Points(loaded));
    QVERIFY(!QFile::exists(path + ".bak"));
}

void tst_RecordFile::saveOverUnreadFile_data()
{
    QTest::addColumn<QByteArray>("file"); // what lies at the path when the save comes
    QTest::addColumn<bool>("backupBlocked");
    QTest::addColumn<bool>("saves");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("points");

    const QByteArray records = "Aki\r\n 120 \r\nBo\r\n 100 \r\nChi\r\n-7 \r\n";
    // The table holds a Nomal record of 690, set after the failed load.
    QTest::newRow("file readable again, record beaten")
        << records << false << true << QStringList{"Aki", "Pimo", "Chi"} << QList<int>{120, 690, -7};
    QTest::newRow("file readable again, record not beaten")
        << QByteArray("Aki\r\n 120 \r\nBo\r\n 5000 \r\nChi\r\n-7 \r\n") << false << true
        << QStringList{"Aki", "Bo", "Chi"} << QList<int>{120, 5000, -7};
    QTest::newRow("file gone") << QByteArray() << false << true
                               << QStringList{"Nothing", "Pimo", "Nothing"} << QList<int>{0, 690, 0};
    QTest::newRow("unreadable, now backed up") << QByteArray("Aki\r\n") << false << true
                                               << QStringList{"Nothing", "Pimo", "Nothing"}
                                               << QList<int>{0, 690, 0};
    QTest::newRow("unreadable, backup still blocked") << QByteArray("Aki\r\n") << true << false
                                                      << QStringList{"Nothing", "Pimo", "Nothing"}
                                                      << QList<int>{0, 690, 0};
}

// The load failed (here: a folder stood at the path), so the table holds the empty
// records and one set since. The save reads the file first and never writes over
// one it cannot read or back up.
void tst_RecordFile::saveOverUnreadFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, backupBlocked);
    QFETCH(bool, saves);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, points);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    QVERIFY(QDir(dir.path()).mkpath("dovik.dat/inside"));
    RecordTable table;
    QVERIFY(LoadRecords(table, path));
    table.names[2] = "Pimo";
    table.points[2] = 690;

    QVERIFY(QDir(path).removeRecursively());
    if (!file.isEmpty())
        QVERIFY(WriteBytes(path, file));
    if (backupBlocked)
        QVERIFY(QDir(dir.path()).mkpath("dovik.dat.bak/inside"));
    const QMap<QString, QByteArray> before = Snapshot(dir.path());

    const std::optional<FileFailure> failure = SaveRecordsOverUnreadFile(table, path);

    QCOMPARE(!failure, saves);
    QCOMPARE(Names(table), names);
    QCOMPARE(Points(table), points);
    if (!saves) {
        QCOMPARE(failure->path, path + ".bak");
        QCOMPARE(Snapshot(dir.path()), before);
        return;
    }
    RecordTable onDisk;
    QVERIFY(!LoadRecords(onDisk, path));
    QCOMPARE(Names(onDisk), names);
    QCOMPARE(Points(onDisk), points);
    // An unreadable file is kept byte for byte before the fresh one replaces it.
    if (file == "Aki\r\n")
        QCOMPARE(ReadBytes(path + ".bak"), file);
}

// The file with three records is its owner's own, mode 200: it can be replaced but
// not read. A win's save leaves it alone until it can be read again, and then keeps
// the records it held.
void tst_RecordFile::writeOnlyFileIsNeverOverwritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    const QByteArray records = "Aki\r\n 120 \r\nBo\r\n 100 \r\nChi\r\n-7 \r\n";
    QVERIFY(WriteBytes(path, records));
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));

    const int refused = AsUnprivileged(dir.path(), [&] {
        RecordTable table;
        const std::optional<FileFailure> failure = LoadRecords(table, path);
        if (!failure || failure->path != path || failure->reason.isEmpty())
            return 1;
        if (Names(table) != EmptyNames)
            return 2;
        table.names[2] = "Pimo";
        table.points[2] = 690;
        const std::optional<FileFailure> saveFailure = SaveRecordsOverUnreadFile(table, path);
        if (!saveFailure || saveFailure->path != path)
            return 3;
        return 0;
    });
    QCOMPARE(refused, 0);
    QCOMPARE(ReadBytes(path), records);
    struct stat status = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0200));
    QVERIFY(!QFile::exists(path + ".bak"));

    const int saved = AsUnprivileged(dir.path(), [&] {
        RecordTable table;
        table.names = {"", "Nothing", "Pimo", "Nothing"};
        table.points = {0, 0, 690, 0};
        if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
            return 1;
        return SaveRecordsOverUnreadFile(table, path) ? 2 : 0;
    });
    QCOMPARE(saved, 0);
    QCOMPARE(ReadBytes(path), QByteArray("Aki\r\n 120 \r\nPimo\r\n 690 \r\nChi\r\n-7 \r\n"));
}

// Only the temporaries of the save and of the backup go; look-alikes stay.
void tst_RecordFile::straySaveFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    const QStringList strays{"dovik.dat.AbCdEf", "dovik.dat.zzzzzz", "dovik.dat.bak.QwErTy"};
    const QStringList kept{"dovik.dat", "dovik.dat.bak", "dovik.dat.AbCdE", "dovik.dat.AbCdEfG",
                           "dovik.dat.AbC1Ef", "dovik.datAbCdEf", "dovik.dat.bak.AbCdE",
                           "xdovik.dat.AbCdEf", "other.dat.AbCdEf", "dovik.dat.AbCdEf.bak",
                           "dovik.dat.ÄbCdEf"};
    for (const QString &name : strays + kept)
        QVERIFY(WriteBytes(dir.filePath(name), name.toUtf8()));
    QVERIFY(QDir(dir.path()).mkpath("dovik.dat.Folder/inside"));
    QVERIFY(QDir(dir.path()).mkpath("elsewhere"));
    QVERIFY(WriteBytes(dir.filePath("elsewhere/target"), "the link's target"));
    QVERIFY(QFile::link(dir.filePath("elsewhere/target"), dir.filePath("dovik.dat.Linked")));
    QMap<QString, QByteArray> expected = Snapshot(dir.path());
    for (const QString &name : strays)
        expected.remove(dir.filePath(name));

    RemoveStraySaveFiles(path);

    QCOMPARE(Snapshot(dir.path()), expected);
}

void tst_RecordFile::nameRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");

    const auto same = [](const char *tag, const QString &name) {
        QTest::newRow(tag) << name << name;
    };
    same("Japanese", QStringLiteral("ピモ探検隊"));
    same("empty", "");
    same("spaces only", "   ");
    same("outside the BMP", QStringLiteral("𠮷野家 😀"));
    same("very long", QStringLiteral("長い名前 long 😀 ").repeated(10000));
    same("tab, form feed and NEL", QStringLiteral("a\tb\fc\u0085d"));
    same("byte order mark at the start", QStringLiteral("\uFEFFAki"));

    QTest::newRow("CR") << "a\rb" << "a b";
    QTest::newRow("LF") << "a\nb" << "a b";
    QTest::newRow("CR LF") << "a\r\nb" << "a  b";
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a b";
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << "a b";
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << "a b";
    QTest::newRow("lone surrogate") << QString("a") + QChar(0xD83D) + "b"
                                    << QString("a") + QChar(QChar::ReplacementCharacter) + "b";
}

// The name is made storable where the dialog stores it and again when the file is
// written, so the file keeps exactly six lines whatever the table holds.
void tst_RecordFile::nameRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);

    QCOMPARE(StorableName(name), stored);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    // Easy, so the name also stands at the very start of the file.
    QVERIFY(!SaveRecords(Table({name, "Bo", "Chi"}, {1, -2, 3}), path));
    const QByteArray bytes = ReadBytes(path);
    QCOMPARE(bytes.count('\r'), 6);
    QCOMPARE(bytes.count('\n'), 6);

    RecordTable table;
    QVERIFY(!LoadRecords(table, path));
    QCOMPARE(Names(table), (QStringList{stored, "Bo", "Chi"}));
    QCOMPARE(Points(table), (QList<int>{1, -2, 3}));
}

void tst_RecordFile::failedSave_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<int>("errorCode"); // 0: any message

    // Each fails for root as well as for a normal user.
    QTest::newRow("target is a folder") << Obstacle::TargetIsFolder << 0;
    QTest::newRow("parent is a regular file") << Obstacle::ParentIsFile << ENOTDIR;
    QTest::newRow("disk fills up midway") << Obstacle::DiskFillsUp << EFBIG;
}

// The old file stays byte for byte, no temporary file is left behind, the failure
// names the path and the system's reason, and the call returns.
void tst_RecordFile::failedSave()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(int, errorCode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath("dovik.dat");
    QVERIFY(WriteBytes(path, "Aki\r\n 120 \r\nBo\r\n-5 \r\nChi\r\n 7 \r\n"));
    QVERIFY(WriteBytes(dir.filePath("plain"), "a regular file"));
    QVERIFY(QDir(dir.path()).mkpath("folder/inside"));
    if (obstacle == Obstacle::TargetIsFolder)
        path = dir.filePath("folder");
    if (obstacle == Obstacle::ParentIsFile)
        path = dir.filePath("plain/dovik.dat");
    const QMap<QString, QByteArray> before = Snapshot(dir.path());

    // Far more than the limit below, so the write breaks off in the middle.
    const RecordTable table = Table({QString(20000, u'N'), "Bo", "Chi"}, {500, -5, 7});
    std::optional<FileFailure> failure;
    if (obstacle == Obstacle::DiskFillsUp) {
        const FileSizeLimit limit(4096);
        failure = SaveRecords(table, path);
    } else {
        failure = SaveRecords(table, path);
    }

    QVERIFY(failure);
    QCOMPARE(failure->path, path);
    if (errorCode != 0)
        QCOMPARE(failure->reason, qt_error_string(errorCode));
    else
        QVERIFY(!failure->reason.isEmpty());
    QCOMPARE(Snapshot(dir.path()), before);
}

void tst_RecordFile::reset_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("with a file") << true << QByteArray("Aki\r\n 120 \r\nBo\r\n-5 \r\nChi\r\n 7 \r\n");
    QTest::newRow("with an unreadable file") << true << QByteArray("Aki\r\n");
    QTest::newRow("without a file") << false << QByteArray();
}

void tst_RecordFile::reset()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    if (exists)
        QVERIFY(WriteBytes(path, file));

    RecordTable table = Table({"Aki", "Bo", "Chi"}, {120, -5, 7});
    const std::optional<FileFailure> failure = ResetRecords(table, path);

    QVERIFY2(!failure, qPrintable(failure ? failure->reason : QString()));
    QCOMPARE(Names(table), EmptyNames);
    QCOMPARE(Points(table), EmptyPoints);
    QCOMPARE(ReadBytes(path), Fresh);
    // The reset throws the old file away on purpose, so it keeps no backup.
    QVERIFY(!QFile::exists(path + ".bak"));
}

// The table keeps what it held, like the file that could not be deleted.
void tst_RecordFile::undeletableFileAtReset()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("dovik.dat");
    QVERIFY(QDir(dir.path()).mkpath("dovik.dat/inside"));
    const QMap<QString, QByteArray> before = Snapshot(dir.path());

    RecordTable table = Table({"Aki", "Bo", "Chi"}, {120, -5, 7});
    const std::optional<FileFailure> failure = ResetRecords(table, path);

    QVERIFY(failure);
    QCOMPARE(failure->path, path);
    QVERIFY(!failure->reason.isEmpty());
    QCOMPARE(Names(table), (QStringList{"Aki", "Bo", "Chi"}));
    QCOMPARE(Points(table), (QList<int>{120, -5, 7}));
    QCOMPARE(Snapshot(dir.path()), before);
}

void tst_RecordFile::filePath_data()
{
    QTest::addColumn<QString>("relativeFolder");
    QTest::addColumn<QString>("absoluteFolder");
    QTest::addColumn<bool>("besideProgram");

    // The unwritable folders refuse new files for root as well.
    QTest::newRow("writable program folder") << "program" << QString() << true;
    QTest::newRow("program folder under a regular file") << "plain/program" << QString() << false;
    QTest::newRow("program folder refuses new files") << QString() << "/proc" << false;
}

void tst_RecordFile::filePath()
{
    QFETCH(QString, relativeFolder);
    QFETCH(QString, absoluteFolder);
    QFETCH(bool, besideProgram);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("program"));
    QVERIFY(WriteBytes(dir.filePath("plain"), "a regular file"));
    const QString folder = absoluteFolder.isEmpty() ? dir.filePath(relativeFolder) : absoluteFolder;
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(dataFolder.startsWith(home_.path() + '/'));
    QVERIFY(QDir(dataFolder).removeRecursively());

    const QString path = RecordStore::FilePath(folder, false);

    if (besideProgram) {
        QCOMPARE(path, folder + "/dovik.dat");
        // The writability probe leaves nothing behind.
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    } else {
        QCOMPARE(path, dataFolder + "/dovik.dat");
        QVERIFY(QFileInfo(dataFolder).isDir());
    }
}

QTEST_GUILESS_MAIN(tst_RecordFile)
#include "tst_recordfile.moc"
