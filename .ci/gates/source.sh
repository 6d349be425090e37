#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The source release of the last commit, build/source/int_list-<version>.tar.gz and its
# SHA256SUMS, then its checks:   bash .ci/gates/source.sh
# The tarball holds the tracked files under int_list-<version>/ and their REUSE bill of
# materials, int_list-<version>.spdx. Any clone makes the same bytes: git archives in its
# own order, every entry owned by root with fixed modes and dated by the commit; gzip -n
# records no name or time; the bill names the release and the commit and is dated by it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
out=$PWD/build/source
name=int_list-$(cat VERSION)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "warning: uncommitted changes are not in the release, made from the last commit" >&2
fi

# release <checkout> <dir>: makes <dir>/$name.tar.gz and <dir>/SHA256SUMS.
release() {
  local archive=(git -C "$1" -c tar.umask=0022 archive --prefix="$name/" HEAD)
  local commit date
  commit=$(git -C "$1" rev-parse HEAD)
  date=$(date -u -d "@$(git -C "$1" log -1 --format=%ct)" +%Y-%m-%dT%H:%M:%SZ)
  mkdir -p "$2/files"
  "${archive[@]}" | tar -x -C "$2/files"
  reuse --root "$2/files/$name" spdx >"$2/bill"
  grep -q "^DocumentName: $name$" "$2/bill"
  sed -e "s|^DocumentNamespace: .*|DocumentNamespace: https://spdx.org/spdxdocs/$name-$commit|" \
    -e "s|^Created: .*|Created: $date|" "$2/bill" >"$2/$name.spdx"
  "${archive[@]}" --add-file="$2/$name.spdx" | gzip -9n >"$2/$name.tar.gz"
  (cd "$2" && sha256sum "$name.tar.gz" >SHA256SUMS)
  rm -r "$2/files" "$2/bill" "$2/$name.spdx"
}
rm -rf "$out"
release . "$out"
cat "$out/SHA256SUMS"

# The same file from two clones in folders of other paths.
for clone in first/int_list second-clone/elsewhere/src; do
  git -c advice.detachedHead=false clone --quiet --no-hardlinks . "$out/clones/$clone"
  release "$out/clones/$clone" "$out/clones/$clone-release"
  cmp "$out/$name.tar.gz" "$out/clones/$clone-release/$name.tar.gz"
done

# The README's Quick start commands, run in the unpacked release as a new user types them
# (a number for the demo), with git kept from finding any checkout around it. The build of
# its test command is what the tidy gate reads.
unpacked=$out/source-unpacked
mkdir "$unpacked"
tar -xzf "$out/$name.tar.gz" -C "$unpacked"
tree=$unpacked/$name
test ! -e "$tree/.git"
test -f "$tree/$name.spdx"
commands=$(sed -n '/^## Quick start$/,/^```$/p' "$tree/README.md" | sed '1,/^```sh$/d;$d')
if [[ $(grep -c . <<<"$commands") != 2 ]]; then
  echo "the README's Quick start has no sh block of its two commands:"$'\n'"$commands" >&2
  exit 1
fi
(cd "$tree" && GIT_CEILING_DIRECTORIES=$unpacked env -u CMAKE_GENERATOR \
  bash -euo pipefail -c "$commands" <<<42) | tee "$out/said.log"
said=$(<"$out/said.log")
if [[ $said != *"$(<"$tree/app/tests/expected_transcript.txt")"* ]]; then
  echo "the demo did not write its transcript" >&2
  exit 1
fi
if ! grep -E '^[0-9]+% tests passed' "$out/said.log"; then
  echo "the README's commands ran no test" >&2
  exit 1
fi
