#include "data/fichiers/fichier_texte.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "data/fichiers/cp1252.h"
#include "data/fichiers/generations.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo {

ReadStatus ReadStatus::failure(std::string file, std::string reason) {
  return {std::move(file), std::move(reason)};
}

std::string ReadStatus::message() const {
  if (ok()) return {};
  return "Impossible de lire " + file + " : " + reason;
}

namespace {

using plateforme::raison_de_lecture;

std::string trop_grand(std::size_t max_bytes) {
  const std::size_t mo = max_bytes >> 20;
  return mo > 0 ? "fichier trop grand (plus de " + std::to_string(mo) + " Mo)"
                : "fichier trop grand (plus de " + std::to_string(max_bytes) + " octets)";
}

// Why a file of this kind and size is not read, or "" when it is a regular file within bounds.
std::string refus_du_fichier(const plateforme::EtatFichier& st, std::size_t max_bytes) {
  if (st.genre == plateforme::Genre::dossier) return raison_de_lecture(EISDIR);
  // A pipe, a socket or a device can be endless or never answer; a link can lead to any file of
  // whoever runs the program (another user's, made to come back into a shared folder).
  if (st.genre != plateforme::Genre::fichier) return "ce n'est pas un fichier";
  if (st.taille > max_bytes) return trop_grand(max_bytes);
  return {};
}

// The file's size as the server knows it now, asked past what the client keeps (a GETATTR to the
// NFS, CIFS or FUSE server); nullopt when it cannot be asked.
std::optional<std::size_t> taille_du_serveur(const plateforme::Fichier& f) {
  const auto dit = f.demander_au_serveur(plateforme::taille_demandee);
  if (!dit || !dit->taille) return std::nullopt;
  return static_cast<std::size_t>(*dit->taille);
}

}  // namespace

FileBytes read_file(const std::string& name, std::size_t max_bytes, Liens liens,
                    Relecture relecture) {
  const auto lien = liens == Liens::suivis ? plateforme::Lien::suivi : plateforme::Lien::refuse;
  const auto echec = [&name](std::string raison) {
    return FileBytes{std::nullopt, ReadStatus::failure(name, std::move(raison))};
  };
  // Looked at before it is opened, itself and not what a link there points to: opening a device
  // can already do something.
  plateforme::Regard vu = plateforme::regarder(name, lien);
  if (!vu.etat) {
    if (vu.erreur == ENOENT) return {};
    return echec(raison_de_lecture(vu.erreur));
  }
  if (auto refus = refus_du_fichier(*vu.etat, max_bytes); !refus.empty()) return echec(refus);
  // Opened without waiting: a named pipe put there since would wait for a writer that never comes.
  plateforme::Fichier f = plateforme::ouvrir_en_lecture(name, lien);
  if (!f.ouvert()) {
    if (f.erreur() == ENOENT) return {};
    return echec(raison_de_lecture(f.erreur()));
  }
  // The file opened may not be the one looked at: checked again.
  vu = f.etat();
  if (!vu.etat) return echec(raison_de_lecture(vu.erreur));
  if (auto refus = refus_du_fichier(*vu.etat, max_bytes); !refus.empty()) return echec(refus);

  // The size a network share's client keeps may be that of an older file (sshfs keeps it for
  // seconds, a CIFS or FUSE client for one second): asked afresh of the server, which also lets
  // the reads below go past the old size. On a local disk this costs nothing.
  taille_du_serveur(f);
  std::string octets;
  char tampon[16384];
  for (int relances = 0;;) {
    const plateforme::Lu lu = f.lire(tampon, sizeof tampon);
    if (lu.erreur != 0) return echec(raison_de_lecture(lu.erreur));
    if (lu.octets > 0) {
      // The file may have grown since it was looked at: the bound is a bound, never the size
      // expected.
      if (octets.size() + lu.octets > max_bytes) return echec(trop_grand(max_bytes));
      octets.append(tampon, lu.octets);
    } else {
      // The end as the client saw it; the server, asked again, may know of more.
      const auto taille = taille_du_serveur(f);
      if (!taille || *taille <= octets.size()) break;
      if (++relances > 3) return echec("fichier lu en partie seulement (disque réseau)");
    }
  }
  if (relecture == Relecture::avant_reecriture) {
    // Every line a writer of the data folder writes ends with CR LF, and every file of ours has a
    // first line: a file without either was cut short, and writing it back would lose its end.
    if (octets.empty()) return echec("fichier vide (sa première ligne manque)");
    if (octets.back() != '\n' && octets.back() != '\r')
      return echec("fichier coupé au milieu d'une ligne");
    if (auto refus = controle_de_generation(name, octets); !refus.empty()) return echec(refus);
  }
  return {std::move(octets), {}};
}

std::optional<std::string_view> LineReader::next() {
  if (pos_ >= text_.size()) return std::nullopt;
  const char* debut = text_.data() + pos_;
  const std::size_t reste = text_.size() - pos_;
  // memchr scans whole words at a time; most lines end with CR LF, a few with LF or CR alone.
  const auto* lf = static_cast<const char*>(std::memchr(debut, '\n', reste));
  const std::size_t jusqu_au_lf = lf ? static_cast<std::size_t>(lf - debut) : reste;
  const auto* cr = static_cast<const char*>(std::memchr(debut, '\r', jusqu_au_lf));
  if (cr) {
    const auto longueur = static_cast<std::size_t>(cr - debut);
    pos_ += longueur + (cr + 1 == lf ? 2 : 1);
    return std::string_view(debut, longueur);
  }
  pos_ += jusqu_au_lf + 1;
  return std::string_view(debut, jusqu_au_lf);
}

FileLines read_file_lines(const std::string& name, std::size_t max_bytes, Relecture relecture) {
  FileBytes fichier = read_file(name, max_bytes, Liens::refuses, relecture);
  if (!fichier.bytes) return {std::nullopt, std::move(fichier.status)};
  const std::string texte = cp1252_to_utf8(*fichier.bytes);
  std::vector<std::string> lignes;
  LineReader lecteur(texte);
  while (const auto ligne = lecteur.next()) lignes.emplace_back(*ligne);
  return {std::move(lignes), {}};
}

std::string raison_pour_la_sauvegarde(const ReadStatus& status) {
  for (const char* propre :
       {"fichier coupé", "fichier vide", "fichier remis", "fichier lu en partie"})
    if (status.reason.rfind(propre, 0) == 0) return status.reason;
  return "lecture impossible";
}

std::optional<unsigned long long> file_size(const std::string& name) {
  const plateforme::Regard vu = plateforme::regarder(name);
  if (!vu.etat || vu.etat->genre != plateforme::Genre::fichier) return std::nullopt;
  return vu.etat->taille;
}

}  // namespace vimbalo
