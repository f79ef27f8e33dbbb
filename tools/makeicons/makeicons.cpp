// Renders the application icon from its SVG at each size asked for, into the
// hicolor layout: OUTDIR/<size>x<size>/apps/<name>.png, and the same pixels
// unpacked (32-bit ARGB, row after row, in the machine's byte order) into
// OUTDIR/argb/<size>x<size>.argb for the window, which then runs no image
// reader at start-up.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (argc < 5) {
        QTextStream(stderr) << "usage: makeicons ICON.svg OUTDIR NAME SIZE...\n";
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        QTextStream(stderr) << "makeicons: cannot read " << argv[1] << '\n';
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size < 1) {
            QTextStream(stderr) << "makeicons: not a size: " << argv[i] << '\n';
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter, QRectF(0, 0, size, size));
        }
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(folder) || !argb.save(file, "PNG")) {
            QTextStream(stderr) << "makeicons: cannot write " << file << '\n';
            return 1;
        }
        QFile raw(out.filePath(QStringLiteral("argb/%1x%1.argb").arg(size)));
        if (!out.mkpath(QStringLiteral("argb")) || !raw.open(QIODevice::WriteOnly)
            || raw.write(reinterpret_cast<const char *>(argb.constBits()), argb.sizeInBytes()) != argb.sizeInBytes()) {
            QTextStream(stderr) << "makeicons: cannot write " << raw.fileName() << '\n';
            return 1;
        }
    }
    return 0;
}
