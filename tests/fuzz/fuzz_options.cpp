// Any bytes as an options file: every value lands in its slot, tables_niveau follows the flags,
// and the 32 lines written from memory read back the same.

#include <cstddef>
#include <cstdint>

#include "data/classe/options.h"
#include "tests/fuzz/commun.h"

using namespace vimbalo;

namespace {

bool memes_parametres(const Donnees& a, const Donnees& b, bool avec_tables) {
  bool memes = a.mot_de_passe_maitre == b.mot_de_passe_maitre &&
               a.mot_de_passe_enfant == b.mot_de_passe_enfant &&
               a.chronometre_ouinon == b.chronometre_ouinon;
  for (int n = 1; n <= nb_niveaux; ++n)
    memes = memes && a.nbx_niveau[n] == b.nbx_niveau[n] && a.tps_niveau[n] == b.tps_niveau[n];
  return memes &&
         (!avec_tables || (a.choix_table == b.choix_table && a.tables_niveau == b.tables_niveau));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::dossier_de_fuzz();
  fuzz::poser_fichier("options.001", fuzz::texte(data, size));
  Donnees d;
  if (const ReadStatus s = initialisation_options(d); !s.ok())
    fuzz::echec("fichier ordinaire refusé : " + s.message());
  for (int n = 1; n <= nb_niveaux; ++n)
    for (int k = 1; k <= 9; ++k)
      if (d.tables_niveau[n][k] != (d.choix_table[k][n] == 1 ? k : 0))
        fuzz::echec("tables_niveau ne suit pas les drapeaux");
  Donnees porte;
  lecture_options_classe(porte);
  if (!memes_parametres(d, porte, false)) fuzz::echec("la porte de gestion lit autre chose");

  const FileContent contenu = contenu_parametres_du_jeu(d);
  if (!contenu.refusal.empty()) fuzz::echec("ce qui a été lu est refusé : " + contenu.refusal);
  if (contenu.lines.size() != 32) fuzz::echec("pas 32 lignes");
  fuzz::poser_fichier("options.001", fuzz::octets_ecrits(contenu));
  Donnees relu;
  initialisation_options(relu);
  if (!memes_parametres(d, relu, true)) fuzz::echec("les paramètres ne se relisent pas pareil");
  return 0;
}
