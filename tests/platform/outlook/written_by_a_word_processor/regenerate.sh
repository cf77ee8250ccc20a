#!/bin/sh
# Writes the mail bodies of this folder again from the sources/ they were written from, each by
# a word processor or converter of its own, so that the readers are tried on what real writers
# write rather than on what we think they write:
#   libreoffice/  LibreOffice Writer (headless), RTF and HTML
#   abiword/      AbiWord, RTF and HTML; run in the locale of the mail's language, so that its
#                 RTF names that language's Windows code page (\ansicpg, \fcharset) and writes
#                 its characters' stand-ins, and some characters, as bytes of that code page
#   pandoc/       pandoc, RTF and HTML
#   unrtf/        unrtf, HTML from LibreOffice's RTF (<name>.html) and AbiWord's
#                 (<name>.from_abiword.html). Its HTML is not always sound: it loses what it
#                 cannot read (fields' text, notes, some characters), writes text into <head>
#                 and between a table's cells; the expected text is what a browser shows, as the
#                 HTML standard reads it, except that the body starts after its <body> tag (the
#                 text written into <head> before it is none of the body, as with every body
#                 that has that tag, so that nothing before it joins a merge or a copy) and that
#                 text misplaced in a table reads where it stands, among the cells: moved before
#                 the table, as browsers move it, the cells' words would part from their rows
# The expected text of each document, <name>.txt beside it (or <name>.<ext>.txt where one
# format shows what the other does not), is kept by hand and not written here.
# Plain mails (sources/*.txt) have one paragraph a line; mails with lists, tables, links and
# footnotes are markdown (sources/*.md), which LibreOffice gets as the OpenDocument text and
# AbiWord as the HTML pandoc makes of it, so that each writes its own RTF and HTML from the
# document's structure.
# Needs, on Debian, as root: apt-get install libreoffice-writer pandoc abiword unrtf locales
# Usage: regenerate.sh [libreoffice|abiword|pandoc|unrtf]...   (all when none is named)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
writers=${*:-libreoffice abiword pandoc unrtf}

# The locale of each mail's language (by the start of its name), for AbiWord.
locale_of() {
  case "$1" in
    arabic*|prices_arabic*) echo ar_EG ;;
    chinese_simplified*) echo zh_CN ;;
    chinese_traditional*) echo zh_TW ;;
    czech*) echo cs_CZ ;;
    greek*|offer_footnote_greek*) echo el_GR ;;
    hebrew*|checklist_hebrew*) echo he_IL ;;
    japanese*|schedule_japanese*) echo ja_JP ;;
    korean*|prices_korean_chinese*) echo ko_KR ;;
    lithuanian*) echo lt_LT ;;
    polish*|links_polish*) echo pl_PL ;;
    russian*|order_russian*) echo ru_RU ;;
    thai*|steps_thai_vietnamese*) echo th_TH ;;
    turkish*|terms_footnote_turkish_czech*) echo tr_TR ;;
    ukrainian*) echo uk_UA ;;
    vietnamese*) echo vi_VN ;;
    western_de*|prices_german*) echo de_DE ;;
    western_es*) echo es_ES ;;
    western_fr*) echo fr_FR ;;
    *) echo en_GB ;;
  esac
}

in_locale() {
  locale=$1
  shift
  if ! locale -a | grep -qx "$locale.utf8"; then localedef -i "$locale" -f UTF-8 "$locale.UTF-8"; fi
  LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 "$@"
}

for source in sources/*.txt sources/*.md; do
  name=$(basename "${source%.*}")
  case "$source" in
    *.txt)
      # Each line a paragraph of its own, the characters markdown would read as marks escaped.
      sed -e 's/\([\\`*_#<>[]\)/\\\1/g' -e 's/$/\n/' "$source" > "$work/$name.md"
      cp "$source" "$work/$name.txt"
      lo_input="$work/$name.txt"
      lo_filter='--infilter=Text (encoded):UTF8,LF,,,'
      abi_input="$work/$name.txt"
      ;;
    *.md)
      cp "$source" "$work/$name.md"
      pandoc -f markdown-smart -t odt -o "$work/$name.odt" "$work/$name.md"
      pandoc -s -f markdown-smart -t html --metadata pagetitle="$name" -o "$work/$name.in.html" \
        "$work/$name.md"
      lo_input="$work/$name.odt"
      lo_filter=
      abi_input="$work/$name.in.html"
      ;;
  esac

  for writer in $writers; do
    case "$writer" in
      pandoc)
        mkdir -p pandoc
        pandoc -s -f markdown-smart -t rtf -o "pandoc/$name.rtf" "$work/$name.md"
        pandoc -s -f markdown-smart -t html --metadata pagetitle="$name" -o "pandoc/$name.html" \
          "$work/$name.md"
        ;;
      libreoffice)
        mkdir -p libreoffice
        for format in rtf 'html:HTML (StarWriter)'; do
          soffice "-env:UserInstallation=file://$work/profile" --headless \
            ${lo_filter:+"$lo_filter"} --convert-to "$format" --outdir "$work/lo" "$lo_input" \
            >/dev/null
        done
        cp "$work/lo/$(basename "${lo_input%.*}").rtf" "libreoffice/$name.rtf"
        cp "$work/lo/$(basename "${lo_input%.*}").html" "libreoffice/$name.html"
        ;;
      abiword)
        mkdir -p abiword
        locale=$(locale_of "$name")
        in_locale "$locale" abiword --to=rtf -o "abiword/$name.rtf" "$abi_input"
        in_locale "$locale" abiword --to=html -o "abiword/$name.html" "$abi_input"
        ;;
      unrtf)
        mkdir -p unrtf
        unrtf --html "libreoffice/$name.rtf" > "unrtf/$name.html"
        unrtf --html "abiword/$name.rtf" > "unrtf/$name.from_abiword.html"
        ;;
    esac
  done
done
