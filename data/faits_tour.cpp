// The fact file written with the turn and with the administration screen's save.

#include "data/faits_tour.h"

#include <algorithm>

#include "data/ensembles_faits.h"
#include "data/faits.h"

namespace vimbalo {

std::optional<FileContent> faits_du_tour(const Donnees& d, WriteStatus& refus) {
  refus = WriteStatus::success();
  if (d.tentatives_tour.empty()) return std::nullopt;
  const std::string nom = nom_fichier_faits(d.classe_courante);
  const std::string& prenom = d.prenom[static_cast<std::size_t>(d.eleve_courant)];
  // Only the pupil's own line is read: every other line goes back as it stands.
  LectureFaits lu = lecture_faits(d.classe_courante, prenom, Relecture::avant_reecriture);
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

std::optional<FileContent> faits_de_l_administration(const Donnees& d, const SuiviRoster& suivi,
                                                     WriteStatus& refus) {
  refus = WriteStatus::success();
  // Read pupil k is named noms_ecran[k] now, "" when the teacher deleted him.
  const std::size_t nb_lus = suivi.prenoms_lus.size();
  std::vector<std::string> noms_ecran(nb_lus);
  for (int e = 1; e <= std::clamp(d.nb_eleves, 0, max_eleves_fichier); ++e)
    if (const int k = suivi.ligne_lue[static_cast<std::size_t>(e)];
        k >= 1 && static_cast<std::size_t>(k) <= nb_lus)
      noms_ecran[static_cast<std::size_t>(k) - 1] = d.prenom[static_cast<std::size_t>(e)];
  LectureFaits lu = lecture_faits(d.classe_courante, std::nullopt, Relecture::avant_reecriture);
  if (!lu.ecrivable()) {
    refus = WriteStatus::failure(nom_fichier_faits(d.classe_courante), lu.raison);
    return std::nullopt;
  }
  const std::vector<std::string> avant = lignes_faits(lu.fichier);
  lu.fichier.seuil = std::clamp(d.seuil_faits, 1, seuil_faits_max);
  fixer_ensembles(lu.fichier, d.ensemble_niveau);
  suivre_les_eleves(lu.fichier, suivi.prenoms_lus, noms_ecran);
  // The settings the teacher chose; a line that cannot be read is not replaced.
  bool reglage = false;
  for (int e = 1; e <= std::clamp(d.nb_eleves, 0, max_eleves_fichier); ++e) {
    const auto i = static_cast<std::size_t>(e);
    if (d.prenom[i].empty()) continue;
    for (const ReglageEleve& r : reglages_eleve) {
      const std::string& valeur = (d.*r.valeurs)[i];
      const FaitsEleve* avant_e = lu.fichier.eleve(d.prenom[i]);
      if (valeur.empty() ||
          valeur == (avant_e ? avant_e->reglage(r.cle) : std::nullopt).value_or(r.neutre))
        continue;
      if (FaitsEleve* f = lu.fichier.eleve_a_ecrire(d.prenom[i])) {
        f->fixer_reglage(r.cle, valeur);
        reglage = true;
      } else {
        refus = WriteStatus::failure(nom_fichier_faits(d.classe_courante),
                                     "la ligne de « " + d.prenom[i] + " » ne peut pas être lue");
        break;
      }
    }
  }
  // A class without the file gets one only for a threshold other than the default, a family of
  // facts for a level, or a pupil's setting.
  if (!lu.existe && d.seuil_faits == seuil_faits_defaut && !reglage &&
      !ensembles_choisis(d.ensemble_niveau))
    return std::nullopt;
  FileContent c = contenu_faits(d.classe_courante, lu.fichier);
  if (lu.existe && c.lines == avant) return std::nullopt;
  return c;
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
