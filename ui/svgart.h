#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace dovik {

// One SVG of the built-in art drawn at its logical size times ratio, in
// premultiplied ARGB. A missing or broken resource gives an opaque black
// picture and a warning, so the game still starts while some art is not drawn
// yet. Shared by the window and the build's pre-rendering tool, so the two
// give the same pixels.
QImage RenderSvg(const QString &resource, QSize logical, qreal ratio);

} // namespace dovik
