// This process and this computer on Windows.

#include "data/plateforme/processus.h"

// windows.h first: the system's other headers need its types.
#include <windows.h>

#include <bcrypt.h>
#include <winternl.h>

#include <ctime>

#include "data/plateforme/windows/windows_commun.h"

namespace vimbalo::plateforme {

long numero_de_processus() { return static_cast<long>(::GetCurrentProcessId()); }

bool processus_vivant(long pid) {
  if (pid <= 0 || static_cast<unsigned long long>(pid) > 0xFFFFFFFFULL) return false;
  const DWORD id = static_cast<DWORD>(pid);
  windows::Poignee h(::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!h.valide())
    h = windows::Poignee(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!h.valide()) {
    // No process has that id; any other refusal (another account's process, a protected one)
    // means one runs.
    return ::GetLastError() != ERROR_INVALID_PARAMETER;
  }
  // A process that ended is still known while somebody holds a handle to it: it is gone.
  const DWORD attente = ::WaitForSingleObject(h.get(), 0);
  if (attente == WAIT_OBJECT_0) return false;
  if (attente == WAIT_TIMEOUT) return true;
  DWORD code = 0;
  return !::GetExitCodeProcess(h.get(), &code) || code == STILL_ACTIVE;
}

std::string nom_de_l_ordinateur() {
  wchar_t nom[256] = {};
  DWORD taille = 256;
  if (::GetComputerNameExW(ComputerNameDnsHostname, nom, &taille) && taille > 0)
    return windows::etroit(std::wstring_view(nom, taille));
  taille = 256;
  if (::GetComputerNameW(nom, &taille) && taille > 0)
    return windows::etroit(std::wstring_view(nom, taille));
  return {};
}

// Windows numbers its processes across the whole running system, every session included, and
// numbers them afresh at each start: the moment it started tells this running system from any
// other. It is the time the kernel keeps (under wine: the time its server started, which is
// where wine's process numbers begin), to the 100 ns, so that two systems of one name that
// started apart never share it. The word "windows" first: no Linux mark ("<boot id>/<pid
// namespace>") can ever be the same, so that a lock of a Linux program and one of a Windows
// program of one computer are always each other's "other computer", never judged by a process
// number of the other kind.
std::string marque_du_demarrage() {
  SYSTEM_TIMEOFDAY_INFORMATION heure{};
  ULONG taille = 0;
  if (::NtQuerySystemInformation(SystemTimeOfDayInformation, &heure, sizeof heure, &taille) < 0 ||
      heure.BootTime.QuadPart <= 0)
    return {};
  return "windows-" + std::to_string(heure.BootTime.QuadPart);
}

std::optional<std::uint64_t> hasard_du_systeme() {
  std::uint64_t valeur = 0;
  if (::BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&valeur), sizeof valeur,
                        BCRYPT_USE_SYSTEM_PREFERRED_RNG) < 0)
    return std::nullopt;
  return valeur;
}

std::optional<std::tm> heure_locale(long long secondes) {
  const __time64_t t = static_cast<__time64_t>(secondes);
  std::tm local{};
  if (::_localtime64_s(&local, &t) != 0) return std::nullopt;
  return local;
}

}  // namespace vimbalo::plateforme
