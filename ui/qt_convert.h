#pragma once

// Conversions between the layer's vocabulary (twips, points, UTF-8) and Qt's.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "ui/geometry.h"

namespace ui::detail {

// Twips to device-independent pixels at a window scale, to the nearest pixel.
int to_px(int twips, double scale);
// Back from measured pixels to twips.
int to_twips(int pixels, double scale);
// A pen width in pixels at scale 1, never thinner than one pixel.
int pen_px(int pixels, double scale);

QColor to_qcolor(Color c);
// Pixel-sized, so that layout does not depend on the screen's resolution.
QFont to_qfont(const Font& f, double scale, const TextStyle& style = {});
// The free family that stands in for the families the windows name.
QString font_family(const std::string& family);

inline QString qstr(const std::string& s) { return QString::fromStdString(s); }
inline std::string str(const QString& s) { return s.toStdString(); }

// A caption as shown: every "\n\r", "\r\n", "\n" or "\r" becomes one line break.
QString display_text(const std::string& caption);

}  // namespace ui::detail
