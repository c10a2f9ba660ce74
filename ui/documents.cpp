#include "ui/documents.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "ui/qt_convert.h"

namespace ui {

namespace {

std::string& override_folder() {
  static std::string folder;
  return folder;
}

// Slashes would name a folder; the others are refused by the file systems of the other desktops
// a teacher may copy the file to.
QString clean_name(const std::string& name) {
  QString clean = detail::qstr(name);
  for (QChar& c : clean) {
    if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' ||
        c == u'>' || c == u'|' || c.unicode() < 32)
      c = u'-';
  }
  clean = clean.trimmed();
  if (clean.isEmpty() || clean.startsWith(u'.')) clean.prepend(QStringLiteral("Vimbalo "));
  return clean;
}

}  // namespace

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
  const QString base = clean_name(name);
  const QString ext = detail::qstr(extension);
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
    result.reason = detail::str(file.errorString());
    return result;
  }
  // Not committed, the half-written file is thrown away and nothing is left behind.
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size || !file.commit()) {
    result.reason = detail::str(file.errorString());
    return result;
  }
  result.saved = true;
  return result;
}

}  // namespace ui
