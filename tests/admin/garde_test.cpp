// A class guarded by its master password shows nothing of itself (pupils, their passwords) until
// that password is typed, whichever way it comes on screen: picked in the open list with the mouse
// or the keyboard whatever the answer to the save question, after a deletion, a restore, a new
// year, a class renumbered or changed on another computer, or named at the gate.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <tuple>

#include "admin/fimport.h"
#include "admin/frestauration.h"
#include "banc_gestion.h"
#include "data/classe/liste_classes.h"
#include "tests/support/disposition.h"
#include "tests/support/fichiers_bruts.h"

namespace vimbalo::test {
namespace {

// CP has no password; CM1 is guarded by "lune", and its pupil Léa's password is "tigre"; CE2 has
// none (or "soleil" when asked).
class ClasseGardee : public BancGestion {
 protected:
  void ecole_gardee(const std::string& mot_ce2 = "") {
    classes({"CP", "CM1", "CE2"});
    roster(1, {"Paul,,1,0,0,0,0,0,0"});
    roster(2, {"Léa,tigre,1,0,0,0,0,0,0", "Noé,ours,2,0,0,0,0,0,0"});
    roster(3, {"Hugo,,1,0,0,0,0,0,0"});
    options(1, options_banc());
    Options o = options_banc();
    o.maitre = "lune";
    options(2, o);
    Options o3 = options_banc();
    o3.maitre = mot_ce2;
    options(3, o3);
  }
  Finstit& ouvrir_montre(int classe_de_la_porte = 0) {
    Finstit& f = ouvrir(classe_de_la_porte);
    montrer();
    return f;
  }
  static QLineEdit& ligne(ui::TextBox& t) { return *qobject_cast<QLineEdit*>(t.widget()); }

  // Whether anything of CM1 is on the screen: its pupils in the list or the field, a pupil's
  // password in its field (revealed by «Afficher» when it is there), its master password.
  bool cm1_a_l_ecran(Finstit& f) {
    bool vu =
        f.Lprenom.text() == "Léa" || f.Lprenom.text() == "Noé" || f.TmotdepasseM.text() == "lune";
    for (int i = 0; i < f.Lprenom.list_count(); ++i)
      vu = vu || f.Lprenom.list(i) == "Léa" || f.Lprenom.list(i) == "Noé";
    if (f.Cvoir_motdepasse.enabled() && f.Cvoir_motdepasse.visible()) {
      clic(f.Cvoir_motdepasse);
      vu = vu || ligne(f.Tmotdepasse).text() == "tigre";
      if (f.Cvoir_motdepasse.value()) clic(f.Cvoir_motdepasse);
    }
    return vu || ligne(f.Tmotdepasse).text() == "tigre";
  }

  // The list opened by keyboard (an arrow key on the closed box), an arrow down to the entry,
  // Enter.
  void choix_au_clavier(ui::ComboBox& liste, int index) {
    auto* combo = qobject_cast<QComboBox*>(liste.widget());
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    touche(liste, Qt::Key_Down);
    QAbstractItemView* vue = combo->view();
    ASSERT_TRUE(vue->isVisible()) << "the list did not open";
    for (int i = combo->currentIndex(); i < index; ++i) QTest::keyClick(vue, Qt::Key_Down);
    QTest::keyClick(vue, Qt::Key_Return);
    EXPECT_FALSE(vue->isVisible()) << "the list did not close";
  }

  // CM1 picked in the open list, CP left without saving, and CM1's password typed.
  void cm1_ouverte(Finstit& f) {
    fs_.messages.passwords.push_back("lune");
    fs_.messages.answers.push_back(ui::Answer::no);
    choix_dans_liste(f.Lclasse, 1);
    ASSERT_EQ(d_.classe_courante, 2);
  }

