#!/usr/bin/env bash
# fuzz.sh CONTENT_FOLDER SECONDS [TARGET...]: runs each target of build/fuzz/bin/corvallen-fuzz for that long. The
# corpora, the logs and any input that fails are kept in build/fuzz/runs/.
set -euo pipefail

content=$(realpath "$1")
seconds=$2
shift 2
[ $# -gt 0 ] || set -- answers balance bundle configuration markup requests save texts
cd "$(dirname "$0")/../../build/fuzz"
rm -rf content
ln -s "$content" content

status=0
for target in "$@"; do
    mkdir -p "runs/$target"
    if bin/corvallen-fuzz "--$target" -max_total_time="$seconds" -timeout=60 -detect_leaks=0 \
        -artifact_prefix="runs/$target-" "runs/$target" >"runs/$target.log" 2>&1; then
        echo "$target: $(grep DONE "runs/$target.log")"
    else
        tail -n 60 "runs/$target.log"
        status=1
    fi
done
exit $status
