// Any bytes as the class list: the reading stays within its ten slots, and what it gives is
// written and read back unchanged.

#include <cstddef>
#include <cstdint>

#include "data/classe/liste_classes.h"
#include "tests/fuzz/commun.h"

using namespace vimbalo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::dossier_de_fuzz();
  fuzz::poser_fichier("classes", fuzz::texte(data, size));
  Donnees d;
  const LectureClasses lecture = initialisation_classes(d);
  if (!lecture.status.ok()) fuzz::echec("fichier ordinaire refusé : " + lecture.status.message());
  if ((lecture.etat == EtatClasses::premier_lancement) != (size <= 1))
    fuzz::echec("premier lancement pour un fichier de plus d'un octet, ou l'inverse");
  if (d.nb_classes < 0 || d.nb_classes > max_classes) fuzz::echec("nb_classes hors limites");
  if (lecture.etat != EtatClasses::lue) return 0;

  const FileContent contenu = contenu_liste_classes(d);
  if (!contenu.refusal.empty()) fuzz::echec("ce qui a été lu est refusé : " + contenu.refusal);
  fuzz::poser_fichier("classes", fuzz::octets_ecrits(contenu));
  Donnees relu;
  if (initialisation_classes(relu).etat != EtatClasses::lue) fuzz::echec("relecture");
  if (relu.nb_classes != d.nb_classes || relu.nom_classe != d.nom_classe)
    fuzz::echec("la liste des classes ne se relit pas pareil");
  return 0;
}
