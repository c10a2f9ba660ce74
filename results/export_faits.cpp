#include "results/export_faits.h"

#include <algorithm>

#include "results/export_csv.h"

namespace vimbalo {

namespace {

std::string texte_essai(const Essai& e) {
  if (e.issue == IssueEssai::faux) return "faux";
  if (e.issue == IssueEssai::temps_ecoule) return "temps écoulé";
  return std::to_string(e.dixiemes / 10) + "," + std::to_string(e.dixiemes % 10) + " s";
}

}  // namespace

const char* nom_etat(EtatFait etat) {
  switch (etat) {
    case EtatFait::jamais_posee:
      return "pas posée";
    case EtatFait::pas_sue:
      return "pas sue";
    case EtatFait::juste_lente:
      return "juste mais lente";
    case EtatFait::a_confirmer:
      return "à confirmer";
    case EtatFait::sue:
      return "sue";
  }
  return "";
}

std::string lignes_csv_faits(const Donnees& d, const FichierFaits& faits) {
  std::string sortie;
  const int n = std::clamp(d.nb_eleves, 0, max_eleves_fichier);
  for (int i = 1; i <= n; ++i) {
    const std::string& prenom = d.prenom[static_cast<std::size_t>(i)];
    const FaitsEleve* e = faits.eleve(prenom);
    if (!e) continue;
    for (int b = 1; b <= 9; ++b)
      for (int a = 1; a <= 9; ++a) {
        const HistoriqueFait& h = e->fait(a, b);
        if (h.posees == 0) continue;
        std::string essais;
        for (int k = 0; k < h.nb_derniers; ++k)
          essais += (k ? " / " : "") + texte_essai(h.derniers[static_cast<std::size_t>(k)]);
        sortie += champ_csv(prenom) + ";" + std::to_string(a) + " x " + std::to_string(b) + ";" +
                  std::to_string(h.posees) + ";" + std::to_string(h.justes) + ";" + essais + ";" +
                  nom_etat(etat_du_fait(h, faits.seuil)) + "\r\n";
      }
  }
  if (sortie.empty()) return sortie;
  return "\r\nÉlève;Multiplication;Posée;Juste;Derniers essais;État\r\n" + sortie;
}

}  // namespace vimbalo