  // Another computer deletes CM1: the class list loses it, CE2's files take number 2.
  void cm1_supprimee_ailleurs() {
    namespace fs = std::filesystem;
    for (const char* base : {"classe", "options"}) {
      fs::remove(dossier_ / (std::string(base) + ".002"));
      fs::rename(dossier_ / (std::string(base) + ".003"), dossier_ / (std::string(base) + ".002"));
    }
    classes({"CP", "CE2"});
  }
};

// --- Picked in the open list: by mouse or keyboard, each answer to the save question, each
// answer to the password prompt.

enum class Geste { souris, clavier };
struct Reponse {
  const char* nom;
  std::optional<std::string> mot;  // nullopt: the prompt cancelled
  bool ouvre;
};

class GardeChoix : public ClasseGardee,
                   public ::testing::WithParamInterface<std::tuple<Geste, ui::Answer, Reponse>> {};

TEST_P(GardeChoix, LaClasseGardeeNeSeMontreQuAvecSonMotDePasse) {
  const auto& [geste, sauvegarde, reponse] = GetParam();
  ecole_gardee();
  Finstit& f = ouvrir_montre();
  ASSERT_EQ(d_.classe_courante, 1);
  ASSERT_EQ(f.Lprenom.text(), "Paul");
  fs_.messages.passwords.push_back(reponse.mot);
  fs_.messages.answers.push_back(sauvegarde);
  if (geste == Geste::souris)
    choix_dans_liste(f.Lclasse, 1);
  else
    choix_au_clavier(f.Lclasse, 1);
  ASSERT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(fs_.messages.password_prompts[0],
            "Vimbalo 1.3: La classe « CM1 » est protégée par un mot de passe maître.\nTapez ce mot "
            "de passe :");
  if (reponse.ouvre) {
    EXPECT_EQ(d_.classe_courante, 2);
    EXPECT_EQ(f.Lclasse.text(), "CM1");
    EXPECT_TRUE(cm1_a_l_ecran(f));
    EXPECT_EQ(d_.classes_ouvertes, (ClassesOuvertes{{"CM1", "lune"}}));
  } else {
    EXPECT_EQ(d_.classe_courante, 1);
    EXPECT_EQ(f.Lclasse.text(), "CP");
    EXPECT_EQ(f.Lprenom.text(), "Paul");
    EXPECT_FALSE(cm1_a_l_ecran(f));
    EXPECT_TRUE(d_.classes_ouvertes.empty());
    // The save question is not asked for a class that stays closed.
    for (const auto& m : fs_.messages.shown)
      EXPECT_EQ(m.text.find("Vous allez changer de classe"), std::string::npos);
  }
  EXPECT_EQ(fs_.beeper.beeps, reponse.mot && !reponse.ouvre ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chemins, GardeChoix,
    ::testing::Combine(::testing::Values(Geste::souris, Geste::clavier),
                       ::testing::Values(ui::Answer::no, ui::Answer::yes, ui::Answer::cancel),
                       ::testing::Values(Reponse{"Annule", std::nullopt, false},
                                         Reponse{"Faux", "soleil", false},
                                         Reponse{"JusteEnMajuscules", "LUNE", true})),
    [](const auto& info) {
      const ui::Answer sauvegarde = std::get<1>(info.param);
      return std::string(std::get<0>(info.param) == Geste::souris ? "Souris" : "Clavier") +
             (sauvegarde == ui::Answer::no    ? "Non"
              : sauvegarde == ui::Answer::yes ? "Oui"
                                              : "Annuler") +
             std::get<2>(info.param).nom;
    });

// --- The other ways a class comes on screen.

TEST_F(ClasseGardee, ApresUneSuppressionLaClasseGardeeQuiPrendLeNumero1ResteFermee) {
  ecole_gardee();
  Finstit& f = ouvrir_montre();
  fs_.messages.answers.push_back(ui::Answer::yes);
  clic(f.Bsupprimer2);
  // CM1 is class 1 now: passed over without a word, CE2 is shown.
  EXPECT_EQ(octets("classes"), "CM1\r\nCE2\r\n");
  EXPECT_EQ(fs_.messages.password_prompts.size(), 0u);
  EXPECT_EQ(d_.classe_courante, 2);
  EXPECT_EQ(f.Lclasse.text(), "CE2");
  EXPECT_EQ(f.Lprenom.text(), "Hugo");
  EXPECT_FALSE(cm1_a_l_ecran(f));
}

TEST_F(ClasseGardee, UneClasseRestaureeDemandeSonMotDePasse) {
  ecole_gardee();
  {
    // An earlier visit: CM1 opened with its password, then deleted.
    Finstit& f = ouvrir_montre();
    ASSERT_NO_FATAL_FAILURE(cm1_ouverte(f));
    fs_.messages.answers.push_back(ui::Answer::yes);
    clic(f.Bsupprimer2);
    ASSERT_EQ(octets("classes"), "CP\r\nCE2\r\n");
    clic(f.Bretour);
    ASSERT_TRUE(d_.classes_ouvertes.empty());
  }
  Finstit& f = ouvrir_montre();
  messages();
  fs_.messages.password_prompts.clear();
  QTimer quand_ouvert;
  quand_ouvert.setSingleShot(true);
  QObject::connect(&quand_ouvert, &QTimer::timeout, [&] {
    ASSERT_NE(f.frestauration, nullptr);
    Frestauration& r = *f.frestauration;
    QTest::mouseClick(r.Brestaurer.widget(), Qt::LeftButton);
    if (!r.unloaded()) r.Bannuler_Click();
  });
  quand_ouvert.start(0);
  fs_.messages.passwords.push_back(std::nullopt);
  clic(f.Brestaurer);
  EXPECT_EQ(octets("classes"), "CP\r\nCE2\r\nCM1\r\n");
  ASSERT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_FALSE(cm1_a_l_ecran(f));
}

TEST_F(ClasseGardee, UnMotDePasseChangeAilleursSeRedemande) {
  ecole_gardee();
  Finstit& f = ouvrir_montre();
  ASSERT_NO_FATAL_FAILURE(cm1_ouverte(f));
  // The new year reads the class again: typed once, it is not asked again.
  fs_.messages.answers.push_back(ui::Answer::yes);
  clic(f.Bnouvelle_annee);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(d_.classe_courante, 2);
  EXPECT_TRUE(cm1_a_l_ecran(f));
  // Back on CP, another computer gives CM1 another password: picked again, it is asked.
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 0);
  Options o = options_banc();
  o.maitre = "pluie";
  options(2, o);
  fs_.messages.passwords.push_back("lune");
  choix_dans_liste(f.Lclasse, 1);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 2u);
  EXPECT_EQ(fs_.beeper.beeps, 1);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_FALSE(cm1_a_l_ecran(f));
}

TEST_F(ClasseGardee, LeNumeroDUneClasseOuverteNOuvrePasCelleQuiLePrend) {
  // CM1 typed at the gate as class 2; before the screen reads it, another computer deletes CM1
  // and CE2, guarded by another password, takes number 2.
  ecole_gardee("soleil");
  cm1_supprimee_ailleurs();
  d_.classe_courante = 2;
  d_.classes_ouvertes = {{"CM1", "lune"}};
  Finstit& f = ouvrir_montre(2);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 0u);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_EQ(f.Lprenom.text(), "Paul");
  // CE2 picked with the mouse, «Non» to the save question: its own password is asked.
  fs_.messages.passwords.push_back(std::nullopt);
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 1);
  ASSERT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(fs_.messages.password_prompts[0],
            "Vimbalo 1.3: La classe « CE2 » est protégée par un mot de passe maître.\nTapez ce "
            "mot de passe :");
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lprenom.text(), "Paul");
  for (int i = 0; i < f.Lprenom.list_count(); ++i) EXPECT_NE(f.Lprenom.list(i), "Hugo");
}

