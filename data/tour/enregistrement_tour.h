#pragma once

#include <functional>

#include "data/fichiers/ecriture_atomique.h"
#include "data/modele/donnees.h"

namespace vimbalo {

struct ResultatTour {
  // The place won on the podium as it stands on disk, 0 for none; always 0 for a turn that was
  // not written (the podium in memory is then the one on disk, or the one read before).
  int place = 0;
  // The pupil's line is no longer in the roster (deleted or renamed on another computer since
  // the class was read): nothing was written, the files are as they were.
  bool eleve_introuvable = false;
  // The class at this number is no longer the one the turn was played in (its name in the class
  // list or its roster's first line changed: a class deleted or renamed on another computer):
  // nothing was written, the files are as they were.
  bool classe_changee = false;
  WriteStatus statut;  // the first failure, or success
  // The turn's files are in the classes journal but not all in place (a disk error, the lock
  // taken over in the middle): the next program that takes the folder's lock puts them in
  // place, so the turn counts. Otherwise a failed statut means none of them was written.
  bool a_terminer = false;
  // The fact file left alone or not written (see faits_du_tour): the turn itself was saved.
  WriteStatus faits;
};

// The end of a turn (the statistics of eleve_courant and the podium of the level), in a data
// folder that other computers may be writing at the same time. Under the data folder's lock
// (milliseconds), the roster and the level's record file are read as they are on disk now, and
// only this turn is applied to them:
// - the pupil's line is found by its first name (at its place in memory first, else the one line
//   of that name); its statistics as on disk are updated with the turn (mise_a_jour_statistiques)
//   and its fields 3 to 9 written in the signed numeric form; every other line, the header and
//   lines beyond those the program loads included, is written back exactly as it stands;
// - the podium in memory is replaced by the one on disk, then the turn ranked into it
//   (classement_100, classement_multi) and the file rewritten;
// - the pupil's statistics in memory become those written;
// - the turn's attempts go into the pupil's line of the fact file (faits_du_tour).
// The three files are written as one (ecrire_ensemble): all of them, or none.
// The new files are written and flushed before the lock is taken, from the files as they stand
// then (EnsemblePrepare, ensemble_prepare.h): under the lock, the turn is applied to the files
// read there as above, and a file that comes out with the very content prepared is only renamed;
// one that another computer changed meanwhile is written there. What lands is always the turn
// applied to the files as they are under the lock.
// First of all, the class at classe_courante must still be the one loaded (see classe_changee).
// When the lock cannot be had within a few seconds, or a file exists but cannot be read, nothing
// is written and the status says why; the turn is then counted in memory only, and ranked into
// no podium.
ResultatTour enregistrement_du_tour(Donnees& d);

namespace pour_les_tests {
// When set, runs in enregistrement_du_tour once the turn's new files are written beside their
// targets, just before the folder's lock is taken: where a test lets another program save, or
// this one die.
inline std::function<void()> avant_le_verrou_du_tour;
}  // namespace pour_les_tests

// The end of a turn of «Mes erreurs»: the turn's attempts into the pupil's line of the fact file
// (faits_du_tour), under the data folder's lock, and nothing else: the class must still be the
// one loaded (else classe_changee) and the roster is read only to check that the pupil is still
// in it (else eleve_introuvable); nothing is written then. His statistics and the podiums keep
// their meaning. `statut` (and `faits`) say why the file was not written.
ResultatTour enregistrement_des_tentatives(Donnees& d);

}  // namespace vimbalo
