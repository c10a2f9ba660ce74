// Bringing back a class whose files a deletion set aside.

#include "data/classe/restauration_classe.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <utility>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/suppression_classe.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/nombres.h"
#include "data/fichiers/textes.h"
#include "data/fichiers/utf8.h"
#include "data/modele/fichiers_classe.h"
#include "data/modele/nom_classe.h"
#include "data/partage/journal_classes.h"
#include "data/partage/verrou.h"
#include "data/plateforme/fichiers_systeme.h"
#include "data/plateforme/processus.h"

namespace vimbalo {
namespace {

constexpr std::string_view marque = ".supprimee";

long long date_de(const std::string& nom) {
  const plateforme::Regard vu = plateforme::regarder(nom);
  return vu.etat ? vu.etat->modifie.secondes : 0;
}

using plateforme::existe;

}  // namespace

std::string nom_fichier_nom_mis_a_l_ecart(int classe, const std::string& fin) {
  return "nom" + suffixe_classe(classe) + fin;
}

std::vector<ClasseMiseALEcart> classes_mises_a_l_ecart() {
  // Class 10 and class 0 share ".000": numbers 1 to 10 name every suffix there is.
  std::map<std::pair<int, std::string>, ClasseMiseALEcart> ensembles;
  for (const std::string& nom : plateforme::lister_le_dossier(".")) {
    for (int classe = 1; classe <= max_classes; ++classe) {
      for (const std::string& f : fichiers_de_classe(classe)) {
        if (nom.size() < f.size() + marque.size() || nom.compare(0, f.size(), f) != 0 ||
            std::string_view(nom).substr(f.size(), marque.size()) != marque)
          continue;
        const std::string_view rang = std::string_view(nom).substr(f.size() + marque.size());
        if (!rang_de_nom_valide(rang)) continue;
        ClasseMiseALEcart& c = ensembles[{classe, nom.substr(f.size())}];
        c.numero = classe;
        c.fin = nom.substr(f.size());
        c.fichiers.push_back(nom);
        c.date = std::max(c.date, date_de(nom));
      }
    }
  }
  std::vector<ClasseMiseALEcart> liste;
  for (auto& ensemble : ensembles) {
    ClasseMiseALEcart& c = ensemble.second;
    const std::string fichier_nom = nom_fichier_nom_mis_a_l_ecart(c.numero, c.fin);
    if (const auto lignes = read_file_lines(fichier_nom, max_octets_liste_classes).lines;
        lignes && !lignes->empty()) {
      // Written by any account of the share: a name the screen would not take is not shown.
      if (verdict_nom_classe(lignes->front(), {}).ok())
        c.nom = lignes->front();
      else
        c.nom_illisible = !lignes->front().empty();
      c.date = date_de(fichier_nom);
    }
    if (const auto lignes =
            read_file_lines(nom_fichier_noms(c.numero) + c.fin, max_octets_noms).lines) {
      for (std::size_t i = 1; i < lignes->size(); ++i) {
        ++c.nb_eleves;
        if (c.premiers_prenoms.size() < 3)
          c.premiers_prenoms.emplace_back(prenom_de_ligne((*lignes)[i]));
      }
    }
    // In the order the class's files are listed, roster first.
    const std::vector<std::string> ordre = fichiers_de_classe(c.numero);
    std::sort(
        c.fichiers.begin(), c.fichiers.end(), [&](const std::string& a, const std::string& b) {
          const auto rang = [&](const std::string& n) {
            return std::find(ordre.begin(), ordre.end(), n.substr(0, n.size() - c.fin.size())) -
                   ordre.begin();
          };
          return rang(a) < rang(b);
        });
    liste.push_back(std::move(c));
  }
  std::stable_sort(
      liste.begin(), liste.end(),
      [](const ClasseMiseALEcart& a, const ClasseMiseALEcart& b) { return a.date > b.date; });
  return liste;
}

std::string garder_nom_classe_supprimee(int classe, const std::string& nom) {
  // The deletion takes the first free rank: the name goes beside it.
  const std::vector<std::string> ecart = noms_mis_a_l_ecart(classe);
  const std::string premier = fichiers_de_classe(classe).front();
  const std::string fin = ecart.front().substr(premier.size());
  const std::string fichier = nom_fichier_nom_mis_a_l_ecart(classe, fin);
  if (!write_file({fichier, {nom}, {}}).ok()) return {};
  return fichier;
}

void oublier_nom_classe_supprimee(const std::string& fichier) {
  if (!fichier.empty()) std::remove(fichier.c_str());
}

std::string date_courte(long long secondes) {
  const std::optional<std::tm> tm = plateforme::heure_locale(secondes);
  if (!tm) return {};
  char texte[48];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", tm->tm_mday, tm->tm_mon + 1,
                tm->tm_year + 1900);
  return texte;
}

