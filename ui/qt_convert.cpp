#include "ui/qt_convert.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace ui::detail {

int to_px(int twips, double scale) {
  return static_cast<int>(std::lround(twips * scale / twips_per_pixel));
}

int to_twips(int pixels, double scale) {
  return static_cast<int>(std::lround(pixels * twips_per_pixel / scale));
}

int pen_px(int pixels, double scale) {
  return std::max(1, static_cast<int>(std::lround(pixels * scale)));
}

QColor to_qcolor(Color c) { return QColor(c.red, c.green, c.blue); }

QString font_family(const std::string& family) {
  if (family != "Arial" && family != "MS Sans Serif") return qstr(family);
  static const QString free_family = [] {
    const QString liberation = QStringLiteral("Liberation Sans");
    if (QFontDatabase::families().contains(liberation)) return liberation;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return free_family;
}

QFont to_qfont(const Font& f, double scale, const TextStyle& style) {
  QFont font(style.family.empty() ? font_family(f.family) : qstr(style.family));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0 * scale))));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  if (style.letter_spacing != 100)
    font.setLetterSpacing(QFont::PercentageSpacing, style.letter_spacing);
  return font;
}

QString display_text(const std::string& caption) {
  std::string out;
  out.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '\n' || c == '\r') {
      const char pair = c == '\n' ? '\r' : '\n';
      if (i + 1 < caption.size() && caption[i + 1] == pair) ++i;
      out += '\n';
    } else {
      out += c;
    }
  }
  return qstr(out);
}

}  // namespace ui::detail
