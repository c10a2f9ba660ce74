// Any bytes as a fact file: read within bounds, a turn added to a pupil's line, the pupils
// followed as the administration screen does; lines that cannot be read come back exactly, and
// what is written reads back the same.

#include <cstddef>
#include <cstdint>

#include "data/faits/faits.h"
#include "tests/fuzz/commun.h"

using namespace vimbalo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::dossier_de_fuzz();
  fuzz::poser_fichier("faits.001", fuzz::texte(data, size));
  LectureFaits lu = lecture_faits(1);
  if (!lu.statut.ok()) fuzz::echec("fichier ordinaire refusé : " + lu.statut.message());
  if (!lu.ecrivable()) return 0;
  for (std::size_t k = 0; k < lu.fichier.illisibles.size(); ++k) {
    const auto n = static_cast<std::size_t>(lu.fichier.illisibles[k]);
    if (n < 2 || n - 2 >= lu.fichier.lignes.size() || lu.fichier.lignes[n - 2].eleve)
      fuzz::echec("ligne illisible mal comptée");
  }

  // The first bytes choose a turn of the first pupil found, and a rename.
  std::string prenom = "Léa";
  for (const LigneFaits& l : lu.fichier.lignes)
    if (l.eleve) {
      prenom = l.eleve->prenom;
      break;
    }
  // The pupil's map reads his line alone: the same pupil as the whole file gives.
  const LectureFaits seul = lecture_faits_eleve(1, prenom);
  const FaitsEleve* complet = lu.fichier.eleve(prenom);
  const FaitsEleve* isole = seul.fichier.eleve(prenom);
  if ((complet == nullptr) != (isole == nullptr) || (complet && !(*complet == *isole)))
    fuzz::echec("la lecture d'un seul élève diffère de celle du fichier");
  std::vector<Tentative> tour;
  for (std::size_t i = 0; i + 1 < size && i < 24; i += 2)
    tour.push_back({data[i] % 11, data[i + 1] % 10, static_cast<IssueEssai>(data[i] % 3),
                    data[i + 1] * 7, 20261224});
  const FichierFaits avant = lu.fichier;
  const bool ecrit = ajouter_tentatives(lu.fichier, prenom, tour);
  if (!ecrit && lu.fichier.lignes.size() != avant.lignes.size())
    fuzz::echec("une ligne illisible a été remplacée");
  if (size > 0 && data[0] & 1) suivre_les_eleves(lu.fichier, {prenom}, {"Nouveau nom"});

  const FileContent contenu = contenu_faits(1, lu.fichier);
  const std::string octets = fuzz::octets_ecrits(contenu);
  fuzz::poser_fichier("faits.001", octets);
  const LectureFaits relu = lecture_faits(1);
  if (!relu.ecrivable()) fuzz::echec("relecture refusée : " + relu.raison);
  if (lignes_faits(relu.fichier) != contenu.lines) fuzz::echec("le fichier ne se relit pas pareil");
  for (std::size_t i = 0; i < lu.fichier.lignes.size(); ++i)
    if (lu.fichier.lignes[i].eleve && !relu.fichier.lignes[i].eleve)
      fuzz::echec("une ligne écrite ne se relit pas");
  return 0;
}
