#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vimbalo {

// The one place that names the files of a class. A class's files are named after its number
// (".00N", class 10 gives ".000"); whatever moves, renumbers, sets aside or recognises the files
// of a class takes their names from here, so that a file added to a class is never forgotten by
// one of them.

std::string nom_fichier_noms(int classe);                // the roster, "classe.00N"
std::string nom_fichier_options(int classe);             // "options.00N"
std::string nom_fichier_record(int niveau, int classe);  // podiums of a level, "recordL.00N"
std::string nom_fichier_faits(int classe);               // the facts each pupil knows, "faits.00N"
std::string nom_fichier_epreuve(
    int classe);  // «L'épreuve»: its openings and answers, "epreuve.00N"

// Every data file of a class, in a fixed order: what goes with the class when its number changes
// or when it is deleted.
std::vector<std::string> fichiers_de_classe(int classe);

// The lock that says which computer has the class open on the administration screen. It names
// a computer, not the class's data: it never moves with the class.
std::string nom_verrou_edition(int classe);

// Whether `nom` is "classes", a file of fichiers_de_classe or an editing lock of any class.
bool nom_de_fichier_de_donnees(std::string_view nom);

}  // namespace vimbalo
