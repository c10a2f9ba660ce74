#!/usr/bin/env bash
# Every call specific to the operating system goes through data/plateforme/, the one wing that
# has a side per system (posix/, windows/). In the program's own code outside it (data/, app/ and
# the screens), fails on
# - an include of a system's own header: <unistd.h>, <fcntl.h>, <sys/...>, <dirent.h>, <pwd.h>,
#   <poll.h>, <signal.h>, and the Windows ones (<windows.h>, <io.h>, <direct.h>...);
# - a preprocessor test of the system built for (#if/#ifdef/#ifndef/#elif naming _WIN32, WIN32,
#   __linux__, __unix__, __APPLE__, __MINGW32__, _MSC_VER, Q_OS_...);
# - a direct call of a POSIX function by its global name (::open(, ::rename(, ::getpid(...).
# The tests and the benchmarks are not the program: they may craft links and modes themselves.
# usage: appels_systeme.sh <root of the checkout>
set -euo pipefail
racine=${1:?usage: appels_systeme.sh <racine>}
cd "$racine"

dossiers=(data app ui play admin results)
entetes='unistd\.h|fcntl\.h|sys/[^>]*|dirent\.h|pwd\.h|grp\.h|poll\.h|signal\.h|termios\.h|spawn\.h|dlfcn\.h|windows\.h|winbase\.h|winsock2?\.h|io\.h|direct\.h|process\.h|shlobj\.h|shellapi\.h|knownfolders\.h'
macros='_WIN32|_WIN64|WIN32|__WIN32__|__WINDOWS__|__CYGWIN__|__MINGW32__|__MINGW64__|_MSC_VER|__linux__|__linux|linux|__gnu_linux__|__unix__|__unix|unix|__APPLE__|__MACH__|__FreeBSD__|__NetBSD__|__OpenBSD__|__ANDROID__|_POSIX_VERSION|Q_OS_[A-Z0-9_]+'
appels='open|openat|close|read|write|pread|pwrite|lstat|stat|fstat|statx|statfs|fstatfs|unlink|unlinkat|rename|renameat2?|mkdir|rmdir|access|chmod|fchmod|fsync|fdatasync|sync_file_range|opendir|readdir|closedir|readlink|getcwd|chdir|mkstemp|mkostemp|getpid|getuid|getpwuid|gethostname|kill|fork|waitpid|pipe|dup2?|poll|ppoll|select|inotify_init1?|inotify_add_watch|inotify_rm_watch|getrandom|localtime_r|gmtime_r|sleep|usleep|nanosleep|isatty|setenv|unsetenv'

re_inclusion="^[[:space:]]*#[[:space:]]*include[[:space:]]*<($entetes)>"
re_condition='^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif|elifdef|elifndef)[[:space:]]'
re_macro="(^|[^A-Za-z0-9_])($macros)([^A-Za-z0-9_]|\$)"
re_appel="(^|[^A-Za-z0-9_:])::($appels)[[:space:]]*\\("

fautes=0
while IFS= read -r -d '' fichier; do
  n=0
  while IFS= read -r ligne; do
    n=$((n + 1))
    if [[ $ligne =~ $re_inclusion ]]; then
      echo "$fichier:$n inclut <${BASH_REMATCH[1]}> : un appel du système passe par data/plateforme/" >&2
      fautes=$((fautes + 1))
    elif [[ $ligne =~ $re_condition ]] && [[ $ligne =~ $re_macro ]]; then
      echo "$fichier:$n teste le système (${BASH_REMATCH[2]}) : seul data/plateforme/ a un côté par système" >&2
      fautes=$((fautes + 1))
    elif [[ $ligne =~ $re_appel ]]; then
      echo "$fichier:$n appelle ::${BASH_REMATCH[2]} : un appel du système passe par data/plateforme/" >&2
      fautes=$((fautes + 1))
    fi
  done <"$fichier"
done < <(find "${dossiers[@]}" -path data/plateforme -prune -o -type f \
  \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' -o -name '*.cc' \) -print0)

if [ "$fautes" -gt 0 ]; then
  echo "$fautes appel(s) du système hors de data/plateforme/" >&2
  exit 1
fi
echo "${dossiers[*]} : aucun appel du système hors de data/plateforme/"
