#pragma once

#include "game/levels.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace dovik {

class RecordStore;

// The record table dialog: the record of each level, OK, and RESET, which empties
// the table and its file.
class RecordTableDialog : public QDialog {
    Q_OBJECT

public:
    explicit RecordTableDialog(RecordStore &records, QWidget *parent = nullptr);

    void Confirm();
    void ResetTable();

protected:
    void changeEvent(QEvent *event) override;

private:
    void FillTable();
    void RetranslateUi();

    RecordStore &records_;
    std::array<QLabel *, 5> headings_{}; // the columns, then the levels
    std::array<QLabel *, LevelCount> nameLabels_{};
    std::array<QLabel *, LevelCount> pointLabels_{};
    QPushButton *okButton_;
    QPushButton *resetButton_;
};

} // namespace dovik
