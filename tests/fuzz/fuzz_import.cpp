// Any bytes as a pupil list a teacher imports: every line after the header is either added or
// refused, once; what is added can be stored in the roster, is not in the class already, not
// twice, at a level from 1 to 4, and never beyond 30 pupils.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>

#include "data/import_eleves.h"
#include "data/textes.h"
#include "tests/fuzz/commun.h"

using namespace vimbalo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> classe{"Léa", "Paul", "Zoé"};
  const AnalyseImport a = analyse_import(fuzz::texte(data, size), classe, 30);
  if (!a.refus.empty()) {
    if (!a.ajouts.empty() || !a.refusees.empty()) fuzz::echec("refus du fichier avec des lignes");
    return 0;
  }
  if (a.ajouts.size() + classe.size() > 30) fuzz::echec("plus de 30 élèves");
  std::set<std::string> vus(classe.begin(), classe.end());
  std::set<int> lignes;
  for (const EleveImporte& e : a.ajouts) {
    if (probleme_texte(e.prenom, GenreTexte::prenom))
      fuzz::echec("prénom impossible : " + e.prenom);
    if (e.prenom.empty()) fuzz::echec("prénom vide ajouté");
    if (!vus.insert(e.prenom).second) fuzz::echec("prénom en double : " + e.prenom);
    if (e.niveau.size() != 1 || e.niveau[0] < '1' || e.niveau[0] > '4')
      fuzz::echec("niveau " + e.niveau);
    if (!lignes.insert(e.ligne).second) fuzz::echec("ligne comptée deux fois");
  }
  for (const LigneRefusee& r : a.refusees) {
    if (r.raison.empty()) fuzz::echec("refus sans raison");
    if (!lignes.insert(r.ligne).second) fuzz::echec("ligne comptée deux fois");
  }
  // Every line from the first one reported on is reported on: none forgotten.
  if (!lignes.empty() && *lignes.begin() < 1) fuzz::echec("ligne 0");
  if (!lignes.empty() && *lignes.rbegin() - *lignes.begin() + 1 != static_cast<int>(lignes.size()))
    fuzz::echec("une ligne oubliée");
  return 0;
}
