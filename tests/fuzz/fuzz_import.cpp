// Any bytes as a pupil list a teacher imports: every line is the header, a title above it, a
// blank line, or a line added or refused, once; what is added passes the rule of "Valider"
// against the class and the pupils before it (so neither in the class already nor twice, case
// and apostrophes aside), at a level from 1 to 4, and never beyond 30 pupils.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>

#include "data/classe/import_eleves.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/prenoms.h"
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
  std::vector<std::string> avant = classe;
  std::set<int> lignes;
  for (const EleveImporte& e : a.ajouts) {
    if (const auto r = refus_prenom(e.prenom, avant)) fuzz::echec(r->phrase + " : " + e.prenom);
    avant.push_back(e.prenom);
    if (e.niveau.size() != 1 || e.niveau[0] < '1' || e.niveau[0] > '4')
      fuzz::echec("niveau " + e.niveau);
    if (e.annee >= static_cast<int>(a.annees.size())) fuzz::echec("année inconnue");
    if (!lignes.insert(e.ligne).second) fuzz::echec("ligne comptée deux fois");
  }
  for (const LigneRefusee& r : a.refusees) {
    if (r.raison.empty()) fuzz::echec("refus sans raison");
    if (!lignes.insert(r.ligne).second) fuzz::echec("ligne comptée deux fois");
  }
  // Every line is said: added, refused, blank, a title or the header; none forgotten.
  std::string encodage;
  const std::string texte = texte_import(fuzz::texte(data, size), encodage);
  std::size_t nb_lignes = 0;
  for (LineReader lecteur(texte); lecteur.next();) ++nb_lignes;
  for (const LigneDeTitre& t : a.titres)
    if (!lignes.insert(t.ligne).second) fuzz::echec("titre compté deux fois");
  if (lignes.size() + static_cast<std::size_t>(a.lignes_vides) + (a.entete ? 1 : 0) != nb_lignes)
    fuzz::echec("une ligne oubliée");
  if (!lignes.empty() && (*lignes.begin() < 1 || *lignes.rbegin() > static_cast<int>(nb_lignes)))
    fuzz::echec("ligne hors du fichier");
  return 0;
}
