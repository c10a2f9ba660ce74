// The class statistics' printing of «L'épreuve»: the class's sheet, or one pupil's.

#include "data/epreuve/epreuve.h"
#include "results/fepreuve.h"
#include "results/feuille_epreuve.h"
#include "results/fstats.h"

namespace vimbalo {

void Fstats::remplissage_feuilles() {
  Lfeuille.clear();
  Lfeuille.add_item("La feuille de la classe");
  const LectureEpreuve lu = lecture_epreuve(d_.classe_courante);
  for (const auto& l : feuille_classe_epreuve(lu.fichier, prenoms_epreuve(d_)).lignes)
    for (const std::string& score : l.scores)
      if (!score.empty()) {
        Lfeuille.add_item(l.prenom);
        break;
      }
  Lfeuille.set_list_index(0);
  // Nothing to choose while no pupil has taken a check.
  Lfeuille.set_enabled(Lfeuille.list_count() > 1);
}

void Fstats::Bepreuve_Click() {
  const int i = Lfeuille.list_index();
  if (i >= 1 && i < Lfeuille.list_count())
    imprimer_epreuve_eleve(d_, s_, Lfeuille.list(i));
  else
    imprimer_epreuve_classe(d_, s_);
}

}  // namespace vimbalo
