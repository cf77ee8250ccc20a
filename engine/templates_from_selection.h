// Starting a new template from text the person already has: the selection in the open item
// (through the save-selection window) or the clipboard's text. A new e-mail opened here is never
// saved by these operations; it becomes a template when the person files it.
#pragma once

namespace Quillset {

// With noSelection False, the text selected in the active item window goes to the save-selection
// window; a selection that is blank, or a lone carriage return, counts as none. Without a
// selection a new, empty e-mail opens for the person to write a template in. Failures (no item
// window when the selection is wanted) go to the caller.
void SaveSelectionAsTemplate(bool noSelection);

// Opens a new e-mail whose body is the clipboard's plain text; empty when the clipboard holds no
// text or cannot be read. A new e-mail that cannot be made is reported.
void CreateTemplFromClipBoard();

}  // namespace Quillset
