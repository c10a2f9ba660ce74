#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"
#include "data/modele/fichiers_classe.h"
#include "data/partage/verrou.h"

namespace vimbalo {

// The administration screen on a data folder that other computers share.
//
// While a class is open on the administration screen, pupils go on playing on the other
// computers and their statistics change on disk. The screen's save therefore merges: it takes
// from the screen the names, passwords, levels and order of the pupils, the class list and the
// class's options, and from the roster as it is on disk now the statistics (fields 4 to 9) of
// every pupil the teacher did not delete.
//
// Wiring, for the screen:
// 1. When a class is opened for editing: `TentativeVerrou t = verrou_edition_classe(classe)`.
//    If !t.tenu(), the class is open on another computer (t.raison(): "occupé par l'ordinateur
//    « salle-3 » depuis 10 h 32"; t.occupant->hote is the host name): show it, read only.
//    Otherwise keep t.verrou while the class stays open, call t.verrou.rafraichir() every
//    periode_rafraichissement_edition (a timer), and release it (rendre(), or destroy it) when
//    the screen leaves the class. A lock left by a computer that crashed is taken over once
//    nobody refreshed it for peremption of reglage_verrou_edition; one left by a process of this
//    computer that is gone, at once. A second attempt by the same process while it holds the
//    lock is refused like any other: release first.
// 2. Right after reading the roster (initialisation_noms): `suivi = suivi_du_chargement(d)`.
// 3. Whenever the screen adds, removes or moves pupils, suivi.ligne_lue moves with the pupil's
//    nine fields (a new pupil gets 0).
// 4. At the save step: `sauvegarde_administration(d, suivi)` instead of sauvegarde_liste_classes,
//    sauvegarde_noms and sauvegarde_parametres_du_jeu. It updates the statistics in memory and
//    the suivi to match what it wrote.

// What the screen remembers of the roster it read, so that the save finds in the file as it is
// now the line each of its pupils came from.
struct SuiviRoster {
  // Field 1 of each pupil line read (or last written), in file order: line k at index k - 1.
  std::vector<std::string> prenoms_lus;
  // Per slot 1..35: the line (1-based, into prenoms_lus) the pupil came from; 0 for a pupil
  // created on the screen.
  std::array<int, 36> ligne_lue{};
  // The class's name in the class list when it was read (or last written): the save finds the
  // class under its number only if that is still its name there. None for a class created on
  // the screen and not written yet: the save adds it at the end of the list.
  std::optional<std::string> nom_classe_lu;
};

// Pupil i came from line i, and the class is nom_classe(classe_courante): to be taken right
// after initialisation_noms.
SuiviRoster suivi_du_chargement(const Donnees& d);

struct ResultatAdministration {
  // Once written: one success per file, in the order written: "classes", the roster, the
  // options, then the fact file when it was written (faits_de_l_administration). They are
  // written as one (ecrire_ensemble): otherwise a single failure, and nothing written unless
  // a_terminer.
  std::vector<WriteStatus> statuts;
  // When the roster exists but cannot be read: why, as its reading said.
  ReadStatus lecture;
  // The fact file left alone (it cannot be read, or is of a later version): why. The class
  // itself is saved; the file's lines wait for a file this program can read.
  WriteStatus faits;
  // The files are in the classes journal but not all in place: the next program that takes the
  // folder's lock puts them in place (the save counts; the screen's suivi follows it).
  bool a_terminer = false;
  bool ok() const;
  WriteStatus premier_echec() const;  // success when every file was written
};

// The save step, under the data folder's lock (milliseconds):
// - the class list as it is on disk now (other computers may have created, renamed or deleted
//   classes), with this screen's own change only: the name of classe_courante, at its number when
//   that is still the class read there (suivi.nom_classe_lu), at the end of the list for a new
//   class; nom_classe and nb_classes then hold that list. Refused, nothing written, when the
//   class is no longer at its number, when a new class would not come right after the last one,
//   or when another class of the list has its name;
// - the options of classe_courante as on the screen;
// - the roster: the pupils of the screen in its order, fields 1 to 3 as on the screen; fields 4
//   to 9 from the disk line the pupil came from when it is still there (found by its first name
//   as read: at the line it was read from, else the first unclaimed line of that name), else as
//   on the screen; empty statistics become "0", as sauvegarde_noms does. The lines of pupils the
//   teacher deleted are dropped. Lines the screen never read (beyond what it loads, or written by
//   hand since) are kept exactly, once, after the screen's pupils; they become the lines aside
//   in memory (lignes_noms_en_trop).
ResultatAdministration sauvegarde_administration(Donnees& d, SuiviRoster& suivi);

inline constexpr ReglageVerrou reglage_verrou_edition{std::chrono::seconds(60),
                                                      std::chrono::milliseconds(0)};
inline constexpr std::chrono::seconds periode_rafraichissement_edition{15};
// One attempt, without waiting (a lock that looks stale is watched for a second before it is
// broken).
TentativeVerrou verrou_edition_classe(int classe);

}  // namespace vimbalo
