// Any text on its way to a file: the checks that refuse it and the encoding agree. A text they
// accept is written by the real writer and read back unchanged; any stored byte decodes and
// encodes back to itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/fichiers/cp1252.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/textes.h"
#include "tests/fuzz/commun.h"

using namespace vimbalo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::dossier_de_fuzz();
  const std::string_view entree = fuzz::texte(data, size);
  if (utf8_to_cp1252(cp1252_to_utf8(entree)) != entree)
    fuzz::echec("des octets stockés ne se relisent pas pareil");

  // The input as UTF-8 lines, split at each NUL byte.
  std::vector<std::string> lignes(1);
  for (const char c : entree) {
    if (c == '\0')
      lignes.emplace_back();
    else
      lignes.back() += c;
  }
  bool stockable = true;
  for (const auto& ligne : lignes) {
    const bool une_ligne = ligne.find_first_of("\r\n") == std::string::npos;
    // A text the code page holds is one that comes back the same through it.
    const bool tenue = cp1252_to_utf8(utf8_to_cp1252(ligne)) == ligne;
    const auto refuse = premier_caractere_refuse(ligne);
    if (refuse.has_value() == tenue) fuzz::echec("premier_caractere_refuse se trompe");
    if (refuse && (refuse->debut >= ligne.size() || refuse->longueur == 0 ||
                   refuse->debut + refuse->longueur > ligne.size()))
      fuzz::echec("caractère refusé hors du texte");
    for (const GenreTexte genre :
         {GenreTexte::nom_classe, GenreTexte::prenom, GenreTexte::mot_de_passe,
          GenreTexte::parametre, GenreTexte::ligne}) {
      const bool virgule_interdite =
          genre == GenreTexte::prenom || genre == GenreTexte::mot_de_passe;
      const bool attendu =
          une_ligne && tenue && (!virgule_interdite || ligne.find(',') == std::string::npos);
      if (probleme_texte(ligne, genre).has_value() == attendu)
        fuzz::echec("probleme_texte se trompe sur un texte");
    }
    stockable = stockable && une_ligne && tenue;
  }
  if (refus_des_lignes(lignes).empty() != stockable) fuzz::echec("refus_des_lignes se trompe");

  const WriteStatus ecrit = write_file({"texte", lignes, {}});
  if (ecrit.ok() != stockable)
    fuzz::echec("le writer accepte ou refuse à tort : " + ecrit.message());
  if (!stockable) return 0;
  const auto relu = read_file_lines("texte", max_octets_fichier).lines;
  if (!relu || *relu != lignes) fuzz::echec("le texte écrit ne se relit pas pareil");
  if (read_file("texte", max_octets_fichier).bytes != fuzz::octets_ecrits({"texte", lignes, {}}))
    fuzz::echec("les octets écrits ne sont pas ceux de la page de code");
  return 0;
}
