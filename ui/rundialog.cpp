/*
 * Runs the dialog non-modally in a nested event loop that its finished signal quits, then returns
 * the result it finished with.
 */
#include "ui/rundialog.h"

#include <QDialog>
#include <QEventLoop>

namespace dovik {

int RunDialog(QDialog &dialog)
{
    dialog.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    loop.exec(QEventLoop::DialogExec);
    return dialog.result();
}

} // namespace dovik
