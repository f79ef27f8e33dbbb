/*
 * The high-score dialog: it shows each level's stored name and points and offers OK, which just
 * closes it, and RESET, which resets the record store first. The constructor builds the five
 * headings from the Headings table, three rows of name and score labels, and the two buttons. It
 * then sets their texts, centres the dialog and fills the rows from the store. The headings and
 * buttons get their texts again on every language change, and each heading is widened as far as
 * its new text needs.
 */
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

// Plain text only, so a stored name is always shown literally and never read as markup.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QRect &geometry,
                  const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The headings and level names, sized to their text when it is set.
const struct {
    const char *name;
    QRect geometry;
    // Picks the level font the constructor builds; the other headings keep the dialog's own font.
    bool levelFont;
    const char *text;
} Headings[] = {
    {"Label4", {72, 0, 24, 12}, false, QT_TRANSLATE_NOOP("dovik::Form3", "名前")},
    {"Label5", {240, 0, 32, 12}, false, QT_TRANSLATE_NOOP("dovik::Form3", "スコア")},
    {"Label1", {16, 16, 35, 16}, true, QT_TRANSLATE_NOOP("dovik::Form3", "Easy:")},
    {"Label2", {8, 40, 44, 16}, true, QT_TRANSLATE_NOOP("dovik::Form3", "Nomal:")},
    {"Label3", {16, 64, 35, 16}, true, QT_TRANSLATE_NOOP("dovik::Form3", "Hard:")},
};

} // namespace

Form3::Form3(RecordStore &records, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      records_(records)
{
    setFont(DefaultGothic());
    setFixedSize(297, 129);

    const QFont levelFont = JapaneseGothic(16);
    const QFont recordFont = JapaneseGothic(16, true);
    // The loop runs over Headings' five entries in table order, so headings_[h] always matches
    // Headings[h] in RetranslateUi.
    for (int h = 0; h < 5; ++h) {
        headings_[h] = MakeLabel(this, QLatin1String(Headings[h].name), Headings[h].geometry);
        headings_[h]->setFont(Headings[h].levelFont ? levelFont : font());
    }

    for (int i = 0; i < 3; ++i) {
        // The rows sit 24 px apart, at tops 16, 40 and 64, the same tops as the Easy, Nomal and
        // Hard labels.
        const int top = 16 + 24 * i;
        // "Nothing" and "0" stay only until Form_Load puts the store's values in their place.
        lbl_N[i] = MakeLabel(this, QStringLiteral("lbl_N(%1)").arg(i), {64, top, 121, 17},
                             QStringLiteral("Nothing"));
        lbl_N[i]->setFont(recordFont);
        lbl_P[i] = MakeLabel(this, QStringLiteral("lbl_P(%1)").arg(i), {224, top, 65, 17},
                             QStringLiteral("0"));
        lbl_P[i]->setFont(recordFont);
        lbl_P[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(208, 96, 81, 25);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(8, 96, 81, 25);
    // RESET asks no question, so Enter never reaches it.
    Command2->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);

    // RetranslateUi needs every label and button made above. Form_Load runs last, so the rows show
    // the store as it is when the dialog opens.
    RetranslateUi();
    Command1->setFocus();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
}

void Form3::RetranslateUi()
{
    setWindowTitle(tr("High Score"));
    // Never narrower than drawn, wider where a stand-in face or a language needs it.
    for (int h = 0; h < 5; ++h) {
        QLabel *label = headings_[h];
        label->setText(tr(Headings[h].text));
        // For example, if "スコア" measures 36 px in the current font, its 32 px label grows to 36
        // px. A narrower text keeps the 32 px it was drawn with.
        label->resize(qMax(Headings[h].geometry.width(),
                           label->fontMetrics().horizontalAdvance(label->text())),
                      Headings[h].geometry.height());
    }
    Command1->setText(tr("OK"));
    Command2->setText(tr("RESET"));
}

void Form3::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void Form3::Form_Load()
{
    for (int i = 0; i < 3; ++i) {
        // The store counts levels from 1, the label arrays from 0.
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
    // Reset reports a failure by returning it. The warning is then shown modally, with both
    // buttons disabled, before the dialog closes.
    if (const auto failure = records_.Reset()) {
        QMessageBox box(QMessageBox::Warning, tr("High Score"),
                        FailureMessage(tr("ハイスコアをリセットできませんでした。"), *failure),
                        QMessageBox::Ok, this);
        // Disabling the dialog itself would disable the box too, its child.
        Command1->setEnabled(false);
        Command2->setEnabled(false);
        RunDialog(box);
    }
    // Closes whether or not the reset succeeded; the table keeps whatever Reset left in it.
    accept();
}

} // namespace dovik
