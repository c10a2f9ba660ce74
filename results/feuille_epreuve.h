#pragma once

#include <string>
#include <vector>

#include "data/epreuve/epreuve.h"

namespace vimbalo {

// What the sheets of «L'épreuve» hold, without Qt: the class's, one row per pupil with his score
// at each check, dated, and the class's median; a pupil's, his answers at a check and his scores
// at the earlier ones.

// "02/01/2027" from "2027-01-02 14:05:33".
std::string date_epreuve(const std::string& quand);

struct FeuilleClasseEpreuve {
  std::vector<std::string> dates;  // one column per check, oldest first
  struct Ligne {
    std::string prenom;
    std::vector<std::string> scores;  // "21/25", "3/25 (pas fini)", "" when not taken
  };
  std::vector<Ligne> lignes;          // the pupils in the order given
  std::vector<std::string> medianes;  // per check, "20,5": of the pupils who took it; "" none
};

FeuilleClasseEpreuve feuille_classe_epreuve(const FichierEpreuve& f,
                                            const std::vector<std::string>& prenoms);

struct FeuilleEleveEpreuve {
  std::string date;  // of the check shown: the last one he took
  std::string score;
  struct Ligne {
    std::string question;  // "7 × 8"
    std::string reponse;   // what he typed, "—" when the time ran out
    bool juste = false;
    std::string temps;  // "2,3 s", "temps écoulé"
  };
  std::vector<Ligne> lignes;
  std::vector<std::string> avant;  // "02/01/2027 : 18/25", the earlier checks he took
};

// nullopt-like: an empty date when he took no check.
FeuilleEleveEpreuve feuille_eleve_epreuve(const FichierEpreuve& f, const std::string& prenom);

// The class sheet for the spreadsheet export: a heading, then "Prénom;02/01/2027;...", one row
// per pupil, the median row; ";" between fields, CR LF line ends. Empty when no check was held.
// The first names of the roster in memory, in its order.
std::vector<std::string> prenoms_epreuve(const Donnees& d);

std::string lignes_csv_epreuves(const FichierEpreuve& f, const std::vector<std::string>& prenoms);

}  // namespace vimbalo
