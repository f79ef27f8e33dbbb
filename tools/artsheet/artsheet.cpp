// Draws every picture of the game at 1x and 2x, each with its control name,
// into one PNG, so the art can be judged as QtSvg renders it.

#include "game/tiles.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QTextStream>

#include <vector>

namespace {

struct Entry {
    QString name;
    QImage x1;
    QImage x2;
};

const int Margin = 16;
const int Gap = 8;
const int LabelHeight = 22;
const int SheetWidth = 1720;

// Mid grey, but not #808080, so the tiles' dark edges stay visible on it.
const QColor Background(0x70, 0x70, 0x70);

QImage IconAt(int size)
{
    return dovik::Pictures::WindowIcon().pixmap(QSize(size, size), 1.0).toImage();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: artsheet OUTPUT.png\n";
        return 2;
    }

    const dovik::Pictures one(1.0);
    const dovik::Pictures two(2.0);

    // Each inner list starts a new row of the sheet.
    std::vector<std::vector<Entry>> groups(5);
    for (int i = 0; i < dovik::TileCount; ++i)
        groups[0].push_back({QStringLiteral("tile(%1)").arg(i), one.Tile(i), two.Tile(i)});
    for (const dovik::Portrait portrait : dovik::Portraits)
        groups[1].push_back({QStringLiteral("portrait(%1)").arg(dovik::Number(portrait)),
                             one.Portrait(portrait).toImage(), two.Portrait(portrait).toImage()});
    for (const dovik::MonsterKind kind : dovik::MonsterKinds)
        for (int frame = 1; frame <= dovik::MonsterFrameCount; ++frame)
            groups[2].push_back({QStringLiteral("monster%1(%2)").arg(dovik::Number(kind)).arg(frame),
                                 one.MonsterFrame(kind, frame).toImage(),
                                 two.MonsterFrame(kind, frame).toImage()});
    groups[3].push_back({QStringLiteral("treasure"), one.Treasure().toImage(), two.Treasure().toImage()});
    // The icon has no 2x rendering of its own: its 2x is the same PNG doubled pixel for pixel.
    for (int size : {16, 32, 48}) {
        const QImage icon = IconAt(size);
        groups[4].push_back({QStringLiteral("icon %1").arg(size), icon,
                             icon.scaled(icon.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)});
    }

    // Lay the cells out in rows, wrapping at the sheet's width.
    struct Placed {
        const Entry *entry;
        QPoint at;
    };
    std::vector<Placed> placed;
    int y = Margin;
    for (const auto &group : groups) {
        int x = Margin;
        int rowHeight = 0;
        for (const Entry &e : group) {
            const int w = e.x1.width() + Gap + e.x2.width();
            const int h = e.x2.height() + LabelHeight;
            if (x > Margin && x + w > SheetWidth - Margin) {
                x = Margin;
                y += rowHeight + Margin;
                rowHeight = 0;
            }
            placed.push_back({&e, QPoint(x, y)});
            x += w + 2 * Margin;
            rowHeight = std::max(rowHeight, h);
        }
        y += rowHeight + 2 * Margin;
    }

    QImage sheet(SheetWidth, y, QImage::Format_RGB32);
    sheet.fill(Background);
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const Placed &c : placed) {
        const Entry &e = *c.entry;
        // Drawn at their pixel size: the 2x pictures appear twice as large.
        QImage x1 = e.x1, x2 = e.x2;
        x1.setDevicePixelRatio(1.0);
        x2.setDevicePixelRatio(1.0);
        p.drawImage(c.at, x1);
        p.drawImage(c.at + QPoint(x1.width() + Gap, 0), x2);
        p.drawText(QRect(c.at.x(), c.at.y() + x2.height() + 2, x1.width() + Gap + x2.width(), LabelHeight - 2),
                   Qt::AlignLeft | Qt::AlignTop, e.name);
    }
    p.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "artsheet: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
