// Any bytes as a roster: at most 35 pupils in their slots, every other line kept aside; the
// roster writer lays out what was read so that it reads back the same, and the end of a turn
// over it changes nothing but the pupil's numbers, which it writes in the signed numeric form.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/fichiers/nombres.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/fuzz/commun.h"
#include "tests/support/eleves.h"

using namespace vimbalo;

namespace {

bool memes_eleves(const Donnees& a, const Donnees& b) {
  for (const ChampEleve champ : champs_ligne_eleve)
    if (a.*champ != b.*champ) return false;
  return a.nb_eleves == b.nb_eleves && a.lignes_noms_en_trop == b.lignes_noms_en_trop;
}

// A turn of Le 100 % for the first pupil over the roster on disk, which holds what `d` holds.
void fin_de_tour(const Donnees& d) {
  Donnees joue = d;
  test::poser_tour(joue, {.bonnes = 4, .duree = 30});
  const std::string podium = nom_fichier_records(joue);
  std::filesystem::remove(podium);
  const ResultatTour r = enregistrement_du_tour(joue);
  if (r.eleve_introuvable) fuzz::echec("le premier élève introuvable à sa place");
  if (r.classe_changee) fuzz::echec("la classe prise pour une autre");
  if (!r.statut.ok()) fuzz::echec("fin de tour refusée : " + r.statut.message());
  // A pupil whose level is not 1 to 4 has no podium: the roster is written, no record file.
  if (!a_un_podium(joue) && std::filesystem::exists(podium))
    fuzz::echec("fichier de records créé sans niveau : " + podium);
  if (std::filesystem::exists(".verrou")) fuzz::echec("verrou laissé");

  Donnees relu;
  if (!initialisation_noms(relu).ok()) fuzz::echec("relecture après le tour refusée");
  // On disk: the first two fields as they were, fields 3 to 9 in the signed numeric form, every
  // other line as it was.
  Donnees attendu = d;
  for (std::size_t k = 2; k < champs_ligne_eleve.size(); ++k) {
    const std::string& ecrit = (relu.*champs_ligne_eleve[k])[1];
    if (ecrit != nombre_signe(nombre(ecrit))) fuzz::echec("champ hors forme signée : " + ecrit);
    (attendu.*champs_ligne_eleve[k])[1] = ecrit;
  }
  if (!memes_eleves(attendu, relu)) fuzz::echec("le tour a changé autre chose sur le disque");

  // In memory, only the pupil's statistics moved.
  Donnees memoire = joue;
  for (std::size_t k = premiere_statistique; k < champs_ligne_eleve.size(); ++k)
    (memoire.*champs_ligne_eleve[k])[1] = (d.*champs_ligne_eleve[k])[1];
  if (!memes_eleves(memoire, d)) fuzz::echec("le tour a changé autre chose en mémoire");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::dossier_de_fuzz();
  fuzz::poser_fichier("classe.001", fuzz::texte(data, size));
  Donnees d;
  const ReadStatus lecture = initialisation_noms(d);
  if (!lecture.ok() && size != 0) fuzz::echec("fichier ordinaire refusé : " + lecture.message());
  if (d.nb_eleves < 0 || d.nb_eleves > max_eleves_fichier) fuzz::echec("nb_eleves hors limites");
  if (!d.lignes_noms_en_trop.empty() && d.nb_eleves != max_eleves_fichier)
    fuzz::echec("des lignes mises de côté avant la 35e");
  if (d.eleve_courant != d.nb_eleves) fuzz::echec("eleve_courant");

  const FileContent gestion = contenu_noms(d);
  if (!gestion.refusal.empty()) fuzz::echec("refus de l'écran de gestion : " + gestion.refusal);
  if (static_cast<int>(gestion.lines.size()) != 1 + nb_lignes_eleves(d))
    fuzz::echec("une ligne d'élève perdue à la réécriture");

  fuzz::poser_fichier("classe.001", fuzz::octets_ecrits(gestion));
  Donnees relu;
  if (!initialisation_noms(relu).ok()) fuzz::echec("relecture refusée");
  if (!memes_eleves(d, relu)) fuzz::echec("les élèves ne se relisent pas pareil");

  // The turn is played over the roster as it now stands on disk, header included.
  if (relu.nb_eleves >= 1) fin_de_tour(relu);
  return 0;
}
