#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/modele/tentative.h"

namespace vimbalo {

inline constexpr int max_classes = 10;
inline constexpr int max_eleves_fichier = 35;  // slots a roster file can fill
inline constexpr int max_eleves_classe = 30;   // pupils the screens allow and show
inline constexpr int nb_niveaux = 4;

// The module-wide data every window shares. Slots are 1-based as in the files; slot 0 is unused.
// Counters are plain ints, far wider than any count a class reaches: they never wrap around.
struct Donnees {
  // Class list ("classes").
  std::array<std::string, 11> nom_classe{};
  int nb_classes = 0;
  int classe_courante = 1;
  bool premier_lancement = false;

  // Roster of classe_courante ("classe.00N"), nine parallel fields per pupil.
  std::array<std::string, 36> prenom{};
  std::array<std::string, 36> mot_de_passe_eleve{};
  std::array<std::string, 36> niveau_eleve{};
  std::array<std::string, 36> nb_parties_100{};
  std::array<std::string, 36> nb_parties_multi{};
  std::array<std::string, 36> moyenne_100{};
  std::array<std::string, 36> temps_100{};
  std::array<std::string, 36> moyenne_multi{};
  std::array<std::string, 36> temps_multi{};
  int nb_eleves = 0;
  int eleve_courant = 0;
  // Pupil lines beyond the 35 slots, decoded as read, and the class whose roster held them:
  // every rewrite of that roster puts them back after the pupils, so that none is lost.
  std::vector<std::string> lignes_noms_en_trop;
  int classe_noms_en_trop = 0;
  // The roster's first line as read or last written (its header; "" for none): with the class's
  // name, what the end of a turn checks to be still saving into the class it loaded.
  std::string entete_noms;
  // Each pupil's «Temps de réflexion» as the administration screen shows it: the value of his
  // "reflexion" setting in the fact file (not a roster field), "" when he has none. It moves
  // with the pupil's nine fields.
  std::array<std::string, 36> reflexion_eleve{};
  // The same for his other settings of that line: "voix" («Lire les questions à voix haute»,
  // "oui"), and his display profile: "taille" of the question ("1.5", "2"), "espacement" and
  // "contraste" ("oui"), "police" ("andika", "opendyslexic").
  std::array<std::string, 36> voix_eleve{};
  std::array<std::string, 36> taille_eleve{};
  std::array<std::string, 36> espacement_eleve{};
  std::array<std::string, 36> contraste_eleve{};
  std::array<std::string, 36> police_eleve{};
  // The play screen's pupil: his questions are read aloud, and his display profile.
  bool voix_du_tour = false;

  // Options of classe_courante ("options.00N"). Values stay text, as typed by the teacher.
  std::string mot_de_passe_maitre;
  std::string mot_de_passe_enfant = "non";
  std::string chronometre_ouinon = "oui";
  std::array<std::string, 6> nbx_niveau{};  // slots 1..4 the levels, 5 the "all levels" slot
  std::array<std::string, 6> tps_niveau{};
  // choix_table[k][N] is the flag of table k (1..9) at level N (1..5): the nine arrays
  // choix_table1 .. choix_table9 held as one table so that loops can walk them.
  std::array<std::array<int, 6>, 10> choix_table{};
  // tables_niveau[N][k] == k when table k is asked at level N, else 0.
  std::array<std::array<int, 10>, 5> tables_niveau{};
  // The facts each level asks (slots 1..4, 5 the "all levels" slot): an EnsembleFaits, 0 the
  // ticked tables. Kept in the fact file's first line, not in the options file.
  std::array<int, 6> ensemble_niveau{};

  // The turn being played.
  bool jeu_100 = false;
  bool jeu_multimaxi = false;
  // «Mes erreurs»: a turn of "Le 100 %"'s length on the pupil's weak multiplications, written
  // into the fact file only.
  bool jeu_erreurs = false;
  int niveau_courant = 0;
  int nb_bonnes_reponses = 0;
  int nb_mauvaises_reponses = 0;
  double heure_debut = 0;  // monotonic clock reading, seconds
  int duree = 0;           // whole seconds
  // The factor of the thinking time for eleve_courant (his «Temps de réflexion»): 1, 1.5 or 2.
  double facteur_reflexion = 1.0;
  // Every answer of the turn, in order, for the fact file ("faits.00N").
  std::vector<Tentative> tentatives_tour;
  // The class's fluency threshold as the administration screen shows it: an answer right in
  // less than this many tenths of a second counts towards a known multiplication.
  int seuil_faits = 30;

  // Podium of the current pupil's level: empty 100 % place "1001", empty Multi Maxi place "0".
  std::array<std::string, 4> record100_nom{};
  std::array<std::string, 4> record100_temps{};
  std::array<std::string, 4> recordmulti_nom{};
  std::array<std::string, 4> recordmulti_nombre{};

  // Screen flags.
  int etape = 0;
  int ignorer_evenement = 0;  // -1: drop the next key release / class-list selection
  bool classe_choisie = false;
  bool nouvelle_classe = false;
  // Classes whose master password was typed during this visit to the teacher's screens (at the
  // gate, at the administration screen's prompt, or set there): each as its name and that
  // password as stored, never as a number, which another class may take. Cleared when the
  // administration screen hands back to the play screen.
  std::vector<std::pair<std::string, std::string>> classes_ouvertes;
};

// A field of the roster in memory: one text per pupil slot.
using ChampEleve = std::array<std::string, 36> Donnees::*;

// The nine fields of a pupil line, in file order: whatever reads, writes or moves a pupil takes
// them together. From index 3 on, the statistics of the two games.
inline constexpr std::array<ChampEleve, 9> champs_ligne_eleve{
    &Donnees::prenom,         &Donnees::mot_de_passe_eleve, &Donnees::niveau_eleve,
    &Donnees::nb_parties_100, &Donnees::nb_parties_multi,   &Donnees::moyenne_100,
    &Donnees::temps_100,      &Donnees::moyenne_multi,      &Donnees::temps_multi,
};
inline constexpr std::size_t premiere_statistique = 3;

// A pupil's setting kept in his line of the fact file ("clé=valeur") that the administration
// screen shows and changes: the text in memory per slot, and the value that means "as if none".
struct ReglageEleve {
  const char* cle;
  ChampEleve valeurs;
  const char* neutre;
};
// Whatever moves or clears a pupil moves or clears these with his nine fields.
inline constexpr std::array<ReglageEleve, 6> reglages_eleve{{
    {"reflexion", &Donnees::reflexion_eleve, "1"},
    {"voix", &Donnees::voix_eleve, "non"},
    {"taille", &Donnees::taille_eleve, "1"},
    {"espacement", &Donnees::espacement_eleve, "non"},
    {"contraste", &Donnees::contraste_eleve, "non"},
    {"police", &Donnees::police_eleve, "normale"},
}};

}  // namespace vimbalo
