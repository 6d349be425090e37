#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The Debian packages of the last commit, built as Debian builds them and checked as Debian
# checks them, in build/deb/:   bash .ci/gates/deb.sh
# Needs `apt-get build-dep ./`; piuparts and autopkgtest need root too, and are skipped,
# saying so, without it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
out=$PWD/build/deb
version=$(cat VERSION)
arch=$(dpkg --print-architecture)
packages=("$out/libint-list-dev_${version}_all.deb" "$out/int-list-demo_${version}_${arch}.deb")
if [[ $(dpkg-parsechangelog -S Version) != "$version" ]]; then
  echo "debian/changelog's last entry is not $version: dch --newversion $version" >&2
  exit 1
fi
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "warning: uncommitted changes are not in the packages, built from the last commit" >&2
fi

# build <dir> [<DEB_BUILD_OPTIONS word>]: dpkg-buildpackage -us -uc -b in a clean clone,
# <dir>/int-list, which leaves the .debs, .changes and .buildinfo in <dir>.
build() {
  rm -rf "$1"
  git -c advice.detachedHead=false clone --quiet --no-hardlinks . "$1/int-list"
  local options
  read -ra options <<<"${DEB_BUILD_OPTIONS:-} ${2:-}"
  [[ ${options[*]} == *parallel=* ]] ||
    options+=("parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}")
  (cd "$1/int-list" && DEB_BUILD_OPTIONS="${options[*]}" dpkg-buildpackage -us -uc -b </dev/null)
}
build "$out"

# lintian: no error and no warning. The placeholder maintainer's mail host is the one
# finding that a packager's own address in debian/control and debian/changelog mends.
placeholder=()
if grep -q '^Maintainer:.*@localhost>' debian/control; then
  placeholder=("--suppress-tags=bogus-mail-host,bogus-mail-host-in-debian-changelog")
fi
lintian --fail-on error,warning --display-info --pedantic "${placeholder[@]}" \
  "$out/int-list_${version}_${arch}.changes"

# The program as the package ships it. Control-flow protection is left out: Debian 12's C
# start files carry no CET notes, so no program linked with them can have it.
dpkg-deb -x "${packages[1]}" "$out/shipped"
hardening-check --nocfprotection "$out/shipped/usr/bin/int_list_demo"

# The same packages, byte for byte, from a second clone elsewhere, built without its tests
# (nocheck), which must change nothing that ships.
again=$out/reproducible/elsewhere/in/another/folder
build "$again" nocheck
diff <(cd "$out" && ls ./*.deb) <(cd "$again" && ls ./*.deb)
for package in "$out"/*.deb; do cmp "$package" "$again/${package##*/}"; done
echo "identical: $(cd "$out" && echo ./*.deb)"

if ((EUID)); then
  echo "skipped piuparts and autopkgtest: they install packages, which takes root"
  exit 0
fi

# piuparts: each package installed, removed and purged in a bare system of this machine's
# release, from the archive apt takes it from; the first keeps that system for the second.
. /etc/os-release
mirror=$(apt-get indextargets --format '$(REPO_URI)' "RELEASE: $VERSION_CODENAME")
mirror=${mirror%%$'\n'*}
[[ -n $mirror ]] || { echo "apt names no archive for $VERSION_CODENAME" >&2; exit 1; }
base=(--save="$out/bare-system.tgz")
for package in "${packages[@]}"; do
  log=$out/piuparts-${package##*/}.log
  if ! piuparts --distribution="$VERSION_CODENAME" --mirror="${mirror%/} main" "${base[@]}" \
    --log-file="$log" "$package" >/dev/null 2>&1; then
    tail -n 40 "$log"
    exit 1
  fi
  grep -E ' INFO: PASS' "$log"
  base=(--basetgz="$out/bare-system.tgz")
done

# debian/tests against the packages installed on this machine (autopkgtest's null runner),
# which are purged after; not where a package of the same name is installed already.
names=(libint-list-dev int-list-demo)
installed=$(dpkg-query -W -f='${Status}\n' "${names[@]}" 2>/dev/null || true)
if grep -q ' installed$' <<<"$installed"; then
  echo "skipped autopkgtest: ${names[*]} installed on this machine already, which it replaces"
  exit 0
fi
status=0
autopkgtest --output-dir="$out/autopkgtest" "${packages[@]}" "$out/int-list/" -- null || status=$?
dpkg --purge "${names[@]}"
exit "$status"
