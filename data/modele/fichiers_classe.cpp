#include "data/modele/fichiers_classe.h"

#include "data/fichiers/nombres.h"
#include "data/modele/donnees.h"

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

namespace vimbalo {
namespace {

bool chiffres(std::string_view texte, bool hexa) {
  if (texte.empty()) return false;
  for (const char c : texte)
    if (!((c >= '0' && c <= '9') || (hexa && c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool commence_par(std::string_view texte, std::string_view debut) {
  return texte.size() >= debut.size() && texte.compare(0, debut.size(), debut) == 0;
}

// What follows "classe.002" in a set-aside or moving name: ".supprimee" and its rank.
bool suite_marquee(std::string_view suite, std::string_view marque) {
  return commence_par(suite, marque) && rang_de_nom_valide(suite.substr(marque.size()));
}

// The forms a file of class `classe` may take, its own name being `fichier`.
std::optional<FormeNom> forme_de(std::string_view nom, std::string_view fichier) {
  if (nom == fichier) return FormeNom::fichier;
  if (commence_par(nom, fichier) && suite_marquee(nom.substr(fichier.size()), ".supprimee"))
    return FormeNom::mis_a_l_ecart;
  if (nom.empty() || nom[0] != '.') return std::nullopt;
  const std::string_view cache = nom.substr(1);
  if (commence_par(cache, fichier) && suite_marquee(cache.substr(fichier.size()), ".deplacement"))
    return FormeNom::en_deplacement;
  if (nom_temporaire_de(nom, fichier)) return FormeNom::temporaire;
  return std::nullopt;
}

}  // namespace

bool rang_de_nom_valide(std::string_view rang) {
  if (rang.empty()) return true;
  // At most nine digits: a rank is never that high, and it reads back as a number.
  if (rang.size() > 9 || !chiffres(rang, false) || rang[0] == '0') return false;
  return !(rang.size() == 1 && rang[0] == '1');
}

bool nom_temporaire_de(std::string_view nom, std::string_view fichier) {
  constexpr std::string_view fin = ".tmp";
  if (nom.size() < 1 + fichier.size() + 1 + fin.size() || nom[0] != '.' ||
      nom.compare(1, fichier.size(), fichier) != 0 || nom[1 + fichier.size()] != '.' ||
      nom.substr(nom.size() - fin.size()) != fin)
    return false;
  // host-key.pid.random
  std::string_view reste = nom.substr(2 + fichier.size());
  reste.remove_suffix(fin.size());
  const auto p2 = reste.rfind('.');
  if (p2 == std::string_view::npos || reste.size() - p2 - 1 != 16 ||
      !chiffres(reste.substr(p2 + 1), true))
    return false;
  const auto p1 = reste.rfind('.', p2 == 0 ? 0 : p2 - 1);
  if (p1 == std::string_view::npos || p1 >= p2) return false;
  const std::string_view pid = reste.substr(p1 + 1, p2 - p1 - 1);
  if (pid.size() > 10 || !chiffres(pid, false)) return false;
  const std::string_view hote_cle = reste.substr(0, p1);
  if (hote_cle.size() < 10 || hote_cle.size() > 32 + 9 || hote_cle[hote_cle.size() - 9] != '-' ||
      !chiffres(hote_cle.substr(hote_cle.size() - 8), true))
    return false;
  for (const char c : hote_cle.substr(0, hote_cle.size() - 9))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
      return false;
  return true;
}

std::optional<NomDeFamille> famille_de_classe(std::string_view nom) {
  // Class 10 and class 0 share ".000": numbers 1 to 10 name every suffix there is.
  for (int classe = 1; classe <= max_classes; ++classe) {
    std::vector<std::string> fichiers = fichiers_de_classe(classe);
    fichiers.push_back("nom" + suffixe_classe(classe));
    for (const auto& f : fichiers) {
      const auto forme = forme_de(nom, f);
      // The kept name of a deleted class is only ever a set-aside name.
      if (!forme || (f.rfind("nom.", 0) == 0 && *forme != FormeNom::mis_a_l_ecart)) continue;
      return NomDeFamille{classe, f, f.substr(0, f.size() - suffixe_classe(classe).size()), *forme};
    }
  }
  return std::nullopt;
}

}  // namespace vimbalo
