// The about window's picture: a classroom blackboard in a wooden frame, a multiplication and its
// answer in chalk, a gold star for the right answer, chalk and a duster on the ledge.
//
// Laid out on a 120 x 98 grid, scaled to the largest such area that fits the control and
// centred in it, so that it keeps its shape whatever the window's scale.

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "admin/fapropos.h"

namespace vimbalo {

namespace {

constexpr double kLargeur = 120.0;
constexpr double kHauteur = 98.0;

QColor craie() { return QColor(244, 244, 232); }
QColor craie_jaune() { return QColor(255, 222, 92); }

void cadre(QPainter& p) {
  // Shadow under the frame.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 55));
  p.drawRoundedRect(QRectF(4, 5, 116, 88), 5, 5);

  QLinearGradient bois(0, 0, 0, 90);
  bois.setColorAt(0.0, QColor(205, 150, 88));
  bois.setColorAt(0.5, QColor(178, 120, 62));
  bois.setColorAt(1.0, QColor(146, 94, 44));
  p.setBrush(bois);
  p.setPen(QPen(QColor(98, 60, 26), 0.8));
  p.drawRoundedRect(QRectF(1, 1, 116, 88), 5, 5);

  QRadialGradient ardoise(QPointF(52, 36), 70);
  ardoise.setColorAt(0.0, QColor(44, 112, 76));
  ardoise.setColorAt(1.0, QColor(24, 70, 47));
  p.setBrush(ardoise);
  p.setPen(QPen(QColor(84, 50, 20), 1.2));
  p.drawRoundedRect(QRectF(9, 8, 100, 70), 2, 2);

  // The chalk wiped off earlier lessons.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 16));
  p.drawEllipse(QRectF(16, 50, 46, 18));
  p.drawEllipse(QRectF(58, 14, 40, 14));
  p.setBrush(QColor(255, 255, 255, 10));
  p.drawEllipse(QRectF(30, 22, 60, 30));
}

void texte_craie(QPainter& p, const QRectF& zone, const QString& texte, int taille, QColor c,
                 Qt::Alignment alignement) {
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(taille);
  police.setBold(true);
  p.setFont(police);
  p.setPen(c);
  p.drawText(zone, alignement | Qt::AlignVCenter, texte);
}

void operations(QPainter& p) {
  const QString fois = QString(QChar(0x00D7));
  texte_craie(p, QRectF(12, 18, 60, 26), QStringLiteral("7 ") + fois + QStringLiteral(" 8 ="), 17,
              craie(), Qt::AlignRight);
  texte_craie(p, QRectF(74, 18, 30, 26), QStringLiteral("56"), 19, craie_jaune(), Qt::AlignLeft);
  // The answer underlined twice, as the teacher does.
  p.setPen(QPen(craie_jaune(), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(74, 42), QPointF(96, 41));
  p.drawLine(QPointF(75, 44.5), QPointF(94, 43.8));

  QColor pale = craie();
  pale.setAlpha(150);
  texte_craie(p, QRectF(14, 50, 58, 16), QStringLiteral("3 ") + fois + QStringLiteral(" 4 ="), 10,
              pale, Qt::AlignRight);
  texte_craie(p, QRectF(74, 50, 30, 16), QStringLiteral("12"), 10, pale, Qt::AlignLeft);
  texte_craie(p, QRectF(14, 62, 58, 14), QStringLiteral("9 ") + fois + QStringLiteral(" 6 ="), 10,
              pale, Qt::AlignRight);
  texte_craie(p, QRectF(74, 62, 30, 14), QStringLiteral("?"), 10, pale, Qt::AlignLeft);
}

void etoile(QPainter& p, QPointF centre, double rayon) {
  QPolygonF branches;
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double r = (i % 2 == 0) ? rayon : rayon * 0.45;
    branches << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
  }
  QRadialGradient or_(centre, rayon);
  or_.setColorAt(0.0, QColor(255, 240, 140));
  or_.setColorAt(1.0, QColor(240, 170, 20));
  p.setBrush(or_);
  p.setPen(QPen(QColor(170, 100, 10), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(branches);
}

void rebord(QPainter& p) {
  QLinearGradient bois(0, 84, 0, 94);
  bois.setColorAt(0.0, QColor(160, 104, 50));
  bois.setColorAt(1.0, QColor(112, 70, 30));
  p.setBrush(bois);
  p.setPen(QPen(QColor(90, 54, 22), 0.8));
  p.drawRoundedRect(QRectF(4, 84, 110, 9), 2, 2);

  // The duster: a wooden back on grey felt.
  p.setPen(QPen(QColor(70, 40, 18), 0.6));
  p.setBrush(QColor(196, 140, 80));
  p.drawRoundedRect(QRectF(18, 78, 22, 5), 1.5, 1.5);
  p.setBrush(QColor(110, 112, 124));
  p.drawRect(QRectF(18, 82.5, 22, 2.5));

  // Two sticks of chalk.
  p.setPen(QPen(QColor(170, 170, 160), 0.5));
  p.setBrush(craie());
  p.drawRoundedRect(QRectF(70, 81, 15, 3.4), 1.6, 1.6);
  p.setBrush(craie_jaune());
  p.drawRoundedRect(QRectF(89, 81.5, 10, 3.2), 1.5, 1.5);
}

}  // namespace

ui::Picture::Drawing dessin_tableau() {
  return [](QPainter& p, const QRectF& zone) {
    const double s = std::min(zone.width() / kLargeur, zone.height() / kHauteur);
    p.save();
    p.translate(zone.left() + (zone.width() - kLargeur * s) / 2,
                zone.top() + (zone.height() - kHauteur * s) / 2);
    p.scale(s, s);
    cadre(p);
    operations(p);
    etoile(p, QPointF(100, 17), 8.5);
    rebord(p);
    p.restore();
  };
}

}  // namespace vimbalo
