#pragma once

class QDialog;

namespace dovik {

// Shows the dialog and waits in an event loop of its own until it finishes,
// returning its result. Unlike QDialog::exec() it blocks no other window: Qt
// drops the close button's request of a window that a modal dialog blocks, and
// closing the main window must end the program even while a dialog is open.
// The caller keeps its own window from taking input meanwhile.
int RunDialog(QDialog &dialog);

} // namespace dovik
