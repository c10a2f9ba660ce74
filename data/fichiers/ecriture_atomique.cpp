// Rewrites of the data files: temporary file, flush, rename over the old file, flush the folder.
// A power cut or a full disk leaves either the old file or the new one, never a mixture.

#include "data/fichiers/ecriture_atomique.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/fichiers/cp1252.h"
#include "data/fichiers/generations.h"
#include "data/fichiers/machine.h"
#include "data/fichiers/textes.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo {
namespace {

std::string dossier_de(const std::string& name) {
  const auto barre = name.rfind('/');
  return barre == std::string::npos ? "." : name.substr(0, barre + 1);
}

// The host name as it may stand in a file name: letters, digits and dashes, 32 at most.
std::string hote_pour_nom(const std::string& hote) {
  std::string nom;
  for (const char c : hote) {
    if (nom.size() == 32) break;
    const bool sur = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    nom += sur ? c : '-';
  }
  return nom.empty() ? "ordinateur" : nom;
}

std::string octets_du_fichier(const std::vector<std::string>& lines) {
  std::size_t taille = 0;
  for (const auto& ligne : lines) taille += ligne.size() + 2;
  std::string octets;
  octets.reserve(taille);
  for (const auto& ligne : lines) {
    octets += utf8_to_cp1252(ligne);
    octets += "\r\n";
  }
  return octets;
}

// One file of a rewrite on its way: its temporary file open, then flushed, then renamed.
struct Reecriture {
  const FileContent* file;
  std::string temporaire;
  plateforme::Fichier fichier;
  bool cree = false;      // the temporary file exists and must go if the rewrite stops
  std::string empreinte;  // of the content, when the folder keeps its files' versions
  std::string echec;      // why it stopped, "" while it goes on

  void echouer(std::string raison) {
    echec = std::move(raison);
    fichier = {};
    if (cree) plateforme::supprimer(temporaire);
    cree = false;
  }
};

// Creates the temporary file beside the old one and writes the new content into it; "" or the
// reason it cannot be done. `versions`: the folder keeps the record of its files' versions.
std::string creer_et_ecrire(Reecriture& r, bool versions) {
  const FileContent& file = *r.file;
  if (!file.refusal.empty()) return file.refusal;
  if (auto refus = refus_des_lignes(file.lines); !refus.empty()) return refus;

  // The name itself, not what a link there points to: the rename replaces the link.
  const std::optional<plateforme::EtatFichier> ancien = plateforme::regarder(file.name).etat;
  if (ancien && ancien->genre == plateforme::Genre::dossier)
    return plateforme::raison_systeme(EISDIR);
  const bool fichier = ancien && ancien->genre == plateforme::Genre::fichier;
  // A file that nobody may write (made read-only by hand) is not replaced behind its owner's
  // back. Whether this account may replace any other is for the write itself to say: a file
  // saved from another account is replaced whenever the folder lets this one rename into it.
  if (fichier && ancien->lecture_seule) return plateforme::raison_systeme(EACCES);

  // A name already taken belongs to somebody else (or is a folder, a link): never removed, a
  // new random part is drawn instead.
  for (int essai = 0; essai < 8; ++essai) {
    r.temporaire = nom_temporaire_unique(file.name);
    r.fichier = plateforme::creer_exclusif(r.temporaire);
    if (r.fichier.ouvert() || r.fichier.erreur() != EEXIST) break;
  }
  if (!r.fichier.ouvert()) return plateforme::raison_systeme(r.fichier.erreur());
  r.cree = true;
  if (fichier) r.fichier.donner_droits(ancien->droits);
  const std::string octets = octets_du_fichier(file.lines);
  if (versions || relu_pour_reecrire(file.name)) r.empreinte = empreinte(octets);
  if (const int e = r.fichier.ecrire_tout(octets)) return plateforme::raison_systeme(e);
  return {};
}

std::string vider_sur_disque(Reecriture& r) {
  int erreur = r.fichier.vider();
  if (const int e = r.fichier.fermer(); e != 0 && erreur == 0) erreur = e;
  return erreur == 0 ? std::string() : plateforme::raison_systeme(erreur);
}

// Every file written first, then every one flushed, then renamed in order, then each folder
// flushed once: the disk sees the whole batch together instead of one file after another.
std::vector<WriteStatus> ecrire(const std::vector<const FileContent*>& files,
                                const GardeRenommage& garde,
                                const std::function<void()>& apres_renommages) {
  std::vector<Reecriture> lot;
  lot.reserve(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) lot.push_back({files[i], {}, {}, false, {}, {}});

  const bool versions = !lot.empty() && generations_gardees(lot.front().file->name);
  for (auto& r : lot)
    if (auto e = creer_et_ecrire(r, versions); !e.empty()) r.echouer(std::move(e));
  // Every file's bytes sent to the disk before the first flush waits: the flushes that follow
  // then share the disk's work instead of each waiting for its own.
  if (lot.size() > 1)
    for (auto& r : lot)
      if (r.echec.empty()) r.fichier.envoyer_au_disque();
  for (auto& r : lot)
    if (r.echec.empty())
      if (auto e = vider_sur_disque(r); !e.empty()) r.echouer(std::move(e));

  std::vector<std::string> dossiers;
  // The files renamed over, kept open until the lock is given back and the folder flushed: the
  // disk frees a file's blocks when the last name or descriptor of it goes, which on some disks
  // (those told to discard freed blocks at once) takes longer than the rename itself.
  // Kept open past the rename only on a disk of this computer: an NFS client renames a file it
  // keeps open to a ".nfs…" name first, which other computers see.
  std::vector<plateforme::Fichier> remplaces;
  const bool garder_remplaces =
      !lot.empty() && plateforme::disque_local(dossier_de(lot.front().file->name));
  std::string arret;  // why the renames stopped, "" while they go on
  for (auto& r : lot) {
    if (!r.echec.empty()) continue;
    if (arret.empty()) {
      // A copy: the test's hook may put another in its place while it runs.
      if (const auto gel = pour_les_tests::avant_chaque_renommage) gel(r.file->name);
      if (garde) arret = garde();
    }
    if (!arret.empty()) {
      r.echouer(arret);
      continue;
    }
    if (!r.empreinte.empty()) noter_generation(r.file->name, r.empreinte);
    if (garder_remplaces)
      if (plateforme::Fichier tenu = plateforme::retenir(r.file->name); tenu.ouvert())
        remplaces.push_back(std::move(tenu));
    if (const int e = plateforme::renommer(r.temporaire, r.file->name)) {
      r.echouer(plateforme::raison_systeme(e));
      continue;
    }
    auto dossier = dossier_de(r.file->name);
    if (std::find(dossiers.begin(), dossiers.end(), dossier) == dossiers.end())
      dossiers.push_back(std::move(dossier));
  }
  if (apres_renommages) apres_renommages();
  // The new files are in place whatever happens here: a failed flush would only make the renames
  // less durable, and reporting it would wrongly claim that the old files stayed.
  for (const auto& dossier : dossiers) plateforme::vider_dossier(dossier);
  remplaces.clear();

  std::vector<WriteStatus> statuts;
  statuts.reserve(lot.size());
  for (auto& r : lot)
    statuts.push_back(r.echec.empty() ? WriteStatus::success()
                                      : WriteStatus::failure(r.file->name, std::move(r.echec)));
  return statuts;
}

}  // namespace

