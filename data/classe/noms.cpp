#include "data/classe/noms.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/fichiers/cp1252.h"
#include "data/fichiers/nombres.h"
#include "data/fichiers/textes.h"

namespace vimbalo {
namespace {

constexpr const auto& champs = champs_ligne_eleve;

constexpr std::string_view entete = "zz";

// Field k of pupil e from its stored bytes; `accents` tells whether any byte needs decoding.
void poser_champ(Donnees& d, int e, std::size_t k, std::string_view octets, bool accents) {
  auto& champ = (d.*champs[k])[e];
  if (accents)
    ajouter_cp1252_accents(champ, octets);
  else
    champ.append(octets);
}

// A stored pupil line, split into the fields of pupil e, which are empty on entry. One pass
// finds the commas and the bytes to decode.
void lire_eleve(Donnees& d, int e, std::string_view ligne) {
  std::size_t k = 0;
  std::size_t debut = 0;
  unsigned char bits = 0;
  for (std::size_t i = 0; i < ligne.size(); ++i) {
    const auto c = static_cast<unsigned char>(ligne[i]);
    if (c != ',') {
      bits |= c;
      continue;
    }
    poser_champ(d, e, k, ligne.substr(debut, i - debut), bits >= 0x80);
    debut = i + 1;
    bits = 0;
    // Anything after a ninth comma is dropped.
    if (++k == champs.size()) return;
  }
  // The rest is field k; on a short line the fields after it stay empty.
  poser_champ(d, e, k, ligne.substr(debut), bits >= 0x80);
}

// Fields 1 and 2 are free text, written as held.
std::string refus_texte_libre(const Donnees& d, int e) {
  const std::string ou = "élève " + std::to_string(e);
  if (auto p = probleme_texte(d.prenom[e], GenreTexte::prenom)) return raison_refus(*p, ou);
  if (auto p = probleme_texte(d.mot_de_passe_eleve[e], GenreTexte::mot_de_passe))
    return raison_refus(*p, ou);
  return {};
}

// Fields 3 to 9 hold numbers, but the administration screen's writer puts them as held, and a
// hand-edited file can hold anything.
std::string refus_champs_tels_quels(const Donnees& d, int e) {
  const std::string ou = "élève " + std::to_string(e);
  for (std::size_t k = 2; k < champs.size(); ++k) {
    const std::string& valeur = (d.*champs[k])[e];
    if (valeur.find(',') != std::string::npos)
      return "le champ " + std::to_string(k + 1) + " contient une virgule (" + ou + ")";
    if (auto p = probleme_texte(valeur, GenreTexte::parametre)) return raison_refus(*p, ou);
  }
  return {};
}

int nb_eleves_ecrits(const Donnees& d) { return std::clamp(d.nb_eleves, 0, max_eleves_fichier); }

// The lines kept aside when the roster of classe_courante was read; none for another class.
const std::vector<std::string>& lignes_en_trop(const Donnees& d) {
  static const std::vector<std::string> aucune;
  return d.classe_noms_en_trop == d.classe_courante ? d.lignes_noms_en_trop : aucune;
}

}  // namespace

ReadStatus initialisation_noms(Donnees& d) {
  for (const ChampEleve champ : champs)
    for (auto& valeur : d.*champ) valeur.clear();
  d.nb_eleves = 0;
  d.lignes_noms_en_trop.clear();
  d.classe_noms_en_trop = d.classe_courante;
  d.entete_noms.clear();
  const std::string nom = nom_fichier_noms(d.classe_courante);
  const FileBytes fichier = read_file(nom, max_octets_noms);
  ReadStatus status = fichier.status;
  // A missing roster is a class without pupils. The lines are split as stored: commas and line
  // ends are the same bytes in both encodings, and each field is decoded into its place.
  if (fichier.bytes) {
    if (fichier.bytes->empty()) status = ReadStatus::failure(nom, "le fichier est vide");
    LineReader lignes(*fichier.bytes);
    if (const auto entete_lu = lignes.next()) d.entete_noms = cp1252_to_utf8(*entete_lu);
    while (const auto ligne = lignes.next()) {
      if (d.nb_eleves < max_eleves_fichier)
        lire_eleve(d, ++d.nb_eleves, *ligne);
      else
        d.lignes_noms_en_trop.push_back(cp1252_to_utf8(*ligne));
    }
  }
  d.eleve_courant = d.nb_eleves;
  return status;
}

std::array<std::string, champs_ligne_eleve.size()> champs_de_ligne(std::string_view ligne) {
  std::array<std::string, champs.size()> valeurs;
  for (std::size_t k = 0;; ++k) {
    const auto virgule = ligne.find(',');
    valeurs[k] = ligne.substr(0, virgule);
    if (virgule == std::string_view::npos || k + 1 == valeurs.size()) return valeurs;
    ligne.remove_prefix(virgule + 1);
  }
}

std::string_view prenom_de_ligne(std::string_view ligne) {
  return ligne.substr(0, ligne.find(','));
}

int nb_lignes_eleves(const Donnees& d) {
  return nb_eleves_ecrits(d) + static_cast<int>(lignes_en_trop(d).size());
}

FileContent contenu_noms(const Donnees& d) {
  FileContent f{nom_fichier_noms(d.classe_courante), {std::string(entete)}, {}};
  const int nb = nb_eleves_ecrits(d);
  for (int e = 1; e <= nb; ++e) {
    f.refusal = refus_texte_libre(d, e);
    if (f.refusal.empty()) f.refusal = refus_champs_tels_quels(d, e);
    if (!f.refusal.empty()) return f;
    std::string ligne = d.prenom[e];
    for (std::size_t k = 1; k < champs.size(); ++k) ligne += "," + (d.*champs[k])[e];
    f.lines.push_back(std::move(ligne));
  }
  const auto& en_trop = lignes_en_trop(d);
  f.lines.insert(f.lines.end(), en_trop.begin(), en_trop.end());
  return f;
}

WriteStatus sauvegarde_noms(Donnees& d) {
  const int nb = nb_eleves_ecrits(d);
  for (int e = 1; e <= nb; ++e)
    for (std::size_t k = premiere_statistique; k < champs.size(); ++k)
      if (auto& valeur = (d.*champs[k])[e]; valeur.empty()) valeur = "0";
  WriteStatus s = write_file(contenu_noms(d));
  if (s.ok()) d.entete_noms = entete;
  return s;
}

}  // namespace vimbalo
