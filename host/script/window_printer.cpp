#include "host/script/window_printer.h"

#include "platform/forms/forms.h"

namespace host {

namespace {

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string DescribeList(const forms::ListBox& list) {
  std::string out = "list, " + std::to_string(list.ListCount()) + " rows";
  for (int row = 0; row < list.ListCount(); ++row) {
    out += "\n      ";
    out += list.Selected(row) ? "* " : "  ";
    out += "[" + std::to_string(row) + "] " + list.List(row);
  }
  return out;
}

std::string DescribeCombo(const forms::ComboBox& combo) {
  std::string out = "combo " + Quoted(combo.Text()) + ", " + std::to_string(combo.ListCount()) +
                    " rows" + (combo.DroppedDown() ? ", dropped down" : "");
  if (combo.DroppedDown()) {
    for (int row = 0; row < combo.ListCount(); ++row) {
      out += "\n      " + std::string(row == combo.ListIndex() ? "* " : "  ") + "[" +
             std::to_string(row) + "] " + combo.List(row);
    }
  }
  return out;
}

// One control's state as a person sees it; "" for what does not show (timers, hidden menus).
std::string DescribeControl(const forms::Control& control) {
  using namespace forms;
  if (auto* c = dynamic_cast<const TextBox*>(&control)) return "text box " + Quoted(c->Text());
  if (auto* c = dynamic_cast<const Label*>(&control)) return "label " + Quoted(c->Caption());
  if (auto* c = dynamic_cast<const CommandButton*>(&control)) {
    return "button " + Quoted(c->Caption()) + (c->Default() ? ", default" : "") +
           (c->Cancel() ? ", cancel" : "");
  }
  if (auto* c = dynamic_cast<const CheckBox*>(&control)) {
    static const char* const kStates[] = {"unticked", "ticked", "grayed"};
    int value = c->Value();
    return "check box " + Quoted(c->Caption()) + " " +
           (value >= 0 && value <= 2 ? kStates[value] : "?");
  }
  if (auto* c = dynamic_cast<const OptionButton*>(&control)) {
    return "option " + Quoted(c->Caption()) + (c->Value() ? " chosen" : "");
  }
  if (auto* c = dynamic_cast<const ComboBox*>(&control)) return DescribeCombo(*c);
  if (auto* c = dynamic_cast<const TreeView*>(&control)) return c->Describe();
  if (auto* c = dynamic_cast<const ListBox*>(&control)) return DescribeList(*c);
  if (auto* c = dynamic_cast<const ListView*>(&control)) return c->Describe();
  if (auto* c = dynamic_cast<const SpinButton*>(&control)) {
    return "spin button " + std::to_string(c->Value());
  }
  if (auto* c = dynamic_cast<const Frame*>(&control)) return "frame " + Quoted(c->Caption());
  if (auto* c = dynamic_cast<const PictureBox*>(&control)) return "picture " + Quoted(c->Picture());
  if (auto* c = dynamic_cast<const Image*>(&control)) return "image " + Quoted(c->Picture());
  if (auto* c = dynamic_cast<const Menu*>(&control)) {
    if (c->ParentMenu() != nullptr) return {};  // entries show only when their menu opens
    return "menu " + Quoted(c->Caption());
  }
  return {};
}

}  // namespace

std::string DescribeWindow(const forms::Form& form) {
  std::string out = "window " + Quoted(form.Caption()) + (form.Visible() ? "" : " (hidden)");
  for (const forms::Control* control : form.AllControls()) {
    if (!control->IsUsable() && !control->Visible()) continue;
    if (!control->Visible()) continue;
    std::string state = DescribeControl(*control);
    if (state.empty()) continue;
    out += "\n  " + control->Name() + ": " + state;
    if (!control->Enabled()) out += " (disabled)";
  }
  return out;
}

}  // namespace host
