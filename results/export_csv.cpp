#include "results/export_csv.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/fichiers/nombres.h"

namespace vimbalo {

// A text a spreadsheet would run as a formula (=2+3 shows 5, and worse ones reach other programs)
// starts with an apostrophe, which spreadsheets read as the mark of a text.
std::string champ_csv(const std::string& brut) {
  const bool formule =
      !brut.empty() && std::string_view("=+-@\t\r").find(brut[0]) != std::string_view::npos;
  const std::string texte = formule ? "'" + brut : brut;
  if (texte.find_first_of(";\"\r\n") == std::string::npos) return texte;
  std::string cite = "\"";
  for (char c : texte) {
    if (c == '"') cite += '"';
    cite += c;
  }
  return cite + "\"";
}

namespace {

// Stored numbers are written plainly (no leading blank) so that spreadsheets read numbers.
std::string nombre_csv(const std::string& stocke) { return std::to_string(nombre(stocke)); }

void ligne(std::string& sortie, const std::vector<std::string>& champs) {
  for (std::size_t i = 0; i < champs.size(); ++i) {
    if (i > 0) sortie += ';';
    sortie += champs[i];
  }
  sortie += "\r\n";
}

void ligne_eleve(std::string& sortie, const Donnees& d, int i) {
  const auto k = static_cast<std::size_t>(i);
  ligne(sortie, {nombre_csv(d.niveau_eleve[k]), champ_csv(d.prenom[k]),
                 nombre_csv(d.nb_parties_100[k]), nombre_csv(d.moyenne_100[k]),
                 nombre_csv(d.temps_100[k]), nombre_csv(d.nb_parties_multi[k]),
                 nombre_csv(d.moyenne_multi[k]), nombre_csv(d.temps_multi[k])});
}

}  // namespace

std::string contenu_csv(const Donnees& d, const statistiques_classe& s) {
  std::string sortie = "\xEF\xBB\xBF";
  ligne(sortie, {"Niveau", "Prénom", "Parties au 100 %", "Réussite moyenne au 100 % (%)",
                 "Temps moyen au 100 % (s)", "Parties au Multi Maxi",
                 "Multiplications moyennes au Multi Maxi", "Temps moyen au Multi Maxi (s)"});
  const int n = std::clamp(d.nb_eleves, 0, max_eleves_fichier);
  for (int l = 1; l <= nb_niveaux; ++l)
    for (int i = 1; i <= n; ++i)
      if (nombre(d.niveau_eleve[static_cast<std::size_t>(i)]) == l) ligne_eleve(sortie, d, i);
  sortie += "\r\n";
  for (int l = 1; l <= nb_niveaux; ++l) {
    const auto k = static_cast<std::size_t>(l);
    ligne(sortie,
          {"Moyenne niveau " + std::to_string(l), "", std::to_string(s.nb_parties_100_niveau[k]),
           std::to_string(s.moyenne_100_niveau[k]), std::to_string(s.temps_100_niveau[k]),
           std::to_string(s.nb_parties_multi_niveau[k]), std::to_string(s.moyenne_multi_niveau[k]),
           std::to_string(s.temps_multi_niveau[k])});
  }
  ligne(sortie, {"Moyenne classe", "", std::to_string(s.nb_parties_100_classe),
                 std::to_string(s.moyenne_100_classe), std::to_string(s.temps_100_classe),
                 std::to_string(s.nb_parties_multi_classe), std::to_string(s.moyenne_multi_classe),
                 std::to_string(s.temps_multi_classe)});
  return sortie;
}

}  // namespace vimbalo