std::string nom_de_restauration(const Donnees& d, const ClasseMiseALEcart& c) {
  std::string base = c.nom;
  if (!verdict_nom_classe(base, {}).ok()) base = "Retrouvée le " + date_courte(c.date);
  std::vector<std::string> prises;
  for (int i = 1; i <= std::min(d.nb_classes, max_classes); ++i)
    prises.push_back(d.nom_classe[static_cast<std::size_t>(i)]);
  std::string nom = base;
  for (int k = 2; !verdict_nom_classe(nom, prises).ok(); ++k) {
    const std::string rang = " (" + std::to_string(k) + ")";
    // The name cut at a letter, and before its spaces, for the rank to fit.
    std::string debut(premieres_lettres(base, lettres_max_nom_classe - rang.size()));
    while (!debut.empty() && debut.back() == ' ') debut.pop_back();
    nom = debut + rang;
  }
  return nom;
}

WriteStatus restauration_classe(Donnees& d, const ClasseMiseALEcart& c, const std::string& nom) {
  const int numero = d.nb_classes + 1;
  if (numero > max_classes)
    return WriteStatus::failure("classes",
                                "il y a déjà " + std::to_string(max_classes) + " classes");
  if (const auto v = verdict_nom_classe(nom, {}); !v.ok())
    return WriteStatus::failure("classes", raison_nom_classe(nom, v));
  const TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu())
    return WriteStatus::failure("classes", "dossier des données " + verrou.raison());
  // The class list as it is now: the class comes back right after its last class.
  const ListeSurDisque liste = liste_classes_sur_disque();
  if (!liste.status.ok()) return WriteStatus::failure("classes", liste.status.reason);
  if (liste.noms.size() + 1 != static_cast<std::size_t>(numero))
    return WriteStatus::failure("classes",
                                "la liste des classes a été changée sur un autre ordinateur");
  if (const auto v = verdict_nom_classe(nom, liste.noms); !v.ok())
    return WriteStatus::failure("classes", raison_nom_classe(nom, v));

  // The renames and the class list go through the journal of the classes: all or nothing.
  const std::vector<std::string> de = fichiers_de_classe(c.numero);
  const std::vector<std::string> vers = fichiers_de_classe(numero);
  PlanClasses plan;
  plan.etapes.emplace_back();
  for (std::size_t i = 0; i < de.size(); ++i) {
    const std::string source = de[i] + c.fin;
    if (!existe(source)) continue;
    if (existe(vers[i])) return WriteStatus::failure(vers[i], "ce nom est déjà pris");
    plan.etapes[0].emplace_back(source, vers[i]);
  }
  if (plan.etapes[0].empty())
    return WriteStatus::failure(de.front() + c.fin, "ce fichier n'existe plus");
  plan.liste = liste.noms;
  plan.liste->push_back(nom);
  if (WriteStatus s = plan_tout_ou_rien(verrou.verrou, plan, liste.noms); !s.ok()) return s;

  for (std::size_t i = 1; i <= static_cast<std::size_t>(max_classes); ++i)
    d.nom_classe[i] = i <= plan.liste->size() ? (*plan.liste)[i - 1] : std::string();
  d.nb_classes = numero;
  std::remove(nom_fichier_nom_mis_a_l_ecart(c.numero, c.fin).c_str());
  return WriteStatus::success();
}

}  // namespace vimbalo
