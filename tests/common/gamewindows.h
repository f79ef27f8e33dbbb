#pragma once

#include "scores/form2.h"
#include "scores/form3.h"
#include "scores/recordstore.h"
#include "ui/form1.h"

#include <QString>

// The game's three windows, as a check of every control walks them: the main
// window over the record file given, and the two record dialogs over empty
// records of their own.
struct GameWindows {
    GameWindows(dovik::RandomSource &random, const QString &recordFile)
        : form1(random, recordFile, 0.0), form2(records), form3(records)
    {
    }

    // "Form1", "Form2" or "Form3".
    QWidget *Window(const QString &name)
    {
        if (name == QLatin1String("Form1"))
            return &form1;
        if (name == QLatin1String("Form2"))
            return &form2;
        return &form3;
    }

    dovik::RecordStore records{QString()};
    dovik::Form1 form1;
    dovik::Form2 form2;
    dovik::Form3 form3;
};
