#include "tests/support/evenements.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>

#include "ui/control.h"

namespace vimbalo::test {

namespace {

void envoie(QWidget* cible, QEvent::Type type, const Touche& t) {
  QKeyEvent e(type, t.cle, t.modificateurs, t.scan, 0, 0, t.texte);
  QApplication::sendEvent(cible, &e);
}

void souris(QWidget* cible, QEvent::Type type) {
  const QPointF ou(visee(cible));
  const Qt::MouseButtons tenus =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent e(type, ou, cible->mapToGlobal(ou), Qt::LeftButton, tenus, Qt::NoModifier);
  QApplication::sendEvent(cible, &e);
}

}  // namespace

void appui(QWidget* cible, const Touche& t) { envoie(cible, QEvent::KeyPress, t); }

void relache(QWidget* cible, const Touche& t) { envoie(cible, QEvent::KeyRelease, t); }

void frappe(QWidget* cible, const Touche& t) {
  appui(cible, t);
  relache(cible, t);
}

const Touche shift{50, Qt::Key_Shift, {}};
const Touche entree_principale{36, Qt::Key_Return, QStringLiteral("\r")};
const Touche retour_arriere{22, Qt::Key_Backspace, QStringLiteral("\b")};

Touche lettre(char c, bool majuscule) {
  // The X11 key codes of the letters on an AZERTY keyboard.
  static const std::string rangees[] = {"azertyuiop", "qsdfghjklm", "wxcvbn"};
  static const quint32 debuts[] = {24, 38, 52};
  for (int r = 0; r < 3; ++r) {
    const auto pos = rangees[r].find(c);
    if (pos == std::string::npos) continue;
    const QChar q = QChar::fromLatin1(c);
    return {debuts[r] + static_cast<quint32>(pos), Qt::Key_A + (c - 'a'),
            majuscule ? QString(q.toUpper()) : QString(q),
            majuscule ? Qt::ShiftModifier : Qt::NoModifier};
  }
  if (c == ' ') return {65, Qt::Key_Space, QStringLiteral(" ")};
  ADD_FAILURE() << "pas de touche pour " << c;
  return {};
}

Touche chiffre_du_pave(char chiffre) {
  if (chiffre < '0' || chiffre > '9') {
    ADD_FAILURE() << "pas de touche du pavé pour " << chiffre;
    return {};
  }
  static const quint32 pave[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
  return {pave[chiffre - '0'], Qt::Key_0 + (chiffre - '0'), QString(QChar::fromLatin1(chiffre)),
          Qt::KeypadModifier};
}

QWidget* cible_clavier(ui::Control& c) {
  QWidget* w = c.widget();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
  return w;
}

QPoint visee(QWidget* cible) {
  auto* bouton = qobject_cast<QAbstractButton*>(cible);
  const bool option = qobject_cast<QRadioButton*>(cible) != nullptr;
  if (bouton == nullptr || (!option && qobject_cast<QCheckBox*>(cible) == nullptr))
    return cible->rect().center();
  QStyleOptionButton o;
  o.initFrom(bouton);
  o.text = bouton->text();
  o.iconSize = bouton->iconSize();
  const QRect zone = cible->style()->subElementRect(
      option ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &o, cible);
  return zone.intersected(cible->rect()).center();
}

void clic_souris(QWidget* cible) {
  souris(cible, QEvent::MouseButtonPress);
  souris(cible, QEvent::MouseButtonRelease);
}

void fin_de_double_clic(QWidget* cible) {
  souris(cible, QEvent::MouseButtonDblClick);
  souris(cible, QEvent::MouseButtonRelease);
}

}  // namespace vimbalo::test
