#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "admin/finstit.h"
#include "admin/navigation_gestion.h"
#include "data/donnees.h"
#include "ui/testing/fake_services.h"

namespace vimbalo::test {

// Records what the administration screen asked of the program around it.
struct NavigationEspion : NavigationGestion {
  void retour_au_jeu() override { ++retour; }
  void quitter() override { ++quitte; }
  void ouvrir_statistiques_classe() override { ++statistiques; }
  void ouvrir_a_propos() override { ++a_propos; }
  int retour = 0, quitte = 0, statistiques = 0, a_propos = 0;
};

// One class's options, as the options file holds them.
struct Options {
  std::string maitre;
  std::string enfant = "non";
  std::string chrono = "oui";
  std::array<std::string, 5> nbx{"", "5", "6", "7", "8"};
  std::array<std::string, 5> tps{"", "2", "3", "4", "5"};
  std::array<std::string, 5> tables{"", " 1, 1, 0, 0, 0, 0, 0, 0, 0", " 0, 1, 1, 0, 0, 0, 0, 0, 0",
                                    " 1, 1, 1, 1, 1, 1, 1, 1, 1", " 0, 0, 0, 0, 0, 0, 0, 0, 1"};
};

// The administration screen in its own temporary data folder, with fake services. Files are
// written and read as raw bytes (Windows-1252, CR LF), as the program keeps them.
class BancGestion : public ::testing::Test {
 protected:
  BancGestion();
  ~BancGestion() override;

  void ecrire(const std::string& nom, const std::vector<std::string>& lignes);
  std::string octets(const std::string& nom) const;
  bool existe(const std::string& nom) const;
  void classes(const std::vector<std::string>& noms);
  void roster(int classe, const std::vector<std::string>& lignes_eleves);
  void options(int classe, const Options& o);
  // The usual school: CP (Paul, Léa), CE1 (Zoé), CM2 (Hugo, Inès, Tom), each with its options.
  void ecole();

  // Builds the screen as "Gestion" does (the class list in memory, the first selection to be
  // passed over) and loads it; the first run when the class list is missing.
  Finstit& ouvrir();
  Finstit& ouvrir_premier_lancement();

  // A real key event to a control, pressed then released: Qt key, the text it types, the X
  // key code (10 to 19 for the main-row digit keys) and the modifiers held.
  void frappe(ui::Control& c, int qt_key, const std::string& texte, unsigned scan = 0,
              int modificateurs = 0);
  // Digits on the keypad.
  void pave(ui::Control& c, const std::string& chiffres);
  // The texts of the message boxes shown so far, and forgets them.
  std::vector<std::string> messages();

  std::filesystem::path dossier_;
  std::filesystem::path ancien_dossier_;
  ui::testing::FakeServices fs_;
  Donnees d_;
  NavigationEspion nav_;
  std::unique_ptr<Finstit> f_;
};

}  // namespace vimbalo::test
