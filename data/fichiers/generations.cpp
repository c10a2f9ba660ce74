// The record that shows a file put back by a frozen saver.

#include "data/fichiers/generations.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo {
namespace {

constexpr std::string_view en_tete =
    "Vimbalo : versions des fichiers du dossier, depuis la reprise d'un verrou";
constexpr std::size_t max_octets_generations = std::size_t{1} << 20;
constexpr std::size_t lignes_gardees = 300;  // rewritten with these once twice as many
constexpr std::string_view rebase = "-";     // the parent of a file taken as it stands

std::string dossier_de(const std::string& nom) {
  const auto barre = nom.rfind('/');
  return barre == std::string::npos ? std::string() : nom.substr(0, barre + 1);
}

std::string registre_de(const std::string& nom) { return dossier_de(nom) + nom_generations; }

// What this thread read again, by name: the print and what the file was on disk then.
struct Relu {
  std::string empreinte;
  std::string identite;
};
thread_local std::map<std::string, Relu> relus;

std::optional<std::string> identite(const std::string& nom) {
  const plateforme::Regard vu = plateforme::regarder(nom);
  if (!vu.etat) return std::nullopt;
  const plateforme::EtatFichier& e = *vu.etat;
  return e.identite + ':' + std::to_string(e.taille) + ':' + std::to_string(e.modifie.secondes) +
         '.' + std::to_string(e.modifie.nanosecondes);
}

struct Ligne {
  std::string nom, parent, enfant;
};

// The record's lines, nullopt when the folder keeps none (or it is no file of ours).
std::optional<std::vector<Ligne>> lire_registre(const std::string& registre) {
  const FileLines lu = read_file_lines(registre, max_octets_generations);
  if (!lu.lines || lu.lines->empty() || lu.lines->front() != en_tete) return std::nullopt;
  std::vector<Ligne> lignes;
  for (std::size_t i = 1; i < lu.lines->size(); ++i) {
    const std::string& l = (*lu.lines)[i];
    const auto a = l.find(' ');
    const auto b = a == std::string::npos ? a : l.find(' ', a + 1);
    if (b == std::string::npos || l.find(' ', b + 1) != std::string::npos) continue;
    lignes.push_back({l.substr(0, a), l.substr(a + 1, b - a - 1), l.substr(b + 1)});
  }
  return lignes;
}

void ajouter(const std::string& registre, const Ligne& l) {
  plateforme::Fichier f = plateforme::ouvrir_en_ajout(registre);
  if (!f.ouvert()) return;
  f.ecrire_tout(l.nom + " " + l.parent + " " + l.enfant + "\r\n");
}

// A record grown long keeps its last lines (under the lock: no other save writes it meanwhile).
void raccourcir(const std::string& registre, const std::vector<Ligne>& lignes) {
  if (lignes.size() < 2 * lignes_gardees) return;
  FileContent f{registre, {std::string(en_tete)}, {}};
  for (std::size_t i = lignes.size() - lignes_gardees; i < lignes.size(); ++i)
    f.lines.push_back(lignes[i].nom + " " + lignes[i].parent + " " + lignes[i].enfant);
  const auto gel = std::exchange(pour_les_tests::avant_chaque_renommage, nullptr);
  write_file(f);
  pour_les_tests::avant_chaque_renommage = gel;
}

}  // namespace

std::string empreinte(std::string_view octets) {
  // FNV-1a, 64 bits: stable from one computer to the next.
  std::uint64_t h = 1469598103934665603ULL;
  for (const unsigned char c : octets) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  static constexpr char chiffres[] = "0123456789abcdef";
  std::string texte(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) texte[static_cast<std::size_t>(i)] = chiffres[h & 15];
  return texte;
}

void commencer_les_generations(const std::string& verrou) {
  const std::string registre = registre_de(verrou);
  plateforme::Fichier f = plateforme::creer_exclusif(registre);
  if (!f.ouvert()) return;
  f.ecrire_tout(std::string(en_tete) + "\r\n");
}

std::string controle_de_generation(const std::string& nom, std::string_view octets) {
  const std::string registre = registre_de(nom);
  const std::string e = empreinte(octets);
  if (const auto id = identite(nom))
    relus[nom] = {e, *id};
  else
    relus.erase(nom);
  const auto lignes = lire_registre(registre);
  if (!lignes) return {};
  const std::string base = nom.substr(dossier_de(nom).size());
  // Each file's lines in order: each save built on the content the one before it wrote. The file
  // may be the last content written under another name (a class renumbered, set aside, brought
  // back): what counts is that it is the end of some file's line of saves.
  struct Fin {
    std::string enfant;
    bool sur_une_ancienne = false;
  };
  std::map<std::string, Fin> fins;
  for (const Ligne& l : *lignes) {
    const auto place = fins.find(l.nom);
    const bool fourche =
        place != fins.end() && l.parent != rebase && l.parent != place->second.enfant;
    fins[l.nom] = {l.enfant, fourche};
  }
  if (fins.find(base) == fins.end()) return {};
  for (const auto& [autre, fin] : fins)
    if (fin.enfant == e && !fin.sur_une_ancienne) return {};
  // Said once: from now on this content is the base.
  ajouter(registre, {base, std::string(rebase), e});
  return "fichier remis dans une version plus ancienne par un ordinateur resté bloqué pendant "
         "une sauvegarde (des tours joués ailleurs ont pu être perdus)";
}

void oublier_les_relectures() { relus.clear(); }

bool relu_pour_reecrire(const std::string& nom) { return relus.count(nom) > 0; }

bool generations_gardees(const std::string& nom) {
  // A link there is followed: one that leads nowhere is no record.
  return plateforme::regarder(registre_de(nom), plateforme::Lien::suivi).etat.has_value();
}

void noter_generation(const std::string& nom, const std::string& ecrite) {
  const std::string base = nom.substr(dossier_de(nom).size());
  if (base == nom_generations) return;
  const std::string registre = registre_de(nom);
  std::string parent(rebase);  // written from memory: the new base
  if (const auto relu = relus.find(nom); relu != relus.end()) {
    const Relu avant = std::move(relu->second);
    relus.erase(relu);
    // Built on what it read only if the file is still that one; otherwise this saver slept
    // through other saves, and what it writes is what the next save must find out.
    if (identite(nom) != avant.identite) return;
    parent = avant.empreinte;
  }
  const auto lignes = lire_registre(registre);
  if (!lignes) return;
  raccourcir(registre, *lignes);
  ajouter(registre, {base, parent, ecrite});
}

}  // namespace vimbalo
