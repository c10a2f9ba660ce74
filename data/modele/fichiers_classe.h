#pragma once

#include <optional>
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

// The names a class's files go by, besides their own: what the journal of the classes may
// rename, and nothing else.
enum class FormeNom {
  fichier,         // the file itself, "classe.002"
  mis_a_l_ecart,   // set aside by a deletion: "classe.002.supprimee", ".supprimee2"...; the kept
                   // name of a deleted class, "nom.002.supprimee", is one too
  en_deplacement,  // hidden between two stages of a renumbering: ".classe.002.deplacement", 2...
  temporaire,      // hidden new content on its way to the file, named as nom_temporaire_unique
                   // names it: ".classe.002.salle-3-1a2b3c4d.812.<16 hex digits>.tmp"
};

struct NomDeFamille {
  int classe = 0;       // 1 to max_classes (10 for ".000")
  std::string fichier;  // the file of the class it stands for: "classe.002", "nom.002"
  std::string genre;    // that file without its number: "classe", "record3", "nom"
  FormeNom forme = FormeNom::fichier;
};

// Which file of which class `nom` stands for, or nullopt: a bare name (no folder, nothing
// before or after) of exactly one of the forms above.
std::optional<NomDeFamille> famille_de_classe(std::string_view nom);

// Whether `nom` is a temporary name, as nom_temporaire_unique makes them, of the file `fichier`
// of this folder: "." + fichier + "." + host (letters, digits, dashes, 32 at most) + "-" + 8
// hexadecimal digits + "." + process id + "." + 16 hexadecimal digits + ".tmp".
bool nom_temporaire_de(std::string_view nom, std::string_view fichier);

// "", "2", "3"...: the rank that follows ".supprimee" or ".deplacement" in a name; nothing else.
bool rang_de_nom_valide(std::string_view rang);

}  // namespace vimbalo
