#include "data/fichiers_classe.h"

#include "data/donnees.h"
#include "data/nombres.h"

namespace vimbalo {

std::string nom_fichier_noms(int classe) { return "classe" + suffixe_classe(classe); }

std::string nom_fichier_options(int classe) { return "options" + suffixe_classe(classe); }

std::string nom_fichier_record(int niveau, int classe) {
  return "record" + std::to_string(niveau) + suffixe_classe(classe);
}

std::string nom_fichier_faits(int classe) { return "faits" + suffixe_classe(classe); }

std::string nom_fichier_epreuve(int classe) { return "epreuve" + suffixe_classe(classe); }

std::vector<std::string> fichiers_de_classe(int classe) {
  std::vector<std::string> noms{nom_fichier_noms(classe), nom_fichier_options(classe)};
  for (int n = 1; n <= nb_niveaux; ++n) noms.push_back(nom_fichier_record(n, classe));
  noms.push_back(nom_fichier_faits(classe));
  noms.push_back(nom_fichier_epreuve(classe));
  return noms;
}

std::string nom_verrou_edition(int classe) { return ".edition" + suffixe_classe(classe); }

bool nom_de_fichier_de_donnees(std::string_view nom) {
  if (nom == "classes") return true;
  // Class 10 and class 0 share ".000": the ten numbers name every suffix there is.
  for (int classe = 1; classe <= max_classes; ++classe) {
    if (nom == nom_verrou_edition(classe)) return true;
    for (const auto& f : fichiers_de_classe(classe))
      if (nom == f) return true;
  }
  return false;
}

}  // namespace vimbalo
