#pragma once

#include <gtest/gtest.h>

#include <Qt>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/modele/donnees.h"
#include "play/fgenerale.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"
#include "tests/support/navigation_espion.h"
#include "ui/testing/fake_services.h"

namespace vimbalo::test {

// What a screen shows: every control's visibility, place, enabled state and caption.
std::vector<std::string> etat_visible(ui::Window& fenetre);

// A play screen in its own temporary data folder, with fake services. Files are written and
// read as raw bytes (Windows-1252, CR LF), as the program keeps them.
class BancEcran : public ::testing::Test {
 protected:
  BancEcran();
  ~BancEcran() override;

  void ecrire(const std::string& nom, const std::vector<std::string>& lignes);
  std::string octets(const std::string& nom) const;
  void classes(const std::vector<std::string>& noms);
  void roster(int classe, const std::vector<std::string>& lignes_eleves);
  void options(int classe, const Options& o);

  // Builds the screen and loads it.
  Fgenerale& ouvrir();

  // A real key: pressed, then released, typing what it types on a French keyboard unshifted.
  void touche(int vk);
  // A key that typed this text (UTF-8) with these modifiers (1 Shift).
  void touche(int vk, const std::string& texte, int shift = 0);
  // Key events as the keyboard sends them to the window (Qt key, modifiers, X11 scan code).
  void appui_clavier(int qt_key, Qt::KeyboardModifiers m = Qt::NoModifier, unsigned scan = 0);
  // A release alone: the key was pressed in another window, a message box that it closed.
  void relache_clavier(int qt_key, Qt::KeyboardModifiers m = Qt::NoModifier, unsigned scan = 0);
  void touche_clavier(int qt_key, Qt::KeyboardModifiers m = Qt::NoModifier, unsigned scan = 0);
  // The mouse on a control's widget: a click (press, release), or the second half of a double
  // click (what the system sends for a second press soon after the first, then the release).
  void clic_souris(ui::Control& c);
  void fin_de_double_clic(ui::Control& c);
  // Digits on the keypad, then Enter.
  void repond(int nombre);
  void repond(const std::string& chiffres);
  // The next multiplication drawn: the random values that give these two factors.
  void pose(int facteur1, int facteur2);
  // From the name list to the ready screen of a game.
  void jusqu_au_pret(int eleve, bool jeu_100);

  // First in, last out: the screen goes before its data folder.
  DossierCourantTemporaire dossier_courant_;
  const std::filesystem::path& dossier_ = dossier_courant_.chemin();
  ui::testing::FakeServices fs_;
  Donnees d_;
  NavigationEspion nav_;
  std::unique_ptr<Fgenerale> f_;
};

}  // namespace vimbalo::test
