/*
 * Creates the main window's plain-text labels and its sunken boxes. MakeLabel makes a named QLabel
 * at a fixed geometry, and MakeSunkenBox adds a sunken panel frame whose edge greys and fill come
 * from LabelPalette.
 */
#include "ui/labels.h"

#include "ui/layout.h"

#include <QLabel>
#include <QPalette>

namespace dovik {

QPalette LabelPalette(const QColor &text, const QColor &background)
{
    // setColor with no colour group sets every group at once.
    QPalette palette;
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    // The sunken single border: dark grey and black above and left, white and
    // light grey below and right.
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, layout::Grey);
    return palette;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Plain text, so a "<" in a value or message is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *MakeSunkenBox(QWidget *parent, const QString &name, const QRect &geometry,
                      const QColor &text, const QColor &background)
{
    QLabel *box = MakeLabel(parent, name, geometry);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setPalette(LabelPalette(text, background));
    // Without this the Window colour would not fill the box behind its text.
    box->setAutoFillBackground(true);
    return box;
}

} // namespace dovik
