#include "data/fichiers/nom_de_fichier.h"

#include "data/fichiers/utf8.h"

namespace vimbalo {

namespace {

char en_capitale(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// "CON", "com1", "Nul.txt": a name Windows takes for a device, whatever follows its first dot.
bool nom_de_peripherique(std::string_view nom) {
  std::string radical;
  for (const char c : nom.substr(0, nom.find('.'))) radical += en_capitale(c);
  while (!radical.empty() && radical.back() == ' ') radical.pop_back();
  if (radical == "CON" || radical == "PRN" || radical == "AUX" || radical == "NUL") return true;
  return radical.size() == 4 && (radical.rfind("COM", 0) == 0 || radical.rfind("LPT", 0) == 0) &&
         radical[3] >= '1' && radical[3] <= '9';
}

}  // namespace

bool interdit_dans_un_nom(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 32 || u == 127 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
         c == '"' || c == '<' || c == '>' || c == '|';
}

std::string nom_de_fichier_sur(std::string_view texte, std::size_t max_octets) {
  std::string propre;
  for (const char c : texte) {
    if (propre.empty() && c == ' ') continue;
    propre += interdit_dans_un_nom(c) ? '-' : c;
  }
  if (propre.empty() || propre.front() == '.' || nom_de_peripherique(propre))
    propre = "Vimbalo " + propre;
  propre = std::string(coupe_utf8(propre, max_octets));
  while (!propre.empty() && (propre.back() == ' ' || propre.back() == '.')) propre.pop_back();
  return propre;
}

}  // namespace vimbalo
