// A class whose master password is set is shown only once that password has been typed during
// this visit, at the gate or at the prompt below.

#include <cstdint>

#include "admin/finstit.h"
#include "data/options.h"

namespace vimbalo {

namespace {

// The next character of a UTF-8 text, as a code point; malformed bytes stand for themselves.
std::uint32_t caractere_suivant(const std::string& s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const std::size_t suite = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (suite == 0 || i + suite >= s.size()) {
    ++i;
    return c;
  }
  std::uint32_t cp = c & (0x3Fu >> suite);
  for (std::size_t k = 1; k <= suite; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  i += suite + 1;
  return cp;
}

// Capital of a letter that the options file can hold (Windows-1252), accented ones included.
std::uint32_t majuscule(std::uint32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0xFF:
      return 0x178;  // ÿ
    case 0x161:
      return 0x160;  // š
    case 0x153:
      return 0x152;  // œ
    case 0x17E:
      return 0x17D;  // ž
    default:
      return c;
  }
}

// Letters match in either case; everything else must be the same.
bool memes_lettres(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (majuscule(caractere_suivant(a, i)) != majuscule(caractere_suivant(b, j))) return false;
  return i == a.size() && j == b.size();
}

std::string mot_de_passe_enregistre(int classe) {
  Donnees lu;
  lu.classe_courante = classe;
  lecture_options_classe(lu);
  return lu.mot_de_passe_maitre;
}

}  // namespace

bool Finstit::classe_accessible(int classe) const {
  if (classe < 1 || classe > d_.nb_classes) return false;
  return d_.classe_deverrouillee[classe] || mot_de_passe_enregistre(classe).empty();
}

int Finstit::classe_de_depart(int classe_entree) const {
  if (classe_accessible(1)) return 1;
  if (classe_accessible(classe_entree)) return classe_entree;
  for (int i = 2; i <= d_.nb_classes; ++i)
    if (classe_accessible(i)) return i;
  return 0;
}

bool Finstit::demande_mot_de_passe(int classe) {
  const auto tape = s_.messages.ask_password(
      "La classe « " + nom_affiche(classe) +
          " » est protégée par un mot de passe maître.\nTapez ce mot de passe :",
      "Vimbalo 1.3");
  if (!tape) return false;
  if (!memes_lettres(*tape, mot_de_passe_enregistre(classe))) {
    s_.beeper.beep();
    refus("Mot de passe incorrect.\nLa classe « " + nom_affiche(classe) + " » reste fermée.");
    return false;
  }
  d_.classe_deverrouillee[classe] = true;
  return true;
}

}  // namespace vimbalo
