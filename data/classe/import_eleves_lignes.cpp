#include "data/classe/import_eleves_lignes.h"

#include <algorithm>
#include <array>

#include "data/classe/import_eleves.h"
#include "data/fichiers/utf8.h"

namespace vimbalo::import {
namespace {

char32_t minuscule(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x152 || c == 0x160 || c == 0x17D) return c + 1;
  if (c == 0x178) return 0xFF;
  return c;
}

bool lettre(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// A word of a surname in capitals: two letters at least, none small ("DA", "N'DIAYE",
// "PETIT-JEAN").
bool en_capitales(std::string_view mot) {
  std::size_t lettres = 0;
  for (std::size_t i = 0; i < mot.size();) {
    const char32_t c = lire_utf8(mot, i);
    if (lettre(c)) {
      if (capitale(c) != c) return false;
      ++lettres;
    } else if (c != '-' && c != '\'' && c != 0x2019) {
      return false;
    }
  }
  return lettres >= 2;
}

bool a_une_minuscule(std::string_view mot) {
  for (std::size_t i = 0; i < mot.size();) {
    const char32_t c = lire_utf8(mot, i);
    if (lettre(c) && capitale(c) != c) return true;
  }
  return false;
}

std::vector<std::string_view> mots_bruts(std::string_view texte) {
  std::vector<std::string_view> sortie;
  std::size_t i = 0;
  while (i < texte.size()) {
    while (i < texte.size() && texte[i] == ' ') ++i;
    const std::size_t debut = i;
    while (i < texte.size() && texte[i] != ' ') ++i;
    if (i > debut) sortie.push_back(texte.substr(debut, i - debut));
  }
  return sortie;
}

std::string joint(const std::vector<std::string_view>& m, std::size_t debut, std::size_t fin) {
  std::string sortie;
  for (std::size_t k = debut; k < fin; ++k) {
    if (!sortie.empty()) sortie += ' ';
    sortie += m[k];
  }
  return sortie;
}

}  // namespace

std::string_view rogne(std::string_view s) {
  for (;;) {
    const std::size_t avant = s.size();
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.substr(0, 2) == "\xC2\xA0") s.remove_prefix(2);
    if (s.size() >= 2 && s.substr(s.size() - 2) == "\xC2\xA0") s.remove_suffix(2);
    if (s.size() == avant) return s;
  }
}

std::vector<std::string> cellules(std::string_view ligne, char separateur) {
  std::vector<std::string> sortie;
  const auto fin_de = [&](std::size_t depuis) {
    return separateur == 0 ? std::string_view::npos : ligne.find(separateur, depuis);
  };
  std::size_t i = 0;
  for (;;) {
    std::size_t j = i;
    while (j < ligne.size() && (ligne[j] == ' ' || ligne[j] == '\t') && ligne[j] != separateur) ++j;
    std::string cellule;
    std::size_t fin;
    if (j < ligne.size() && ligne[j] == '"') {
      ++j;
      while (j < ligne.size()) {
        if (ligne[j] == '"') {
          if (j + 1 < ligne.size() && ligne[j + 1] == '"') {
            cellule += '"';
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        cellule += ligne[j++];
      }
      // Anything between the closing quote and the separator is kept, as a spreadsheet would.
      fin = fin_de(j);
      cellule += ligne.substr(j, fin == std::string_view::npos ? std::string_view::npos : fin - j);
    } else {
      fin = fin_de(i);
      cellule = ligne.substr(i, fin == std::string_view::npos ? std::string_view::npos : fin - i);
    }
    sortie.emplace_back(rogne(cellule));
    if (fin == std::string_view::npos) return sortie;
    i = fin + 1;
  }
}

char separateur_de(std::string_view ligne) {
  char choisi = 0;
  std::ptrdiff_t plus = 0;
  for (const char s : {'\t', ';', ','}) {
    const auto n = std::count(ligne.begin(), ligne.end(), s);
    if (n > plus) {
      plus = n;
      choisi = s;
    }
  }
  return choisi;
}

std::vector<std::string> mots(std::string_view texte) {
  std::vector<std::string> sortie;
  std::string mot;
  for (const char c : forme_simple(texte) + ' ') {
    if (c >= 'a' && c <= 'z') {
      mot += c;
    } else if (!mot.empty()) {
      sortie.push_back(std::move(mot));
      mot.clear();
    }
  }
  return sortie;
}

bool mots_d_entete(std::string_view texte) {
  static constexpr std::array<std::string_view, 6> principaux{"eleve",   "eleves", "prenom",
                                                              "prenoms", "nom",    "noms"};
  static constexpr std::array<std::string_view, 10> autres{
      "enfant", "enfants", "liste", "de", "des", "du", "l", "d", "et", "la"};
  // Words only: "Élève 1" is a pupil's name, not a header.
  for (const char c : forme_simple(texte))
    if (!(c >= 'a' && c <= 'z') && c != ' ' && c != '\'' && c != '-' && c != '(' && c != ')')
      return false;
  const std::vector<std::string> m = mots(texte);
  bool principal = false;
  for (const std::string& mot : m) {
    if (std::find(principaux.begin(), principaux.end(), mot) != principaux.end())
      principal = true;
    else if (std::find(autres.begin(), autres.end(), mot) == autres.end())
      return false;
  }
  return principal;
}

NomComplet nom_complet(std::string_view texte, Ordre ordre) {
  const std::vector<std::string_view> m = mots_bruts(texte);
  const std::size_t n = m.size();
  std::size_t devant = 0;
  while (devant < n && en_capitales(m[devant])) ++devant;
  std::size_t derriere = 0;
  while (derriere < n && en_capitales(m[n - 1 - derriere])) ++derriere;
  if (devant > 0 && devant < n && ordre != Ordre::prenom_nom && a_une_minuscule(m[devant]))
    return {joint(m, devant, n), joint(m, 0, devant)};
  if (derriere > 0 && derriere < n && ordre != Ordre::nom_prenom && a_une_minuscule(m[0]))
    return {joint(m, 0, n - derriere), joint(m, n - derriere, n)};
  // All in capitals: the header said where the surname stands, one word of it.
  if (devant == n && n >= 2 && ordre == Ordre::nom_prenom) return {joint(m, 1, n), joint(m, 0, 1)};
  if (devant == n && n >= 2 && ordre == Ordre::prenom_nom)
    return {joint(m, 0, n - 1), joint(m, n - 1, n)};
  return {std::string(texte), {}};
}

std::u32string lettres_du_nom(std::string_view nom) {
  std::u32string sortie;
  for (std::size_t i = 0; i < nom.size();) {
    const char32_t c = lire_utf8(nom, i);
    if (lettre(c)) sortie += capitale(c);
  }
  return sortie;
}

std::string debut_du_nom(const std::u32string& lettres, std::size_t n) {
  std::string sortie;
  for (std::size_t k = 0; k < std::min(n, lettres.size()); ++k)
    ecrire_utf8(k == 0 ? lettres[k] : minuscule(lettres[k]), sortie);
  return sortie + ".";
}

}  // namespace vimbalo::import
