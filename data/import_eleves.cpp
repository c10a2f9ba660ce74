// Reading a list of pupils a teacher brings from a text file or a spreadsheet saved as text.

#include "data/import_eleves.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/cp1252.h"
#include "data/fichier_texte.h"
#include "data/textes.h"
#include "data/utf8.h"

namespace vimbalo {
namespace {

bool utf8_valide(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size();)
    if (est_hors_utf8(lire_utf8(texte, i))) return false;
  return true;
}

// UTF-16 with its byte-order mark, as some spreadsheets save "Unicode text".
std::string depuis_utf16(std::string_view octets, bool petit_boutiste) {
  std::string sortie;
  const auto unite = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(octets[i]);
    const auto b = static_cast<unsigned char>(octets[i + 1]);
    return petit_boutiste ? (char32_t{b} << 8 | a) : (char32_t{a} << 8 | b);
  };
  for (std::size_t i = 2; i + 1 < octets.size(); i += 2) {
    char32_t c = unite(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < octets.size()) {
      const char32_t bas = unite(i + 2);
      if (bas >= 0xDC00 && bas < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (bas - 0xDC00);
        i += 2;
      }
    }
    // A lone surrogate cannot be written in UTF-8: it becomes a character the roster refuses.
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
    ecrire_utf8(c, sortie);
  }
  return sortie;
}

// Blanks (and no-break spaces, which spreadsheets put in) trimmed at both ends.
std::string_view rogne(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.substr(0, 2) == "\xC2\xA0") return rogne(s.substr(2));
  if (s.size() >= 2 && s.substr(s.size() - 2) == "\xC2\xA0")
    return rogne(s.substr(0, s.size() - 2));
  return s;
}

// The cells of a table line. A cell may be quoted, as spreadsheets write a cell holding the
// separator; "" inside quotes is one quote.
std::vector<std::string> cellules(std::string_view ligne, char separateur) {
  std::vector<std::string> sortie;
  if (separateur == 0) {
    sortie.emplace_back(rogne(ligne));
    return sortie;
  }
  std::size_t i = 0;
  for (;;) {
    std::string cellule;
    std::size_t j = i;
    while (j < ligne.size() && (ligne[j] == ' ' || ligne[j] == '\t') && ligne[j] != separateur) ++j;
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
      const std::size_t fin = ligne.find(separateur, j);
      cellule += ligne.substr(j, fin == std::string_view::npos ? std::string_view::npos : fin - j);
      sortie.emplace_back(rogne(cellule));
      if (fin == std::string_view::npos) return sortie;
      i = fin + 1;
      continue;
    }
    const std::size_t fin = ligne.find(separateur, i);
    sortie.emplace_back(
        rogne(ligne.substr(i, fin == std::string_view::npos ? std::string_view::npos : fin - i)));
    if (fin == std::string_view::npos) return sortie;
    i = fin + 1;
  }
}

// The separator of a table: the one the first line holds most of (tab, then semicolon, then
// comma when as many); none when the first line holds none, a list of first names.
char separateur_de(std::string_view premiere) {
  char choisi = 0;
  std::ptrdiff_t plus = 0;
  for (const char s : {'\t', ';', ','}) {
    const auto n = std::count(premiere.begin(), premiere.end(), s);
    if (n > plus) {
      plus = n;
      choisi = s;
    }
  }
  return choisi;
}

// The first word of a header cell, accents and case aside.
std::string premier_mot(std::string_view cellule) {
  const std::string simple = forme_simple(cellule);
  std::string mot;
  for (const char c : simple) {
    if (c < 'a' || c > 'z') break;
    mot += c;
  }
  return mot;
}

bool colonne_prenom(std::string_view cellule) {
  const std::string mot = premier_mot(cellule);
  return mot == "prenom" || mot == "prenoms";
}

bool colonne_niveau(std::string_view cellule) { return premier_mot(cellule) == "niveau"; }

std::string niveau_lu(std::string_view cellule, std::string& raison) {
  if (cellule.empty()) return "1";
  if (cellule.size() == 1 && cellule[0] >= '1' && cellule[0] <= '4') return std::string(cellule);
  raison = "niveau « " + std::string(cellule) + " » : le niveau va de 1 à 4";
  return {};
}

// "Le caractère « ✓ » ne peut pas être enregistré." as a reason in a list: "le caractère « ✓ »
// ne peut pas être enregistré".
std::string sans_point(std::string raison) {
  if (!raison.empty() && raison.back() == '.') raison.pop_back();
  if (!raison.empty() && raison[0] >= 'A' && raison[0] <= 'Z') raison[0] += 'a' - 'A';
  return raison;
}

}  // namespace

