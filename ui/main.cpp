#include "scores/japanesefont.h"
#include "ui/closeonsignal.h"
#include "ui/form1.h"
#include "ui/pictures.h"
#include "ui/version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dovik"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(dovik::VersionMajor)
                                                .arg(dovik::VersionMinor)
                                                .arg(dovik::VersionRevision));
    QApplication::setWindowIcon(dovik::Pictures::WindowIcon());
    QApplication::setFont(dovik::DefaultGothic());

    dovik::Form1 form;
    dovik::CloseOnSignal closeOnSignal(&form);
    QObject::connect(&form, &dovik::Form1::programEnding, &app, [] { QCoreApplication::exit(0); });
    form.show();
    return app.exec();
}
