#pragma once

#include <gtest/gtest.h>

#include <Qt>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/donnees.h"
#include "play/fgenerale.h"
#include "play/navigation_jeu.h"
#include "ui/testing/fake_services.h"

namespace vimbalo::test {

// Records what the play screen asked of the program around it.
struct NavigationEspion : NavigationJeu {
  void quitter() override { ++quitte; }
  void premier_lancement() override { ++premier; }
  void ouvrir_gestion() override { ++gestion; }
  void ouvrir_porte_gestion() override { ++porte; }
  void ouvrir_resultats_eleve() override { ++resultats; }
  int quitte = 0, premier = 0, gestion = 0, porte = 0, resultats = 0;
};

// One class's options, as the options file holds them.
struct Options {
  std::string maitre;
  std::string enfant = "non";
  std::string chrono = "oui";
  std::array<std::string, 5> nbx{"", "5", "5", "5", "5"};
  std::array<std::string, 5> tps{"", "2", "2", "2", "2"};
  // tables[N] lists the tables asked at level N.
  std::array<std::vector<int>, 5> tables{std::vector<int>{},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                         {1, 2, 3, 4, 5, 6, 7, 8, 9}};
};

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

  // A real key: pressed, then released.
  void touche(int vk);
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

  std::filesystem::path dossier_;
  std::filesystem::path ancien_dossier_;
  ui::testing::FakeServices fs_;
  Donnees d_;
  NavigationEspion nav_;
  std::unique_ptr<Fgenerale> f_;
};

}  // namespace vimbalo::test
