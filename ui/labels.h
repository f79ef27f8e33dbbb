#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QPalette;
class QWidget;

namespace dovik {

// The labels of the main window, in the looks it was drawn with.

// One colour for every colour group, so a label looks the same in a window
// that is not the active one, and the sunken border's four greys.
QPalette LabelPalette(const QColor &text, const QColor &background);
// A plain-text label at geometry, in its parent's coordinates.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QRect &geometry);
// A label with the single sunken border, filled with background.
QLabel *MakeSunkenBox(QWidget *parent, const QString &name, const QRect &geometry,
                      const QColor &text, const QColor &background);

} // namespace dovik