TEST_F(ClasseGardee, LeNumeroDUneClasseNeuveNOuvrePasLaClasseCreeeAilleursSousCeNumero) {
  ecole_gardee();
  Finstit& f = ouvrir_montre();
  // A class begun here, named, then left for CP before any pupil: it is not kept.
  fs_.messages.answers.push_back(ui::Answer::no);
  clic(f.Bnouveau2);
  saisie(f.Lclasse, "CM3");
  clic(f.Bvalider2);
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 0);
  ASSERT_EQ(d_.classe_courante, 1);
  // Another computer creates class 4, guarded.
  classes({"CP", "CM1", "CE2", "CM2"});
  roster(4, {"Jade,lynx,1,0,0,0,0,0,0"});
  Options o = options_banc();
  o.maitre = "nuit";
  options(4, o);
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 2);  // CE2: the list now shows CM2 too
  ASSERT_EQ(f.Lclasse.list_count(), 4);
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 3);
  ASSERT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(d_.classe_courante, 3);
  EXPECT_EQ(f.Lprenom.text(), "Hugo");
  clic(f.Cvoir_motdepasse);
  EXPECT_NE(ligne(f.Tmotdepasse).text().toStdString(), "lynx");
}

TEST_F(ClasseGardee, UnImportNOuvreRienDAutreQueLaClasseAffichee) {
  ecole_gardee();
  const std::filesystem::path liste = dossier_ / "Documents" / "eleves.txt";
  std::filesystem::create_directories(liste.parent_path());
  ecrire_octets(liste, "Zoé\r\nTom\r\n");
  Finstit& f = ouvrir_montre();
  fs_.files.paths.push_back(liste.string());
  QTimer quand_ouvert;
  quand_ouvert.setSingleShot(true);
  QObject::connect(&quand_ouvert, &QTimer::timeout, [&] {
    ASSERT_NE(f.fimport, nullptr);
    QTest::mouseClick(f.fimport->Bajouter.widget(), Qt::LeftButton);
    if (!f.fimport->unloaded()) f.fimport->Bannuler_Click();
  });
  quand_ouvert.start(0);
  clic(f.Bimporter);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_EQ(f.Lprenom.list_count(), 3);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 0u);
  // Saved with its new pupils, CP opens nothing else: CM1 picked next still asks.
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 1);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_FALSE(cm1_a_l_ecran(f));
}

