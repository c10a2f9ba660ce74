#pragma once

// Four classes whose files each say whose they are, and a deletion interrupted at any step: by
// a crash, or by a disk that fails from there on.

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "data/classe/liste_classes.h"
#include "data/classe/suppression_classe.h"
#include "data/partage/journal_classes.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {

// Four classes whose files each say whose they are; K3 has never played level 4.
class SuppressionInterrompue : public DossierTemporaire {
 protected:
  static std::string contenu(const std::string& fichier, const std::string& classe) {
    return fichier.substr(0, fichier.find('.')) + " de " + classe + "\r\n";
  }
  static bool absent_de(const std::string& fichier, const std::string& classe) {
    return classe == "K3" && fichier.rfind("record4", 0) == 0;
  }
  void SetUp() override {
    DossierTemporaire::SetUp();
    ecrire_octets("classes", "K1\r\nK2\r\nK3\r\nK4\r\n");
    for (int c = 1; c <= 4; ++c)
      for (const auto& f : fichiers_de_classe(c))
        if (!absent_de(f, avant[c - 1])) ecrire_octets(f, contenu(f, avant[c - 1]));
  }
  Donnees memoire() const {
    Donnees d;
    d.nb_classes = 4;
    for (int c = 1; c <= 4; ++c) d.nom_classe[c] = avant[c - 1];
    return d;
  }
  // What a program starting now sees: the class list, and every class with its own files only.
  // Returns the class list read.
  std::vector<std::string> classes_entieres() const {
    Donnees r;
    const LectureClasses l = initialisation_classes(r);
    EXPECT_EQ(l.etat, EtatClasses::lue) << l.status.message();
    std::vector<std::string> noms;
    for (int c = 1; c <= r.nb_classes; ++c) {
      noms.push_back(r.nom_classe[c]);
      for (const auto& f : fichiers_de_classe(c)) {
        if (absent_de(f, r.nom_classe[c]))
          EXPECT_FALSE(lire_octets(f)) << f << " de " << r.nom_classe[c];
        else
          EXPECT_EQ(lire_octets(f), contenu(f, r.nom_classe[c])) << f;
      }
    }
    for (const auto& nom : noms_du_dossier())
      EXPECT_TRUE(nom.find("deplacement") == std::string::npos && nom != nom_journal_classes)
          << "reste " << nom;
    return noms;
  }
  // The deleted class's files, each set aside under its name.
  void mise_de_cote_entiere(int classe) const {
    const auto noms = noms_mis_a_l_ecart(classe);
    const auto fichiers = fichiers_de_classe(classe);
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
      const auto aside = fichiers[i] + ".supprimee";
      if (absent_de(fichiers[i], avant[classe - 1]))
        EXPECT_FALSE(lire_octets(aside)) << aside;
      else
        EXPECT_EQ(lire_octets(aside), contenu(fichiers[i], avant[classe - 1])) << aside;
    }
    EXPECT_EQ(noms.front(), fichiers.front() + ".supprimee2") << "the set is whole, not split";
  }
  const std::vector<std::string> avant{"K1", "K2", "K3", "K4"};
};

inline int etape_fatale = -1;
inline int panne_depuis = -1;
inline int panne_seule = -1;

inline int mort_a_l_etape(int rang) {
  if (rang == etape_fatale) ::_exit(0);
  return 0;
}

inline int disque_en_panne(int rang) { return rang >= panne_depuis ? EIO : 0; }
inline int une_panne(int rang) { return rang == panne_seule ? EIO : 0; }

// A child process deletes class `classe` and is killed before step `etape`: true when it ran
// to the end without reaching that step.
inline bool suppression_tuee(Donnees d, int classe, int etape) {
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    etape_fatale = etape;
    essai_rang_etape = 0;
    essai_avant_etape = mort_a_l_etape;
    d.classe_courante = classe;
    ::_exit(suppression_classe_fichiers(d).ok() ? 3 : 4);
  }
  int statut = 0;
  ::waitpid(enfant, &statut, 0);
  EXPECT_TRUE(WIFEXITED(statut));
  EXPECT_NE(WEXITSTATUS(statut), 4) << "étape " << etape;
  return WEXITSTATUS(statut) == 3;
}

}  // namespace vimbalo::test
