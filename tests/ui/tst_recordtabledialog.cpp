// The record table dialog: what it shows, OK, and RESET with the record file.
#include "ui/recordtabledialog.h"

#include "records/recordstore.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace dovik;

// The suite reads and resets a record file through RecordStore; init gives each test a new file,
// so no test sees another's reset or removal.
class TestRecordTableDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void showsTheTable_data();
    void showsTheTable();
    void okClosesAndChangesNothing();
    void resetEmptiesTableAndFileAndCloses();
    void resetFailureNamesTheFile();
    void screenReaderReadsTheButtonsAndTable();

private:
    // Labels are found by object name, as "name(0)" or "points(2)", and their shown text returned.
    QString Text(const RecordTableDialog &dialog, const QString &name) const
    {
        return dialog.findChild<QLabel *>(name)->text();
    }

    // Each init replaces dir_, and the old QTemporaryDir removes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
    // Each dialog gets the store by reference, so a reset through it shows in store_->table()
    // afterwards.
    std::unique_ptr<RecordStore> store_;
};

void TestRecordTableDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestRecordTableDialog::init()
{
    // A fresh folder for each test, so the removed file and the blocking folder of one test stay
    // out of the next.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    path_ = dir_->filePath("dovik.dat");
    RecordTable records;
    // Entry 0 is not shown: dialog row r shows entry r + 1. Row 2, for example, reads names[3] "
    // spaced" and points[3] -5.
    records.names = {"", "ピモ", "Nothing", "  spaced"};
    records.points = {0, 1230, 0, -5};
    // SaveRecords and Load give false when they succeed, as these checks expect.
    QVERIFY(!SaveRecords(records, path_));
    store_ = std::make_unique<RecordStore>(path_);
    QVERIFY(!store_->Load());
}

void TestRecordTableDialog::showsTheTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("points");
    QTest::newRow("Easy") << 0 << "ピモ" << "1230";
    QTest::newRow("Nomal") << 1 << "Nothing" << "0";
    QTest::newRow("Hard, negative") << 2 << "  spaced" << "-5";
}

void TestRecordTableDialog::showsTheTable()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, points);
    RecordTableDialog dialog(*store_);
    QCOMPARE(Text(dialog, QString("name(%1)").arg(row)), name);
    QCOMPARE(Text(dialog, QString("points(%1)").arg(row)), points);
    const auto *score = dialog.findChild<QLabel *>(QString("points(%1)").arg(row));
    // Only the horizontal part of the alignment is compared, so any vertical alignment passes.
    QCOMPARE(int(score->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignRight));
    QCOMPARE(Text(dialog, "easyHeading"), QString("Easy:"));
    QCOMPARE(Text(dialog, "normalHeading"), QString("Nomal:"));
    QCOMPARE(Text(dialog, "hardHeading"), QString("Hard:"));
    QCOMPARE(Text(dialog, "nameHeading"), QString("名前"));
    QCOMPARE(Text(dialog, "scoreHeading"), QString("スコア"));
}

void TestRecordTableDialog::okClosesAndChangesNothing()
{
    RecordTableDialog dialog(*store_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *ok = dialog.findChild<QPushButton *>("okButton");
    // OK has the focus and is the default button, so the Return below presses it; Tab leads on to
    // RESET.
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->nextInFocusChain(), dialog.findChild<QPushButton *>("resetButton"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    // The Easy record at index 1 is still in memory and still in the file.
    QCOMPARE(store_->table().points[1], qint16(1230));
    RecordTable file;
    QVERIFY(!LoadRecords(file, path_));
    QCOMPARE(file.names[1], QString("ピモ"));
}

void TestRecordTableDialog::resetEmptiesTableAndFileAndCloses()
{
    RecordTableDialog dialog(*store_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton *>("resetButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    RecordTable file;
    QVERIFY(!LoadRecords(file, path_));
    // Levels 1 to 3, each emptied to "Nothing" and 0, both in the store and on disk.
    for (int level = 1; level <= 3; ++level) {
        QCOMPARE(store_->table().names[level], QString("Nothing"));
        QCOMPARE(store_->table().points[level], qint16(0));
        QCOMPARE(file.names[level], QString("Nothing"));
        QCOMPARE(file.points[level], qint16(0));
    }
    // The next opening shows the empty records.
    RecordTableDialog again(*store_);
    QCOMPARE(Text(again, "name(0)"), QString("Nothing"));
    QCOMPARE(Text(again, "points(2)"), QString("0"));
}

void TestRecordTableDialog::resetFailureNamesTheFile()
{
    // A folder where the file should be cannot be removed.
    QVERIFY(QFile::remove(path_));
    // The folder holds a subfolder, so it is not empty where the record file should be.
    QVERIFY(QDir().mkpath(path_ + "/in the way"));
    RecordTableDialog dialog(*store_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QString shown;
    // The error box is answered from a timer every 5 ms, because the click may not return while
    // the box is open; the timer keeps its text and presses OK.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (box && box->isVisible()) {
                shown = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    poll.start(5);
    QTest::mouseClick(dialog.findChild<QPushButton *>("resetButton"), Qt::LeftButton);
    // The message names the file by its native path, and the dialog still closes after the
    // failure.
    QTRY_VERIFY2(shown.contains(QDir::toNativeSeparators(path_)), qPrintable(shown));
    QTRY_VERIFY(!dialog.isVisible());
}

// A screen reader reads each button by its caption and the table's texts as shown.
void TestRecordTableDialog::screenReaderReadsTheButtonsAndTable()
{
    RecordTableDialog dialog(*store_);
    for (const char *name : {"okButton", "resetButton"}) {
        auto *button = dialog.findChild<QPushButton *>(name);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(read->role(), QAccessible::Button);
        QCOMPARE(read->text(QAccessible::Name), button->text());
    }
    // Every label, headings and table cells alike, is read by its shown text.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
}

QTEST_MAIN(TestRecordTableDialog)
#include "tst_recordtabledialog.moc"
