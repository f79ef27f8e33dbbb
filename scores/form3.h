#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace dovik {

class RecordStore;

// The record table dialog: the record of each level, OK, and RESET, which empties
// the table and its file.
class Form3 : public QDialog {
    Q_OBJECT

public:
    explicit Form3(RecordStore &records, QWidget *parent = nullptr);

    void Command1_Click();
    void Command2_Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void RetranslateUi();

    RecordStore &records_;
    std::array<QLabel *, 5> headings_{}; // Label4, Label5, Label1 .. Label3
    std::array<QLabel *, 3> lbl_N{};
    std::array<QLabel *, 3> lbl_P{};
    QPushButton *Command1;
    QPushButton *Command2;
};

} // namespace dovik
