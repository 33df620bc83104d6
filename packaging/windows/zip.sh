#!/bin/sh
# Makes the portable zip of the staged folder FOLDER, the same bytes from any build: every
# file readable by all and writable by its owner, every time EPOCH (seconds since 1970 UTC,
# the top changelog entry's), the entries sorted by their bytes, no extra fields (owners, Unix
# times) and no folder entries. The installer is made from the same folder, so its files carry
# the same times. The programs' and DLLs' headers get that time too, with their checksums
# made again: strip writes the time it ran into a Windows program's header, and has no option
# against it.
#   zip.sh FOLDER ZIP EPOCH
set -eu
folder=$1 zip=$2 epoch=$3

# Writes the little-endian 32-bit number $2 at byte $3 of file $1.
put_u32() {
    bytes=$(printf '\\%03o\\%03o\\%03o\\%03o' $(($2 & 255)) $(($2 >> 8 & 255)) \
        $(($2 >> 16 & 255)) $(($2 >> 24 & 255)))
    # shellcheck disable=SC2059 # the format is the four bytes' escapes
    printf "$bytes" | dd of="$1" bs=1 seek="$3" conv=notrunc status=none
}

# Writes $epoch as the link time of the Windows program or DLL $1 (TimeDateStamp, after the
# PE signature, the machine and the section count), then its checksum again (CheckSum, byte
# 64 of the optional header), which covers the time: the file's 16-bit words summed with
# their carries folded in, the checksum's own two left out, plus the file's length.
set_link_time() {
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    [ "$(od -An -c -j"$pe" -N4 "$1" | tr -d ' ')" = 'PE\0\0' ] || {
        echo "zip.sh: $1 is not a Windows program" >&2
        exit 1
    }
    put_u32 "$1" "$epoch" $((pe + 8))
    sum=$(od -An -v -tu2 "$1" | awk -v skip=$(((pe + 88) / 2)) '
        { for (i = 1; i <= NF; i++) {
            if (n != skip && n != skip + 1) { s += $i; if (s >= 65536) s = s % 65536 + int(s / 65536) }
            n++ } }
        END { printf "%d\n", s + n * 2 }')
    put_u32 "$1" "$sum" $((pe + 88))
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
