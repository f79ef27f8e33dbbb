#include "scores/form2.h"

#include "scores/recordstore.h"
#include "scores/japanesefont.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace dovik {

Form2::Form2(RecordStore &records, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      records_(records)
{
    setFont(DefaultGothic());
    setFixedSize(233, 45);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 0, 217, 17);
    Label1->setTextFormat(Qt::PlainText);

    // "名前:" is 2 px wider in the stand-in faces than the 26 px it was drawn
    // for; the label takes its text's width so the colon is not cut.
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 24, 26, 12);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(48, 24, 113, 18);
    // A screen reader names the field by its label.
    Label2->setBuddy(Text1);
    connect(Text1, &QLineEdit::textChanged, this, &Form2::Text1_Change);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(168, 24, 57, 17);
    Command1->setDefault(true);
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    RetranslateUi();
    setTabOrder(Text1, Command1);
    Text1->setFocus();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Form2::RetranslateUi()
{
    setWindowTitle(tr("Congratulations!"));
    Label2->setText(tr("名前:"));
    Label2->resize(qMax(26, Label2->fontMetrics().horizontalAdvance(Label2->text())), 12);
    Command1->setText(tr("OK"));
}

void Form2::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void Form2::setLabel1Caption(const QString &caption)
{
    Label1->setText(caption);
}

void Form2::Text1_Change()
{
    Command1->setEnabled(!Text1->text().isEmpty());
}

void Form2::Command1_Click()
{
    if (Text1->text().isEmpty())
        return;
    bool ok = false;
    const int level = tag_.toInt(&ok);
    if (ok && level >= 1 && level <= 3)
        records_.SetRecordName(qint16(level), Text1->text());
    accept();
}

void Form2::reject()
{
    // Esc and a close request leave the dialog open; only OK ends it.
}

} // namespace dovik
