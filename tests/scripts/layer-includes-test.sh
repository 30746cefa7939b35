#!/usr/bin/env bash
# Fails when a folder of src/ includes a header of a folder it may not use, so
# that the layers keep running one way: the editor sees the plug-in only
# through src/editorcontext, and the processor knows of the editor only the
# editor itself, which it creates.
#
# Usage: layer-includes-test.sh path/to/src
set -euo pipefail
src=${1:?usage: $0 path/to/src}

# folder      the folders whose headers it may include
rules="
dsp           dsp
parameters    parameters dsp
state         state parameters dsp
artwork       artwork
editorcontext editorcontext parameters state
gui           gui editorcontext parameters state artwork workarounds
plugin        plugin editorcontext parameters state dsp artwork workarounds
workarounds   workarounds parameters
"
# The one way from the processor to the editor: creating it.
exception="plugin/PluginProcessor.cpp:gui/PluginEditor.h"

failures=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  allowed=$(awk -v f="$folder" '$1 == f { $1 = ""; print }' <<<"$rules")
  if [ -z "$allowed" ]; then
    echo "src/$folder has no row in $0: say which folders it may include"
    failures=$((failures + 1))
    continue
  fi
  while IFS=: read -r file _ header; do
    used=${header%%/*}
    file=${file#"$src"/}
    [ "$file:$header" = "$exception" ] && continue
    if ! grep -qw -- "$used" <<<"$allowed"; then
      echo "src/$file includes $header; src/$folder may include only:$allowed"
      failures=$((failures + 1))
    fi
  done < <(grep -rHoE '^#include "[a-z0-9_]+/[^"]+"' "$dir" | sed -E 's/:#include "/::/; s/"$//')
done

[ "$failures" -eq 0 ] && echo "every folder of src/ includes only the layers it may"
exit $((failures > 0))
