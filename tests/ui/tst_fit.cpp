// Every translated text fits the control that shows it, in both languages, at
// the window's own fonts: measured with QFontMetrics against each control's
// real geometry. A text that does not fit is its own failing row.
#include "game/battletable.h"
#include "game/effects.h"
#include "game/leveltable.h"
#include "ui/language.h"

#include "tests/common/cavescript.h"
#include "tests/common/gamewindows.h"
#include "tests/common/scriptedrandom.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace dovik;

// Registered so Language can be a column type in fits_data.
Q_DECLARE_METATYPE(dovik::Language)

namespace {

// One message of the translation file: its context's name and its untranslated source text, the
// pair that QCoreApplication::translate takes.
struct Message {
    QString context;
    QString source;
};

// Every message of the translation file, as lupdate found it in the code.
QList<Message> Messages()
{
    QList<Message> messages;
    QFile file(QStringLiteral(DOVIK_TS_FILE));
    // An unreadable file gives an empty list, which initTestCase turns into a failure naming the
    // file.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    // readNextStartElement returns false at each end element, so the atEnd test keeps the loop
    // going. translation and location elements are skipped whole, so their text is never taken for
    // a source. A source is paired with the latest name read.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            messages.append({context, xml.readElementText()});
        else if (xml.isStartElement() && xml.name() != QLatin1String("TS")
                 && xml.name() != QLatin1String("context") && xml.name() != QLatin1String("message"))
            xml.skipCurrentElement();
        else
            xml.readNext();
    }
    return messages;
}

// The contexts whose texts the rules push onto the message log.
const QStringList LogContexts = {"Battle", "Events", "Items", "NewGame", "Sensor", "Turn"};

// The widest figure the rules put into a log line of the context.
QString WidestArgument(const QString &context)
{
    // Battle lines take the largest entry of any row of the stamina-loss table; lines of any other
    // context take the coin-shower count.
    if (context == QLatin1String("Battle")) {
        qint16 widest = 0;
        for (const auto &row : StaminaLostPerHit)
            widest = std::max(widest, *std::max_element(std::begin(row), std::end(row)));
        return QString::number(widest);
    }
    return QString::number(CoinShowerCoins);
}

// The width a control gives its text.
int Room(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        int indent = label->indent();
        // A negative indent is QLabel's automatic one: half the width of an x when the label has a
        // frame, else none.
        if (indent < 0)
            indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        // The margin is taken off both sides, the indent once.
        return label->contentsRect().width() - 2 * label->margin() - indent;
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The text is set so the style can size the contents rectangle as it would for this
        // button.
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    return control->width();
}

// Mnemonics are not drawn as characters.
QString Drawn(QString text)
{
    // Each & not followed by another is dropped: "&New" gives "New", "&&File" gives "&File".
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fits_data();
    void fits();

private:
    QTemporaryDir dir_;
    ScriptedRandom random_;
    // Kept for the whole test, so every row measures the same shown windows.
    std::unique_ptr<GameWindows> windows_;
};

void TestFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    QVERIFY2(!Messages().isEmpty(), DOVIK_TS_FILE);
    ApplyLanguage(Language::Japanese);
    CaveScript().AddTo(random_);
    windows_ = std::make_unique<GameWindows>(random_, dir_.filePath("dovik.dat"));
    // Shown so that each control has its laid-out geometry and fonts.
    for (QWidget *window : {static_cast<QWidget *>(&windows_->mainWindow), static_cast<QWidget *>(&windows_->newRecordDialog),
                            static_cast<QWidget *>(&windows_->recordTableDialog)})
        window->show();
}

void TestFit::cleanupTestCase()
{
    // Rows leave the language of the last row applied; the next test starts in Japanese.
    ApplyLanguage(Language::Japanese);
}

void TestFit::fits_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    const QList<Message> messages = Messages();
    for (Language language : {Language::Japanese, Language::English}) {
        ApplyLanguage(language);
        // Lets the language change reach the widgets before their texts are read.
        QCoreApplication::processEvents();
        const char *code = language == Language::English ? "en" : "ja";
        const auto add = [&](const QString &window, const QString &control, const QString &text) {
            // Language, window, control and text all go into the row name, so each text that does
            // not fit fails as its own row.
            QTest::addRow("%s %s %s: %s", code, qPrintable(window), qPrintable(control), qPrintable(text))
                << language << window << control << text;
        };

        // Whatever the windows show now: captions, headings, labels and buttons.
        for (const QString window : {"MainWindow", "NewRecordDialog", "RecordTableDialog"}) {
            const QList<QWidget *> controls = windows_->Window(window)->findChildren<QWidget *>();
            for (QWidget *control : controls) {
                QString text;
                if (auto *label = qobject_cast<QLabel *>(control))
                    text = label->text();
                else if (auto *button = qobject_cast<QAbstractButton *>(control))
                    text = button->text();
                // A control without an object name cannot be found again in fits, so its text is
                // not tested.
                if (!text.isEmpty() && !control->objectName().isEmpty())
                    add(window, control->objectName(), text);
            }
        }
        // What the rules write there in play: every log line on every message
        // line, each level's name, and the new-record dialog's line.
        for (const Message &message : messages) {
            QString text = QCoreApplication::translate(qPrintable(message.context), qPrintable(message.source));
            // Compared with the Japanese source text, not the translation; the line is filled with
            // the name of each of levels 1 to 3.
            if (message.source == QStringLiteral("%1のハイスコアです")) {
                for (qint16 level = 1; level <= 3; ++level)
                    add("NewRecordDialog", "levelLine", text.arg(LevelName(level)));
            } else if (LogContexts.contains(message.context)) {
                if (text.contains(QLatin1String("%1")))
                    text = text.arg(WidestArgument(message.context));
                // Any log line may land on any of the three message lines, so each one is measured
                // on all three.
                for (const char *line : {"messageLine(0)", "messageLine(1)", "messageLine(2)"})
                    add("MainWindow", line, text);
            } else if (message.context == QLatin1String("Levels")) {
                add("MainWindow", "levelBox", text);
            }
        }
    }
}

void TestFit::fits()
{
    QFETCH(Language, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);

    // Rows are added one language after the other, so the language changes only where a row's
    // language differs from the previous row's.
    if (CurrentLanguage() != language) {
        ApplyLanguage(language);
        QCoreApplication::processEvents();
    }
    QWidget *top = windows_->Window(window);
    QWidget *widget = top->findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));
    // Measured in the control's own font, without the mnemonic markers.
    const int width = widget->fontMetrics().horizontalAdvance(Drawn(text));
    const int room = Room(widget);
    QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px of text in %2 px").arg(width).arg(room)));

    // A label sized to its text must not run into its neighbours.
    const QList<QWidget *> siblings = widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Only labels in the dialogs are checked against visible direct siblings of the same parent.
    if (window != QLatin1String("MainWindow")) {
        for (QWidget *other : siblings)
            if (other != widget && other->isVisibleTo(top))
                QVERIFY2(!widget->geometry().intersects(other->geometry()),
                         qPrintable(QStringLiteral("%1 runs into %2").arg(control, other->objectName())));
    }
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
