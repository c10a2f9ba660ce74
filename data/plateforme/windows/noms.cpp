// Names on Windows: renamed over, removed, folders made and listed. A file that another program
// holds open (an editor, an antivirus, a backup) cannot be replaced nor removed while it does:
// such a call is tried again for about two seconds, then fails with its own reason, the old
// file untouched.

#include <cerrno>

#include "data/plateforme/fichiers_systeme.h"
#include "data/plateforme/windows/windows_commun.h"

namespace vimbalo::plateforme {

using windows::code_de;
using windows::derniere_erreur;
using windows::Poignee;

namespace {

constexpr DWORD introuvable = INVALID_FILE_ATTRIBUTES;
// FileDispositionInfoEx (Windows 10, 1607), which older headers do not name.
constexpr auto disposition_ex = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

bool est_dossier(DWORD attributs) {
  return attributs != introuvable && (attributs & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributs & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A call that failed with "access denied" on a name that a file (not read-only) holds was
// refused because another program has that file open: the same as a sharing violation.
DWORD erreur_de_remplacement(const std::wstring& vers) {
  const DWORD e = derniere_erreur();
  if (e != ERROR_ACCESS_DENIED) return e;
  const DWORD a = ::GetFileAttributesW(vers.c_str());
  if (a != introuvable && !(a & FILE_ATTRIBUTE_READONLY) && !(a & FILE_ATTRIBUTE_DIRECTORY))
    return ERROR_SHARING_VIOLATION;
  return e;
}

// Removes the name at once, even while another program holds the file open (POSIX semantics,
// Windows 10 and later); on an older system or disk, the classic way: the name then stays,
// unusable, until the last program closes it.
DWORD retirer(const std::wstring& nom) {
  {
    Poignee h(::CreateFileW(
        nom.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (h.valide()) {
      FILE_DISPOSITION_INFO_EX posix{FILE_DISPOSITION_FLAG_DELETE |
                                     FILE_DISPOSITION_FLAG_POSIX_SEMANTICS};
      if (::SetFileInformationByHandle(h.get(), disposition_ex, &posix, sizeof posix)) return 0;
    }
  }
  return windows::avec_reprises([&] { return ::DeleteFileW(nom.c_str()) != 0; });
}

}  // namespace

int renommer(const std::string& de, const std::string& vers) {
  const auto large_de = windows::large(de);
  std::optional<std::wstring> large_vers;
  if (!large_de) return EILSEQ;
  if (const int refus = windows::refus_du_nom(vers, large_vers); refus != 0)
    return refus == ENODEV ? windows::base_windows + ERROR_INVALID_NAME : refus;
  const DWORD a_de = ::GetFileAttributesW(large_de->c_str());
  if (a_de == introuvable) return code_de(derniere_erreur());
  const DWORD a_vers = ::GetFileAttributesW(large_vers->c_str());
  if (est_dossier(a_de)) {
    // A folder takes the name of an empty folder: that one goes first (another folder made there
    // meanwhile makes the move fail with EEXIST, as a taken name).
    if (a_vers != introuvable) {
      if (!est_dossier(a_vers)) return ENOTDIR;
      if (!::RemoveDirectoryW(large_vers->c_str())) return code_de(derniere_erreur());
    }
    if (!::MoveFileExW(large_de->c_str(), large_vers->c_str(), MOVEFILE_WRITE_THROUGH))
      return code_de(derniere_erreur());
    return 0;
  }
  if (est_dossier(a_vers)) return EISDIR;
  // MOVEFILE_WRITE_THROUGH: back only once the rename is on the disk (Windows has no flush of a
  // folder of its own).
  DWORD pause_ms = 1, attendu_ms = 0;
  for (;;) {
    if (::MoveFileExW(large_de->c_str(), large_vers->c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return 0;
    const DWORD e = erreur_de_remplacement(*large_vers);
    if (!windows::passager(e) || attendu_ms >= 2000) return code_de(e);
    ::Sleep(pause_ms);
    attendu_ms += pause_ms;
    pause_ms = pause_ms < 64 ? pause_ms * 2 : 64;
  }
}

int supprimer(const std::string& nom) {
  const auto large = windows::large(nom);
  if (!large) return EILSEQ;
  const DWORD a = ::GetFileAttributesW(large->c_str());
  if (a == introuvable) return code_de(derniere_erreur());
  if (est_dossier(a)) return EISDIR;
  if (a & FILE_ATTRIBUTE_DIRECTORY) {
    // A link to a folder (a junction, a symbolic link): the link goes, never what it leads to.
    return ::RemoveDirectoryW(large->c_str()) ? 0 : code_de(derniere_erreur());
  }
  return code_de(retirer(*large));
}

int creer_dossier(const std::string& nom) {
  std::optional<std::wstring> large;
  if (const int refus = windows::refus_du_nom(nom, large); refus != 0)
    return refus == ENODEV ? windows::base_windows + ERROR_INVALID_NAME : refus;
  if (::CreateDirectoryW(large->c_str(), nullptr)) return 0;
  const DWORD e = derniere_erreur();
  return e == ERROR_DELETE_PENDING ? EEXIST : code_de(e);
}

int supprimer_dossier(const std::string& nom) {
  const auto large = windows::large(nom);
  if (!large) return EILSEQ;
  return code_de(windows::avec_reprises([&] { return ::RemoveDirectoryW(large->c_str()) != 0; }));
}

// Each rename is written through (MOVEFILE_WRITE_THROUGH) and each file flushed before it:
// Windows has nothing more to flush for a folder.
void vider_dossier(const std::string&) {}

std::vector<std::string> lister_le_dossier(const std::string& dossier) {
  std::vector<std::string> noms;
  auto large = windows::large(dossier.empty() ? std::string(".") : dossier);
  if (!large) return noms;
  if (!large->empty() && large->back() != L'/' && large->back() != L'\\') *large += L'\\';
  *large += L'*';
  WIN32_FIND_DATAW trouve{};
  HANDLE h = ::FindFirstFileExW(large->c_str(), FindExInfoBasic, &trouve, FindExSearchNameMatch,
                                nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (h == INVALID_HANDLE_VALUE) return noms;
  do {
    const std::wstring_view nom = trouve.cFileName;
    if (nom == L"." || nom == L"..") continue;
    noms.push_back(windows::etroit(nom));
  } while (::FindNextFileW(h, &trouve));
  ::FindClose(h);
  return noms;
}

// A file renamed over while it is held open is refused on Windows: never held (see retenir).
bool disque_local(const std::string&) { return false; }

}  // namespace vimbalo::plateforme
