// Visual Basic's numbers for forms and controls, under their Visual Basic names, so that the
// add-in's code reads as its design does.
#pragma once

namespace forms {

// Form::Show
enum ShowMode : int { vbModeless = 0, vbModal = 1 };

// The unloadMode of Form_QueryUnload: who asked the form to close.
enum UnloadMode : int {
  vbFormControlMenu = 0,  // the person, through the close box
  vbFormCode = 1,         // the program, through Unload
};

// MousePointer
enum MousePointerShape : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// Form::ScaleX: the units it converts between.
enum ScaleUnit : int { vbTwips = 1, vbPixels = 3 };

// CheckBox::Value
enum CheckBoxValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// ComboBox::Style
enum ComboBoxStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

// ListBox::MultiSelect
enum MultiSelectMode : int {
  vbMultiSelectNone = 0,
  vbMultiSelectSimple = 1,
  vbMultiSelectExtended = 2
};

// The button argument of mouse events.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The shift argument of key and mouse events.
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Key codes of the keys the desktop knows by name; letters and digits use their upper-case
// ASCII code.
enum KeyCode : int {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyPause = 19,
  vbKeyCapital = 20,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeySnapshot = 44,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKeyHelp = 47,
  vbKeyA = 65,
  vbKeyC = 67,
  vbKeyV = 86,
  vbKeyZ = 90,
  vbKeyF1 = 112,
  vbKeyF16 = 127,
  vbKeyNumlock = 144,
  vbKeyScrollLock = 145,
};

}  // namespace forms
