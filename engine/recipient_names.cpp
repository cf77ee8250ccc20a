/*
 * Works out a recipient's full and first name. GetFullName joins the address entry's name
 * properties, falls back to the display name, and cleans the result with RemoveDisplayCompany and
 * StripDisplayEmail. Only when both the given name and the surname are empty does it split first
 * and last names from that text with GetFirstName and GetLastName. Every routine except
 * GetFullName runs through Reported, so a failure gives "" after a report.
 */
#include "engine/recipient_names.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "shell/shell_globals.h"

namespace basGlobals {

namespace {

constexpr char kEmailMarker[] = "(E-MAIL)";

// A property as late-bound code joins it to a text: Empty reads as "".
std::string PropertyText(const redemption::AddressEntry* entry, outlook::PropertyTag tag) {
  if (!entry) return {};
  const outlook::PropertyValue value = entry->Fields(tag);
  // A Long becomes its decimal text and a bool becomes True or False; any other kind of value
  // gives "".
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<vb::Long>(&value)) return vb::CStr(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return {};
}

// Runs a display-name routine under its error handler: a failure is reported and gives "".
std::string Reported(std::string_view procedure, const std::function<std::string()>& routine) {
  try {
    return routine();
  } catch (const vb::Error& error) {
    vb::ReportError(error, procedure, shell::AppTitle());
    return {};
  }
}

// The text up to the character before `position` (1-based), so that a separating blank goes
// too; nothing when there is no such character.
std::string BeforeSeparator(const std::string& name, vb::Long position) {
  // For "Smith (Acme)" the "(" is at 7, so Left takes 5 characters: "Smith". A "(" at position 1
  // gives max(-1, 0) = 0, that is "".
  return vb::Left(name, std::max(position - 2, vb::Long{0}));
}

// Without the quotes when the text both begins and ends with "'".
std::string WithoutSingleQuotes(const std::string& text) {
  if (text.empty() || vb::Left(text, 1) != "'" || vb::Right(text, 1) != "'") return text;
  // "'Ann'" gives Mid from 2 for 3 characters, "Ann"; a lone "'" gives a length of max(-1, 0) = 0,
  // that is "".
  return vb::Mid(text, 2, std::max(vb::Len(text) - 2, vb::Long{0}));
}

}  // namespace

std::string RemoveDisplayCompany(const std::string& name) {
  return Reported("basGlobals.RemoveDisplayCompany", [&] {
    if (name.empty()) return std::string();
    std::string cleaned = name;
    if (vb::Right(cleaned, 1) == ")") {
      const vb::Long opening = vb::InStrRev(cleaned, "(");
      // When there is no "(", only the closing ")" is dropped.
      cleaned =
          opening > 0 ? BeforeSeparator(cleaned, opening) : vb::Left(cleaned, vb::Len(cleaned) - 1);
    }
    return vb::Trim(cleaned);
  });
}

std::string StripDisplayEmail(const std::string& name) {
  return Reported("basGlobals.StripDisplayEmail", [&] {
    std::string cleaned = name;
    const vb::Long closing = vb::InStrRev(cleaned, ")");
    const vb::Long at = closing > 1 ? vb::InStrRev(cleaned, "@", closing - 1) : 0;
    const vb::Long opening = at > 1 ? vb::InStrRev(cleaned, "(", at - 1) : 0;
    if (opening > 0) cleaned = vb::Left(cleaned, opening - 1) + " " + vb::Mid(cleaned, closing + 1);

    // The marker is searched from the end, ignoring case; in "Ann Lee (E-MAIL)" it is found at 9
    // and leaves "Ann Lee".
    const vb::Long marker = vb::InStrRev(cleaned, kEmailMarker, -1, vb::vbTextCompare);
    if (marker > 0) {
      cleaned =
          BeforeSeparator(cleaned, marker) + " " + vb::Mid(cleaned, marker + vb::Len(kEmailMarker));
    }
    return vb::Trim(cleaned);
  });
}

std::string GetFirstName(const std::string& name) {
  return Reported("basGlobals.GetFirstName", [&] {
    // "Lee, Ann" has its comma at 4, so the first name is "Ann"; "Ann Lee" has no comma and gives
    // "Ann".
    if (const vb::Long comma = vb::InStr(name, ","); comma > 0)
      return vb::Trim(vb::Mid(name, comma + 1));
    if (const vb::Long blank = vb::InStr(name, " "); blank > 0)
      return vb::Trim(vb::Left(name, blank - 1));
    return vb::Trim(name);
  });
}

std::string GetLastName(const std::string& name) {
  return Reported("basGlobals.GetLastName", [&] {
    if (const vb::Long comma = vb::InStr(name, ","); comma > 0)
      return vb::Trim(vb::Left(name, comma - 1));
    // The last blank is used, so "Ann B Lee" gives "Lee"; a single word with no comma gives "".
    if (const vb::Long blank = vb::InStrRev(name, " "); blank > 0)
      return vb::Trim(vb::Mid(name, blank + 1));
    return std::string();
  });
}

void GetFullName(const std::shared_ptr<redemption::AddressEntry>& addressEntry,
                 const std::string& displayName, std::string& fullName, std::string& firstName) {
  try {
    const redemption::AddressEntry* entry = addressEntry.get();
    const std::string givenName = PropertyText(entry, PR_GIVEN_NAME);
    std::string first = vb::Trim(givenName);
    std::string last = vb::Trim(PropertyText(entry, PR_SURNAME));

    std::string full = PropertyText(entry, PR_DISPLAY_NAME_PREFIX);
    // Each step trims before joining, so missing parts leave no double blanks: no prefix, "Ann",
    // no middle name, "Lee" and no generation build up to "Ann Lee".
    for (outlook::PropertyTag part : {PR_GIVEN_NAME, PR_MIDDLE_NAME, PR_SURNAME, PR_GENERATION}) {
      full = vb::Trim(full) + " " + PropertyText(entry, part);
    }
    full = vb::Trim(full);
    // The display name is used only when the properties give nothing at all.
    if (full.empty() && !displayName.empty()) full = displayName;
    full = StripDisplayEmail(RemoveDisplayCompany(full));

    std::string working = WithoutSingleQuotes(full);
    full = WithoutSingleQuotes(full);
    // Names are split from the cleaned text only when neither name property gave anything.
    if (first.empty() && last.empty() && !working.empty()) {
      working = StripDisplayEmail(RemoveDisplayCompany(working));
      first = GetFirstName(working);
      last = GetLastName(working);
    }
    // When cleaning has emptied the full name, it is rebuilt from the first and last names, joined
    // by one blank.
    if (full.empty() && (!first.empty() || !last.empty())) {
      full = first;
      if (!last.empty()) full = full.empty() ? last : full + " " + last;
    }
    fullName = full;
    firstName = first;
  } catch (const vb::Error& error) {
    vb::ReportError(error, "basGlobals.GetFullName", shell::AppTitle());
  }
}

}  // namespace basGlobals
