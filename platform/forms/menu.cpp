/*
 * Menus form a tree: an entry links itself to its parent menu, and IsInSight and IsUsable walk the
 * parents upward. Both ways of choosing end in Choose, which refuses separators, records the
 * choice in the transcript and fires Click.
 */
#include "platform/forms/menu.h"

#include "platform/forms/desktop_error.h"
#include "platform/forms/form.h"
#include "platform/transcript/transcript.h"

namespace forms {

Menu::Menu(Form& form, std::string name) : Control(form, std::move(name)) {}

// An entry belongs to the same form as its parent, and the parent's Entries list holds it in
// creation order.
Menu::Menu(Menu& parent, std::string name) : Control(parent.Parent(), std::move(name)) {
  parent_ = &parent;
  parent.entries_.push_back(this);
}

bool Menu::Checked() const {
  Touch();
  return state_.checked;
}

void Menu::SetChecked(bool checked) {
  Touch();
  state_.checked = checked;
}

bool Menu::IsInSight() const {
  return Visible() && (parent_ == nullptr || parent_->IsInSight());
}

bool Menu::IsUsable() const {
  return Control::IsUsable() && (parent_ == nullptr || parent_->IsUsable());
}

void Menu::UserClick() {
  RequirePerson("choose");
  Choose();
}

void Menu::ChooseInPopup(const Menu& popup) {
  // The popup of a hidden window (a notification-area icon's menu) stands on the screen by
  // itself; a shown window's popup needs a person able to act in that window.
  if (Parent().Visible()) Parent().RequirePerson("choose from a popup");
  bool usable = true;
  const Menu* entry = this;
  // The walk stops at the popup, so the popup's own visibility is not tested. Control::IsUsable
  // checks each level by itself rather than the whole chain of parents.
  for (; entry != nullptr && entry != &popup; entry = entry->parent_) {
    usable = usable && entry->Control::IsUsable();
  }
  const std::string name = Parent().Name() + "." + Name();
  // A null entry means no parent led to the popup; the popup itself is not one of its own entries.
  if (entry == nullptr || this == &popup) {
    throw DesktopError("Cannot choose " + name + ": it is not an entry of the popup " +
                       popup.Name());
  }
  if (!usable) throw DesktopError("Cannot choose " + name + ": it is hidden or disabled");
  Choose();
}

void Menu::Choose() {
  if (Caption() == "-") {
    throw DesktopError("Cannot choose " + Parent().Name() + "." + Name() + ": it is a separator");
  }
  transcript::Record("menu", "chose " + Caption());
  Fire("Click", OnClick);
}

void Menu::SaveDesign() {
  Control::SaveDesign();
  designed_ = state_;
}

void Menu::RestoreDesign() {
  Control::RestoreDesign();
  state_ = designed_;
}

}  // namespace forms
