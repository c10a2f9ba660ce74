#pragma once

#include <string>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/modele/donnees.h"

namespace vimbalo {

// Bringing back a deleted class. A deletion sets the class's files aside under the names of
// noms_mis_a_l_ecart ("classe.002.supprimee", "options.002.supprimee", ...); beside them a
// small file, "nom.002.supprimee", keeps the class's name (the files themselves do not hold
// it). Sets aside from before, or put aside by "Nouveau", have no such file: they are known by
// their date and their first pupils.

struct ClasseMiseALEcart {
  int numero = 0;   // the class number its files were named after (10 for ".000")
  std::string fin;  // ".supprimee", ".supprimee2", ...
  std::string nom;  // as kept at its deletion; empty when unknown or illegible
  // A name was kept but breaks the rule of class names (nom_classe.h): shown «(nom illisible)».
  bool nom_illisible = false;
  long long date = 0;  // seconds since the epoch: its deletion, else the last change of its files
  int nb_eleves = 0;
  std::vector<std::string> premiers_prenoms;  // at most 3
  std::vector<std::string> fichiers;          // the files of the set, as they are named now
};

// The file that keeps the name of a class whose files are set aside with `fin`.
std::string nom_fichier_nom_mis_a_l_ecart(int classe, const std::string& fin);

// Every set of files put aside in the data folder, the most recent first.
std::vector<ClasseMiseALEcart> classes_mises_a_l_ecart();

// Before a class is deleted: keeps its name beside the set its files are about to be put aside
// as. Returns the file written, "" when it could not be (the deletion goes on: the class is then
// known by its date and pupils).
std::string garder_nom_classe_supprimee(int classe, const std::string& nom);
// The deletion failed: the name kept for it goes.
void oublier_nom_classe_supprimee(const std::string& fichier);

// "12/03/2027".
std::string date_courte(long long secondes);

// The name a restored class takes: its own when kept and still free, with " (2)" and so on when
// another class has it (the name cut short if it must, to keep within the letters a class name
// may have); "Retrouvée le 12/03/2027" when unknown.
std::string nom_de_restauration(const Donnees& d, const ClasseMiseALEcart& c);

// Under the data folder's lock: the set's files take the names of the next free class number,
// nb_classes + 1, and the class list gains `nom` there. Nothing of it may be at that number
// already (the screen sets such files aside first). The class list written is the one on disk
// with the class at its end (refused when it no longer ends at nb_classes); nom_classe then
// holds it. `nom` keeps the rule of class names, beside the classes on disk. The renames and the
// list go through the journal of the classes (journal_classes.h): all or nothing across a crash; on
// failure memory stays as it was and the status says what state the folder is in.
WriteStatus restauration_classe(Donnees& d, const ClasseMiseALEcart& c, const std::string& nom);

}  // namespace vimbalo
