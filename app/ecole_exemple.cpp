#include "app/ecole_exemple.h"

#include <array>
#include <string>
#include <vector>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/modele/donnees.h"

namespace vimbalo {
namespace {

struct Eleve {
  const char* prenom;
  const char* niveau;
};

struct Classe {
  const char* nom;
  std::vector<Eleve> eleves;
};

const std::array<Classe, 2> classes{{
    {"CE1 de Mme Lefèvre",
     {{"Léa", "1"}, {"Hugo", "1"}, {"Chloé", "2"}, {"Nathan", "1"}, {"Inès", "2"}, {"Lucas", "2"}}},
    {"CM1 de M. Garnier",
     {{"Zoé", "3"},
      {"Théo", "3"},
      {"Manon", "4"},
      {"Rayan", "3"},
      {"Jade", "4"},
      {"Louis", "3"},
      {"Anaïs", "4"},
      {"Gabriel", "4"}}},
}};

// Per level: multiplications in a turn, seconds per multiplication, tables asked.
struct Niveau {
  const char* nbx;
  const char* tps;
  std::array<int, 10> tables;
};

const std::array<Niveau, 5> niveaux{{
    {"", "", {}},
    {"5", "10", {0, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
    {"8", "8", {0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
    {"10", "6", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
    {"10", "5", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
}};

void remplir_options(Donnees& d) {
  d.mot_de_passe_maitre.clear();
  d.mot_de_passe_enfant = "non";
  d.chronometre_ouinon = "oui";
  for (int n = 1; n <= nb_niveaux; ++n) {
    d.nbx_niveau[n] = niveaux[n].nbx;
    d.tps_niveau[n] = niveaux[n].tps;
    for (int k = 1; k <= 9; ++k) d.choix_table[k][n] = niveaux[n].tables[k];
  }
  calcul_tables_niveau(d);
}

}  // namespace

WriteStatus creer_ecole_exemple() {
  if (file_size("classes")) return WriteStatus::success();
  Donnees d;
  d.nb_classes = static_cast<int>(classes.size());
  for (int c = 1; c <= d.nb_classes; ++c) d.nom_classe[c] = classes[c - 1].nom;
  // The class list goes last: until it exists, a half-made school is made again from scratch.
  for (int c = 1; c <= d.nb_classes; ++c) {
    d.classe_courante = c;
    const auto& eleves = classes[c - 1].eleves;
    d.nb_eleves = static_cast<int>(eleves.size());
    for (int i = 1; i <= d.nb_eleves; ++i) {
      d.prenom[i] = eleves[i - 1].prenom;
      d.mot_de_passe_eleve[i].clear();
      d.niveau_eleve[i] = eleves[i - 1].niveau;
      for (auto* champ : {&d.nb_parties_100, &d.nb_parties_multi, &d.moyenne_100, &d.temps_100,
                          &d.moyenne_multi, &d.temps_multi})
        (*champ)[i] = "0";
    }
    remplir_options(d);
    if (auto s = sauvegarde_noms(d); !s.ok()) return s;
    if (auto s = sauvegarde_parametres_du_jeu(d); !s.ok()) return s;
  }
  return sauvegarde_liste_classes(d);
}

}  // namespace vimbalo
