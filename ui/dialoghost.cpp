#include "ui/dialoghost.h"

#include <QDialog>

namespace dovik {

DialogHost::DialogHost(QWidget *window) : QObject(window), window_(window) {}

void DialogHost::Open(QDialog *dialog, std::function<void(int result)> then)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    ++open_;
    emit openChanged();
    connect(dialog, &QDialog::finished, this, [this, then = std::move(then)](int result) {
        --open_;
        emit openChanged();
        // The keys go back to the window, also where no window manager hands
        // the activation back from a closed dialog.
        window_->activateWindow();
        if (then)
            then(result);
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void DialogHost::CloseAll()
{
    // Unanswered: no handler runs, so a record prompt saves nothing.
    for (QDialog *dialog : window_->findChildren<QDialog *>()) {
        dialog->blockSignals(true);
        dialog->done(QDialog::Rejected);
    }
}

} // namespace dovik
