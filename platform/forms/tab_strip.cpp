/*
 * Keeps the tab captions and a selected index counted from 1 in one state record, which SaveDesign
 * copies whole and RestoreDesign puts back. Members that take an index check it through
 * RequireTab, which raises 35600 outside 1 to the tab count. Only SetSelectedIndex fires Click, so
 * a person's selection reaches Click through it once the focus has moved.
 */
#include "platform/forms/tab_strip.h"

#include <utility>

#include "platform/vb/error.h"

namespace forms {

int TabStrip::TabCount() const {
  Touch();
  return static_cast<int>(state_.captions.size());
}

std::string TabStrip::TabCaption(int index) const {
  RequireTab(index);
  return state_.captions[static_cast<std::size_t>(index - 1)];
}

void TabStrip::AddTab(std::string caption) {
  Touch();
  state_.captions.push_back(std::move(caption));
  if (state_.selected == 0) state_.selected = 1;
}

void TabStrip::RemoveTab(int index) {
  RequireTab(index);
  state_.captions.erase(state_.captions.begin() + (index - 1));
  if (state_.captions.empty()) {
    state_.selected = 0;
  } else if (state_.selected == index) {
    // With tabs 1 to 4 and tab 3 selected, removing tab 3 selects tab 1 and removing tab 2 selects
    // 2.
    state_.selected = 1;
  } else if (state_.selected > index) {
    --state_.selected;  // the same tab, one place further left
  }
}

int TabStrip::SelectedIndex() const {
  Touch();
  return state_.selected;
}

void TabStrip::SetSelectedIndex(int index) {
  RequireTab(index);
  // Selecting the tab that is already selected fires no Click.
  if (index == state_.selected) return;
  state_.selected = index;
  Fire("Click", OnClick);
}

void TabStrip::UserSelectTab(int index) {
  RequirePerson("select a tab of");
  // The index is checked before the focus moves, so a bad index leaves the focus where it was.
  RequireTab(index);
  TakeFocusFromPerson();
  SetSelectedIndex(index);
}

void TabStrip::SaveDesign() {
  Control::SaveDesign();
  designed_ = state_;
}

void TabStrip::RestoreDesign() {
  Control::RestoreDesign();
  state_ = designed_;
}

void TabStrip::RequireTab(int index) const {
  Touch();
  if (index < 1 || index > static_cast<int>(state_.captions.size())) {
    vb::Raise(35600, "Index out of bounds", Name());
  }
}

}  // namespace forms