WriteStatus WriteStatus::failure(std::string file, std::string reason) {
  return {std::move(file), std::move(reason)};
}

std::string WriteStatus::message() const {
  if (ok()) return {};
  return "Impossible d'écrire " + file + " : " + reason;
}

// ".classe.002.salle-3-1a2b3c4d.812.<16 random hex digits>.tmp".
std::string nom_temporaire_unique(const std::string& name) {
  const auto barre = name.rfind('/');
  const auto debut = barre == std::string::npos ? 0 : barre + 1;
  return name.substr(0, debut) + "." + name.substr(debut) + "." + etiquette_de_cet_ordinateur() +
         "." + std::to_string(identite_locale().pid) + "." + jeton_aleatoire() + ".tmp";
}

std::string etiquette_de_cet_ordinateur() {
  const Identite moi = identite_locale();
  return hote_pour_nom(moi.hote) + "-" + cle_courte(moi.cle);
}

std::vector<WriteStatus> write_files(const std::vector<FileContent>& files) {
  return write_files(files, {});
}

std::vector<WriteStatus> write_files(const std::vector<FileContent>& files,
                                     const GardeRenommage& garde,
                                     const std::function<void()>& apres_renommages) {
  std::vector<const FileContent*> pointeurs;
  pointeurs.reserve(files.size());
  for (const auto& file : files) pointeurs.push_back(&file);
  return ecrire(pointeurs, garde, apres_renommages);
}

WriteStatus ecrire_a_cote(const FileContent& file, std::string& temporaire,
                          std::string& empreinte_ecrite) {
  Reecriture r{&file, {}, {}, false, {}, {}};
  std::string e = creer_et_ecrire(r, generations_gardees(file.name));
  if (e.empty()) e = vider_sur_disque(r);
  if (!e.empty()) {
    r.echouer(e);
    temporaire.clear();
    return WriteStatus::failure(file.name, std::move(e));
  }
  temporaire = r.temporaire;
  empreinte_ecrite = r.empreinte;
  return WriteStatus::success();
}

WriteStatus write_file(const FileContent& file) { return ecrire({&file}, {}, {}).front(); }

}  // namespace vimbalo
