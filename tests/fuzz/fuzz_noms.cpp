// Any bytes as a roster: at most 35 pupils in their slots, every other line kept aside; the
// roster writer lays out what was read so that it reads back the same, and the end of a turn
// over it changes nothing but the pupil's numbers, which it writes in the signed numeric form.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "data/enregistrement_tour.h"
#include "data/nombres.h"
#include "data/noms.h"
#include "data/records.h"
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

// A turn of Le 100 % for the first pupil over the roster on disk, which holds what `d` holds.
void fin_de_tour(const Donnees& d) {
  Donnees joue = d;
  joue.eleve_courant = 1;
  joue.jeu_100 = true;
  joue.niveau_courant = 1;
  joue.nbx_niveau[1] = "5";
  joue.nb_bonnes_reponses = 4;
  joue.duree = 30;
  const std::string podium = nom_fichier_records(joue);
  std::filesystem::remove(podium);
  const ResultatTour r = enregistrement_du_tour(joue);
  if (r.eleve_introuvable) fuzz::echec("le premier élève introuvable à sa place");
  // A pupil whose level is not 1 to 4 has no podium; the roster is written all the same.
  const bool sans_niveau = podium == "record.001";
  if (sans_niveau ? r.statut.message() !=
                        "Impossible d'écrire record.001 : l'élève n'a pas de "
                        "niveau de 1 à 4"
                  : !r.statut.ok())
    fuzz::echec("fin de tour refusée : " + r.statut.message());
  if (std::filesystem::exists(".verrou")) fuzz::echec("verrou laissé");

  Donnees relu;
  if (!initialisation_noms(relu).ok()) fuzz::echec("relecture après le tour refusée");
  Donnees attendu = d;
  if (relu.prenom[1] != d.prenom[1] || relu.mot_de_passe_eleve[1] != d.mot_de_passe_eleve[1])
    fuzz::echec("le prénom ou le mot de passe de l'élève changé par le tour");
  for (const auto champ : {&Donnees::niveau_eleve, &Donnees::nb_parties_100,
                           &Donnees::nb_parties_multi, &Donnees::moyenne_100, &Donnees::temps_100,
                           &Donnees::moyenne_multi, &Donnees::temps_multi}) {
    const std::string& ecrit = (relu.*champ)[1];
    if (ecrit != nombre_signe(nombre(ecrit))) fuzz::echec("champ hors forme signée : " + ecrit);
    (attendu.*champ)[1] = ecrit;
  }
  if (!memes_eleves(attendu, relu)) fuzz::echec("le tour a changé une autre ligne");

  // In memory, only the pupil's statistics moved.
  Donnees memoire = joue;
  for (const auto champ :
       {&Donnees::nb_parties_100, &Donnees::nb_parties_multi, &Donnees::moyenne_100,
        &Donnees::temps_100, &Donnees::moyenne_multi, &Donnees::temps_multi})
    (memoire.*champ)[1] = (d.*champ)[1];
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

  if (d.nb_eleves >= 1) fin_de_tour(d);
  return 0;
}
