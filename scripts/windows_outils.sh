# shellcheck shell=bash
# Sourced by the scripts that build for Windows (scripts/windows.sh, scripts/windows_donnees.sh):
# the cache outside the checkout, the mingw-w64 cross toolchain, the packages, GoogleTest built
# for Windows from Debian's googletest source package, the MinGW runtime and the check of the
# DLLs a program imports, and the wine prefix. The caller sets racine (the checkout) first.
#
# Variables: VIMBALO_CACHE_WINDOWS (the cache, default ~/.cache/vimbalo), VIMBALO_JOBS (parallel
# jobs, default the cores, at most 8).

cache=${VIMBALO_CACHE_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/vimbalo}
jobs=${VIMBALO_JOBS:-$(nproc)}
[ "$jobs" -le 8 ] || jobs=8
triplet=x86_64-w64-mingw32
chaine="$racine/cmake/mingw-w64.cmake"
wine=/usr/lib/wine/wine64
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# ---- Packages ---------------------------------------------------------------------------------
# Installs those of the given Debian packages that are missing (apt is asked only then).
windows_installer_paquets() {
  local manquants=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  if [ ${#manquants[@]} -gt 0 ]; then
    echo "Installation de : ${manquants[*]}"
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${manquants[@]}"
  fi
}

# ---- GoogleTest for Windows -------------------------------------------------------------------
# Builds it once into the cache (reused while Debian's googletest is the same); sets gtest.
windows_googletest() {
  local version_gtest cle_gtest travail journal debut
  version_gtest=$(dpkg-query -W -f='${Version}' googletest)
  gtest=$cache/googletest-${version_gtest%%-*}-mingw
  cle_gtest="googletest $version_gtest"
  if [ "$(cat "$gtest/.vimbalo-cle" 2>/dev/null)" = "$cle_gtest" ]; then
    echo "GoogleTest pour Windows déjà construit : $gtest"
  else
    echo "Construction de GoogleTest $version_gtest pour Windows dans $gtest"
    travail="$cache/construction-googletest"
    journal="$cache/googletest-mingw.log"
    mkdir -p "$cache"
    rm -rf "$travail" "$gtest"
    debut=$SECONDS
    {
      cmake -G Ninja -S /usr/src/googletest -B "$travail" -DCMAKE_TOOLCHAIN_FILE="$chaine" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_SHARED_LIBS=OFF &&
        cmake --build "$travail" --parallel "$jobs" &&
        cmake --install "$travail"
    } >"$journal" 2>&1 || {
      echo "Échec de la construction de GoogleTest pour Windows ; fin du journal ($journal) :" >&2
      tail -n 40 "$journal" >&2
      exit 1
    }
    echo "$cle_gtest" >"$gtest/.vimbalo-cle"
    rm -rf "$travail"
    echo "GoogleTest pour Windows construit en $((SECONDS - debut)) s."
  fi
}

# ---- The MinGW runtime, and the DLLs a program imports ----------------------------------------
windows_runtime_mingw() {
  runtime_gcc=$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")
  dll_mingw=("$runtime_gcc/libstdc++-6.dll" "$runtime_gcc/libgcc_s_seh-1.dll"
    "/usr/$triplet/lib/libwinpthread-1.dll")
}

# Every DLL that a file of the folder imports is either in the folder or one of Windows' own.
verifier_imports() {
  local cible=$1 manque=0 f dll
  while IFS= read -r -d '' f; do
    while read -r dll; do
      [ -f "$cible/$dll" ] && continue
      case "${dll,,}" in
        kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | shell32.dll | ole32.dll | \
          oleaut32.dll | comdlg32.dll | winspool.drv | imm32.dll | winmm.dll | ws2_32.dll | \
          version.dll | netapi32.dll | userenv.dll | uxtheme.dll | dwmapi.dll | shlwapi.dll | \
          opengl32.dll | d3d9.dll | d3d11.dll | dxgi.dll | dwrite.dll | d2d1.dll | setupapi.dll | \
          wtsapi32.dll | authz.dll | mpr.dll | msvcrt.dll | api-ms-win-*.dll | bcrypt.dll | \
          crypt32.dll | secur32.dll | iphlpapi.dll | dnsapi.dll | comctl32.dll | ntdll.dll | \
          rpcrt4.dll | shcore.dll | wininet.dll | winhttp.dll | usp10.dll | msimg32.dll) ;;
        *)
          echo "Il manque $dll (importée par ${f#"$cible"/})" >&2
          manque=1
          ;;
      esac
    done < <($triplet-objdump -p "$f" | sed -n 's/^\tDLL Name: //p')
  done < <(find "$cible" \( -name '*.exe' -o -name '*.dll' \) -print0)
  return "$manque"
}

# ---- Wine -------------------------------------------------------------------------------------
# Wine in a prefix of its own (default $cache/wine); nothing from another prefix helps.
windows_wine_environnement() {
  export WINEPREFIX="${1:-$cache/wine}"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  unset WINEPATH
}

# Makes the prefix the first time.
windows_wine_preparer() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Préparation de wine dans $WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
  fi
}
