#include "data/classe/options.h"

#include <optional>
#include <string_view>
#include <vector>

#include "data/fichiers/cp1252.h"
#include "data/fichiers/nombres.h"
#include "data/fichiers/textes.h"

namespace vimbalo {
namespace {

// What a missing or short file cannot give: every level playable, nothing guarded.
constexpr std::string_view nbx_par_defaut = "5";
constexpr std::string_view tps_par_defaut = "5";
constexpr int drapeau_par_defaut = 1;

std::string etiquette_nbx(int n) {
  return "'Nombre de multiplication par tour pour niveau " + std::to_string(n);
}
std::string etiquette_tps(int n) {
  return "'Temps de reflexion pour chaque multiplication " + std::to_string(n);
}
std::string etiquette_tables(int n) { return "niveau " + std::to_string(n); }

constexpr int ligne_nbx(int n) { return 8 + 4 * (n - 1); }
constexpr int ligne_tps(int n) { return 10 + 4 * (n - 1); }
constexpr int ligne_tables(int n) { return 26 + 2 * (n - 1); }

// Line n (from 1) of the file, or the default when the file is missing or too short.
std::string ligne_ou(const std::optional<std::vector<std::string_view>>& lignes, int n,
                     std::string_view defaut) {
  if (lignes && n <= static_cast<int>(lignes->size())) return cp1252_to_utf8((*lignes)[n - 1]);
  return std::string(defaut);
}

void lire_jusqu_aux_tables(Donnees& d, const std::optional<std::vector<std::string_view>>& lignes) {
  d.mot_de_passe_maitre = ligne_ou(lignes, 2, "");
  d.mot_de_passe_enfant = ligne_ou(lignes, 4, "non");
  d.chronometre_ouinon = ligne_ou(lignes, 6, "oui");
  for (int n = 1; n <= nb_niveaux; ++n) {
    d.nbx_niveau[n] = ligne_ou(lignes, ligne_nbx(n), nbx_par_defaut);
    d.tps_niveau[n] = ligne_ou(lignes, ligne_tps(n), tps_par_defaut);
  }
}

// Nine flags separated by commas, blanks allowed. A flag the line does not reach is asked, so
// that a damaged file still leaves every level playable.
void lire_drapeaux(Donnees& d, int n, std::optional<std::string_view> ligne) {
  std::size_t debut = 0;
  for (int k = 1; k <= 9; ++k) {
    if (!ligne || ligne->empty() || debut > ligne->size()) {
      d.choix_table[k][n] = drapeau_par_defaut;
      continue;
    }
    auto virgule = ligne->find(',', debut);
    if (virgule == std::string_view::npos) virgule = ligne->size();
    // A flag too wide for an int saturates: 4294967297 is not 1, so the table is not asked.
    d.choix_table[k][n] = entier(ligne->substr(debut, virgule - debut));
    debut = virgule + 1;
  }
}

std::string ligne_drapeaux(const Donnees& d, int n) {
  std::string ligne;
  for (int k = 1; k <= 9; ++k) {
    if (k > 1) ligne += ',';
    ligne += nombre_signe(d.choix_table[k][n]);
  }
  return ligne;
}

// The lines of the options file of classe_courante as stored, views into the bytes that fichier
// receives; each value is decoded when it is taken. nullopt when there is no file to read.
std::optional<std::vector<std::string_view>> lignes_options(const Donnees& d, FileBytes& fichier) {
  fichier = read_file(nom_fichier_options(d.classe_courante), max_octets_options);
  if (!fichier.bytes) return std::nullopt;
  std::vector<std::string_view> lignes;
  LineReader lecteur(*fichier.bytes);
  while (const auto ligne = lecteur.next()) lignes.push_back(*ligne);
  return lignes;
}

}  // namespace

ReadStatus initialisation_options(Donnees& d) {
  FileBytes fichier;
  const auto lignes = lignes_options(d, fichier);
  lire_jusqu_aux_tables(d, lignes);
  for (int n = 1; n <= nb_niveaux; ++n) {
    const int l = ligne_tables(n);
    if (lignes && l <= static_cast<int>(lignes->size()))
      lire_drapeaux(d, n, (*lignes)[l - 1]);
    else
      lire_drapeaux(d, n, std::nullopt);
  }
  calcul_tables_niveau(d);
  return fichier.status;
}

ReadStatus lecture_options_classe(Donnees& d) {
  FileBytes fichier;
  lire_jusqu_aux_tables(d, lignes_options(d, fichier));
  return fichier.status;
}

FileContent contenu_parametres_du_jeu(const Donnees& d) {
  FileContent f{nom_fichier_options(d.classe_courante), {}, {}};
  const auto refuser = [&f](const std::string& texte, std::string_view ou) {
    if (!f.refusal.empty()) return;
    if (auto p = probleme_texte(texte, GenreTexte::parametre)) f.refusal = raison_refus(*p, ou);
  };
  refuser(d.mot_de_passe_maitre, "mot de passe maître");
  refuser(d.mot_de_passe_enfant, "mot de passe enfant");
  refuser(d.chronometre_ouinon, "chronomètre");
  for (int n = 1; n <= nb_niveaux; ++n) {
    refuser(d.nbx_niveau[n], "nombre de multiplications du niveau " + std::to_string(n));
    refuser(d.tps_niveau[n], "temps de réflexion du niveau " + std::to_string(n));
  }
  if (!f.refusal.empty()) return f;

  auto& l = f.lines;
  l.reserve(32);
  l.insert(l.end(), {"Mot de passe maitre :", d.mot_de_passe_maitre,
                     "Mot de passe enfant (oui/non) :", d.mot_de_passe_enfant,
                     "chronometre_ouinon (oui/non) :", d.chronometre_ouinon});
  for (int n = 1; n <= nb_niveaux; ++n)
    l.insert(l.end(), {etiquette_nbx(n), d.nbx_niveau[n], etiquette_tps(n), d.tps_niveau[n]});
  l.insert(l.end(), {"Quelles tables par niveau ?", "(1,2,3,4,5,6,7,8,9 1=oui, 0=non)"});
  for (int n = 1; n <= nb_niveaux; ++n)
    l.insert(l.end(), {etiquette_tables(n), ligne_drapeaux(d, n)});
  return f;
}

WriteStatus sauvegarde_parametres_du_jeu(const Donnees& d) {
  return write_file(contenu_parametres_du_jeu(d));
}

void parametres_premier_lancement(Donnees& d) {
  for (int n = 1; n <= 5; ++n) {
    d.nbx_niveau[n] = "5";
    d.tps_niveau[n] = "5";
  }
  d.mot_de_passe_maitre.clear();
  d.mot_de_passe_enfant = "non";
  d.chronometre_ouinon = "oui";
}

void calcul_tables_niveau(Donnees& d) {
  for (int n = 1; n <= nb_niveaux; ++n) {
    d.tables_niveau[n][0] = 0;
    for (int k = 1; k <= 9; ++k) d.tables_niveau[n][k] = d.choix_table[k][n] == 1 ? k : 0;
  }
}

}  // namespace vimbalo
