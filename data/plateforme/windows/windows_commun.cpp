#include "data/plateforme/windows/windows_commun.h"

#include <winternl.h>

#include <cerrno>

extern "C" NTSTATUS NTAPI RtlGetLastNtStatus(void);

namespace vimbalo::plateforme::windows {

std::optional<std::wstring> large(std::string_view utf8) {
  if (utf8.empty()) return std::wstring();
  const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                      static_cast<int>(utf8.size()), nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring sortie(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        sortie.data(), n);
  // A NUL inside would cut the name short in the system's eyes: it names nothing.
  if (sortie.find(L'\0') != std::wstring::npos) return std::nullopt;
  return sortie;
}

std::string etroit(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                      nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string sortie(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), sortie.data(), n,
                        nullptr, nullptr);
  return sortie;
}

DWORD derniere_erreur() {
  const DWORD e = ::GetLastError();
  constexpr NTSTATUS status_delete_pending = static_cast<NTSTATUS>(0xC0000056L);
  if (e == ERROR_ACCESS_DENIED && ::RtlGetLastNtStatus() == status_delete_pending)
    return ERROR_DELETE_PENDING;
  return e;
}

bool passager(DWORD erreur) {
  return erreur == ERROR_SHARING_VIOLATION || erreur == ERROR_LOCK_VIOLATION ||
         erreur == ERROR_DELETE_PENDING || erreur == ERROR_USER_MAPPED_FILE;
}

int code_de(DWORD erreur) {
  switch (erreur) {
    case ERROR_SUCCESS:
      return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_PATHNAME:
    case ERROR_DELETE_PENDING:  // on its way out: nothing has that name any more
      return ENOENT;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_CANT_ACCESS_FILE:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
      return EFBIG;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
      return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
      return ENOMEM;
    case ERROR_CANT_RESOLVE_FILENAME:
    case erreur_arret_sur_lien:
      return ELOOP;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_CALL_NOT_IMPLEMENTED:
      return EOPNOTSUPP;
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return EPIPE;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_GEN_FAILURE:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
      return EIO;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
      return ENODEV;
    case ERROR_NETNAME_DELETED:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_REM_NOT_LIST:
    case ERROR_SEM_TIMEOUT:
    case ERROR_CONNECTION_ABORTED:
    case ERROR_CONNECTION_REFUSED:
    case ERROR_NO_NETWORK:
      return ETIMEDOUT;
    default:
      return base_windows + static_cast<int>(erreur & 0xFFFF);
  }
}

void heure_unix(std::int64_t cent_ns_depuis_1601, long long& secondes, long& nanosecondes) {
  constexpr std::int64_t ecart = 116444736000000000LL;  // 1601 → 1970, in 100 ns
  const std::int64_t depuis_1970 = cent_ns_depuis_1601 - ecart;
  std::int64_t s = depuis_1970 / 10'000'000;
  std::int64_t reste = depuis_1970 % 10'000'000;
  if (reste < 0) {
    reste += 10'000'000;
    --s;
  }
  secondes = s;
  nanosecondes = static_cast<long>(reste * 100);
}

NomInterdit nom_interdit(std::wstring_view nom) {
  const auto barre = nom.find_last_of(L"/\\");
  if (barre != std::wstring_view::npos) nom.remove_prefix(barre + 1);
  // ".", ".." and a folder's own "dir/" are no names of their own.
  if (nom.empty() || nom == L"." || nom == L"..") return NomInterdit::non;
  if (nom.back() == L'.' || nom.back() == L' ') return NomInterdit::invalide;
  for (const wchar_t c : nom)
    if (c < 0x20 || c == L'<' || c == L'>' || c == L':' || c == L'"' || c == L'|' || c == L'?' ||
        c == L'*')
      return NomInterdit::invalide;
  // The device names: the part before the first dot, trailing spaces aside, in any case.
  std::wstring_view base = nom.substr(0, nom.find(L'.'));
  while (!base.empty() && base.back() == L' ') base.remove_suffix(1);
  std::wstring majuscules(base);
  for (auto& c : majuscules)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  if (majuscules == L"CON" || majuscules == L"PRN" || majuscules == L"AUX" ||
      majuscules == L"NUL" || majuscules == L"CONIN$" || majuscules == L"CONOUT$")
    return NomInterdit::peripherique;
  if (majuscules.size() == 4 &&
      (majuscules.starts_with(L"COM") || majuscules.starts_with(L"LPT"))) {
    const wchar_t n = majuscules[3];
    // COM¹, COM², COM³ are devices too.
    if ((n >= L'0' && n <= L'9') || n == L'\u00B9' || n == L'\u00B2' || n == L'\u00B3')
      return NomInterdit::peripherique;
  }
  return NomInterdit::non;
}

int refus_du_nom(std::string_view utf8, std::optional<std::wstring>& large_nom) {
  large_nom = large(utf8);
  if (!large_nom) return EILSEQ;
  switch (nom_interdit(*large_nom)) {
    case NomInterdit::non:
      return 0;
    case NomInterdit::peripherique:
      return ENODEV;
    case NomInterdit::invalide:
      break;
  }
  return base_windows + ERROR_INVALID_NAME;
}

Genre genre_de(DWORD type, DWORD attributs, DWORD etiquette) {
  if (type != FILE_TYPE_DISK) return Genre::autre;
  if ((attributs & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(etiquette))
    return Genre::lien;
  if (attributs & FILE_ATTRIBUTE_DIRECTORY) return Genre::dossier;
  return Genre::fichier;
}

}  // namespace vimbalo::plateforme::windows
