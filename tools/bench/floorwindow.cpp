// The floor of the start-up benchmark: a bare Qt window with what Dovik's window
// must show at the least (the client size, the menu bar with its menus, the
// coloured captions and value boxes in the game's Japanese fonts) and no game,
// no pictures and no sound.
#include "ui/japanesefont.h"
#include "ui/firstframe.h"
#include "ui/layout.h"
#include "ui/menubar.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>

using namespace dovik::layout;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(dovik::DefaultGothic());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Dovik"));
    auto *client = new QWidget(&window);
    client->setFixedSize(ClientSize);
    window.setCentralWidget(client);

    for (const Caption &caption : Captions) {
        auto *label = new QLabel(QString::fromUtf8(caption.text), client);
        label->setGeometry(caption.geometry);
        label->setFont(dovik::JapaneseGothic(CaptionPixels, true));
        label->setAlignment(caption.alignment | Qt::AlignVCenter);
    }
    for (int i = 0; i < 7; ++i) {
        auto *box = new QLabel(i == 0 ? QStringLiteral("Nomal") : QStringLiteral("0"), client);
        box->setGeometry(QRect(ValueBoxCorners[i], ValueBoxSize));
        box->setFont(dovik::JapaneseGothic(ValueBoxPixels, true));
        box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The game's own menus as a first run shows them (Nomal, sound on, in
    // Japanese), leading nowhere.
    const dovik::MenuBar menus(window.menuBar(), dovik::DefaultLevel, true, dovik::Speed::Normal,
                              dovik::Language::Japanese);

    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    dovik::ReportFirstFrameIfAsked(client);
    window.show();
    return app.exec();
}
