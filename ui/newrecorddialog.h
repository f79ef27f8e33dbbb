#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dovik {

// The new-record dialog: asks for the name of the player who just set a level's
// record. It ends only by OK, with a name: no close box and no Esc, so a new
// score is never kept under the previous holder's name.
class NewRecordDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewRecordDialog(QWidget *parent = nullptr);

    // The level whose record was set: its line reads "Nomalのハイスコアです".
    void SetLevel(qint16 level);
    // The score that set it, which the screen does not show but a reader says.
    void SetScore(qint16 score);
    // The name as typed.
    QString Name() const;

    void NameChanged();
    void Confirm();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    qint16 level_ = 0;
    std::optional<qint16> score_;
    QLabel *levelLine_;
    QLabel *nameCaption_;
    QLineEdit *nameField_;
    QPushButton *okButton_;
};

} // namespace dovik
