#pragma once

#include <QString>

class QLabel;

namespace dovik {

// The window's own accessibility interfaces, for screen readers through Qt's
// bridge: the board as a table of 25 x 20 named cells whose focused cell
// follows the keyboard cursor, the value boxes named by their captions with
// their figure as text, and the stage displays as named graphics.
// Safe to call more than once.
void InstallAccessibleInterfaces();

// Marks a label as a value box read as `caption` with its text as the value.
void MakeValueBox(QLabel *label, const QString &caption);
// Tells a screen reader that a value box shows a new value.
void ValueBoxChanged(QLabel *label);

} // namespace dovik
