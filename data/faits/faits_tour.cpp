// The fact file written with the turn, and the threshold and thinking times read from it.

#include "data/faits/faits_tour.h"

#include "data/faits/faits.h"

namespace vimbalo {

std::optional<FileContent> faits_du_tour(const Donnees& d, WriteStatus& refus,
                                         Relecture relecture) {
  refus = WriteStatus::success();
  if (d.tentatives_tour.empty()) return std::nullopt;
  const std::string nom = nom_fichier_faits(d.classe_courante);
  const std::string& prenom = d.prenom[static_cast<std::size_t>(d.eleve_courant)];
  // Only the pupil's own line is read: every other line goes back as it stands.
  LectureFaits lu = lecture_faits(d.classe_courante, prenom, relecture);
  if (!lu.ecrivable()) {
    refus = WriteStatus::failure(nom, lu.raison);
    return std::nullopt;
  }
  if (!ajouter_tentatives(lu.fichier, prenom, d.tentatives_tour)) {
    refus = WriteStatus::failure(nom, "la ligne de « " + prenom + " » ne peut pas être lue");
    return std::nullopt;
  }
  return contenu_faits(d.classe_courante, lu.fichier);
}

void lecture_seuil_faits(Donnees& d) {
  const LectureFaits lu = lecture_faits(d.classe_courante);
  d.seuil_faits = lu.fichier.seuil;
  for (int e = 0; e < static_cast<int>(d.reflexion_eleve.size()); ++e) {
    const auto i = static_cast<std::size_t>(e);
    const FaitsEleve* f = e >= 1 && e <= d.nb_eleves ? lu.fichier.eleve(d.prenom[i]) : nullptr;
    for (const ReglageEleve& r : reglages_eleve)
      (d.*r.valeurs)[i] = f ? f->reglage(r.cle).value_or("") : "";
  }
}

}  // namespace vimbalo
