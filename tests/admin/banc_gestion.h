#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "admin/finstit.h"
#include "data/modele/donnees.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/navigation_espion.h"
#include "ui/testing/fake_services.h"

namespace vimbalo::test {

// The classes opened this visit, as Donnees keeps them: name, password as stored.
using ClassesOuvertes = std::vector<std::pair<std::string, std::string>>;

// The options the tests' classes start from: each level its own number, time and tables, so a
// test tells which level a field shows.
Options options_banc();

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
  // `classe_de_la_porte`: the class named at the gate, as app/ tells the screen.
  Finstit& ouvrir(int classe_de_la_porte = 0);
  Finstit& ouvrir_premier_lancement();

  // A real key event to a control, pressed then released: Qt key, the text it types, the X
  // key code (10 to 19 for the main-row digit keys) and the modifiers held.
  void frappe(ui::Control& c, int qt_key, const std::string& texte, unsigned scan = 0,
              int modificateurs = 0);
  // Digits on the keypad.
  void pave(ui::Control& c, const std::string& chiffres);

 public:
  // As a person does, on the real widgets of the screen shown and active: a left click in the
  // middle of a control; text typed in it (a combo box: in its line), key by key; one key.
  void montrer();
  void clic(ui::Control& c);
  void saisie(ui::Control& c, const std::string& texte);
  // What the line holds replaced by what is typed (Ctrl+A, then the keys).
  void remplacement(ui::Control& c, const std::string& texte);
  void touche(ui::Control& c, int qt_key);
  // Opens the list of a combo box with a click on its arrow and clicks the entry at `index`.
  void choix_dans_liste(ui::ComboBox& liste, int index);

 protected:
  // The texts of the message boxes shown so far, and forgets them.
  std::vector<std::string> messages();

  DossierCourantTemporaire dossier_courant_;
  const std::filesystem::path& dossier_ = dossier_courant_.chemin();
  ui::testing::FakeServices fs_;
  Donnees d_;
  GestionEspion nav_;
  std::unique_ptr<Finstit> f_;
};

}  // namespace vimbalo::test
