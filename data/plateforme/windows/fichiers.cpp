// Files on Windows: looked at, created, opened, read and written through Win32 handles.
//
// A link is what Windows calls a name surrogate (see genre_de). Every file is opened so that other
// programs may read, write, rename and remove it meanwhile, as on POSIX; none is ever opened in
// text mode.

#include <cerrno>
#include <cstring>
#include <utility>

#include "data/plateforme/fichiers_systeme.h"
#include "data/plateforme/processus.h"
#include "data/plateforme/windows/windows_commun.h"

namespace vimbalo::plateforme {

using windows::code_de;
using windows::derniere_erreur;
using windows::Poignee;

namespace {

constexpr DWORD partage_total = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE poignee_de(std::intptr_t p) { return reinterpret_cast<HANDLE>(p); }
std::intptr_t entier_de(HANDLE h) { return reinterpret_cast<std::intptr_t>(h); }

Fichier echec(int code) { return Fichier(-1, code); }
Fichier ouvert(HANDLE h) { return Fichier(entier_de(h), 0); }

struct Infos {
  BY_HANDLE_FILE_INFORMATION base{};
  FILE_BASIC_INFO temps{};
  DWORD etiquette = 0;  // the reparse tag, 0 for none
  DWORD type = FILE_TYPE_UNKNOWN;
};

// Why lire_infos failed. Under wine, a file that another program (a Linux one) removed between
// its opening and this question answers "invalid handle": it is gone, as if never opened.
int erreur_des_infos() {
  const DWORD e = derniere_erreur();
  return e == ERROR_INVALID_HANDLE ? ENOENT : code_de(e);
}

bool lire_infos(HANDLE h, Infos& i) {
  i.type = ::GetFileType(h);
  if (i.type != FILE_TYPE_DISK) return true;  // a device: nothing more to ask
  if (!::GetFileInformationByHandle(h, &i.base)) return false;
  if (!::GetFileInformationByHandleEx(h, FileBasicInfo, &i.temps, sizeof i.temps)) return false;
  if (i.base.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof tag))
      i.etiquette = tag.ReparseTag;
  }
  return true;
}

Genre genre(const Infos& i) {
  return windows::genre_de(i.type, i.base.dwFileAttributes, i.etiquette);
}

std::int64_t en_64(DWORD haut, DWORD bas) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(haut) << 32) | bas);
}

Horodatage horodatage(std::int64_t filetime) {
  Horodatage h;
  windows::heure_unix(filetime, h.secondes, h.nanosecondes);
  return h;
}

EtatFichier etat_de(const Infos& i) {
  EtatFichier e;
  if (i.type != FILE_TYPE_DISK) {
    e.genre = Genre::autre;
    e.signature = "peripherique:" + std::to_string(i.type) + "\n";
    return e;
  }
  const DWORD a = i.base.dwFileAttributes;
  e.genre = genre(i);
  e.taille = static_cast<unsigned long long>(en_64(i.base.nFileSizeHigh, i.base.nFileSizeLow));
  e.modifie = horodatage(i.temps.LastWriteTime.QuadPart);
  e.lecture_seule = (a & FILE_ATTRIBUTE_READONLY) != 0;
  // Windows keeps no POSIX rights: what stands for them says read-only or not.
  e.droits = e.lecture_seule ? 0444 : (e.genre == Genre::dossier ? 0777 : 0666);
  const std::string volume = std::to_string(i.base.dwVolumeSerialNumber);
  const std::string index = std::to_string(
      static_cast<unsigned long long>(en_64(i.base.nFileIndexHigh, i.base.nFileIndexLow)));
  e.identite = volume + ":" + index;
  e.signature = e.identite + ":" + std::to_string(a) + ":" + std::to_string(i.etiquette) + ":" +
                std::to_string(e.taille) + ":" + std::to_string(i.temps.LastWriteTime.QuadPart) +
                ":" + std::to_string(i.temps.ChangeTime.QuadPart) + "\n";
  return e;
}

