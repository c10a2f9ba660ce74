// «Faits demandés»: a level asks its ticked tables, or one of the families children learn the
// tables by (the easy ones, the squares, the doubles...), both orders of each fact.

#include "admin/finstit.h"
#include "data/faits/ensembles_faits.h"
#include "ui/plain_label.h"

namespace vimbalo {

namespace {

// Beside "Temps illimité", above the tables the first entry stands for.
constexpr int gauche = 1920;
constexpr int haut_libelle = 1830;
constexpr int haut_liste = 2190;
constexpr int largeur_liste = 4080;

}  // namespace

void Finstit::creation_ensembles() {
  ui::plain_label(Eensemble, "Faits demandés", ui::Font{"Arial", 10});
  Eensemble.set_position(gauche, haut_libelle);
  Lensemble.set_font(ui::Font{"Arial", 10});
  Lensemble.move(gauche, haut_liste, largeur_liste, 360);
  for (int e = 0; e < nb_ensembles; ++e)
    Lensemble.add_item(libelle_ensemble(static_cast<EnsembleFaits>(e)));
  Lensemble.set_text(Lensemble.list(0));
  Lensemble.on_click([this] { Lensemble_Click(); });
  Lensemble.on_change([this] { Lensemble_Change(); });
}

void Finstit::affichage_ensemble() {
  const auto n = static_cast<std::size_t>(
      d_.niveau_courant >= 1 && d_.niveau_courant <= 5 ? d_.niveau_courant : 1);
  const EvenementsPropres propres(*this);
  const int e = static_cast<int>(ensemble_de_nombre(d_.ensemble_niveau[n]));
  Lensemble.set_list_index(e);
  Lensemble.set_text(Lensemble.list(e));
}

void Finstit::Lensemble_Click() {
  if (evenement_propre_) return;
  const int e = Lensemble.list_index();
  const auto n = static_cast<std::size_t>(d_.niveau_courant);
  if (e < 0 || e >= nb_ensembles || n < 1 || n > 5) return;
  d_.ensemble_niveau[n] = e;
  if (n == 5)
    for (std::size_t k = 1; k <= nb_niveaux; ++k) d_.ensemble_niveau[k] = e;
}

void Finstit::Lensemble_Change() {
  if (evenement_propre_) return;
  affichage_ensemble();
}

}  // namespace vimbalo
