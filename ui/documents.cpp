#include "ui/documents.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include "ui/qt_convert.h"

namespace ui {

namespace {

std::string& override_folder() {
  static std::string folder;
  return folder;
}

// A file name holds at most 255 bytes; the numbering « (999) » and the extension must fit too.
constexpr int max_name_bytes = 255;

// Slashes would name a folder; the others are refused by the file systems of the other desktops
// a teacher may copy the file to. Characters that reverse or hide text (right-to-left override,
// zero-width and the other invisible format characters) would make the name lie about the file:
// they go.
QString clean_name(const std::string& name) {
  QList<char32_t> kept;
  for (char32_t c : detail::qstr(name).toUcs4()) {
    if (QChar::category(c) == QChar::Other_Format) continue;
    if (c == U'/' || c == U'\\' || c == U':' || c == U'*' || c == U'?' || c == U'"' || c == U'<' ||
        c == U'>' || c == U'|' || QChar::category(c) == QChar::Other_Control)
      c = U'-';
    kept.push_back(c);
  }
  QString clean = QString::fromUcs4(kept.constData(), kept.size()).trimmed();
  if (clean.isEmpty() || clean.startsWith(u'.')) clean.prepend(QStringLiteral("Vimbalo "));
  return clean;
}

// The name cut, at a character's end, so that "<name> (999).<extension>" fits.
QString fitting_name(QString name, const QString& extension) {
  const int room = max_name_bytes - static_cast<int>(QStringLiteral(" (999).").toUtf8().size()) -
                   static_cast<int>(extension.toUtf8().size());
  while (!name.isEmpty() && name.toUtf8().size() > room) {
    name.chop(1);
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
  }
  return name.trimmed();
}

}  // namespace

std::string file_error_reason(const QFileDevice& file) {
  const QFileInfo info(file.fileName());
  const std::string folder = detail::str(QDir::toNativeSeparators(info.absolutePath()));
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      if (info.fileName().toUtf8().size() > max_name_bytes)
        return "le nom du fichier est trop long";
      if (!QFileInfo(info.absolutePath()).isDir()) return "le dossier " + folder + " n'existe pas";
      if (!QFileInfo(info.absolutePath()).isWritable())
        return "Vimbalo n'a pas le droit d'écrire dans le dossier " + folder;
      return "le fichier ne peut pas être créé dans le dossier " + folder;
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError: {
      const QStorageInfo disk(info.absolutePath());
      if (disk.isValid() && disk.bytesAvailable() < 1024 * 1024) return "le disque est plein";
      return "l'écriture du fichier a échoué";
    }
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::RemoveError:
      return "le fichier écrit n'a pas pu prendre son nom dans le dossier " + folder;
    default:
      return "le fichier n'a pas pu être écrit";
  }
}

namespace {}  // namespace

std::string documents_folder() {
  if (!override_folder().empty()) return override_folder();
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return detail::str(folder);
}

void set_documents_folder(std::string path) { override_folder() = std::move(path); }

std::string free_document_path(const std::string& name, const std::string& extension,
                               std::string& reason) {
  const QString folder = detail::qstr(documents_folder());
  if (!QDir().mkpath(folder)) {
    reason = "le dossier " + detail::str(QDir::toNativeSeparators(folder)) +
             " n'existe pas et ne peut pas être créé";
    return {};
  }
  const QDir dir(folder);
  const QString ext = detail::qstr(extension);
  const QString base = fitting_name(clean_name(name), ext);
  for (int n = 1; n < 1000; ++n) {
    const QString file = n == 1 ? base + u'.' + ext : base + QStringLiteral(" (%1).").arg(n) + ext;
    const QString path = dir.filePath(file);
    if (!QFileInfo::exists(path)) return detail::str(QDir::toNativeSeparators(path));
  }
  reason =
      "trop de fichiers portent déjà ce nom dans " + detail::str(QDir::toNativeSeparators(folder));
  return {};
}

SavedDocument save_document(const std::string& name, const std::string& extension,
                            const std::string& bytes) {
  SavedDocument result;
  result.path = free_document_path(name, extension, result.reason);
  if (result.path.empty()) return result;
  QSaveFile file(detail::qstr(result.path));
  if (!file.open(QIODevice::WriteOnly)) {
    result.reason = file_error_reason(file);
    return result;
  }
  // Not committed, the half-written file is thrown away and nothing is left behind.
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size || !file.commit()) {
    result.reason = file_error_reason(file);
    return result;
  }
  result.saved = true;
  return result;
}

}  // namespace ui
