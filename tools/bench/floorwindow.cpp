// The floor of the start-up benchmark: a bare Qt window with what Dovik's window
// must show at the least (the client size, the menu bar with its menus, the
// coloured captions and value boxes in the game's Japanese fonts) and no game,
// no pictures and no sound.
#include "scores/japanesefont.h"
#include "ui/firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

namespace {

struct Caption {
    QRect geometry;
    Qt::Alignment alignment;
    const char *text;
};

const Caption Captions[] = {
    {{304, 8, 109, 16}, Qt::AlignRight, "スコア"},
    {{304, 32, 108, 16}, Qt::AlignRight, "洞窟のレベル"},
    {{512, 32, 36, 16}, Qt::AlignLeft, "体力"},
    {{304, 48, 108, 16}, Qt::AlignRight, "めくったパネル"},
    {{488, 48, 63, 16}, Qt::AlignLeft, "攻撃Lev"},
    {{304, 64, 108, 16}, Qt::AlignRight, "見つけた金貨"},
    {{488, 64, 63, 16}, Qt::AlignLeft, "防御Lev"},
};

const QPoint ValueBoxCorners[7] = {{416, 32}, {416, 48}, {416, 64}, {552, 32},
                                   {552, 48}, {552, 64}, {416, 8}};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(dovik::DefaultGothic());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Dovik"));
    auto *client = new QWidget(&window);
    client->setFixedSize(617, 376);
    window.setCentralWidget(client);

    for (const Caption &caption : Captions) {
        auto *label = new QLabel(QString::fromUtf8(caption.text), client);
        label->setGeometry(caption.geometry);
        label->setFont(dovik::JapaneseGothic(16, true));
        label->setAlignment(caption.alignment | Qt::AlignVCenter);
    }
    for (int i = 0; i < 7; ++i) {
        auto *box = new QLabel(i == 0 ? QStringLiteral("Nomal") : QStringLiteral("0"), client);
        box->setGeometry(QRect(ValueBoxCorners[i], QSize(65, 17)));
        box->setFont(dovik::JapaneseGothic(13, true));
        box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    QMenuBar *bar = window.menuBar();
    QMenu *game = bar->addMenu(QStringLiteral("Game(&G)"));
    game->addAction(QStringLiteral("New Game(&N)"))->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu *levels = game->addMenu(QStringLiteral("Level(&L)"));
    for (const char *level : {"Easy", "Nomal", "Hard"})
        levels->addAction(QLatin1String(level))->setCheckable(true);
    game->addAction(QStringLiteral("High Score(&H)"));
    game->addSeparator();
    game->addAction(QStringLiteral("End(&X)"));
    bar->addAction(QStringLiteral("About(&A)"));

    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    dovik::ReportFirstFrameIfAsked(client);
    window.show();
    return app.exec();
}
