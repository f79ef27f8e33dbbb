#include "scores/form3.h"

#include "scores/recordstore.h"
#include "scores/japanesefont.h"
#include "scores/rundialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace dovik {

namespace {

QLabel *MakeLabel(QWidget *parent, const QString &name, const QRect &geometry,
                  const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The headings and level names are sized to their text: never narrower than
// drawn, wider where a stand-in face needs it.
QLabel *MakeHeading(QWidget *parent, const QString &name, const QRect &geometry,
                    const QString &text, const QFont &font)
{
    QLabel *label = MakeLabel(parent, name, geometry, text);
    label->setFont(font);
    label->resize(qMax(geometry.width(), label->fontMetrics().horizontalAdvance(text)),
                  geometry.height());
    return label;
}

} // namespace

Form3::Form3(RecordStore &records, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      records_(records)
{
    setWindowTitle(QStringLiteral("High Score"));
    setFont(DefaultGothic());
    setFixedSize(297, 129);

    const QFont levelFont = JapaneseGothic(16);
    const QFont recordFont = JapaneseGothic(16, true);
    MakeHeading(this, QStringLiteral("Label4"), {72, 0, 24, 12}, QStringLiteral("名前"), font());
    MakeHeading(this, QStringLiteral("Label5"), {240, 0, 32, 12}, QStringLiteral("スコア"), font());
    MakeHeading(this, QStringLiteral("Label1"), {16, 16, 35, 16}, QStringLiteral("Easy:"), levelFont);
    MakeHeading(this, QStringLiteral("Label2"), {8, 40, 44, 16}, QStringLiteral("Nomal:"), levelFont);
    MakeHeading(this, QStringLiteral("Label3"), {16, 64, 35, 16}, QStringLiteral("Hard:"), levelFont);

    for (int i = 0; i < 3; ++i) {
        const int top = 16 + 24 * i;
        lbl_N[i] = MakeLabel(this, QStringLiteral("lbl_N(%1)").arg(i), {64, top, 121, 17},
                             QStringLiteral("Nothing"));
        lbl_N[i]->setFont(recordFont);
        lbl_P[i] = MakeLabel(this, QStringLiteral("lbl_P(%1)").arg(i), {224, top, 65, 17},
                             QStringLiteral("0"));
        lbl_P[i]->setFont(recordFont);
        lbl_P[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(208, 96, 81, 25);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

    Command2 = new QPushButton(QStringLiteral("RESET"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(8, 96, 81, 25);
    // RESET asks no question, so Enter never reaches it.
    Command2->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);

    Command1->setFocus();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
}

void Form3::Form_Load()
{
    for (int i = 0; i < 3; ++i) {
        lbl_N[i]->setText(records_.RecordName(qint16(i + 1)));
        lbl_P[i]->setText(QString::number(records_.RecordPoints(qint16(i + 1))));
    }
}

void Form3::Command1_Click()
{
    accept();
}

void Form3::Command2_Click()
{
    if (const auto failure = records_.Reset()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("High Score"),
                        FailureMessage(QStringLiteral("ハイスコアをリセットできませんでした。"), *failure),
                        QMessageBox::Ok, this);
        // Disabling the dialog itself would disable the box too, its child.
        Command1->setEnabled(false);
        Command2->setEnabled(false);
        RunDialog(box);
    }
    accept();
}

} // namespace dovik
