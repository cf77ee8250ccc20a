/*
 * Holds each control's properties in state_, with designed_ as the copy that SaveDesign and
 * RestoreDesign exchange. Nearly every accessor calls Touch first, which asks the form to load
 * when it is touched. Person actions call RequirePerson before they take the focus and fire their
 * events. HandleKey turns one Key into KeyDown, then KeyPress with typing or else EditKey, then
 * KeyUp.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/characters.h"
#include "platform/forms/constants.h"
#include "platform/forms/desktop_error.h"
#include "platform/forms/form.h"
#include "platform/vb/error.h"

namespace forms {

// The form returns the control's order, which becomes its starting tab index. designed_ captures
// these defaults, so RestoreDesign before any SaveDesign returns to them.
Control::Control(Form& form, std::string name) : form_(form), name_(std::move(name)) {
  order_ = form_.AddControl(*this);
  state_.tabIndex = order_;
  designed_ = state_;
}

// A contained control still registers with the form itself; the container only limits usability
// and sight.
Control::Control(ContainerControl& container, std::string name)
    : Control(container.Parent(), std::move(name)) {
  container_ = &container;
}

void Control::Touch() const {
  form_.LoadWhenTouched();
}

bool Control::FormIsLoaded() const {
  return form_.IsLoaded();
}

// Example: form "Main", control "OK", event "Click" give "Main.OK_Click".
std::string Control::Source(std::string_view event) const {
  return form_.Name() + "." + name_ + "_" + std::string(event);
}

bool Control::Enabled() const {
  Touch();
  return state_.enabled;
}

void Control::SetEnabled(bool enabled) {
  Touch();
  // OnEnabledChanged runs only on an actual change.
  if (state_.enabled == enabled) return;
  state_.enabled = enabled;
  OnEnabledChanged();
}

bool Control::Visible() const {
  Touch();
  return state_.visible;
}

void Control::SetVisible(bool visible) {
  Touch();
  state_.visible = visible;
}

std::string Control::Tag() const {
  Touch();
  return state_.tag;
}

void Control::SetTag(std::string tag) {
  Touch();
  state_.tag = std::move(tag);
}

std::string Control::ToolTipText() const {
  return Touched().toolTipText;
}

void Control::SetToolTipText(std::string text) {
  Touched().toolTipText = std::move(text);
}

int Control::Left() const {
  Touch();
  return state_.left;
}

int Control::Top() const {
  Touch();
  return state_.top;
}

int Control::Width() const {
  Touch();
  return state_.width;
}

int Control::Height() const {
  Touch();
  return state_.height;
}

void Control::SetLeft(int left) {
  Touch();
  state_.left = left;
}

void Control::SetTop(int top) {
  Touch();
  state_.top = top;
}

void Control::SetWidth(int width) {
  Touch();
  // Zero is allowed; only a negative width raises 380. Left and top may be negative.
  if (width < 0) vb::Raise(380, "Invalid property value", name_);
  state_.width = width;
}

void Control::SetHeight(int height) {
  Touch();
  if (height < 0) vb::Raise(380, "Invalid property value", name_);
  state_.height = height;
}

// Sets each value in turn, so a negative width raises after left and top have already changed.
void Control::Move(int left, int top, int width, int height) {
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
}

int Control::TabIndex() const {
  Touch();
  return state_.tabIndex;
}

void Control::SetTabIndex(int tabIndex) {
  Touch();
  if (tabIndex < 0) vb::Raise(380, "Invalid property value", name_);
  state_.tabIndex = tabIndex;
}

void Control::SetFocus() {
  Touch();
  // Raises invalid procedure call for a control that cannot take focus, is hidden or disabled here
  // or in a container, or whose form is not showing.
  if (!CanHaveFocus() || !IsUsable() || !form_.ShowsOnScreen()) {
    vb::Raise(vb::kInvalidProcedureCall, {}, name_);
  }
  form_.MoveFocus(this);
}

bool Control::IsUsable() const {
  // Usable only when it and every enclosing container are visible and enabled.
  if (!state_.visible || !state_.enabled) return false;
  return container_ == nullptr || container_->IsUsable();
}

bool Control::IsInSight() const {
  if (!state_.visible) return false;
  if (container_ != nullptr && !container_->IsInSight()) return false;
  return LiesInClientArea();
}

namespace {
// Whether [start, start + length) meets [0, room); a control of no size counts as its corner.
bool Meets(int start, int length, int room, bool bounded) {
  // Summed in long long so that start plus length cannot overflow int. Example: start -100 with
  // width 0 ends at -99, which misses; start 0 with width 0 ends at 1, which meets.
  const long long end = static_cast<long long>(start) + std::max(length, 1);
  return end > 0 && (!bounded || start < room);
}
}  // namespace

bool Control::LiesInClientArea() const {
  // Places are in twips of the container, whose own place is in twips of the form.
  int left = state_.left;
  int top = state_.top;
  int width = state_.width;
  int height = state_.height;
  for (const ContainerControl* around = container_; around != nullptr;
       around = around->container_) {
    // What lies outside its container is cut off by it.
    // A container never sized (a picture box that only groups option buttons) cuts nothing.
    const bool sized = around->state_.width != 0 || around->state_.height != 0;
    // Checked against the container's size before shifting, while the place is still relative to
    // that container.
    if (!Meets(left, width, around->state_.width, sized) ||
        !Meets(top, height, around->state_.height, sized)) {
      return false;
    }
    // Example: left 100 inside a frame at left 500 becomes 600, which is what the next level, or
    // the form, checks.
    left += around->state_.left;
    top += around->state_.top;
  }
  return Meets(left, width, form_.ScaleWidth(), true) &&
         Meets(top, height, form_.ScaleHeight(), true);
}

// The default for controls that take a click; ButtonControl replaces it.
void Control::UserClick() {
  RequirePerson("click");
  TakeFocusFromPerson();
  Fire("Click", OnClick);
}

void Control::UserMouseMove(float x, float y) {
  RequirePerson("move the mouse over");
  // Button and shift are always 0 for a move; a press gets the button but shift 0.
  Fire("MouseMove", OnMouseMove, std::int16_t{0}, std::int16_t{0}, x, y);
}

void Control::UserMouseDown(std::int16_t button, float x, float y) {
  RequirePerson("press a mouse button on");
  TakeFocusFromPerson();
  Fire("MouseDown", OnMouseDown, button, std::int16_t{0}, x, y);
}

void Control::UserMouseUp(std::int16_t button, float x, float y) {
  RequirePerson("let go of a mouse button on");
  Fire("MouseUp", OnMouseUp, button, std::int16_t{0}, x, y);
}

// Checks the form first, then usability, then sight; the first failure throws DesktopError.
void Control::RequirePerson(std::string_view action) const {
  form_.RequirePerson(action);
  if (!IsUsable()) {
    throw DesktopError("Cannot " + std::string(action) + " " + form_.Name() + "." + name_ +
                       ": it is hidden or disabled");
  }
  if (!IsInSight()) {
    throw DesktopError("Cannot " + std::string(action) + " " + form_.Name() + "." + name_ +
                       ": it lies outside the window, out of sight");
  }
}

void Control::TakeFocusFromPerson() {
  // Controls that cannot take focus leave the focus where it is.
  if (CanHaveFocus()) form_.MoveFocus(this);
}

void Control::SaveDesign() {
  designed_ = state_;
}

void Control::RestoreDesign() {
  state_ = designed_;
}

void Control::HandleKey(const Key& key, int keyCode) {
  Fire("KeyDown", OnKeyDown, keyCode, key.shift);

  int keyAscii = 0;
  // Keys with text report their code point. Of keys with no text, only Backspace, Enter and Escape
  // without Ctrl or Alt report a character, equal to their key code.
  if (!key.text.empty()) {
    keyAscii = static_cast<int>(CodePoint(key.text));
  } else if ((key.shift & (vbCtrlMask | vbAltMask)) == 0 &&
             (key.keyCode == vbKeyBack || key.keyCode == vbKeyReturn ||
              key.keyCode == vbKeyEscape)) {
    keyAscii = key.keyCode;
  }
  if (keyAscii != 0) {
    Fire("KeyPress", OnKeyPress, keyAscii);
    // The second check lets KeyPress cancel the character, which is typed only if keyAscii is
    // still non-zero after its handlers.
    if (keyAscii != 0) TypeCharacter(static_cast<char32_t>(keyAscii));
  } else if (keyCode != 0) {
    EditKey(keyCode, key.shift);
  }

  // KeyUp reports the key's own code, not the keyCode argument that KeyDown received.
  int upCode = key.keyCode;
  Fire("KeyUp", OnKeyUp, upCode, key.shift);
}

}  // namespace forms
