// Draws one picture of the built-in art at 1x, as the window would, and writes
// its premultiplied ARGB pixels row after row, in the machine's byte order:
// the pictures of the first view, built into the program ready to show.
#include "ui/svgart.h"

#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        QTextStream(stderr) << "usage: prerender RESOURCE WIDTH HEIGHT OUT\n";
        return 2;
    }
    const QSize logical(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    if (logical.isEmpty()) {
        QTextStream(stderr) << "prerender: not a size: " << argv[2] << " x " << argv[3] << '\n';
        return 2;
    }
    const QString resource = QString::fromUtf8(argv[1]);
    if (!QFile::exists(resource)) {
        QTextStream(stderr) << "prerender: no such picture: " << resource << '\n';
        return 1;
    }
    const QImage image = dovik::RenderSvg(resource, logical, 1.0);
    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly)
        || out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
        QTextStream(stderr) << "prerender: cannot write " << out.fileName() << '\n';
        return 1;
    }
    return 0;
}
