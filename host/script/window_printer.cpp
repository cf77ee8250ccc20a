#include "host/script/window_printer.h"

#include "platform/forms/forms.h"

namespace host {

namespace {

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// A row as a person sees it in a list `width` twips wide: a row that carries a hidden id pads
// its text with blanks past the list's right edge and puts the id beyond them. The text before
// the padding shows; the rest is returned in `hidden`.
std::string SeenPartOfRow(const forms::Form& form, const std::string& row, int width,
                          std::string& hidden) {
  hidden.clear();
  for (std::size_t blanks = row.find("  "); blanks != std::string::npos;
       blanks = row.find("  ", blanks + 1)) {
    const std::size_t after = row.find_first_not_of(' ', blanks);
    if (after == std::string::npos) return row.substr(0, blanks);
    if (form.TextWidth(row.substr(0, after)) > width) {
      hidden = row.substr(after);
      return row.substr(0, blanks);
    }
    blanks = after;
  }
  return row;
}

// One row line: "*" before a selected row, the row's number and what shows of its text; with
// `withHidden` what lies beyond the padding too, marked.
std::string RowLine(const forms::Control& list, const std::string& row, int index, bool selected,
                    bool withHidden) {
  std::string hidden;
  std::string line = std::string("\n      ") + (selected ? "* " : "  ") + "[" +
                     std::to_string(index) + "] " +
                     SeenPartOfRow(list.Parent(), row, list.Width(), hidden);
  if (withHidden && !hidden.empty()) line += " (hidden: " + Quoted(hidden) + ")";
  return line;
}

std::string DescribeList(const forms::ListBox& list, bool withHidden) {
  std::string out = "list, " + std::to_string(list.ListCount()) + " rows";
  for (int row = 0; row < list.ListCount(); ++row) {
    out += RowLine(list, list.List(row), row, list.Selected(row), withHidden);
  }
  return out;
}

std::string DescribeCombo(const forms::ComboBox& combo, bool withHidden) {
  std::string hidden;
  std::string out = "combo " + Quoted(SeenPartOfRow(combo.Parent(), combo.Text(), combo.Width(),
                                                    hidden)) +
                    ", " + std::to_string(combo.ListCount()) + " rows" +
                    (combo.DroppedDown() ? ", dropped down" : "");
  if (combo.DroppedDown()) {
    for (int row = 0; row < combo.ListCount(); ++row) {
      out += RowLine(combo, combo.List(row), row, row == combo.ListIndex(), withHidden);
    }
  }
  return out;
}

// The tabs by caption, the chosen one marked.
std::string DescribeTabs(const forms::TabStrip& tabs) {
  std::string out = "tab strip";
  for (int tab = 1; tab <= tabs.TabCount(); ++tab) {
    out += std::string(tab == 1 ? " " : ", ") + Quoted(tabs.TabCaption(tab)) +
           (tab == tabs.SelectedIndex() ? " (chosen)" : "");
  }
  return out;
}

// One control's state as a person sees it; "" for what does not show (timers, hidden menus).
std::string DescribeControl(const forms::Control& control, bool withHidden) {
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
  if (auto* c = dynamic_cast<const ComboBox*>(&control)) return DescribeCombo(*c, withHidden);
  if (auto* c = dynamic_cast<const TreeView*>(&control)) return c->Describe();
  if (auto* c = dynamic_cast<const ListBox*>(&control)) return DescribeList(*c, withHidden);
  if (auto* c = dynamic_cast<const TabStrip*>(&control)) return DescribeTabs(*c);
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

bool IsDrawn(const forms::Control& control) {
  return !DescribeControl(control, false).empty();
}

std::string SeenRowText(const forms::Control& list, const std::string& row) {
  std::string hidden;
  return SeenPartOfRow(list.Parent(), row, list.Width(), hidden);
}

std::string DescribeWindow(const forms::Form& form, bool withHidden) {
  std::string out = "window " + Quoted(form.NameShown()) + (form.Visible() ? "" : " (hidden)");
  for (const forms::Control* control : form.AllControls()) {
    // What a person cannot see: hidden itself or in a hidden frame, or out of the window.
    const bool seen = control->IsInSight();
    if (!seen && !withHidden) continue;
    std::string state = DescribeControl(*control, withHidden);
    if (state.empty()) continue;
    out += "\n  " + control->Name() + ": " + state;
    if (!control->Enabled()) out += " (disabled)";
    if (!seen) out += " (hidden)";
  }
  return out;
}

}  // namespace host
