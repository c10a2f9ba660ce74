#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/fichiers/fichier_texte.h"
#include "data/partage/verrou.h"

namespace vimbalo {

// An operation on the files of several classes (a class deleted and the later ones renumbered,
// the files left under a number put aside, several files of a class rewritten together) is
// all-or-nothing across a crash: its plan is written to the journal first, then carried out, and
// the journal removed. A program that finds the journal (a Vimbalo that crashed, or a disk that
// failed in the middle) finishes that plan under the folder's lock before anything reads a class.
// Every step is taken under the folder's lock only: its token is checked again before each
// rename and each write, and a program that lost it (frozen past the lock's time limit, another
// computer took the folder over and finished its plan) does nothing more, not even undo.
//
// The plan is a list of stages; each stage is a list of renames whose sources and targets are all
// different names, so that the files tell which renames of a stage are done (the source is gone).
// The journal is rewritten after each stage but the last, so that a stage is never replayed
// after the next one began. Then the class list is rewritten, when the plan changes it.
//
// The journal, ".journal_classes" in the data folder, Windows-1252 text with CR LF ends:
//   Vimbalo : journal des classes
//   etape 3            (a stage of 3 renames, then its 3 pairs of lines: source, target)
//   classe.002
//   classe.002.supprimee
//   ...
//   remplace 2         (at most one, after the stages: renames over the target, see below)
//   .classe.002.salle-3-1a2b3c4d.812.0123456789abcdef.tmp
//   classe.002
//   ...
//   classes 2          (the class list to write, 2 names; "classes -" when it stays as it is)
//   CP
//   CM2
//
// A stage of replacements (written by ecrire_ensemble, ecriture_ensemble.h) renames new files,
// each written beforehand under a temporary name of its own target, over the files they replace:
// it is only ever carried forward, never undone.
//
// Anything in the data folder may have been written by any pupil's account: a journal is run
// only when every name in it is a bare name of a class's files (famille_de_classe: the files of
// a class, their set-aside and their moving names; an `etape` renames a file to a name of the
// same kind of file, a replacement renames a temporary name of a class file or of "classes" to
// that very file) and every class name keeps the rule of nom_classe.h. A journal that cannot be
// read, is refused or cannot be finished is set aside, never deleted (see reprise_du_journal).
inline constexpr const char* nom_journal_classes = ".journal_classes";
// A journal set aside: this, then the date and a random part.
inline constexpr const char* debut_journal_mis_de_cote = ".journal_classes.refuse.";

struct PlanClasses {
  using Renommages = std::vector<std::pair<std::string, std::string>>;
  std::vector<Renommages> etapes;
  // Carried out after the stages: (temporary name, file), the new file over the old one.
  Renommages remplacements;
  std::optional<std::vector<std::string>> liste;  // the class list once the plan is carried out
  // For the program that writes the replacements, not kept in the journal: the print of each
  // new file (as remplacements, "" for none), noted in the folder's record of versions just
  // before its rename (generations.h).
  std::vector<std::string> empreintes;
};

// Why a journal holding this plan would be refused, "" when it would be run.
std::string refus_du_plan(const PlanClasses& plan);

struct ExecutionPlan {
  WriteStatus statut;  // success, or the first step that failed
  // When a step failed: the plan that puts everything back as it was before the plan began,
  // built from the renames done (the class list as it was, `avant`, when the plan changed it).
  // The replacements are not in it: they are only carried forward.
  PlanClasses inverse;
  bool commence = false;  // the journal was written: something may have been done
  // The folder's lock was no longer ours at a step: nothing more was done, and whoever took the
  // folder over carries the journal forward (it may have already).
  bool repris_ailleurs = false;
  // The step failed because it can never be done (a rename's target taken, a replacement that is
  // not a file): whoever tries again fails the same way.
  bool impossible = false;
  // The journal removed at the end, kept open until this plan's outcome goes: the disk frees it
  // then, once the caller gave the lock back (GardeDesRemplaces).
  std::shared_ptr<GardeDesRemplaces> journal_retire;
};

// With the folder's lock `verrou` held: writes the plan to the journal, then carries it out
// (see above). When a step fails, nothing more is done and the journal stays as it was last
// written. A plan that refus_du_plan refuses (or whose `avant` breaks the class names' rule) is
// not begun.
ExecutionPlan executer_plan(const Verrou& verrou, const PlanClasses& plan,
                            const std::optional<std::vector<std::string>>& avant);

// Carries out a plan, and when a step fails puts back what was done (itself through the journal,
// and only while the lock is still ours). A failure's reason ends with what state the folder is
// left in: as it was, finished by the computer that took the folder over, or to be finished or
// put back by the next program that takes the folder's lock.
WriteStatus plan_tout_ou_rien(const Verrou& verrou, const PlanClasses& plan,
                              const std::optional<std::vector<std::string>>& avant);

// With the folder's lock held: when a journal is there, finishes its plan. A journal that cannot
// be read, is refused, or can never be finished (ExecutionPlan::impossible) is renamed out of
// the way (debut_journal_mis_de_cote, the date, a random part) and the teacher is to be told
// (avis_journal_mis_de_cote); the classes are then usable as they are. Success when there is no
// journal left to run; a failure when the lock was lost on the way, or the disk failed (the
// journal then stays, for the next program to finish).
WriteStatus reprise_du_journal(const Verrou& verrou);

// The data folder's lock (verrou_du_dossier), once the journal's plan is finished: whoever takes
// the lock to read and write the files of a class takes it this way. When the plan cannot be
// finished, the lock is given back and erreur says why.
TentativeVerrou verrou_du_dossier_en_ordre();

// For the reader of a class: when a journal is there, takes the folder's lock and finishes it (it
// waits for another computer in the middle of it). Success when the classes can be read.
ReadStatus classes_en_ordre();

// For the start: classes_en_ordre, but a journal that cannot be finished now (the lock held
// elsewhere, a failing disk) never stops the classes from being read: the teacher is told why
// (avis_journal_mis_de_cote), and the saves, which finish the journal first, wait for it. False
// in that case.
bool classes_en_ordre_sinon_avis();

// What this program has to tell the teacher of the journal since it was last asked, in French
// (the file set aside, and that a deletion or restore under way elsewhere may have to be done
// again; or an operation that could not be finished); nullopt when nothing. Each journal set
// aside is told once, by the program that set it aside.
std::optional<std::string> avis_journal_mis_de_cote();

// For the tests: called before each step of a plan (each rename, each writing of the journal or
// of the class list, the removal of the journal; in ecrire_ensemble each temporary file first)
// with its rank, counted in essai_rang_etape; a step for which it returns an errno fails with it.
inline int (*essai_avant_etape)(int rang) = nullptr;
inline int essai_rang_etape = 0;
// The errno the hook gives the next step, 0 to go on.
int panne_d_essai();

}  // namespace vimbalo
