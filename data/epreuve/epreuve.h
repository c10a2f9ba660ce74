#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/faits/tirage_erreurs.h"
#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"

namespace vimbalo {

// «L'épreuve»: a dated check the teacher opens for a class, the same questions for every pupil,
// one try each, no feedback. Its file "epreuve.00N" (Windows-1252, CR LF) keeps every opening
// and every pupil's answers, apart from the roster's statistics and the podiums:
//
//   Vimbalo epreuve 1
//   ouverture,2027-01-02 14:05:33,25,6,3,23456789,7x8 6x9 4x7 ...,ouverte
//   Léa,2027-01-02 14:05:33,fini,7x8=56/23 6x9=54/31 4x7=T ...
//
// An opening: when it was opened (which names it), the number of questions, the seconds per
// question, the pause between two questions, the tables asked, the questions drawn (a x b, b the
// table), "ouverte" or "fermee". A pupil's line: his first name, the opening he took, "fini" or
// "pas_fini" (he left, or the program stopped, before the last question), then his answers in
// order, each "AxB=answer/tenths" (the time he took), "AxB=T" when the time ran out. Lines this
// version cannot read are kept as they are.

inline constexpr int version_epreuve = 1;
inline constexpr std::size_t max_octets_epreuve = std::size_t{4} << 20;
inline constexpr int max_questions_epreuve = 60;
inline constexpr int max_secondes_epreuve = 60;
inline constexpr int max_pause_epreuve = 30;

struct ReglageEpreuve {
  int nb_questions = 25;
  int secondes = 6;
  int pause = 3;
  std::array<bool, 10> tables{false, false, true, true, true, true, true, true, true, true};
  bool operator==(const ReglageEpreuve&) const = default;
};

struct OuvertureEpreuve {
  std::string quand;  // "2027-01-02 14:05:33": names the opening
  ReglageEpreuve reglage;
  std::vector<Multiplication> questions;
  bool ouverte = true;
  bool operator==(const OuvertureEpreuve&) const = default;
};

struct ReponseEpreuve {
  Multiplication fait;
  std::string reponse;  // the digits typed; empty when the time ran out
  bool temps_ecoule = false;
  int dixiemes = 0;
  bool juste() const { return !temps_ecoule && reponse == std::to_string(fait.a * fait.b); }
  bool operator==(const ReponseEpreuve&) const = default;
};

struct ResultatEpreuve {
  std::string prenom;
  std::string quand;  // the opening taken
  bool fini = false;
  std::vector<ReponseEpreuve> reponses;
  int score() const;
  bool operator==(const ResultatEpreuve&) const = default;
};

struct FichierEpreuve {
  std::vector<OuvertureEpreuve> ouvertures;  // oldest first
  std::vector<ResultatEpreuve> resultats;    // in the order taken
  std::vector<std::string> illisibles;       // lines kept as they are, written last

  // The opening now open, nullptr when there is none.
  const OuvertureEpreuve* ouverte() const;
  const OuvertureEpreuve* ouverture(std::string_view quand) const;
  // The pupil's try at an opening, nullptr when he has not taken it.
  const ResultatEpreuve* resultat(std::string_view prenom, std::string_view quand) const;
};

struct LectureEpreuve {
  FichierEpreuve fichier;
  bool existe = false;
  ReadStatus statut;
  std::string raison;  // why it is not to be written over, "" when it may be
  bool ecrivable() const { return raison.empty(); }
};

LectureEpreuve epreuve_de_lignes(const std::vector<std::string>& lignes);
LectureEpreuve lecture_epreuve(int classe);
std::vector<std::string> lignes_epreuve(const FichierEpreuve& f);

// The questions of an opening, drawn once: b among the tables asked, a from 2 to 9 (1 too when
// table 1 is asked); never the same fact twice nor a fact and its reverse (3 x 8 and 8 x 3);
// a fact weighs 1, plus 1 for each of its factors from 6 to 9, as the hard tables deserve. Fewer
// questions than asked when the tables do not hold as many facts. `hasard` gives values uniform
// in [0, 1).
std::vector<Multiplication> tirage_epreuve(const ReglageEpreuve& r,
                                           const std::function<double()>& hasard);

// The moment that names an opening: "2027-01-02 14:05:33".
std::string moment_epreuve(int annee, int mois, int jour, double secondes_du_jour);

// What the teacher and the pupils do, each a read-modify-write under the data folder's lock.
// `quand` is the moment as "2027-01-02 14:05:33".
// Opens a check for the class (closing one still open); false and `erreur` when not written.
WriteStatus ouverture_epreuve(int classe, const ReglageEpreuve& r, const std::string& quand,
                              const std::function<double()>& hasard);
WriteStatus fermeture_epreuve(int classe);

// The start of a pupil's try: his line written at once (no answer yet, unfinished), so that he
// cannot start again. `deja` when he has a line for that opening already: nothing is written.
struct DebutEpreuve {
  WriteStatus statut;
  bool deja = false;
  bool fermee = false;  // the check was closed meanwhile
  OuvertureEpreuve ouverture;
};
DebutEpreuve debut_epreuve(int classe, const std::string& prenom);

// The pupil's answers so far into his line (fini when he answered every question), and the
// attempts of the try (d.tentatives_tour) into the fact file, written together; the opening may
// have been closed meanwhile: his answers are kept all the same.
WriteStatus enregistrement_epreuve(Donnees& d, const ResultatEpreuve& r);

}  // namespace vimbalo
