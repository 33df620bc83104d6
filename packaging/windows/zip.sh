#!/bin/sh
# Makes the portable zip of the staged folder FOLDER, the same bytes from any build: every
# file readable by all and writable by its owner, every time EPOCH (seconds since 1970 UTC,
# the top changelog entry's), the entries sorted by their bytes, no extra fields (owners, Unix
# times) and no folder entries. The installer is made from the same folder, so its files carry
# the same times. The programs' and DLLs' headers get that time too: strip writes the time
# it ran into a Windows program's header, and has no option against it.
#   zip.sh FOLDER ZIP EPOCH
set -eu
folder=$1 zip=$2 epoch=$3

# Writes $epoch as the link time (TimeDateStamp, four bytes little-endian after the PE
# signature and the machine and section count) of the Windows program or DLL $1.
set_link_time() {
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    [ "$(od -An -c -j"$pe" -N4 "$1" | tr -d ' ')" = 'PE\0\0' ] || {
        echo "zip.sh: $1 is not a Windows program" >&2
        exit 1
    }
    bytes=$(printf '\\%03o\\%03o\\%03o\\%03o' $((epoch & 255)) $((epoch >> 8 & 255)) \
        $((epoch >> 16 & 255)) $((epoch >> 24 & 255)))
    # shellcheck disable=SC2059 # the format is the four bytes' escapes
    printf "$bytes" | dd of="$1" bs=1 seek=$((pe + 8)) conv=notrunc status=none
}
find "$folder" -type f \( -name '*.exe' -o -name '*.dll' \) | while read -r binary; do
    set_link_time "$binary"
done

chmod -R u=rwX,go=rX "$folder"
find "$folder" -exec touch -h -d "@$epoch" {} +
rm -f "$zip"
cd "$(dirname "$folder")"
# zip writes the local time of day: in UTC it is the changelog's.
find "$(basename "$folder")" -type f | LC_ALL=C sort | TZ=UTC0 zip -q -X -D -@ "$zip"
