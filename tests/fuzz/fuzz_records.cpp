// Any bytes as a record file: three places per game, a turn ranked into them, and the podium
// written and read back with the same names and values.

#include <cstddef>
#include <cstdint>

#include "data/classe/records.h"
#include "data/fichiers/nombres.h"
#include "data/tour/classement.h"
#include "tests/fuzz/commun.h"

using namespace vimbalo;

namespace {

bool memes_podiums(const Donnees& a, const Donnees& b) {
  for (int p = 1; p <= 3; ++p)
    if (a.record100_nom[p] != b.record100_nom[p] || a.recordmulti_nom[p] != b.recordmulti_nom[p] ||
        nombre(a.record100_temps[p]) != nombre(b.record100_temps[p]) ||
        nombre(a.recordmulti_nombre[p]) != nombre(b.recordmulti_nombre[p]))
      return false;
  return true;
}

Donnees eleve_de_niveau_1() {
  Donnees d;
  d.nb_eleves = 1;
  d.eleve_courant = 1;
  d.prenom[1] = "Léa";
  d.niveau_eleve[1] = "1";
  d.niveau_courant = 1;
  d.nbx_niveau[1] = "5";
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::dossier_de_fuzz();
  fuzz::poser_fichier("record1.001", fuzz::texte(data, size));
  Donnees d = eleve_de_niveau_1();
  if (const EtatRecords e = initialisation_records(d); !e.ok())
    fuzz::echec("fichier ordinaire refusé : " + e.lecture.message() + e.creation.message());

  // A turn ranked into whatever was read: the first bytes give its result. At least a second:
  // 0 is how the file marks an empty "Le 100 %" place.
  const int bonnes = size > 0 ? data[0] % 8 : 0;
  d.duree = 1 + (size > 1 ? data[1] * 8 : 0);
  d.nb_bonnes_reponses = bonnes;
  d.jeu_100 = size > 2 && (data[2] & 1);
  d.jeu_multimaxi = !d.jeu_100;
  if (d.jeu_100) d.nbx_niveau[1] = std::to_string(bonnes > 0 ? bonnes : 1);
  const int place = d.jeu_100 ? classement_100(d) : classement_multi(d);
  if (place < 0 || place > 3) fuzz::echec("place hors podium");
  if (place > 0 && (d.jeu_100 ? d.record100_nom[place] : d.recordmulti_nom[place]) != "Léa")
    fuzz::echec("la place gagnée ne porte pas le prénom");

  const FileContent contenu = contenu_records(d);
  if (!contenu.refusal.empty()) fuzz::echec("ce qui a été lu est refusé : " + contenu.refusal);
  if (contenu.lines.size() != 8) fuzz::echec("pas 8 lignes");
  const std::string octets = fuzz::octets_ecrits(contenu);
  fuzz::poser_fichier("record1.001", octets);
  Donnees relu = eleve_de_niveau_1();
  if (!initialisation_records(relu).ok()) fuzz::echec("relecture refusée");
  if (!memes_podiums(d, relu)) fuzz::echec("le podium ne se relit pas pareil");
  if (fuzz::octets_ecrits(contenu_records(relu)) != octets)
    fuzz::echec("une deuxième écriture change le fichier");
  return 0;
}
