#pragma once

#include "records/recordstore.h"
#include "ui/mainwindow.h"
#include "ui/newrecorddialog.h"
#include "ui/recordtabledialog.h"
#include "ui/session.h"

#include <QString>

// The game's three windows, as a check of every control walks them: the main
// window over the record file given, and the two record dialogs over empty
// records of their own.
struct GameWindows {
    GameWindows(dovik::RandomSource &random, const QString &recordFile)
        : session(random, recordFile), mainWindow(session, 0.0), recordTableDialog(records)
    {
    }

    // "MainWindow", "NewRecordDialog" or "RecordTableDialog".
    QWidget *Window(const QString &name)
    {
        if (name == QLatin1String("MainWindow"))
            return &mainWindow;
        if (name == QLatin1String("NewRecordDialog"))
            return &newRecordDialog;
        return &recordTableDialog;
    }

    dovik::RecordStore records{QString()};
    dovik::Session session;
    dovik::MainWindow mainWindow;
    dovik::NewRecordDialog newRecordDialog;
    dovik::RecordTableDialog recordTableDialog;
};
