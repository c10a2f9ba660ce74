#include "banc_ecran.h"

#include <QWidget>
#include <sstream>

#include "data/fichiers/nombres.h"
#include "tests/support/evenements.h"
#include "ui/label.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {

std::vector<std::string> etat_visible(ui::Window& fenetre) {
  std::vector<std::string> etat;
  for (ui::Control* c : fenetre.controls()) {
    std::ostringstream ligne;
    ligne << c->name() << ' ' << c->visible() << c->enabled() << ' ' << c->left() << ',' << c->top()
          << ',' << c->width() << ',' << c->height();
    if (auto* l = dynamic_cast<ui::Label*>(c)) ligne << " [" << l->caption() << ']';
    etat.push_back(ligne.str());
  }
  etat.push_back("drawing " + std::to_string(fenetre.drawing().size()));
  return etat;
}

BancEcran::BancEcran() = default;

BancEcran::~BancEcran() = default;

void BancEcran::ecrire(const std::string& nom, const std::vector<std::string>& lignes) {
  ecrire_lignes(dossier_ / nom, lignes);
}

std::string BancEcran::octets(const std::string& nom) const {
  return lire_octets(dossier_ / nom).value_or("");
}

void BancEcran::classes(const std::vector<std::string>& noms) { ecrire("classes", noms); }

void BancEcran::roster(int classe, const std::vector<std::string>& lignes_eleves) {
  std::vector<std::string> lignes{"zz"};
  lignes.insert(lignes.end(), lignes_eleves.begin(), lignes_eleves.end());
  ecrire("classe" + suffixe_classe(classe), lignes);
}

void BancEcran::options(int classe, const Options& o) {
  ecrire_lignes(dossier_ / ("options" + suffixe_classe(classe)), lignes_options(o));
}

Fgenerale& BancEcran::ouvrir() {
  f_ = std::make_unique<Fgenerale>(d_, fs_.services, nav_);
  f_->Form_Load();
  return *f_;
}

// What the key types on a French keyboard without Shift: letters their small letter, the keypad
// its digits; the other keys (top row included) are left to the tests that need them.
std::string texte_de_la_touche(int vk) {
  if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(vk - 'A' + 'a'));
  if (vk >= ui::vk::numpad0 && vk <= ui::vk::numpad0 + 9)
    return std::string(1, static_cast<char>('0' + vk - ui::vk::numpad0));
  if (vk == ui::vk::space) return " ";
  return {};
}

void BancEcran::touche(int vk) { touche(vk, texte_de_la_touche(vk)); }

void BancEcran::touche(int vk, const std::string& texte, int shift) {
  f_->key_down(vk, shift, texte);
  f_->key_up(vk, shift, texte);
}

// The text does not matter to the screen: it reads key codes.
void BancEcran::appui_clavier(int qt_key, Qt::KeyboardModifiers m, unsigned scan) {
  appui(f_->widget(), {scan, qt_key, {}, m});
}

void BancEcran::relache_clavier(int qt_key, Qt::KeyboardModifiers m, unsigned scan) {
  relache(f_->widget(), {scan, qt_key, {}, m});
}

void BancEcran::touche_clavier(int qt_key, Qt::KeyboardModifiers m, unsigned scan) {
  frappe(f_->widget(), {scan, qt_key, {}, m});
}

void BancEcran::clic_souris(ui::Control& c) { test::clic_souris(c.widget()); }

void BancEcran::fin_de_double_clic(ui::Control& c) { test::fin_de_double_clic(c.widget()); }

void BancEcran::repond(const std::string& chiffres) {
  for (char c : chiffres) touche(ui::vk::numpad0 + (c - '0'));
  touche(ui::vk::enter);
}

void BancEcran::repond(int nombre) { repond(std::to_string(nombre)); }

void BancEcran::pose(int facteur1, int facteur2) {
  fs_.random.values.push_back((facteur1 - 0.5) / 9.0);
  fs_.random.values.push_back((facteur2 - 0.5) / 9.0);
}

void BancEcran::jusqu_au_pret(int eleve, bool jeu_100) {
  f_->Eprenoms[eleve].click();
  if (jeu_100)
    f_->E100click.click();
  else
    f_->Emultimaxiclick.click();
}

}  // namespace vimbalo::test
