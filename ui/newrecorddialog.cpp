#include "ui/newrecorddialog.h"

#include "game/leveltable.h"
#include "ui/accessiblenames.h"
#include "ui/japanesefont.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace dovik {

namespace {

// The least gap between the name's caption and its field.
constexpr int CaptionGap = 4;

} // namespace

NewRecordDialog::NewRecordDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setFont(DefaultGothic());
    setFixedSize(233, 45);

    levelLine_ = new QLabel(this);
    levelLine_->setObjectName(QStringLiteral("levelLine"));
    levelLine_->setGeometry(8, 0, 217, 17);
    levelLine_->setTextFormat(Qt::PlainText);

    // "名前:" is 2 px wider in the stand-in faces than the 26 px it was drawn
    // for; the label takes its text's width so the colon is not cut.
    nameCaption_ = new QLabel(this);
    nameCaption_->setObjectName(QStringLiteral("nameCaption"));
    nameCaption_->setGeometry(16, 24, 26, 12);

    nameField_ = new QLineEdit(this);
    nameField_->setObjectName(QStringLiteral("nameField"));
    nameField_->setGeometry(48, 24, 113, 18);
    // A screen reader names the field by its label.
    nameCaption_->setBuddy(nameField_);
    connect(nameField_, &QLineEdit::textChanged, this, &NewRecordDialog::NameChanged);

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(168, 24, 57, 17);
    okButton_->setDefault(true);
    okButton_->setEnabled(false);
    connect(okButton_, &QPushButton::clicked, this, &NewRecordDialog::Confirm);

    RetranslateUi();
    setTabOrder(nameField_, okButton_);
    nameField_->setFocus();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void NewRecordDialog::RetranslateUi()
{
    setWindowTitle(tr("Congratulations!"));
    nameCaption_->setText(tr("名前:"));
    const int captionWidth = qMax(26, nameCaption_->fontMetrics().horizontalAdvance(nameCaption_->text()));
    // A caption too wide for its place moves left, so it ends before the field.
    nameCaption_->setGeometry(qMin(16, nameField_->x() - CaptionGap - captionWidth), 24, captionWidth, 12);
    okButton_->setText(tr("OK"));
    if (level_ != 0)
        SetLevel(level_);
}

void NewRecordDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void NewRecordDialog::SetLevel(qint16 level)
{
    level_ = level;
    levelLine_->setText(tr("%1のハイスコアです").arg(LevelName(level_)));
    if (score_)
        SetScore(*score_);
}

void NewRecordDialog::SetScore(qint16 score)
{
    score_ = score;
    //: The level line as a screen reader says it, with the score.
    levelLine_->setAccessibleName(tr("%1のハイスコアです。スコアは%2。").arg(SpokenLevelName(level_)).arg(score));
}

QString NewRecordDialog::Name() const
{
    return nameField_->text();
}

void NewRecordDialog::NameChanged()
{
    okButton_->setEnabled(!nameField_->text().isEmpty());
}

void NewRecordDialog::Confirm()
{
    if (nameField_->text().isEmpty())
        return;
    accept();
}

void NewRecordDialog::reject()
{
    // Esc and a close request leave the dialog open; only OK ends it.
}

} // namespace dovik
