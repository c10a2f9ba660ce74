#pragma once

// What the Windows side of the seam shares: UTF-8 ⇄ UTF-16, handles closed when they go, the
// system's error codes in the <cerrno> numbering, the short retry of a file another program
// holds open.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo::plateforme::windows {

// A UTF-8 name in UTF-16 for the wide calls, nullopt when it is no UTF-8 (nothing then names
// it: the caller reports EILSEQ). '/' is kept: Win32 takes both separators.
std::optional<std::wstring> large(std::string_view utf8);
// UTF-16 from the system in UTF-8; a lone surrogate (a name no UTF-8 can hold) becomes U+FFFD.
std::string etroit(std::wstring_view utf16);

// A handle closed when destroyed.
class Poignee {
 public:
  explicit Poignee(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  ~Poignee() { fermer(); }
  Poignee(const Poignee&) = delete;
  Poignee& operator=(const Poignee&) = delete;
  Poignee& operator=(Poignee&& autre) noexcept {
    if (this != &autre) {
      fermer();
      h_ = autre.lacher();
    }
    return *this;
  }
  HANDLE get() const { return h_; }
  bool valide() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE lacher() {
    HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return h;
  }
  void fermer() {
    if (valide()) ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
};

// Errors that older headers do not name.
inline constexpr DWORD erreur_quota_depasse = 1295;  // ERROR_DISK_QUOTA_EXCEEDED
inline constexpr DWORD erreur_arret_sur_lien = 681;  // ERROR_STOPPED_ON_SYMLINK

// Codes above 0xFFFF: a Windows error with no <cerrno> counterpart, carried as is so that
// raison_systeme says it in its own words ("fichier ouvert par un autre programme").
inline constexpr int base_windows = 0x10000;

// The last error of the calling thread, as GetLastError gives it, except that a name whose file
// is being removed (deleted while another program still holds it open: Windows answers
// "access denied" to any opening meanwhile) reads ERROR_DELETE_PENDING.
DWORD derniere_erreur();

// A Windows error in the <cerrno> numbering (see erreurs.h), base_windows + the error itself
// when none fits.
int code_de(DWORD erreur);

// Whether the error says that another program holds the file open in a way that forbids this
// use (it goes away when that program closes it): worth a few tries before giving up.
bool passager(DWORD erreur);

// Runs `essai` (a call that returns TRUE or FALSE) again while it fails with a passing error
// (passager), for about two seconds at most, a short pause between two tries; then the error
// it last failed with, 0 when it succeeded.
template <typename Essai>
DWORD avec_reprises(Essai&& essai) {
  DWORD pause_ms = 1;
  DWORD attendu_ms = 0;
  for (;;) {
    if (essai()) return 0;
    const DWORD e = derniere_erreur();
    if (!passager(e) || attendu_ms >= 2000) return e;
    ::Sleep(pause_ms);
    attendu_ms += pause_ms;
    pause_ms = pause_ms < 64 ? pause_ms * 2 : 64;
  }
}

// FILETIME (100 ns since 1601) to seconds and nanoseconds since 1970.
void heure_unix(std::int64_t cent_ns_depuis_1601, long long& secondes, long& nanosecondes);

// Whether Windows forbids `nom` (its last part) as the name of a file or folder: a device name
// (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9, CONIN$, CONOUT$, with or without an
// extension or trailing spaces), a name that ends with a dot or a space (Windows would drop
// them and write to another name), a character it refuses (< > : " | ? * and the controls).
enum class NomInterdit { non, peripherique, invalide };
NomInterdit nom_interdit(std::wstring_view nom);

// The code a call gives for such a name: ENODEV for a device name, "nom de fichier refusé par
// Windows" for the others; 0 when the name is allowed. `utf8` that is no UTF-8: EILSEQ.
int refus_du_nom(std::string_view utf8, std::optional<std::wstring>& large_nom);

// What stands at a name, from what Windows says of it: its type (GetFileType), its attributes
// and its reparse tag. A link is a name surrogate (a symbolic link, a junction: reparse points
// that lead elsewhere); any other reparse point (a file of a synchronised cloud folder, a
// deduplicated file) is the file or folder it stands for.
Genre genre_de(DWORD type, DWORD attributs, DWORD etiquette);

}  // namespace vimbalo::plateforme::windows
