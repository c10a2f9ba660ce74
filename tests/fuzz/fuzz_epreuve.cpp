// Any bytes as «L'épreuve»'s file: read within bounds; what is written reads back to the same
// lines, and no line is lost.

#include <cstddef>
#include <cstdint>

#include "data/epreuve/epreuve.h"
#include "tests/fuzz/commun.h"

using namespace vimbalo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::dossier_de_fuzz();
  fuzz::poser_fichier("epreuve.001", fuzz::texte(data, size));
  const LectureEpreuve lu = lecture_epreuve(1);
  if (!lu.statut.ok()) fuzz::echec("fichier ordinaire refusé : " + lu.statut.message());
  if (!lu.ecrivable()) return 0;
  for (const ResultatEpreuve& r : lu.fichier.resultats)
    if (r.score() < 0 || r.score() > static_cast<int>(r.reponses.size()))
      fuzz::echec("score hors des réponses");
  const std::vector<std::string> lignes = lignes_epreuve(lu.fichier);
  const std::size_t lues =
      lu.fichier.ouvertures.size() + lu.fichier.resultats.size() + lu.fichier.illisibles.size();
  if (lignes.size() != lues + 1) fuzz::echec("une ligne perdue");
  fuzz::poser_fichier("epreuve.001", fuzz::octets_ecrits({"epreuve.001", lignes, {}}));
  const LectureEpreuve relu = lecture_epreuve(1);
  if (!relu.ecrivable()) fuzz::echec("relecture refusée : " + relu.raison);
  if (lignes_epreuve(relu.fichier) != lignes) fuzz::echec("le fichier ne se relit pas pareil");
  // The draw stays within its tables, whatever the source gives.
  ReglageEpreuve r;
  r.nb_questions = size > 0 ? data[0] % 70 : 25;
  for (std::size_t t = 1; t <= 9; ++t) r.tables[t] = size > t && (data[t] & 1);
  std::size_t i = 0;
  for (const Multiplication& m :
       tirage_epreuve(r, [&] { return size ? data[i++ % size] / 256.0 : 0.5; }))
    if (!r.tables[static_cast<std::size_t>(m.b)] || m.a < 1 || m.a > 9)
      fuzz::echec("question hors des tables");
  return 0;
}
