// Whether Word edits the mail of older Outlooks, read from Outlook's editor preference.
#pragma once

namespace basGlobals {

// True when Word is the e-mail editor of Outlook 2000 to 2003 (by Outlook's EditorPreference);
// False on any other version and on any failure, silently.
bool IsWordMail();

}  // namespace basGlobals
