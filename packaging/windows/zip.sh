#!/bin/sh
# Makes the portable zip of the staged folder FOLDER, the same bytes from any build: every
# file readable by all and writable by its owner, every time EPOCH (seconds since 1970 UTC,
# the top changelog entry's), the entries sorted by their bytes, no extra fields (owners, Unix
# times) and no folder entries. The installer is made from the same folder, so its files carry
# the same times.
#   zip.sh FOLDER ZIP EPOCH
set -eu
folder=$1 zip=$2 epoch=$3
chmod -R u=rwX,go=rX "$folder"
find "$folder" -exec touch -h -d "@$epoch" {} +
rm -f "$zip"
cd "$(dirname "$folder")"
# zip writes the local time of day: in UTC it is the changelog's.
find "$(basename "$folder")" -type f | LC_ALL=C sort | TZ=UTC0 zip -q -X -D -@ "$zip"
