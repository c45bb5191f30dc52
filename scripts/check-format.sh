#!/usr/bin/env bash
# Fails when a C++ source differs from .clang-format; lists the files and how to mend them.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run 2>&1 \
      | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "These files differ from .clang-format (mend with: clang-format -i FILE...):"
  echo "$bad" | sed 's/^/  /'
  exit 1
fi
echo "Formatting: ${#files[@]} sources follow .clang-format."
