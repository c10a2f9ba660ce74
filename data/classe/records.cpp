#include "data/classe/records.h"

#include <optional>
#include <string_view>
#include <vector>

#include "data/fichiers/nombres.h"
#include "data/fichiers/textes.h"
#include "data/partage/journal_classes.h"

namespace vimbalo {
namespace {

// The same two headers in every file, whatever the level.
constexpr std::string_view entete_100 = "records 100% niveau 1";
constexpr std::string_view entete_multi = "records MAXI MAXI niveau 1";

constexpr std::string_view vide_100 = "1001";
constexpr std::string_view vide_multi = "0";

// The level digit of the current pupil's record file, "" when the pupil has no level from 1 to
// 4: a hand-edited level of 12 or 4294967297 must not open record2.001 or record7.001.
std::string niveau_du_joueur(const Donnees& d) {
  if (d.eleve_courant < 0 || d.eleve_courant > max_eleves_fichier) return {};
  const int niveau = entier(d.niveau_eleve[d.eleve_courant]);
  return niveau >= 1 && niveau <= nb_niveaux ? std::to_string(niveau) : std::string();
}

void vider_podiums(Donnees& d) {
  for (int p = 1; p <= 3; ++p) {
    d.record100_nom[p].clear();
    d.record100_temps[p] = vide_100;
    d.recordmulti_nom[p].clear();
    d.recordmulti_nombre[p] = vide_multi;
  }
}

// Line n (from 1), when the file has it and it holds a comma.
std::optional<std::string_view> place(const std::vector<std::string>& lignes, std::size_t n) {
  if (n > lignes.size() || lignes[n - 1].find(',') == std::string::npos) return std::nullopt;
  return lignes[n - 1];
}

void lire_podiums(Donnees& d, const std::vector<std::string>& lignes) {
  for (int p = 1; p <= 3; ++p) {
    if (const auto ligne = place(lignes, 1 + p)) {
      const auto virgule = ligne->find(',');
      d.record100_nom[p] = ligne->substr(0, virgule);
      // The duration is all the rest of the line; 0 or less in the file is an empty place.
      const auto temps = ligne->substr(virgule + 1);
      d.record100_temps[p] = nombre(temps) < 1 ? vide_100 : temps;
    }
    if (const auto ligne = place(lignes, 5 + p)) {
      const auto virgule = ligne->find(',');
      d.recordmulti_nom[p] = ligne->substr(0, virgule);
      // The number runs up to the next comma or the end of the line.
      const auto fin = ligne->find(',', virgule + 1);
      const auto nombre_texte =
          ligne->substr(virgule + 1, fin == std::string_view::npos ? fin : fin - (virgule + 1));
      d.recordmulti_nombre[p] = nombre(nombre_texte) < 1 ? vide_multi : nombre_texte;
    }
  }
}

}  // namespace

std::string nom_fichier_records(const Donnees& d) {
  const std::string niveau = niveau_du_joueur(d);
  if (niveau.empty()) return "record" + suffixe_classe(d.classe_courante);
  return nom_fichier_record(niveau[0] - '0', d.classe_courante);
}

bool a_un_podium(const Donnees& d) { return !niveau_du_joueur(d).empty(); }

EtatRecords initialisation_records(Donnees& d) {
  vider_podiums(d);
  // A pupil without a level has no record file to read, nor one to create.
  if (niveau_du_joueur(d).empty()) return {};
  const std::string nom = nom_fichier_records(d);
  const FileLines fichier = read_file_lines(nom, max_octets_records);
  if (fichier.lines) {
    lire_podiums(d, *fichier.lines);
    return {};
  }
  // Only a file that does not exist is created: one that exists but cannot be read may still
  // hold podiums, and the files of the other levels are none of this pupil's business.
  if (!fichier.missing()) return {fichier.status, {}};
  // Created under the folder's lock, and only if still missing: another computer may have
  // saved a podium place since.
  const TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu())
    return {{}, WriteStatus::failure(nom, "dossier des données " + verrou.raison())};
  const FileLines relu = read_file_lines(nom, max_octets_records);
  if (relu.lines) {
    lire_podiums(d, *relu.lines);
    return {};
  }
  if (!relu.missing()) return {relu.status, {}};
  return {{}, sauvegarde_records(d)};
}

FileContent contenu_records(const Donnees& d) {
  FileContent f{nom_fichier_records(d), {}, {}};
  if (niveau_du_joueur(d).empty()) {
    f.refusal = "l'élève n'a pas de niveau de 1 à 4";
    return f;
  }
  for (int p = 1; p <= 3; ++p) {
    const std::string ou = "place " + std::to_string(p);
    for (const auto* nom : {&d.record100_nom[p], &d.recordmulti_nom[p]})
      if (auto probleme = probleme_texte(*nom, GenreTexte::prenom)) {
        f.refusal = raison_refus(*probleme, ou);
        return f;
      }
  }
  f.lines.reserve(8);
  f.lines.emplace_back(entete_100);
  for (int p = 1; p <= 3; ++p) {
    const long temps = nombre(d.record100_temps[p]);
    f.lines.push_back(d.record100_nom[p] + "," + std::to_string(temps == 1001 ? 0 : temps));
  }
  f.lines.emplace_back(entete_multi);
  for (int p = 1; p <= 3; ++p)
    f.lines.push_back(d.recordmulti_nom[p] + "," + std::to_string(nombre(d.recordmulti_nombre[p])));
  return f;
}

WriteStatus sauvegarde_records(const Donnees& d) { return write_file(contenu_records(d)); }

}  // namespace vimbalo

namespace vimbalo {

void lecture_podiums(Donnees& d, const std::vector<std::string>& lignes) {
  vider_podiums(d);
  lire_podiums(d, lignes);
}

}  // namespace vimbalo
