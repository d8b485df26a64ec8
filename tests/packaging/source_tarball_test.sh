#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check as a distribution meets it: on a source tarball
# (`git archive`) unpacked with a build tree inside, with no git on the PATH.
# It passes, where `reuse lint` on the tree as it lies would fail.
#   source_tarball_test.sh SOURCE_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$out/src"
if command -v git >/dev/null && git -C "$src" rev-parse HEAD >/dev/null 2>&1; then
    git -C "$src" archive HEAD | tar -C "$out/src" -xf -
else  # this is a tarball's tree already: its files, without the build trees
    tar -C "$src" -cf - --exclude=./build --exclude=./build-sanitize . | tar -C "$out/src" -xf -
fi
# A build tree, as the test command leaves one, with files of no licence.
for tree in build build-sanitize; do
    mkdir -p "$out/src/$tree/tests"
    echo "CMAKE_PROJECT_NAME:STATIC=Ohmtrail" >"$out/src/$tree/CMakeCache.txt"
    echo "int main() {}" >"$out/src/$tree/tests/generated.cpp"
done
# Every command of the system's folders but git, the first of each name
# (linked by one ln: a process a command took seconds).
mkdir "$out/bin"
declare -A linked
tools=()
for dir in /usr/local/bin /usr/bin /bin; do
    for tool in "$dir"/*; do
        name=${tool##*/}
        [ "$name" = git ] || [ -n "${linked[$name]:-}" ] || { linked[$name]=1; tools+=("$tool"); }
    done
done
ln -s "${tools[@]}" "$out/bin/"
! PATH=$out/bin command -v git >/dev/null || fail "git is still on the PATH"

! PATH=$out/bin reuse --root "$out/src" lint >/dev/null 2>&1 ||
    fail "reuse lint on the tree as it lies passed: the build trees were not in its sight"
PATH=$out/bin bash "$src/tests/reuse_lint.sh" "$out/src" | tail -3 ||
    fail "the licence check fails on a source tarball"
echo "ok: the licence check passes on a source tarball with build trees, without git"
