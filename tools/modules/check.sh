#!/usr/bin/env bash
# Fails on an include in src/ that goes against the direction of the modules in docs/architecture.md. A module may
# include itself and the modules listed for it below; allowed.txt names the few files that may reach further. Each
# offence is printed as FILE:LINE, for an editor to jump to.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

# The game modules, foundation to lobby, are one library; within it the lower ones know nothing of the screens.
readonly modules='
engine
platform engine
server
foundation engine platform
data engine platform foundation
online engine platform foundation data
battle engine platform foundation data online
run engine platform foundation data online
social engine platform foundation data online
lobby engine platform foundation data online social
devtests engine platform foundation data online battle run social lobby
scenes engine platform foundation data online battle run social lobby
app engine platform foundation data online battle run social lobby scenes server
'

grep -rn --include='*.h' --include='*.cpp' '^#include "[a-z_]*/' src | awk -v modules="$modules" '
    BEGIN {
        split(modules, rows, "\n")
        for (r in rows) {
            n = split(rows[r], words, " ")
            if (n == 0) continue
            known[words[1]] = 1
            for (i = 2; i <= n; ++i) may[words[1] " " words[i]] = 1
        }
        while ((getline row < "tools/modules/allowed.txt") > 0) {
            if (row ~ /^[ \t]*(#|$)/) continue
            split(row, pair, " ")
            allowed[pair[1] " " pair[2]] = 1
            used[pair[1] " " pair[2]] = 0
        }
    }
    {
        file = $0; sub(/:.*/, "", file)
        line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
        header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
        from = file; sub(/^src\//, "", from); sub(/\/.*/, "", from)
        to = header; sub(/\/.*/, "", to)
        if (to == from) next
        if (!(from in known)) { print file ":" line ": the module " from " is not in tools/modules/check.sh"; ++failures; next }
        if ((from " " to) in may) next
        if ((file " " header) in allowed) { used[file " " header] = 1; next }
        print file ":" line ": " from " may not include " header
        ++failures
    }
    END {
        # An exception that no longer holds goes, so that the list stays the true count.
        for (entry in used) if (!used[entry]) { print "tools/modules/allowed.txt: " entry " is no longer included"; ++failures }
        if (failures) { print failures " faults in the module direction of docs/architecture.md"; exit 1 }
    }'
