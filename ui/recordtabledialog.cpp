#include "ui/recordtabledialog.h"

#include "game/levels.h"
#include "records/recordfile.h"
#include "records/recordstore.h"
#include "ui/japanesefont.h"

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

// The headings and level names, sized to their text when it is set.
const struct {
    const char *name;
    QRect geometry;
    bool levelFont;
    const char *text;
} Headings[] = {
    {"nameHeading", {72, 0, 24, 12}, false, QT_TRANSLATE_NOOP("dovik::RecordTableDialog", "名前")},
    {"scoreHeading", {240, 0, 32, 12}, false, QT_TRANSLATE_NOOP("dovik::RecordTableDialog", "スコア")},
    {"easyHeading", {16, 16, 35, 16}, true, QT_TRANSLATE_NOOP("dovik::RecordTableDialog", "Easy:")},
    {"normalHeading", {8, 40, 44, 16}, true, QT_TRANSLATE_NOOP("dovik::RecordTableDialog", "Nomal:")},
    {"hardHeading", {16, 64, 35, 16}, true, QT_TRANSLATE_NOOP("dovik::RecordTableDialog", "Hard:")},
};

// The names' column, and the least gap between it and the level names beside it.
constexpr int NamesLeft = 64;
constexpr int NamesGap = 8;
// The name heading stands this far into the names' column.
constexpr int NameHeadingIndent = 8;

} // namespace

RecordTableDialog::RecordTableDialog(RecordStore &records, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      records_(records)
{
    setFont(DefaultGothic());
    setFixedSize(297, 129);

    const QFont levelFont = JapaneseGothic(16);
    const QFont recordFont = JapaneseGothic(16, true);
    for (int h = 0; h < 5; ++h) {
        headings_[h] = MakeLabel(this, QLatin1String(Headings[h].name), Headings[h].geometry);
        headings_[h]->setFont(Headings[h].levelFont ? levelFont : font());
    }

    for (int i = 0; i < LevelCount; ++i) {
        const int top = 16 + 24 * i;
        nameLabels_[i] = MakeLabel(this, QStringLiteral("name(%1)").arg(i), {NamesLeft, top, 121, 17},
                                   QStringLiteral("Nothing"));
        nameLabels_[i]->setFont(recordFont);
        pointLabels_[i] = MakeLabel(this, QStringLiteral("points(%1)").arg(i), {224, top, 65, 17},
                                    QStringLiteral("0"));
        pointLabels_[i]->setFont(recordFont);
        pointLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(208, 96, 81, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &RecordTableDialog::Confirm);

    resetButton_ = new QPushButton(this);
    resetButton_->setObjectName(QStringLiteral("resetButton"));
    resetButton_->setGeometry(8, 96, 81, 25);
    // RESET asks no question, so Enter never reaches it.
    resetButton_->setAutoDefault(false);
    connect(resetButton_, &QPushButton::clicked, this, &RecordTableDialog::ResetTable);

    RetranslateUi();
    okButton_->setFocus();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FillTable();
}

void RecordTableDialog::RetranslateUi()
{
    setWindowTitle(tr("High Score"));
    // Never narrower than drawn, wider where a stand-in face or a language needs it.
    for (int h = 0; h < 5; ++h) {
        QLabel *label = headings_[h];
        label->setText(tr(Headings[h].text));
        label->resize(qMax(Headings[h].geometry.width(),
                           label->fontMetrics().horizontalAdvance(label->text())),
                      Headings[h].geometry.height());
    }
    // The game's own level names keep the places they were drawn at; a
    // translated one that would run into its holder's name moves the names right.
    int levelsRight = 0;
    for (int h = 2; h < 5; ++h)
        if (headings_[h]->text() != QString::fromUtf8(Headings[h].text))
            levelsRight = qMax(levelsRight, headings_[h]->x() + headings_[h]->width());
    const int namesLeft = qMax(NamesLeft, levelsRight + NamesGap);
    for (QLabel *name : nameLabels_)
        name->move(namesLeft, name->y());
    headings_[0]->move(namesLeft + NameHeadingIndent, headings_[0]->y());
    okButton_->setText(tr("OK"));
    resetButton_->setText(tr("RESET"));
}

void RecordTableDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        FillTable();
    }
}

void RecordTableDialog::FillTable()
{
    for (int i = 0; i < LevelCount; ++i) {
        // The file keeps its own text for an empty record; the table may show it otherwise.
        nameLabels_[i]->setText(IsEmptyRecord(records_.table(), i + 1)
                                    ? tr("Nothing", "the name of an empty record")
                                    : records_.Name(qint16(i + 1)));
        pointLabels_[i]->setText(QString::number(records_.Points(qint16(i + 1))));
    }
}

void RecordTableDialog::Confirm()
{
    accept();
}

void RecordTableDialog::ResetTable()
{
    if (const auto failure = records_.Reset()) {
        auto *box = new QMessageBox(QMessageBox::Warning, tr("High Score"),
                                    FailureMessage(tr("ハイスコアをリセットできませんでした。"), *failure),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // A message box is modal of its own, and Qt drops the close request
        // of a window that a modal one blocks: the game's must still end.
        box->setWindowModality(Qt::NonModal);
        // The table closes once the failure is read. Disabling the dialog
        // itself would disable the box too, its child.
        okButton_->setEnabled(false);
        resetButton_->setEnabled(false);
        connect(box, &QDialog::finished, this, &QDialog::accept);
        box->show();
        return;
    }
    accept();
}

} // namespace dovik
