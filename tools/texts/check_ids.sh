#!/usr/bin/env bash
# Fails when a text id that src/ names as a constant (`constexpr int kTextName = 123;`) has no line with both its
# Korean and its English text in content/texts/, or when one id goes by two names, which is how a mistyped number
# shows. Each offence is printed as FILE:LINE.
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

grep -rnE --include='*.h' --include='*.cpp' 'constexpr int kText[A-Z][A-Za-z0-9_]* = [0-9]+;' src | sort -t: -k1,1 -k2,2n |
    awk -v tables="$(echo content/texts/*.csv)" '
    BEGIN {
        split(tables, files, " ")
        for (f in files) {
            while ((getline row < files[f]) > 0) {
                if (row ~ /^[ \t]*(#|$)/) continue
                split(row, field, ",")
                if (field[2] != "" && field[3] != "") complete[field[1]] = 1
                else partial[field[1]] = 1
            }
        }
    }
    {
        place = $0; sub(/:[^:]*$/, "", place)
        match($0, /kText[A-Za-z0-9_]*/); name = substr($0, RSTART, RLENGTH)
        match($0, /= [0-9]+;/); id = substr($0, RSTART + 2, RLENGTH - 3)
        if (!(id in complete)) {
            print place ": " name " = " id (id in partial ? " lacks a language" : " has no line") " in content/texts/"
            ++failures
        }
        if (id in nameOf && nameOf[id] != name) {
            print place ": " name " = " id ", which " placeOf[id] " calls " nameOf[id]
            ++failures
        }
        if (!(id in nameOf)) { nameOf[id] = name; placeOf[id] = place }
    }
    END { if (failures) { print failures " faults in the text ids"; exit 1 } }'
