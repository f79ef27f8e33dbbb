// The new-record dialog: OK follows the name box, the dialog names the level
// and gives the name as typed, and nothing but OK ends the dialog.
#include "ui/newrecorddialog.h"

#include "game/leveltable.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace dovik;

// Each test builds its own dialog through Shown, so nothing carries over between tests; each
// `_data` method fills the row table for the test of the same name, which reads it with QFETCH.
class TestNewRecordDialog : public QObject {
    Q_OBJECT

private slots:
    void opensWithEmptyNameAndOkDisabled();
    void okFollowsTheText_data();
    void okFollowsTheText();
    void okGivesTheNameForTheLevel_data();
    void okGivesTheNameForTheLevel();
    void escAndCloseRequestLeaveItOpen();
    void screenReaderNamesTheFieldByItsLabel();
};

namespace {

// Builds a dialog set to HardLevel and already shown, and finds its name box and OK button by
// object name. The members must stay in this order: text and ok are initialised after dialog is
// built, so moving them above it would search a dialog that does not exist yet.
struct Shown {
    NewRecordDialog dialog;
    QLineEdit *text = dialog.findChild<QLineEdit *>("nameField");
    QPushButton *ok = dialog.findChild<QPushButton *>("okButton");

    Shown()
    {
        dialog.SetLevel(HardLevel);
        dialog.show();
    }
};

} // namespace

void TestNewRecordDialog::opensWithEmptyNameAndOkDisabled()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.dialog));
    QCOMPARE(shown.dialog.findChild<QLabel *>("levelLine")->text(), QString("Hardのハイスコアです"));
    QCOMPARE(shown.dialog.findChild<QLabel *>("nameCaption")->text(), QString("名前:"));
    QVERIFY(shown.text->text().isEmpty());
    QVERIFY(!shown.ok->isEnabled());
    QCOMPARE(shown.ok->text(), QString("OK"));
    QVERIFY(shown.ok->isDefault());
    // Focus starts in the name box, and the next widget in the focus chain is OK, so Tab moves
    // straight from typing to confirming.
    QCOMPARE(QApplication::focusWidget(), shown.text);
    QCOMPARE(shown.text->nextInFocusChain(), shown.ok);
}

void TestNewRecordDialog::okFollowsTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("erased");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("one character") << "a" << 0 << true;
    // Spaces alone count as a name: OK follows only whether the box is empty, not whether it is
    // blank.
    QTest::newRow("only spaces") << "   " << 0 << true;
    // Erasing both typed characters leaves the box empty, so OK turns off again and Enter leaves
    // the dialog open; erasing one leaves "a", and OK stays on.
    QTest::newRow("typed and erased") << "ab" << 2 << false;
    QTest::newRow("partly erased") << "ab" << 1 << true;
}

void TestNewRecordDialog::okFollowsTheText()
{
    QFETCH(QString, typed);
    QFETCH(int, erased);
    QFETCH(bool, enabled);
    Shown shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.dialog));
    QTest::keyClicks(shown.text, typed);
    for (int i = 0; i < erased; ++i)
        QTest::keyClick(shown.text, Qt::Key_Backspace);
    QCOMPARE(shown.ok->isEnabled(), enabled);
    // Enter presses OK only while it is enabled.
    QTest::keyClick(shown.text, Qt::Key_Return);
    // The dialog is hidden exactly when OK was enabled, because Enter only reaches the default
    // button while it is enabled.
    QCOMPARE(shown.dialog.isVisible(), !enabled);
}

void TestNewRecordDialog::okGivesTheNameForTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // The level goes in as a plain int and is narrowed to qint16 for SetLevel; "Nomal" is the
    // label as the dialog spells it.
    QTest::newRow("Easy") << 1 << "ピモ" << "Easyのハイスコアです";
    QTest::newRow("Nomal, spaces kept") << 2 << "  ピモ  " << "Nomalのハイスコアです";
    QTest::newRow("Hard, a line break pasted in") << 3 << "two\nlines" << "Hardのハイスコアです";
}

// The name comes back as the field holds it; the record store makes it storable.
void TestNewRecordDialog::okGivesTheNameForTheLevel()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, line);
    Shown shown;
    // This call replaces the HardLevel that Shown set, so the label checked below must follow the
    // latest SetLevel.
    shown.dialog.SetLevel(qint16(level));
    shown.text->setText(name);
    QCOMPARE(shown.dialog.findChild<QLabel *>("levelLine")->text(), line);
    QTest::mouseClick(shown.ok, Qt::LeftButton);

    QVERIFY(!shown.dialog.isVisible());
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    // Name is the field's text unchanged: leading and trailing spaces and a pasted line break are
    // all kept.
    QCOMPARE(shown.dialog.Name(), shown.text->text());
    QVERIFY(!shown.dialog.Name().isEmpty());
}

void TestNewRecordDialog::escAndCloseRequestLeaveItOpen()
{
    Shown shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.dialog));
    QTest::keyClick(shown.text, Qt::Key_Escape);
    QVERIFY(shown.dialog.isVisible());
    // close() returns false because the close is refused; result stays Rejected since nothing ever
    // accepted the dialog.
    QVERIFY(!shown.dialog.close());
    QVERIFY(shown.dialog.isVisible());
    QCOMPARE(shown.dialog.result(), int(QDialog::Rejected));
}


// A screen reader reads the name field by its label, and OK by its caption.
void TestNewRecordDialog::screenReaderNamesTheFieldByItsLabel()
{
    Shown shown;
    // Asks Qt's accessibility layer for the name box, as a screen reader would, and expects the
    // caption text as the field's name.
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(shown.text);
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QString("名前:"));
    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(shown.ok);
    QCOMPARE(ok->role(), QAccessible::Button);
    QCOMPARE(ok->text(QAccessible::Name), QString("OK"));
}

QTEST_MAIN(TestNewRecordDialog)
#include "tst_newrecorddialog.moc"
