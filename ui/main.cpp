#include "scores/japanesefont.h"
#include "ui/boardpicture.h"
#include "ui/closeonsignal.h"
#include "ui/firstframe.h"
#include "ui/form1.h"
#include "ui/pictures.h"
#include "ui/version.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// Message-box buttons carry their text only, like every other button of the game.
class PlainButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new PlainButtonsStyle);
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
    dovik::ReportFirstFrameIfAsked(form.board());
    form.show();
    return app.exec();
}