TEST_F(ClasseGardee, DesOptionsIllisiblesGardentLaClasseFermee) {
  ecole_gardee();
  std::filesystem::resize_file(dossier_ / "options.002", 5u << 20);
  Finstit& f = ouvrir_montre();
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 1);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 0u);
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(
      m[0],
      "Impossible de lire options.002 : fichier trop grand (plus de 1 Mo).\nLa classe « CM1 » "
      "reste fermée : son mot de passe maître ne peut pas être vérifié.\nRéparez ou "
      "remplacez ce fichier, puis choisissez de nouveau la classe.");
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_FALSE(cm1_a_l_ecran(f));
  clic(f.Bretour);
  EXPECT_EQ(std::filesystem::file_size(dossier_ / "options.002"), 5u << 20);
}

TEST_F(ClasseGardee, UneClasse1IllisibleEstDiteEtPasseeALOuverture) {
  ecole_gardee();
  std::filesystem::resize_file(dossier_ / "options.001", 5u << 20);
  Finstit& f = ouvrir_montre();
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].substr(0, 67),
            "Impossible de lire options.001 : fichier trop grand (plus de 1 Mo).");
  EXPECT_NE(m[0].find("La classe « CP » reste fermée"), std::string::npos) << m[0];
  // CM1 is guarded and not typed: the first class that may be shown is CE2.
  EXPECT_EQ(d_.classe_courante, 3);
  EXPECT_EQ(f.Lprenom.text(), "Hugo");
  clic(f.Bretour);
  EXPECT_EQ(std::filesystem::file_size(dossier_ / "options.001"), 5u << 20);
}

// --- The gate: the teacher lands on the class she named there.

struct CasPorte {
  const char* nom;
  int classe;  // named at the gate
  ClassesOuvertes ouvertes;
  const char* nom_classe;
  const char* premier_eleve;
};

class GardePorte : public ClasseGardee, public ::testing::WithParamInterface<CasPorte> {};

TEST_P(GardePorte, LaGestionSOuvreSurLaClasseNommeeALaPorte) {
  const CasPorte& c = GetParam();
  ecole_gardee();
  d_.classe_courante = c.classe;
  d_.classes_ouvertes = c.ouvertes;
  Finstit& f = ouvrir_montre(c.classe);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 0u);
  EXPECT_EQ(d_.classe_courante, c.classe);
  EXPECT_EQ(f.Lclasse.text(), c.nom_classe);
  EXPECT_EQ(f.Lprenom.text(), c.premier_eleve);
  EXPECT_EQ(f.lecture_seule(), false);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, GardePorte,
    ::testing::Values(CasPorte{"GardeeSurSonMotDePasse", 2, {{"CM1", "lune"}}, "CM1", "Léa"},
                      CasPorte{"SansMotDePasse", 3, {}, "CE2", "Hugo"},
                      CasPorte{"Classe1", 1, {}, "CP", "Paul"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ClasseGardee, SansLaPorteLaGestionSOuvreSurLaClasse1) {
  ecole_gardee();
  d_.classe_courante = 3;  // the class the play screen played, without password
  Finstit& f = ouvrir_montre();
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.text(), "CP");
}

TEST_F(ClasseGardee, LaPorteNOuvrePasUneClasseDontLeMotDePasseAChange) {
  ecole_gardee();
  // Typed at the gate as it was; changed on another computer before the screen read it.
  d_.classe_courante = 2;
  d_.classes_ouvertes = {{"CM1", "ancien"}};
  fs_.messages.passwords.push_back(std::nullopt);
  Finstit& f = ouvrir_montre(2);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_FALSE(cm1_a_l_ecran(f));
}

}  // namespace
}  // namespace vimbalo::test
