// TabStrip: a row of captioned tabs of which one is selected. The tabs are numbered from 1; the
// pages that belong to them are separate controls that the form moves into view itself. Click
// runs when code or a person selects a tab; removing the selected tab moves the selection to
// the first tab without a Click.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

struct TabStripState {
  std::vector<std::string> captions;
  int selected = 0;  // 0 while there is no tab
};

class TabStrip : public Control {
 public:
  using Control::Control;

  int TabCount() const;
  // The caption of tab `index`; raises error 35600 (index out of bounds) for no such tab.
  std::string TabCaption(int index) const;
  // Adds a tab at the end; the first tab added becomes the selected one.
  void AddTab(std::string caption);
  // Removes tab `index` (error 35600 for no such tab). When it was the selected tab, the first
  // tab becomes selected.
  void RemoveTab(int index);

  // The selected tab's number, 0 when there is no tab.
  int SelectedIndex() const;
  // Selects tab `index` (error 35600 for no such tab); Click runs when that changes it.
  void SetSelectedIndex(int index);

  // A person clicks tab `index`.
  void UserSelectTab(int index);

 protected:
  bool CanHaveFocus() const override { return true; }
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  void RequireTab(int index) const;

  TabStripState state_;
  TabStripState designed_;
};

}  // namespace forms
