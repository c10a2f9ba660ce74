#include "results/faits_classe.h"

#include <algorithm>

#include "data/fichiers/nombres.h"
#include "results/statistiques_classe.h"

namespace vimbalo {

bool FiguresFaitsClasse::table_allumee(int table) const {
  for (int a = 1; a <= 9; ++a)
    if (concernes[FaitsEleve::indice_fait(a, table)] > 0) return true;
  return false;
}

FiguresFaitsClasse figures_faits_classe(const Donnees& d, const FichierFaits& f) {
  FiguresFaitsClasse figures;
  const int n = std::clamp(d.nb_eleves, 0, max_eleves_fichier);
  for (int l = 1; l <= nb_niveaux; ++l)
    for (int i = 1; i <= n; ++i) {
      const auto e = static_cast<std::size_t>(i);
      if (nombre(d.niveau_eleve[e]) != l) continue;
      const auto& tables = d.tables_niveau[static_cast<std::size_t>(l)];
      const FaitsEleve* eleve = f.eleve(d.prenom[e]);
      for (int b = 1; b <= 9; ++b) {
        if (tables[static_cast<std::size_t>(b)] == 0) continue;
        for (int a = 1; a <= 9; ++a) {
          const std::size_t j = FaitsEleve::indice_fait(a, b);
          ++figures.concernes[j];
          if (!eleve) continue;
          const EtatFait etat = etat_du_fait(eleve->fait(a, b), f.seuil);
          figures.sues[j] += etat == EtatFait::sue;
          figures.pas_sues[j] += etat == EtatFait::pas_sue;
          figures.posees[j] += etat != EtatFait::jamais_posee;
        }
      }
      figures.lignes.push_back({i, bilan_faits(eleve, tables, f.seuil)});
    }
  figures.moins_sues = moins_sues(figures.sues, figures.posees, figures.pas_sues,
                                  static_cast<int>(figures.lignes.size()));
  return figures;
}

std::string texte_eleves(int n) { return std::to_string(n) + (n > 1 ? " élèves" : " élève"); }

std::string texte_case_classe(const FiguresFaitsClasse& figures, std::size_t j) {
  return "sue par " + texte_eleves(figures.sues[j]) + " sur " + std::to_string(figures.posees[j]);
}

std::string texte_moins_sues(const FiguresFaitsClasse& figures) {
  std::string moins = "Les cinq multiplications les moins sues\u00a0:";
  if (figures.moins_sues.empty())
    moins += "\r\naucune multiplication n'a encore été posée à assez d'élèves.";
  for (const std::size_t j : figures.moins_sues) {
    const int a = static_cast<int>(j % 9) + 1;
    const int b = static_cast<int>(j / 9) + 1;
    const int posees = figures.posees[j];
    moins += "\r\n" + std::to_string(a) + " × " + std::to_string(b) + "\u00a0: sue par " +
             texte_eleves(figures.sues[j]) + " sur " + std::to_string(posees) +
             (posees > 1 ? " interrogés" : " interrogé");
  }
  return moins;
}

}  // namespace vimbalo
