#pragma once

#include <QString>

class QLabel;

namespace dovik {

// The window's own accessibility interfaces, for screen readers through Qt's
// bridge: the board as a table of 25 x 20 named cells whose focused cell
// follows the keyboard cursor, the value boxes read as their figures and
// labelled by their captions, the stage displays as named graphics, and the
// Announcer as a status bar with its notice.
// Safe to call more than once.
void InstallAccessibleInterfaces();

// Marks a label as a value box: its text is read as its value.
void MakeValueBox(QLabel *label);

} // namespace dovik
