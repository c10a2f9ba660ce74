// The end of a turn applied to the class's files as they are read now.

#include "data/tour/calcul_tour.h"

#include <utility>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/faits/faits_tour.h"
#include "data/fichiers/nombres.h"
#include "data/tour/classement.h"
#include "data/tour/scores.h"

namespace vimbalo {
namespace {

int classer(Donnees& d) {
  if (d.jeu_100) return classement_100(d);
  if (d.jeu_multimaxi) return classement_multi(d);
  return 0;
}

}  // namespace

std::optional<std::size_t> ligne_de_l_eleve(const std::vector<std::string>& lignes,
                                            const std::string& prenom, int e) {
  const auto place = static_cast<std::size_t>(e);
  if (place >= 1 && place < lignes.size() && prenom_de_ligne(lignes[place]) == prenom) return place;
  std::optional<std::size_t> trouvee;
  for (std::size_t i = 1; i < lignes.size(); ++i) {
    if (prenom_de_ligne(lignes[i]) != prenom) continue;
    if (trouvee) return std::nullopt;
    trouvee = i;
  }
  return trouvee;
}

ResultatTour en_memoire_seulement(Donnees& d, WriteStatus echec) {
  ResultatTour r;
  mise_a_jour_statistiques(d);
  r.statut = std::move(echec);
  return r;
}

// A class deleted on another computer gives its number to the next class: the turn is saved only
// into the class it was played in.
bool meme_classe(const Donnees& d, const FileLines& roster) {
  const ListeSurDisque liste = liste_classes_sur_disque();
  if (!liste.status.ok()) return false;
  const auto c = static_cast<std::size_t>(d.classe_courante);
  // A roster without any class list, on disk or in memory, has no neighbours to be renumbered by.
  const bool sans_liste = liste.noms.empty() && d.nb_classes == 0 && !file_size("classes");
  if (!sans_liste && (c < 1 || c > liste.noms.size() || liste.noms[c - 1] != d.nom_classe[c]))
    return false;
  const bool avec_entete = roster.lines && !roster.lines->empty();
  return (avec_entete ? roster.lines->front() : std::string()) == d.entete_noms;
}

CalculTour calcul_du_tour(Donnees& d, Relecture relecture) {
  CalculTour c;
  const int e = d.eleve_courant;
  const std::string nom_roster = nom_fichier_noms(d.classe_courante);
  const std::string nom_records = nom_fichier_records(d);
  // Read within the bounds the loaders read them: a file they leave alone is not rewritten here.
  FileLines roster = read_file_lines(nom_roster, max_octets_noms, relecture);
  if (!roster.status.ok()) {
    c.r = en_memoire_seulement(
        d, WriteStatus::failure(nom_roster, raison_pour_la_sauvegarde(roster.status)));
    return c;
  }
  if (!meme_classe(d, roster)) {
    c.r.classe_changee = true;
    return c;
  }
  // A pupil without a level from 1 to 4 (a hand-edited roster) has no podium to rank into: the
  // turn counts in the statistics, and no record file is made up for it.
  const bool avec_podium = a_un_podium(d);
  FileLines podium =
      avec_podium ? read_file_lines(nom_records, max_octets_records, relecture) : FileLines{};
  if (!podium.status.ok()) {
    c.r = en_memoire_seulement(
        d, WriteStatus::failure(nom_records, raison_pour_la_sauvegarde(podium.status)));
    return c;
  }
  if (podium.lines) c.podium_lu = std::move(*podium.lines);
  // The podium shown from now on is the one on disk, whatever happens to the turn.
  lecture_podiums(d, c.podium_lu);

  auto& lignes = roster.lines;
  const auto ligne = lignes ? ligne_de_l_eleve(*lignes, d.prenom[e], e) : std::nullopt;
  if (!ligne) {
    c.r.eleve_introuvable = true;
    return c;
  }

  // The statistics as on disk now (another computer may have counted turns of this pupil),
  // then this turn.
  const auto champs = champs_de_ligne((*lignes)[*ligne]);
  for (std::size_t k = premiere_statistique; k < champs.size(); ++k)
    (d.*champs_ligne_eleve[k])[e] = champs[k];
  mise_a_jour_statistiques(d);
  std::string nouvelle = champs[0] + "," + champs[1] + "," + nombre_signe(nombre(champs[2]));
  for (std::size_t k = premiere_statistique; k < champs.size(); ++k)
    nouvelle += "," + nombre_signe(nombre((d.*champs_ligne_eleve[k])[e]));
  (*lignes)[*ligne] = std::move(nouvelle);
  if (avec_podium) c.r.place = classer(d);

  c.fichiers.push_back(FileContent{nom_roster, std::move(*lignes), {}});
  if (avec_podium) c.fichiers.push_back(contenu_records(d));
  if (auto faits = faits_du_tour(d, c.r.faits, relecture)) c.fichiers.push_back(std::move(*faits));
  return c;
}

}  // namespace vimbalo
