#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dovik {

class RecordStore;

// The new-record dialog: asks for the name of the player who just set a level's
// record and stores it in the record store. It ends only by OK: no close box and
// no Esc, so a new score is never saved under the previous holder's name.
class NewRecordDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewRecordDialog(RecordStore &records, QWidget *parent = nullptr);

    // The caller's level line, such as "Nomalのハイスコアです".
    void SetLevelLine(const QString &caption);
    // The level whose record the name fills in, as decimal text "1" to "3".
    void setTag(const QString &tag) { tag_ = tag; }
    QString tag() const { return tag_; }

    void NameChanged();
    void Confirm();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // levelLine_ is the caller's and is already in the language on screen.
    void RetranslateUi();

    RecordStore &records_;
    QString tag_;
    QLabel *levelLine_;
    QLabel *nameCaption_;
    QLineEdit *nameField_;
    QPushButton *okButton_;
};

} // namespace dovik