std::string forme_simple(std::string_view texte) {
  // The letters U+00C0 to U+00DF without their accents, lower case ('.': not a letter); the
  // small letters U+00E0 to U+00FE are the same 32 places further.
  static constexpr std::string_view sans_accent = "aaaaaaaceeeeiiiidnooooo.ouuuuyts";
  std::string sortie;
  for (std::size_t i = 0; i < texte.size();) {
    const char32_t c = lire_utf8(texte, i);
    if (c < 0x80) {
      sortie += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (c == 0x2019) {
      sortie += '\'';  // the typographic apostrophe of "Prénom de l’élève"
    } else if (c == 0x152 || c == 0x153) {
      sortie += "oe";
    } else if (c == 0xC6 || c == 0xE6) {
      sortie += "ae";
    } else if (c == 0xFF) {
      sortie += 'y';
    } else if (c >= 0xC0 && c < 0xFF && sans_accent[(c - 0xC0) % 32] != '.') {
      sortie += sans_accent[(c - 0xC0) % 32];
    } else if (!est_hors_utf8(c)) {
      ecrire_utf8(c, sortie);
    }
  }
  return sortie;
}

std::string texte_import(std::string_view octets, std::string& encodage) {
  if (octets.substr(0, 3) == "\xEF\xBB\xBF") {
    encodage = "UTF-8 avec marque d'ordre";
    return std::string(octets.substr(3));
  }
  if (octets.substr(0, 2) == "\xFF\xFE" || octets.substr(0, 2) == "\xFE\xFF") {
    encodage = "UTF-16";
    return depuis_utf16(octets, octets[0] == '\xFF');
  }
  if (utf8_valide(octets)) {
    encodage = "UTF-8";
    return std::string(octets);
  }
  encodage = "Windows-1252";
  return cp1252_to_utf8(octets);
}

AnalyseImport analyse_import(std::string_view octets, const std::vector<std::string>& prenoms,
                             int max_eleves) {
  AnalyseImport a;
  const std::string texte = texte_import(octets, a.encodage);
  if (texte.find('\0') != std::string::npos) {
    a.refus = "ce n'est pas un fichier de texte";
    return a;
  }
  std::vector<std::string_view> lignes;
  for (LineReader lecteur(texte); const auto ligne = lecteur.next();) lignes.push_back(*ligne);
  std::size_t premiere = 0;
  while (premiere < lignes.size() && rogne(lignes[premiere]).empty()) ++premiere;
  if (premiere == lignes.size()) {
    a.refus = "le fichier ne contient aucun prénom";
    return a;
  }

  a.separateur = separateur_de(lignes[premiere]);
  const std::vector<std::string> entete = cellules(lignes[premiere], a.separateur);
  std::size_t col_prenom = 0;
  std::optional<std::size_t> col_niveau;
  const auto trouvee = std::find_if(entete.begin(), entete.end(),
                                    [](const std::string& c) { return colonne_prenom(c); });
  if (trouvee != entete.end()) {
    a.entete = true;
    col_prenom = static_cast<std::size_t>(trouvee - entete.begin());
    a.colonne_prenom = *trouvee;
    for (std::size_t k = 0; k < entete.size(); ++k)
      if (k != col_prenom && colonne_niveau(entete[k])) {
        col_niveau = k;
        a.colonne_niveau = entete[k];
        break;
      }
  } else if (a.separateur != 0) {
    // A table whose columns are not named: which one holds the first names is a guess.
    a.refus =
        "la première ligne est celle d'un tableau, mais aucune de ses colonnes ne s'appelle "
        "« Prénom » : ajoutez en première ligne les noms des colonnes, par exemple « Prénom » et "
        "« Niveau »";
    return a;
  }

  std::vector<std::pair<std::string, int>> vus;  // first names taken, with their line
  const std::size_t deja = prenoms.size();
  for (std::size_t n = a.entete ? premiere + 1 : 0; n < lignes.size(); ++n) {
    const int numero = static_cast<int>(n) + 1;
    const std::vector<std::string> champs = cellules(lignes[n], a.separateur);
    const std::string prenom = col_prenom < champs.size() ? champs[col_prenom] : std::string();
    const auto refuser = [&](std::string raison) {
      a.refusees.push_back(
          {numero, prenom.empty() ? std::string(rogne(lignes[n])) : prenom, std::move(raison)});
    };
    if (prenom.empty()) {
      refuser(rogne(lignes[n]).empty() ? "ligne vide" : "pas de prénom sur cette ligne");
      continue;
    }
    if (const auto probleme = probleme_texte(prenom, GenreTexte::prenom)) {
      refuser(sans_point(*probleme));
      continue;
    }
    std::string raison;
    const std::string niveau =
        niveau_lu(col_niveau && *col_niveau < champs.size() ? std::string_view(champs[*col_niveau])
                                                            : std::string_view(),
                  raison);
    if (!raison.empty()) {
      refuser(std::move(raison));
      continue;
    }
    if (std::find(prenoms.begin(), prenoms.end(), prenom) != prenoms.end()) {
      refuser("déjà dans la classe");
      continue;
    }
    const auto avant =
        std::find_if(vus.begin(), vus.end(), [&](const auto& v) { return v.first == prenom; });
    if (avant != vus.end()) {
      refuser("deux fois dans le fichier (déjà ligne " + std::to_string(avant->second) + ")");
      continue;
    }
    vus.emplace_back(prenom, numero);
    if (deja + a.ajouts.size() >= static_cast<std::size_t>(std::max(max_eleves, 0))) {
      refuser("au-delà de " + std::to_string(max_eleves) + " élèves : la classe est pleine");
      continue;
    }
    a.ajouts.push_back({numero, prenom, niveau});
  }
  return a;
}

}  // namespace vimbalo
