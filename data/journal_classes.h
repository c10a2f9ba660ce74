#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/fichier_texte.h"
#include "data/verrou.h"

namespace vimbalo {

// An operation on the files of several classes (a class deleted and the later ones renumbered,
// the files left under a number put aside) is all-or-nothing across a crash: its plan is written
// to the journal first, then carried out, and the journal removed. A program that finds the
// journal (a Vimbalo that crashed, or a disk that failed in the middle) finishes that plan under
// the folder's lock before anything reads a class.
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
//   classes 2          (the class list to write, 2 names; "classes -" when it stays as it is)
//   CP
//   CM2
inline constexpr const char* nom_journal_classes = ".journal_classes";

struct PlanClasses {
  using Renommages = std::vector<std::pair<std::string, std::string>>;
  std::vector<Renommages> etapes;
  std::optional<std::vector<std::string>> liste;  // the class list once the plan is carried out
};

struct ExecutionPlan {
  WriteStatus statut;  // success, or the first step that failed
  // When a step failed: the plan that puts everything back as it was before the plan began,
  // built from the renames done (the class list as it was, `avant`, when the plan changed it).
  PlanClasses inverse;
};

// Writes the plan to the journal, then carries it out (see above), the folder's lock held by the
// caller. When a step fails, nothing more is done and the journal stays as it was last written.
ExecutionPlan executer_plan(const PlanClasses& plan,
                            const std::optional<std::vector<std::string>>& avant);

// Carries out a plan, and when a step fails puts back what was done (itself through the journal).
// A failure's reason ends with what state the folder is left in: as it was, or to be finished or
// put back by the next program that takes the folder's lock.
WriteStatus plan_tout_ou_rien(const PlanClasses& plan,
                              const std::optional<std::vector<std::string>>& avant);

// With the folder's lock held: when a journal is there, finishes its plan. Success when there is
// none.
WriteStatus reprise_du_journal();

// The data folder's lock (verrou_du_dossier), once the journal's plan is finished: whoever takes
// the lock to read and write the files of a class takes it this way. When the plan cannot be
// finished, the lock is given back and erreur says why.
TentativeVerrou verrou_du_dossier_en_ordre();

// For the reader of a class: when a journal is there, takes the folder's lock and finishes it (it
// waits for another computer in the middle of it). Success when the classes can be read.
ReadStatus classes_en_ordre();

// For the tests: called before each step of a plan (each rename, each writing of the journal or
// of the class list, the removal of the journal) with its rank, counted in essai_rang_etape; a
// step for which it returns an errno fails with it.
inline int (*essai_avant_etape)(int rang) = nullptr;
inline int essai_rang_etape = 0;

}  // namespace vimbalo
