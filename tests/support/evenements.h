#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace ui {
class Control;
}

namespace vimbalo::test {

// One physical key as the desktop reports it: the X11 key code (0 when the test does not care),
// the Qt key, the text it types and the modifiers held.
struct Touche {
  quint32 scan = 0;
  int cle = 0;
  QString texte;
  Qt::KeyboardModifiers modificateurs = Qt::NoModifier;
};

// Real key events sent to a widget, as the window system delivers them: the press, the release
// alone (the key was pressed in another window, a message box it closed), or both.
void appui(QWidget* cible, const Touche& t);
void relache(QWidget* cible, const Touche& t);
void frappe(QWidget* cible, const Touche& t);

// Keys of a French keyboard (X11 key codes of a PC keyboard): a letter or the space bar, a digit
// of the keypad with Num Lock on.
Touche lettre(char c, bool majuscule = false);
Touche chiffre_du_pave(char chiffre);
extern const Touche shift;
extern const Touche entree_principale;
extern const Touche retour_arriere;

// The widget that takes a control's keys: a combo box's line, else the control itself.
QWidget* cible_clavier(ui::Control& c);

// Where a user aims at a widget: its middle, or for an option button or a check box the middle
// of its circle or box and caption, the part that takes the click.
QPoint visee(QWidget* cible);
// The left button there: a click (press, release), or the second half of a double click (what
// the system sends for a second press soon after the first, then the release).
void clic_souris(QWidget* cible);
void fin_de_double_clic(QWidget* cible);

}  // namespace vimbalo::test
