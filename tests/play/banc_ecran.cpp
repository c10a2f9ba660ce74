#include "banc_ecran.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <fstream>
#include <random>
#include <sstream>

#include "data/nombres.h"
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

BancEcran::BancEcran() {
  ancien_dossier_ = std::filesystem::current_path();
  std::random_device alea;
  dossier_ = std::filesystem::temp_directory_path() /
             ("vimbalo-play-" + std::to_string(alea()) + std::to_string(alea()));
  std::filesystem::create_directories(dossier_);
  std::filesystem::current_path(dossier_);
}

BancEcran::~BancEcran() {
  f_.reset();
  std::filesystem::current_path(ancien_dossier_);
  std::error_code ignore;
  std::filesystem::permissions(dossier_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignore);
  std::filesystem::remove_all(dossier_, ignore);
}

void BancEcran::ecrire(const std::string& nom, const std::vector<std::string>& lignes) {
  std::ofstream out(dossier_ / nom, std::ios::binary);
  for (const auto& l : lignes) out << l << "\r\n";
}

std::string BancEcran::octets(const std::string& nom) const {
  std::ifstream in(dossier_ / nom, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void BancEcran::classes(const std::vector<std::string>& noms) { ecrire("classes", noms); }

void BancEcran::roster(int classe, const std::vector<std::string>& lignes_eleves) {
  std::vector<std::string> lignes{"zz"};
  lignes.insert(lignes.end(), lignes_eleves.begin(), lignes_eleves.end());
  ecrire("classe" + suffixe_classe(classe), lignes);
}

void BancEcran::options(int classe, const Options& o) {
  std::vector<std::string> l{"Mot de passe maitre :",           o.maitre,
                             "Mot de passe enfant (oui/non) :", o.enfant,
                             "chronometre_ouinon (oui/non) :",  o.chrono};
  for (int n = 1; n <= 4; ++n) {
    l.push_back("'Nombre de multiplication par tour pour niveau " + std::to_string(n));
    l.push_back(o.nbx[static_cast<std::size_t>(n)]);
    l.push_back("'Temps de reflexion pour chaque multiplication " + std::to_string(n));
    l.push_back(o.tps[static_cast<std::size_t>(n)]);
  }
  l.push_back("Quelles tables par niveau ?");
  l.push_back("(1,2,3,4,5,6,7,8,9 1=oui, 0=non)");
  for (int n = 1; n <= 4; ++n) {
    l.push_back("niveau " + std::to_string(n));
    std::string drapeaux;
    for (int k = 1; k <= 9; ++k) {
      bool demandee = false;
      for (int t : o.tables[static_cast<std::size_t>(n)]) demandee = demandee || t == k;
      drapeaux += std::string(k > 1 ? "," : "") + (demandee ? " 1" : " 0");
    }
    l.push_back(drapeaux);
  }
  ecrire("options" + suffixe_classe(classe), l);
}

Fgenerale& BancEcran::ouvrir() {
  f_ = std::make_unique<Fgenerale>(d_, fs_.services, nav_);
  f_->Form_Load();
  return *f_;
}

void BancEcran::touche(int vk) {
  f_->key_down(vk);
  f_->key_up(vk);
}

namespace {

void envoie(QWidget* fenetre, QEvent::Type type, int qt_key, Qt::KeyboardModifiers m,
            unsigned scan) {
  // The text does not matter to the screen: it reads key codes.
  QKeyEvent e(type, qt_key, m, scan, 0, 0);
  QApplication::sendEvent(fenetre, &e);
}

}  // namespace

void BancEcran::appui_clavier(int qt_key, Qt::KeyboardModifiers m, unsigned scan) {
  envoie(f_->widget(), QEvent::KeyPress, qt_key, m, scan);
}

void BancEcran::relache_clavier(int qt_key, Qt::KeyboardModifiers m, unsigned scan) {
  envoie(f_->widget(), QEvent::KeyRelease, qt_key, m, scan);
}

void BancEcran::touche_clavier(int qt_key, Qt::KeyboardModifiers m, unsigned scan) {
  appui_clavier(qt_key, m, scan);
  relache_clavier(qt_key, m, scan);
}

namespace {

void souris(QWidget* cible, QEvent::Type type) {
  const QPointF centre(cible->width() / 2.0, cible->height() / 2.0);
  const Qt::MouseButtons tenus =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent e(type, centre, cible->mapToGlobal(centre), Qt::LeftButton, tenus, Qt::NoModifier);
  QApplication::sendEvent(cible, &e);
}

}  // namespace

void BancEcran::clic_souris(ui::Control& c) {
  souris(c.widget(), QEvent::MouseButtonPress);
  souris(c.widget(), QEvent::MouseButtonRelease);
}

void BancEcran::fin_de_double_clic(ui::Control& c) {
  souris(c.widget(), QEvent::MouseButtonDblClick);
  souris(c.widget(), QEvent::MouseButtonRelease);
}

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
