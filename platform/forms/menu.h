// Menu: a menu of the form, or an entry of one; entries are menus made with their parent menu.
// A menu whose caption is "-" is a separator. A menu can be shown as a popup with
// Form::PopupMenu (usually one that is itself invisible, made only for that).
#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class Menu : public Control {
 public:
  // A menu of the form's menu bar, or one made to be shown as a popup.
  Menu(Form& form, std::string name);
  // An entry of the parent menu.
  Menu(Menu& parent, std::string name);

  using Control::Caption;
  using Control::SetCaption;
  bool Checked() const;
  void SetChecked(bool checked);

  Menu* ParentMenu() const { return parent_; }
  const std::vector<Menu*>& Entries() const { return entries_; }

  // The entry and every menu above it are visible and enabled.
  bool IsUsable() const override;
  // A menu shows in the menu bar or a popup, never in the client area.
  bool IsInSight() const override;
  bool LiesInClientArea() const override { return true; }
  // A person chooses the entry from the form's menu bar.
  void UserClick() override;

 protected:
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  friend class Form;
  // A person chooses the entry from the popup: it must be one of the popup's entries (at any
  // depth), visible and enabled within it, and not a separator.
  void ChooseInPopup(const Menu& popup);
  void Choose();

  struct State {
    bool checked = false;
  };

  Menu* parent_ = nullptr;
  std::vector<Menu*> entries_;
  State state_;
  State designed_;
};

}  // namespace forms
