#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/fichiers_classe.h"
#include "data/modele/tentative.h"

namespace vimbalo {

// The fact file of a class, "faits.00N": for each pupil, how each of the 81 multiplications
// a x b (b the table, a the other factor, both 1 to 9) went. Windows-1252 text, CR LF.
//
//   Vimbalo faits 1,seuil=3
//   Léa,7x8=5/3/12 F T 9 15/2026-12-24,6x8=1/0/F/2026-12-23
//   Paul,reflexion=1.5,2x3=2/2/11 8/2026-12-20
//
// Line 1: the tag "Vimbalo faits", the format's version, then "clé=valeur" fields: seuil, the
// class's fluency threshold in seconds, 1 to 60, whole ("seuil=3") or with one decimal after a
// point ("seuil=2.5"). Then one line per pupil, fields separated by commas
// (a first name holds none): the first name; the pupil's settings, "clé=valeur" fields that start
// with a letter; one field per multiplication asked at least once, "AxB=asked/right/last/date",
// where last is the last five attempts at most, oldest first, separated by spaces, each the
// answer time in tenths of a second for a right answer, F for a wrong one, T for a time-out, and
// date the day it was last asked. Fields this version does not know (a setting, a header field)
// are kept as they are. A pupil line that cannot be read is kept exactly as it stands.

inline constexpr int version_faits = 1;
// Thresholds are held in tenths of a second: 3 s is 30.
inline constexpr int seuil_faits_defaut = 30;
inline constexpr int seuil_faits_min = 10;
inline constexpr int seuil_faits_max = 600;
inline constexpr int nb_derniers_essais = 5;
inline constexpr std::size_t max_octets_faits = std::size_t{4} << 20;

struct Essai {
  IssueEssai issue = IssueEssai::juste;
  int dixiemes = 0;  // right answers only
  bool operator==(const Essai&) const = default;
};

// What a pupil did on one multiplication.
struct HistoriqueFait {
  int posees = 0;
  int justes = 0;
  std::array<Essai, nb_derniers_essais> derniers{};  // oldest first
  int nb_derniers = 0;
  int date = 0;  // last asked, as 20261224; 0 never
  bool operator==(const HistoriqueFait&) const = default;

  // Counts one attempt, keeping the last five.
  void ajouter(const Essai& e, int jour);
};

// The five states of a multiplication, from its recent attempts.
enum class EtatFait { jamais_posee, pas_sue, juste_lente, a_confirmer, sue };

// Never asked; not known when the last attempt was wrong or timed out; known when the last
// three were right, each in less than the threshold (in tenths of a second); right but slow when
// the last is right and one right answer among the last three took the threshold or more; to be
// confirmed when the last is right and quick but there are not yet three right in a row.
EtatFait etat_du_fait(const HistoriqueFait& h, int seuil_dixiemes);

// The threshold as the teacher types it and reads it: "3", "2,5" (virgule ',') or as the file
// stores it: "3", "2.5" (virgule '.'). nullopt for anything but 1 to 60 seconds, whole or with one
// decimal.
std::optional<int> seuil_de_texte(std::string_view texte, char virgule);
std::string texte_seuil(int dixiemes, char virgule);

// A pupil's line.
struct FaitsEleve {
  std::string prenom;
  std::vector<std::string> reglages;       // "clé=valeur", as read
  std::array<HistoriqueFait, 81> faits{};  // see indice_fait
  static std::size_t indice_fait(int facteur, int table) {
    return static_cast<std::size_t>((table - 1) * 9 + (facteur - 1));
  }
  HistoriqueFait& fait(int facteur, int table) { return faits[indice_fait(facteur, table)]; }
  const HistoriqueFait& fait(int facteur, int table) const {
    return faits[indice_fait(facteur, table)];
  }
  // A setting of the pupil ("reflexion"), nullopt when the line has none.
  std::optional<std::string> reglage(std::string_view cle) const;
  void fixer_reglage(std::string_view cle, std::string_view valeur);
  bool operator==(const FaitsEleve&) const = default;
};

// «Temps de réflexion»: the pupil's setting "reflexion" is the factor of the thinking time of
// every game for him, "1.5" or "2"; none, "1" or any other value is the normal time.
inline constexpr std::string_view cle_reflexion = "reflexion";
double facteur_reflexion(const FaitsEleve* e);

// A line of the file after the header: a pupil, or the text of a line that cannot be read.
struct LigneFaits {
  std::string texte;                // decoded, as read: written back as is when eleve is empty
  std::optional<FaitsEleve> eleve;  // the pupil, when the line was read and can be read
  bool lue = true;                  // false: left as text by a reading of one pupil only
};

struct FichierFaits {
  int seuil = seuil_faits_defaut;           // tenths of a second
  std::vector<std::string> entete_en_plus;  // header fields this version does not know
  std::vector<LigneFaits> lignes;
  // Lines that cannot be read (1-based line numbers of the file).
  std::vector<int> illisibles;

