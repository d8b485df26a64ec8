#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmorin
# SPDX-License-Identifier: GPL-3.0-or-later
# `reuse lint` on the project's own files. In a git checkout reuse reads git's
# list of them itself; in a source tarball (no git, or no repository) it
# would read every file, the build trees' too, so it lints a copy without
# them: every folder that holds a CMakeCache.txt is a build tree.
#   reuse_lint.sh SOURCE_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
if command -v git >/dev/null && git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    exec reuse --root "$src" lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
excludes=()
while IFS= read -r tree; do
    excludes+=("--exclude=.${tree#"$src"}")
done < <(find "$src" -name CMakeCache.txt -printf '%h\n')
tar -C "$src" -cf - "${excludes[@]}" . | tar -C "$copy" -xf -
reuse --root "$copy" lint
