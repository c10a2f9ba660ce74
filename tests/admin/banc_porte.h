#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "admin/fmotdepassem.h"
#include "admin/navigation_porte.h"
#include "data/donnees.h"
#include "tests/support/dossier_temporaire.h"
#include "ui/testing/fake_services.h"

class QWidget;

namespace vimbalo::test {

struct PorteEspion : NavigationPorte {
  void ouvrir_gestion() override { ++gestion; }
  int gestion = 0;
};

// One physical key as the desktop reports it: the X11 key code, the Qt key and text of its
// press, and of its release (which may differ when a modifier was let go first).
struct Touche {
  quint32 scan;
  int cle;
  QString texte;
  Qt::KeyboardModifiers modificateurs = Qt::NoModifier;
};

// A gate in a temporary data folder, over classes whose options files hold the given master
// passwords; the play screen's own class (1, "CM1") is loaded in the shared data.
class BancPorte : public ::testing::Test {
 protected:
  BancPorte();
  ~BancPorte() override;

  // Writes the class list in memory and one options file per class.
  void ecole(const std::vector<std::pair<std::string, std::string>>& classes_et_mots);
  Fmotdepassem& ouvrir();

  // Real key events, sent to the control that has the keyboard.
  void appui(QWidget* cible, const Touche& t);
  void relache(QWidget* cible, const Touche& t);
  void frappe(QWidget* cible, const Touche& t);
  // Types the class name in the box and presses then releases Enter, as a teacher does.
  void nommer(const std::string& nom);
  // Each letter, digit or blank of a plain text, pressed and released on the window.
  void taper(const std::string& texte);
  void entree();
  // Runs what the gate left for after its own event (the hand-over).
  static void laisser_passer();

  DossierCourantTemporaire dossier_courant_;
  const std::filesystem::path& dossier_ = dossier_courant_.chemin();
  ui::testing::FakeServices fs_;
  Donnees d_;
  PorteEspion nav_;
  std::unique_ptr<Fmotdepassem> porte_;
};

// Keys of a French keyboard (X11 key codes of a PC keyboard).
Touche lettre(char c, bool majuscule = false);
extern const Touche shift;
extern const Touche entree_principale;
extern const Touche retour_arriere;

// Writes the window's image as a PNG among the test artefacts; returns its path.
std::string capture(QWidget* fenetre, const std::string& nom);

}  // namespace vimbalo::test
