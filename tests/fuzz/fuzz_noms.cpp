// Any bytes as a roster: at most 35 pupils in their slots, every other line kept aside, and
// both writers lay out what was read so that it reads back the same.

#include <cstddef>
#include <cstdint>

#include "data/noms.h"
#include "tests/fuzz/commun.h"

using namespace vimbalo;

namespace {

bool memes_eleves(const Donnees& a, const Donnees& b) {
  return a.nb_eleves == b.nb_eleves && a.prenom == b.prenom &&
         a.mot_de_passe_eleve == b.mot_de_passe_eleve && a.niveau_eleve == b.niveau_eleve &&
         a.nb_parties_100 == b.nb_parties_100 && a.nb_parties_multi == b.nb_parties_multi &&
         a.moyenne_100 == b.moyenne_100 && a.temps_100 == b.temps_100 &&
         a.moyenne_multi == b.moyenne_multi && a.temps_multi == b.temps_multi &&
         a.lignes_noms_en_trop == b.lignes_noms_en_trop;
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

  const FileContent apres_tour = contenu_noms_apres_tour(d);
  if (!apres_tour.refusal.empty()) fuzz::echec("refus après un tour : " + apres_tour.refusal);
  const FileContent gestion = contenu_noms(d);
  if (!gestion.refusal.empty()) fuzz::echec("refus de l'écran de gestion : " + gestion.refusal);
  if (static_cast<int>(gestion.lines.size()) != 1 + nb_lignes_eleves(d))
    fuzz::echec("une ligne d'élève perdue à la réécriture");

  fuzz::poser_fichier("classe.001", fuzz::octets_ecrits(gestion));
  Donnees relu;
  if (!initialisation_noms(relu).ok()) fuzz::echec("relecture refusée");
  if (!memes_eleves(d, relu)) fuzz::echec("les élèves ne se relisent pas pareil");
  return 0;
}
