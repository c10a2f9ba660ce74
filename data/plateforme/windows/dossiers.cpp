// The user's folders on Windows, from the system's known folders.

#include "data/plateforme/dossiers.h"

// windows.h first: the system's other headers need its types.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "data/plateforme/windows/windows_commun.h"

namespace vimbalo::plateforme {
namespace {

std::optional<std::string> dossier_connu(REFKNOWNFOLDERID id) {
  PWSTR chemin = nullptr;
  std::optional<std::string> sortie;
  if (::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &chemin) == S_OK && chemin && *chemin)
    sortie = windows::etroit(chemin);
  ::CoTaskMemFree(chemin);
  if (sortie && sortie->empty()) sortie.reset();
  return sortie;
}

std::optional<std::string> lire_variable(const wchar_t* nom) {
  const DWORD taille = ::GetEnvironmentVariableW(nom, nullptr, 0);
  if (taille == 0) {
    if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::wstring valeur(taille, L'\0');
  const DWORD n = ::GetEnvironmentVariableW(nom, valeur.data(), taille);
  valeur.resize(n < taille ? n : 0);
  return windows::etroit(valeur);
}

}  // namespace

// Windows has no XDG_DATA_HOME: where it is not set, its Windows counterpart stands for it, the
// account's application data (%APPDATA%, the roaming one, which follows a pupil's account from
// one computer of the school to the next). The data folder then defaults to
// %APPDATA%\vimbalo, the installer's %APPDATA%\Vimbalo (Windows' names ignore case).
std::optional<std::string> variable_d_environnement(const char* nom) {
  const auto large = windows::large(nom);
  if (!large) return std::nullopt;
  if (auto valeur = lire_variable(large->c_str())) return valeur;
  if (std::strcmp(nom, "XDG_DATA_HOME") == 0) return dossier_connu(FOLDERID_RoamingAppData);
  if (std::strcmp(nom, "XDG_DOCUMENTS_DIR") == 0) return dossier_connu(FOLDERID_Documents);
  return std::nullopt;
}

std::optional<std::string> dossier_personnel() { return dossier_connu(FOLDERID_Profile); }

std::vector<std::string> arguments_du_programme(int argc, char** argv) {
  int n = 0;
  LPWSTR* larges = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  if (larges == nullptr)
    return argc < 1 ? std::vector<std::string>{} : std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 1; i < n; ++i) arguments.push_back(windows::etroit(larges[i]));
  ::LocalFree(larges);
  return arguments;
}

}  // namespace vimbalo::plateforme
