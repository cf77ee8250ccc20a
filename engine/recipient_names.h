// A recipient's full and first name for the name tags: read from the MAPI name properties of
// its address entry, with its display name, cleaned of a company, an e-mail address and the
// (E-MAIL) marker, as the fall-back. Searches ignore letter case.
#pragma once

#include <memory>
#include <string>

#include "platform/redemption/address_entry.h"

namespace basGlobals {

inline constexpr outlook::PropertyTag PR_GIVEN_NAME = 0x3A06001E;
inline constexpr outlook::PropertyTag PR_SURNAME = 0x3A11001E;
inline constexpr outlook::PropertyTag PR_DISPLAY_NAME_PREFIX = 0x3A45001E;
inline constexpr outlook::PropertyTag PR_MIDDLE_NAME = 0x3A44001E;
inline constexpr outlook::PropertyTag PR_GENERATION = 0x3A05001E;

// Fills the two names (an entry that is nothing counts as one without name properties). A
// failure is reported and leaves both names as the caller set them.
void GetFullName(const std::shared_ptr<redemption::AddressEntry>& addressEntry,
                 const std::string& displayName, std::string& fullName, std::string& firstName);

// Each returns "" after reporting a failure.
// The name without a trailing parenthesised part (a company).
std::string RemoveDisplayCompany(const std::string& name);
// The name without a parenthesised e-mail address and without the marker (E-MAIL).
std::string StripDisplayEmail(const std::string& name);
// After the first "," or else before the first blank; else the whole name.
std::string GetFirstName(const std::string& name);
// Before the first "," or else after the last blank; else "".
std::string GetLastName(const std::string& name);

}  // namespace basGlobals
