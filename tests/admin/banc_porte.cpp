#include "banc_porte.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include "data/classe/options.h"

namespace vimbalo::test {

BancPorte::BancPorte() = default;

BancPorte::~BancPorte() {
  porte_.reset();
  laisser_passer();
}

void BancPorte::ecole(const std::vector<std::pair<std::string, std::string>>& classes_et_mots) {
  d_.nb_classes = static_cast<int>(classes_et_mots.size());
  for (int i = 1; i <= d_.nb_classes; ++i) {
    const auto& [nom, mot] = classes_et_mots[static_cast<std::size_t>(i - 1)];
    d_.nom_classe[static_cast<std::size_t>(i)] = nom;
    Donnees options;
    options.classe_courante = i;
    options.mot_de_passe_maitre = mot;
    options.mot_de_passe_enfant = i % 2 ? "non" : "oui";
    for (int n = 1; n <= nb_niveaux; ++n) {
      options.nbx_niveau[static_cast<std::size_t>(n)] = std::to_string(10 * i + n);
      options.tps_niveau[static_cast<std::size_t>(n)] = std::to_string(i + n);
    }
    ASSERT_TRUE(sauvegarde_parametres_du_jeu(options).ok()) << nom;
  }
  // The play screen has class 1 loaded.
  d_.classe_courante = 1;
  initialisation_options(d_);
}

Fmotdepassem& BancPorte::ouvrir() {
  porte_ = std::make_unique<Fmotdepassem>(d_, fs_.services, nav_);
  porte_->Form_Load();
  porte_->show();
  return *porte_;
}

void BancPorte::nommer(const std::string& nom) {
  porte_->Tclasse.set_text(nom);
  frappe(porte_->Tclasse.widget(), entree_principale);
}

void BancPorte::taper(const std::string& texte) {
  for (const char c : texte) {
    if (c >= '0' && c <= '9') {
      frappe(porte_->widget(), chiffre_du_pave(c));
    } else {
      frappe(porte_->widget(), lettre(c));
    }
  }
}

void BancPorte::entree() { frappe(porte_->widget(), entree_principale); }

void BancPorte::laisser_passer() { QCoreApplication::processEvents(); }

std::string capture(QWidget* fenetre, const std::string& nom) {
  QDir().mkpath(QStringLiteral(VIMBALO_CAPTURES_DIR));
  const std::string chemin = std::string(VIMBALO_CAPTURES_DIR) + "/" + nom + ".png";
  fenetre->grab().toImage().save(QString::fromStdString(chemin));
  return chemin;
}

}  // namespace vimbalo::test
