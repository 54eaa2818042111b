#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and those given
# as arguments; does nothing (quickly and quietly) when all of them are
# already there.
set -euo pipefail

# "a|b": either package will do; the first is installed when neither is there.
packages=(
  cmake ninja-build g++ pkg-config
  libboost-dev
  # Perl patterns of the stack's description data.
  libpcre2-dev
  liblua5.1-0-dev lua-filesystem-dev
  libtinyxml-dev
  # The installation's file digests.
  libxxhash-dev
  qt6-base-dev
  # Qt's own dialogs (file dialogs, prompts) in the UI language.
  qt6-translations-l10n
  libssl-dev
  # The network tests make their certificates and keys with the openssl tool.
  openssl
  libgtest-dev
  # Japanese dialog fonts: the dialogs take IPA P Gothic where it is there;
  # the layout tests check the windows in every family a user may have
  # instead, so both are installed.
  fonts-ipafont-gothic
  fonts-noto-cjk
  # The generation tests build the generated C for the Cortex-A9 as well:
  # with the target's own GCC where it is installed, else with clang.
  "clang|gcc-arm-none-eabi"
  # The whole-program tests make their keys and certificates at run time.
  openssl
  # The project's XML export is checked with a standard reader.
  libxml2-utils
  # Help -> View Help opens the user's guide in the desktop's browser.
  xdg-utils
  "$@"
)

installed() {
  dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for entry in "${packages[@]}"; do
  found=0
  IFS='|' read -r -a choices <<<"$entry"
  for p in "${choices[@]}"; do
    if installed "$p"; then
      found=1
      break
    fi
  done
  [ "$found" -eq 1 ] || missing+=("${choices[0]}")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "deps: not root and no sudo; install as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
# sudo drops the caller's environment, so the setting goes on the command itself.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