  // The pupil's readable line, nullptr when there is none.
  const FaitsEleve* eleve(std::string_view prenom) const;
  // The pupil's line: its readable one, else a new one at the end; nullptr when the pupil's only
  // line is there but cannot be read (it is then never replaced).
  FaitsEleve* eleve_a_ecrire(std::string_view prenom);
};

// What reading a fact file found. The file is writable by this program only when `ecrivable`:
// one that exists but cannot be read, or whose first line is not a header of a version this
// program knows, is left alone by every saver, and `raison` says why.
struct LectureFaits {
  FichierFaits fichier;
  bool existe = false;
  ReadStatus statut;   // the file could not be read at all
  std::string raison;  // why the savers leave it alone, "" when they may write it
  bool ecrivable() const { return raison.empty(); }
  // What a teacher is told: the file refused, or its lines that cannot be read; "" otherwise.
  std::string message() const;
};

// Parses the lines of a fact file as read (decoded). With `seul`, only the lines of that first
// name are read; the others stay as text, written back exactly (what the end of a turn and a
// pupil's map need, at a fraction of the cost).
LectureFaits faits_de_lignes(const std::vector<std::string>& lignes,
                             std::optional<std::string_view> seul = std::nullopt);

// Reads faits.00N of the class: bounded, regular files only. A missing file is an empty one.
// `relecture` as read_file_lines takes it: a save that writes the file back says so.
LectureFaits lecture_faits(int classe, std::optional<std::string_view> seul = std::nullopt,
                           Relecture relecture = Relecture::telle_quelle);

// The pupil's line alone, for showing it (his map): the other lines are not even decoded, so
// what it returns is not to be written back. Line numbers of lines that cannot be read are
// those of the pupil's lines among themselves.
LectureFaits lecture_faits_eleve(int classe, std::string_view prenom);

// The lines as written, in the file's layout (header, pupils in their order).
std::vector<std::string> lignes_faits(const FichierFaits& f);
FileContent contenu_faits(int classe, const FichierFaits& f);

// Adds the attempts of a turn to the pupil's line. When his only line cannot be read, it is kept
// exactly as it stands and the attempts go into a new line of his at the end, with the settings
// of the old line that can still be read. True when recorded.
bool ajouter_tentatives(FichierFaits& f, std::string_view prenom,
                        const std::vector<Tentative>& tentatives);

// The administration screen's changes: each pupil line named as a pupil read by the screen
// follows him (renamed: `noms_ecran[k]` the name now of read pupil k; deleted: empty), in one
// pass so that two names swapped stay right. Lines of names the screen did not read are kept.
void suivre_les_eleves(FichierFaits& f, const std::vector<std::string>& noms_lus,
                       const std::vector<std::string>& noms_ecran);

// Counts for a map: known facts and the facts lit at a level (its tables x 9).
struct BilanFaits {
  int sues = 0;
  int posees = 0;    // lit facts asked at least once
  int allumees = 0;  // lit facts
};
BilanFaits bilan_faits(const FaitsEleve* e, const std::array<int, 10>& tables, int seuil_dixiemes);

// The day as the fact file stores it: 20261224.
inline int date_faits(int annee, int mois, int jour) { return annee * 10000 + mois * 100 + jour; }

}  // namespace vimbalo