// Opens the name itself: a link is never followed. With `refuser_liens`, a link there gives
// ELOOP; a reparse point that is no link (a cloud file) is opened again, followed this time, and
// kept only if it is still the same file.
Fichier ouvrir_sans_suivre(const std::wstring& nom, DWORD acces, DWORD creation, DWORD drapeaux,
                           bool refuser_liens) {
  Poignee h(::CreateFileW(nom.c_str(), acces, partage_total, nullptr, creation,
                          drapeaux | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                          nullptr));
  if (!h.valide()) return echec(code_de(derniere_erreur()));
  Infos i;
  if (!lire_infos(h.get(), i)) return echec(erreur_des_infos());
  if (i.type != FILE_TYPE_DISK || !(i.base.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return ouvert(h.lacher());
  if (genre(i) == Genre::lien) {
    if (refuser_liens) return echec(ELOOP);
    return ouvert(h.lacher());
  }
  Poignee suivi(::CreateFileW(nom.c_str(), acces, partage_total, nullptr, OPEN_EXISTING,
                              drapeaux | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!suivi.valide()) return echec(code_de(derniere_erreur()));
  Infos j;
  if (!lire_infos(suivi.get(), j)) return echec(erreur_des_infos());
  if (j.base.dwVolumeSerialNumber != i.base.dwVolumeSerialNumber ||
      j.base.nFileIndexHigh != i.base.nFileIndexHigh ||
      j.base.nFileIndexLow != i.base.nFileIndexLow)
    return echec(ELOOP);  // replaced by a link between the two openings
  return ouvert(suivi.lacher());
}

}  // namespace

Regard regarder(const std::string& nom, Lien lien) {
  Regard r;
  const auto large = windows::large(nom);
  if (!large) {
    r.erreur = EILSEQ;
    return r;
  }
  // Reading the attributes alone meets no other program's sharing.
  const DWORD drapeaux =
      FILE_FLAG_BACKUP_SEMANTICS | (lien == Lien::refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  Poignee h(::CreateFileW(large->c_str(), FILE_READ_ATTRIBUTES, partage_total, nullptr,
                          OPEN_EXISTING, drapeaux, nullptr));
  if (!h.valide()) {
    r.erreur = code_de(derniere_erreur());
    return r;
  }
  Infos i;
  if (!lire_infos(h.get(), i)) {
    r.erreur = erreur_des_infos();
    return r;
  }
  r.etat = etat_de(i);
  // A reparse point that is no link, looked at through: the file it stands for.
  if (lien == Lien::suivi && r.etat->genre == Genre::lien) r.etat->genre = Genre::autre;
  return r;
}

bool existe(const std::string& nom) {
  const auto large = windows::large(nom);
  return large && ::GetFileAttributesW(large->c_str()) != INVALID_FILE_ATTRIBUTES;
}

Fichier::Fichier(Fichier&& autre) noexcept
    : poignee_(std::exchange(autre.poignee_, -1)), erreur_(std::exchange(autre.erreur_, 0)) {}

Fichier& Fichier::operator=(Fichier&& autre) noexcept {
  if (this != &autre) {
    if (ouvert()) ::CloseHandle(poignee_de(poignee_));
    poignee_ = std::exchange(autre.poignee_, -1);
    erreur_ = std::exchange(autre.erreur_, 0);
  }
  return *this;
}

Fichier::~Fichier() {
  if (ouvert()) ::CloseHandle(poignee_de(poignee_));
}

int Fichier::ecrire_tout(std::string_view octets) {
  if (!ouvert()) return EBADF;
  while (!octets.empty()) {
    const DWORD morceau = static_cast<DWORD>(std::min<std::size_t>(octets.size(), 1u << 30));
    DWORD ecrits = 0;
    if (!::WriteFile(poignee_de(poignee_), octets.data(), morceau, &ecrits, nullptr))
      return code_de(derniere_erreur());
    // Nothing written and no error: the disk takes no more, and asking again would never end.
    if (ecrits == 0) return ENOSPC;
    octets.remove_prefix(ecrits);
  }
  return 0;
}

Lu Fichier::lire(char* tampon, std::size_t taille) {
  if (!ouvert()) return {0, EBADF};
  DWORD lus = 0;
  const DWORD morceau = static_cast<DWORD>(std::min<std::size_t>(taille, 1u << 30));
  if (::ReadFile(poignee_de(poignee_), tampon, morceau, &lus, nullptr)) return {lus, 0};
  const DWORD e = derniere_erreur();
  if (e == ERROR_HANDLE_EOF || e == ERROR_BROKEN_PIPE) return {0, 0};
  // A folder opened for reading has nothing to read.
  if (e == ERROR_INVALID_FUNCTION || e == ERROR_DIRECTORY) return {0, EISDIR};
  return {0, code_de(e)};
}

Regard Fichier::etat() const {
  Regard r;
  if (!ouvert()) {
    r.erreur = EBADF;
    return r;
  }
  Infos i;
  if (!lire_infos(poignee_de(poignee_), i)) {
    r.erreur = erreur_des_infos();
    return r;
  }
  r.etat = etat_de(i);
  return r;
}

std::optional<DitDuServeur> Fichier::demander_au_serveur(unsigned quoi) const {
  if (!ouvert()) return std::nullopt;
  DitDuServeur dit;
  if (quoi & taille_demandee) {
    FILE_STANDARD_INFO standard{};
    if (!::GetFileInformationByHandleEx(poignee_de(poignee_), FileStandardInfo, &standard,
                                        sizeof standard))
      return std::nullopt;
    dit.taille = static_cast<unsigned long long>(standard.EndOfFile.QuadPart);
  }
  if (quoi & heure_demandee) {
    FILE_BASIC_INFO temps{};
    if (!::GetFileInformationByHandleEx(poignee_de(poignee_), FileBasicInfo, &temps, sizeof temps))
      return std::nullopt;
    dit.modifie = horodatage(temps.LastWriteTime.QuadPart);
  }
  return dit;
}

// Windows keeps no POSIX rights; a file made read-only by hand is never replaced (its writers
// refuse it first), so the new file keeps what it was made with.
void Fichier::donner_droits(unsigned) {}

// Windows has no hint of the kind: each file is flushed on its own.
void Fichier::envoyer_au_disque() {}

int Fichier::vider() {
  if (!ouvert()) return EBADF;
  if (::FlushFileBuffers(poignee_de(poignee_))) return 0;
  const DWORD e = derniere_erreur();
  // A file opened for reading only has nothing of its own to flush (Windows refuses to, where
  // POSIX does nothing).
  return e == ERROR_ACCESS_DENIED ? 0 : code_de(e);
}

int Fichier::fermer() {
  if (!ouvert()) return 0;
  const bool ok = ::CloseHandle(poignee_de(std::exchange(poignee_, -1)));
  return ok ? 0 : code_de(derniere_erreur());
}

Fichier creer_exclusif(const std::string& nom, Droits) {
  std::optional<std::wstring> large;
  if (const int refus = windows::refus_du_nom(nom, large); refus != 0) return echec(refus);
  // CREATE_NEW: atomic, on a local disk as on a share; FILE_FLAG_OPEN_REPARSE_POINT: a link at
  // the name is something there, never followed.
  HANDLE h = ::CreateFileW(large->c_str(), GENERIC_WRITE, partage_total, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h != INVALID_HANDLE_VALUE) return ouvert(h);
  const DWORD e = derniere_erreur();
  // A file on its way out (removed while another program still reads it) keeps its name for
  // that while: taken, as a lock still held; a folder there answers "access denied".
  if (e == ERROR_DELETE_PENDING) return echec(EEXIST);
  if (e == ERROR_ACCESS_DENIED && ::GetFileAttributesW(large->c_str()) != INVALID_FILE_ATTRIBUTES)
    return echec(EEXIST);
  return echec(code_de(e));
}

Fichier ouvrir_en_lecture(const std::string& nom, Lien lien) {
  std::optional<std::wstring> large;
  if (const int refus = windows::refus_du_nom(nom, large); refus != 0) {
    // A name Windows forbids names nothing that could be read.
    return echec(refus == ENODEV || refus == EILSEQ ? refus : ENOENT);
  }
  if (lien == Lien::refuse) return ouvrir_sans_suivre(*large, GENERIC_READ, OPEN_EXISTING, 0, true);
  HANDLE h = ::CreateFileW(large->c_str(), GENERIC_READ, partage_total, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return echec(code_de(derniere_erreur()));
  return ouvert(h);
}

Fichier ouvrir_en_ajout(const std::string& nom) {
  std::optional<std::wstring> large;
  if (const int refus = windows::refus_du_nom(nom, large); refus != 0) return echec(refus);
  // FILE_APPEND_DATA alone: every write goes at the end as it stands then.
  return ouvrir_sans_suivre(*large, FILE_APPEND_DATA | SYNCHRONIZE, OPEN_EXISTING, 0, true);
}

Fichier creer_ou_vider(const std::filesystem::path& chemin) {
  if (windows::nom_interdit(chemin.native()) != windows::NomInterdit::non)
    return echec(windows::base_windows + ERROR_INVALID_NAME);
  HANDLE h = ::CreateFileW(chemin.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                           nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return echec(code_de(derniere_erreur()));
  return ouvert(h);
}

Fichier fichier_temporaire_unique(const std::filesystem::path& dossier, const std::string& debut,
                                  std::filesystem::path& nom) {
  const auto large_debut = windows::large(debut);
  if (!large_debut) return echec(EILSEQ);
  static constexpr char chiffres[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  DWORD derniere = ERROR_FILE_EXISTS;
  for (int essai = 0; essai < 100; ++essai) {
    std::uint64_t hasard = hasard_du_systeme().value_or(
        static_cast<std::uint64_t>(::GetTickCount64()) * 6364136223846793005ULL + essai);
    std::wstring fin;
    for (int k = 0; k < 6; ++k) {
      // Windows' names ignore case: two letters of one case would name one file.
      fin += static_cast<wchar_t>(chiffres[26 + hasard % 36]);
      hasard /= 36;
    }
    const std::filesystem::path candidat = dossier / (*large_debut + fin);
    HANDLE h = ::CreateFileW(candidat.c_str(), GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      nom = candidat;
      return ouvert(h);
    }
    derniere = derniere_erreur();
    if (derniere != ERROR_FILE_EXISTS && derniere != ERROR_ALREADY_EXISTS) break;
  }
  return echec(code_de(derniere));
}

Fichier retenir(const std::string& nom) {
  const auto large = windows::large(nom);
  if (!large) return echec(EILSEQ);
  return ouvrir_sans_suivre(*large, 0, OPEN_EXISTING, 0, false);
}

}  // namespace vimbalo::plateforme
