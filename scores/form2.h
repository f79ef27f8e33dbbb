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
class Form2 : public QDialog {
    Q_OBJECT

public:
    explicit Form2(RecordStore &records, QWidget *parent = nullptr);

    // The caller's level line, such as "Nomalのハイスコアです".
    void setLabel1Caption(const QString &caption);
    // The level whose record the name fills in, as decimal text "1" to "3".
    void setTag(const QString &tag) { tag_ = tag; }
    QString tag() const { return tag_; }

    void Text1_Change();
    void Command1_Click();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Label1 is the caller's and is already in the language on screen.
    void RetranslateUi();

    RecordStore &records_;
    QString tag_;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Text1;
    QPushButton *Command1;
};

} // namespace dovik
