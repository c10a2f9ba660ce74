// The wake-up watch on Windows: ReadDirectoryChangesW on the folder, its completion signalling
// an event that attendre_reveil waits on. Each Guet has its own (Windows has no cost in closing
// one that inotify has).

#include "data/plateforme/guet.h"

#include <array>

#include "data/plateforme/windows/windows_commun.h"

namespace vimbalo::plateforme {

using windows::Poignee;

struct Guet::Etat {
  Poignee dossier;
  Poignee evenement;
  OVERLAPPED attente{};
  bool en_cours = false;  // a read of the folder's changes is on its way
  std::wstring nom;
  alignas(DWORD) std::array<unsigned char, 16384> tampon{};

  // Asks for the next changes; false when the system will not tell.
  bool demander() {
    ::ResetEvent(evenement.get());
    attente = {};
    attente.hEvent = evenement.get();
    en_cours =
        ::ReadDirectoryChangesW(dossier.get(), tampon.data(), static_cast<DWORD>(tampon.size()),
                                FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME,
                                nullptr, &attente, nullptr) != 0;
    return en_cours;
  }
};

namespace {

bool meme_nom(std::wstring_view a, std::wstring_view b) {
  // Windows' names ignore case.
  return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

Guet::Guet(const std::string& dossier, const std::string& nom) {
  auto etat = std::make_unique<Etat>();
  const auto large_dossier = windows::large(dossier.empty() ? std::string(".") : dossier);
  const auto large_nom = windows::large(nom);
  if (!large_dossier || !large_nom) return;
  etat->nom = *large_nom;
  etat->dossier = Poignee(
      ::CreateFileW(large_dossier->c_str(), FILE_LIST_DIRECTORY,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
  if (!etat->dossier.valide()) return;
  etat->evenement = Poignee(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!etat->evenement.valide() || !etat->demander()) return;
  etat_ = std::move(etat);
}

Guet::~Guet() {
  if (!etat_ || !etat_->en_cours) return;
  ::CancelIoEx(etat_->dossier.get(), &etat_->attente);
  DWORD octets = 0;
  // The system writes into the buffer until the cancelled read is done: waited for.
  ::GetOverlappedResult(etat_->dossier.get(), &etat_->attente, &octets, TRUE);
}

int Guet::reveil() const {
  // Windows' handles fit in 32 bits (HandleToLong), whatever the program's width.
  return etat_ ? static_cast<int>(HandleToLong(etat_->evenement.get())) : -1;
}

bool Guet::libere() {
  if (!etat_ || !etat_->en_cours) return false;
  bool libere = false;
  // Every read that has completed, each told once.
  for (;;) {
    DWORD octets = 0;
    if (!::GetOverlappedResult(etat_->dossier.get(), &etat_->attente, &octets, FALSE)) {
      if (::GetLastError() == ERROR_IO_INCOMPLETE) return libere;
      // The read failed (the folder gone, the share lost): so much may have happened.
      etat_->en_cours = false;
      return true;
    }
    if (octets == 0) {
      libere = true;  // more than the buffer holds: the system dropped some
    } else {
      std::size_t pos = 0;
      for (;;) {
        const auto* info =
            reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(etat_->tampon.data() + pos);
        const std::wstring_view nom(info->FileName, info->FileNameLength / sizeof(wchar_t));
        if ((info->Action == FILE_ACTION_REMOVED || info->Action == FILE_ACTION_RENAMED_OLD_NAME) &&
            meme_nom(nom, etat_->nom))
          libere = true;
        if (info->NextEntryOffset == 0) break;
        pos += info->NextEntryOffset;
      }
    }
    if (!etat_->demander()) return true;
  }
}

void attendre_reveil(int reveil, std::chrono::microseconds duree) {
  // Windows waits in milliseconds: a shorter pause waits one.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(duree).count();
  const DWORD attente = ms <= 0 ? 0 : static_cast<DWORD>(ms);
  if (reveil == -1) {
    ::Sleep(attente);
    return;
  }
  ::WaitForSingleObject(LongToHandle(reveil), attente);
}

}  // namespace vimbalo::plateforme
