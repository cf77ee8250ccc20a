// HTML's named character references ("&eacute;", "&Alpha;", "&amp" without its ";"), the whole
// table the standard defines. The table is generated into entities.cpp by
// scripts/generate-html-entities.py; it is fixed data, searched by halves, never keyed by a file.
#pragma once

#include <string_view>

namespace html {

// The text (UTF-8) of the reference named `name`, given without its "&" and with its ";" when
// it has one ("eacute;", "amp"); empty when HTML defines no such name. Letter case counts.
std::string_view NamedReferenceText(std::string_view name);

}  // namespace html
