#include "host/script/desktop_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "host/script/form_catalog.h"
#include "host/script/script_error.h"
#include "host/script/script_keys.h"
#include "host/script/script_numbers.h"
#include "host/script/script_runner.h"
#include "host/script/window_printer.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_box_rows.h"
#include "platform/vb/clock.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"
#include "platform/win/machine.h"

namespace host {

namespace {

using Words = std::vector<std::string>;

// Where the add-in keeps its settings.
constexpr const char* kSettingsApplication = "Ombrine";
constexpr const char* kSettingsSection = "0x951592256";

void RequireWords(const Words& words, std::size_t count, const char* usage) {
  if (words.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A caption as read, without the "&" that marks its access key.
std::string PlainCaption(const std::string& caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

forms::Form& FrontForm() {
  forms::TopLevelWindow* front = forms::TheDesktop().Foreground();
  auto* form = dynamic_cast<forms::Form*>(front);
  if (form == nullptr) {
    throw ScriptError(front == nullptr
                          ? "no window is in front"
                          : "the window in front is not a form: \"" + front->NameShown() + "\"");
  }
  return *form;
}

// The names of the controls a person sees in the window, menus left out.
std::string ControlsInSight(const forms::Form& form) {
  std::string names;
  for (const forms::Control* control : form.AllControls()) {
    if (dynamic_cast<const forms::Menu*>(control) != nullptr || !control->IsInSight() ||
        !IsDrawn(*control)) {
      continue;
    }
    names += (names.empty() ? "" : ", ") + control->Name();
  }
  return names.empty() ? "none" : names;
}

// A control of the window in front that a person can see, of the kind the command acts on.
template <class Kind>
Kind& FrontControl(const std::string& name, const char* kind) {
  forms::Form& form = FrontForm();
  forms::Control* control = nullptr;
  try {
    control = &form.Controls(name);
  } catch (const vb::Error&) {
    throw ScriptError("\"" + form.NameShown() + "\" has no control \"" + name +
                      "\"; it shows " + ControlsInSight(form));
  }
  auto* typed = dynamic_cast<Kind*>(control);
  if (typed == nullptr) throw ScriptError("\"" + name + "\" is not a " + kind);
  if (dynamic_cast<forms::Menu*>(control) == nullptr && !control->IsInSight()) {
    throw ScriptError("\"" + name + "\" is out of sight (hidden, in a hidden frame or outside " +
                      "the window); \"" + form.NameShown() + "\" shows " + ControlsInSight(form));
  }
  return *typed;
}

// What a person reads in the rows, for a line that names a row that is not there.
std::string RowsSeen(const forms::Control& list, int count,
                     const std::function<std::string(int)>& rowText) {
  std::string rows;
  for (int i = 0; i < count && i < 20; ++i) {
    rows += std::string(i == 0 ? "" : ", ") + "\"" + SeenRowText(list, rowText(i)) + "\"";
  }
  if (count > 20) rows += ", ...";
  return count == 0 ? "no rows" : "the rows " + rows;
}

int RowOf(const forms::ListBox* list, const forms::ComboBox* combo, const std::string& row,
          bool byIndex) {
  int count = list ? list->ListCount() : combo->ListCount();
  if (byIndex) {
    return static_cast<int>(NumberArgument(row, std::numeric_limits<int>::max(),
                                           "a row number is from 0 to " +
                                               std::to_string(std::numeric_limits<int>::max())));
  }
  const auto text = [&](int i) { return list ? list->List(i) : combo->List(i); };
  const forms::Control& control = list ? static_cast<const forms::Control&>(*list) : *combo;
  for (int i = 0; i < count; ++i) {
    if (text(i) == row) return i;
  }
  // A row that carries a hidden id is named by what shows of it.
  for (int i = 0; i < count; ++i) {
    if (SeenRowText(control, text(i)) == row && SeenRowText(control, text(i)) != text(i)) return i;
  }
  throw ScriptError("no row reads \"" + row + "\"; " + control.Name() + " has " +
                    RowsSeen(control, count, text));
}

// A list view's row by its place (from 1, as ListItems counts) or by its text.
std::shared_ptr<forms::ListItem> ListViewRow(forms::ListView& view, const std::string& row,
                                             bool byIndex) {
  forms::ListItems& items = view.ListItems();
  if (byIndex) {
    const auto index = NumberArgument(row, items.Count(),
                                      "a row number is from 1 to " + std::to_string(items.Count()));
    if (index < 1) throw ScriptError("a row number is from 1 to " + std::to_string(items.Count()));
    return items.Item(static_cast<int>(index));
  }
  for (int i = 1; i <= items.Count(); ++i) {
    if (items.Item(i)->Text() == row) return items.Item(i);
  }
  throw ScriptError("no row reads \"" + row + "\"; " + view.Name() + " has " +
                    RowsSeen(view, items.Count(), [&](int i) { return items.Item(i + 1)->Text(); }));
}

// The captions of the nodes a person sees at one level of a tree.
std::string NodeCaptions(std::shared_ptr<forms::Node> first) {
  std::string captions;
  for (auto node = std::move(first); node != nullptr; node = node->Next()) {
    captions += (captions.empty() ? "\"" : ", \"") + node->Text() + "\"";
  }
  return captions.empty() ? "no nodes" : captions;
}

// Follows a path of captions joined by "\\" from the top of the tree, expanding each level on
// the way as a click on its plus sign does (so that nodes loaded on demand appear). With
// `expandLast` the node at the end is expanded too. Returns that node.
std::shared_ptr<forms::Node> FollowTreePath(forms::TreeView& tree, const std::string& path,
                                            bool expandLast) {
  std::shared_ptr<forms::Node> level;  // the top level's first node
  for (int i = 1; i <= tree.Nodes().Count(); ++i) {
    const auto node = tree.Nodes().Item(i);
    if (node->Parent() == nullptr && node->Previous() == nullptr) level = node;
  }
  std::shared_ptr<forms::Node> found;
  std::string walked;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find('\\', start);
    const std::string caption = path.substr(start, end == std::string::npos ? end : end - start);
    const bool last = end == std::string::npos;
    if (found != nullptr) {
      // Open the node above before looking in it, as a person clicks its plus sign.
      if (!found->Expanded()) {
        if (found->Children() == 0) {
          throw ScriptError("\"" + walked + "\" in " + tree.Name() + " has nothing beneath it");
        }
        tree.UserExpand(found);
      }
      level = found->Child();
    }
    found = nullptr;
    for (auto node = level; node != nullptr; node = node->Next()) {
      if (node->Text() == caption) {
        found = node;
        break;
      }
    }
    if (found == nullptr) {
      throw ScriptError(tree.Name() + " has no node \"" + caption + "\"" +
                        (walked.empty() ? " at its top" : " in \"" + walked + "\"") + "; there are " +
                        NodeCaptions(level));
    }
    walked += (walked.empty() ? "" : "\\") + caption;
    if (last) break;
    start = end + 1;
  }
  if (expandLast && !found->Expanded()) {
    if (found->Children() == 0) {
      throw ScriptError("\"" + walked + "\" in " + tree.Name() + " has nothing to expand");
    }
    tree.UserExpand(found);
  }
  return found;
}

// A tab of a tab strip by its caption ("&" marks left out).
int TabNamed(const forms::TabStrip& tabs, const std::string& caption) {
  std::string captions;
  for (int tab = 1; tab <= tabs.TabCount(); ++tab) {
    if (PlainCaption(tabs.TabCaption(tab)) == PlainCaption(caption)) return tab;
    captions += (tab == 1 ? "\"" : ", \"") + PlainCaption(tabs.TabCaption(tab)) + "\"";
  }
  throw ScriptError(tabs.Name() + " has no tab \"" + caption + "\"; its tabs are " +
                    (captions.empty() ? "none" : captions));
}

// A person presses and lets go of the right button over a row of a list box. The list scrolls
// the row into view first, as a person would; the pointer then rests in the row's middle, where
// the window's MouseDown finds the row from the pointer's place.
void RightClickListRow(forms::ListBox& list, int row) {
  const forms::Screen& screen = forms::TheDesktop().Screen();
  const int rowsInView = list.Height() / screen.TwipsPerPixelY() / forms::kListRowHeightPixels;
  if (row < list.TopIndex() || row >= list.TopIndex() + std::max(rowsInView, 1)) {
    list.SetTopIndex(row);
  }
  const float x = static_cast<float>(list.Width()) / 2;
  const float y = static_cast<float>(((row - list.TopIndex()) * forms::kListRowHeightPixels +
                                      forms::kListRowHeightPixels / 2) *
                                     screen.TwipsPerPixelY());
  list.UserMouseDown(forms::vbRightButton, x, y);
  list.UserMouseUp(forms::vbRightButton, x, y);
}

void RightClick(const Words& words) {
  RequireWords(words, 3, "right-click <list> <row number or \"row text\">");
  auto& control = FrontControl<forms::Control>(words[1], "list or list view");
  if (auto* view = dynamic_cast<forms::ListView*>(&control)) {
    view->UserRightClick(ListViewRow(*view, words[2], IsNumber(words[2])));
  } else if (auto* list = dynamic_cast<forms::ListBox*>(&control)) {
    const int row = RowOf(list, nullptr, words[2], IsNumber(words[2]));
    if (row >= list->ListCount()) {
      throw ScriptError("a row number of " + list->Name() + " is from 0 to " +
                        std::to_string(list->ListCount() - 1));
    }
    RightClickListRow(*list, row);
  } else {
    throw ScriptError("\"" + words[1] + "\" is not a list or a list view");
  }
}

void Expand(const Words& words) {
  RequireWords(words, 3, "expand <tree> \"caption\\\\caption...\"");
  FollowTreePath(FrontControl<forms::TreeView>(words[1], "tree view"), words[2], true);
}

void Select(const Words& words, bool byIndex) {
  RequireWords(words, 3, "select <list, combo, tree or tab strip> <row number or \"row text\">");
  forms::Control& control = FrontControl<forms::Control>(words[1], "control");
  if (auto* tree = dynamic_cast<forms::TreeView*>(&control)) {
    tree->UserClick(FollowTreePath(*tree, words[2], false));
  } else if (auto* tabs = dynamic_cast<forms::TabStrip*>(&control)) {
    tabs->UserSelectTab(TabNamed(*tabs, words[2]));
  } else if (auto* view = dynamic_cast<forms::ListView*>(&control)) {
    view->UserClick(ListViewRow(*view, words[2], byIndex));
  } else if (auto* list = dynamic_cast<forms::ListBox*>(&control)) {
    list->UserSelect(RowOf(list, nullptr, words[2], byIndex));
  } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) {
    combo->UserSelect(RowOf(nullptr, combo, words[2], byIndex));
  } else {
    throw ScriptError("\"" + words[1] + "\" is not a list, combo box, tree view or tab strip");
  }
}

void Type(const Words& words) {
  RequireWords(words, 3, "type <text box or combo> \"text\"");
  forms::Control& control = FrontControl<forms::Control>(words[1], "control");
  if (auto* text = dynamic_cast<forms::TextBox*>(&control)) {
    text->UserType(words[2]);
  } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) {
    combo->UserType(words[2]);
  } else {
    throw ScriptError("\"" + words[1] + "\" takes no typing");
  }
}

void Clear(const Words& words) {
  RequireWords(words, 2, "clear <text box or combo>");
  forms::Control& control = FrontControl<forms::Control>(words[1], "control");
  // A person selects the whole text and deletes it.
  if (auto* text = dynamic_cast<forms::TextBox*>(&control)) {
    text->SetFocus();
    text->SetSelStart(0);
    text->SetSelLength(static_cast<int>(vb::Len(text->Text())));
    forms::SendKeys("{DEL}", true);
  } else if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) {
    combo->SetFocus();
    combo->SetSelStart(0);
    combo->SetSelLength(static_cast<int>(vb::Len(combo->Text())));
    forms::SendKeys("{DEL}", true);
  } else {
    throw ScriptError("\"" + words[1] + "\" holds no text");
  }
}

// The person's mouse in the middle of a control or a form, with the left button.
template <class Target>
void MouseOn(Target& target, const std::string& verb) {
  const float x = static_cast<float>(target.Width()) / 2;
  const float y = static_cast<float>(target.Height()) / 2;
  if (verb == "mouse-move") {
    target.UserMouseMove(x, y);
  } else if (verb == "mouse-down") {
    target.UserMouseDown(forms::vbLeftButton, x, y);
  } else {
    target.UserMouseUp(forms::vbLeftButton, x, y);
  }
}

// mouse-move, mouse-down and mouse-up: on a control of the window in front, or on the window
// itself when the line names its form.
void Mouse(const Words& words) {
  const std::string& verb = words.front();
  RequireWords(words, 2, (verb + " <control or form>").c_str());
  forms::Form& form = FrontForm();
  if (Lower(words[1]) == Lower(form.Name())) {
    MouseOn(form, verb);
  } else {
    MouseOn(FrontControl<forms::Control>(words[1], "control"), verb);
  }
}

void Tick(const Words& words, int wanted) {
  RequireWords(words, 2, "tick <check box>");
  auto& box = FrontControl<forms::CheckBox>(words[1], "check box");
  if (box.Value() != wanted) box.UserClick();
  if (box.Value() != wanted) box.UserClick();  // from grayed, ticking takes two clicks
}

forms::Menu* FindMenu(const std::vector<forms::Control*>& controls, const std::string& wanted) {
  for (forms::Control* control : controls) {
    auto* menu = dynamic_cast<forms::Menu*>(control);
    if (menu == nullptr) continue;
    if (Lower(menu->Name()) == Lower(wanted) ||
        Lower(PlainCaption(menu->Caption())) == Lower(PlainCaption(wanted))) {
      return menu;
    }
  }
  return nullptr;
}

void PrintSomething(ScriptRunner& runner, const Words& words) {
  if (words.size() < 2) throw ScriptError("usage: print window | clipboard | file | setting");
  const std::string& what = words[1];
  win::Machine& machine = win::CurrentMachine();
  if (what == "window" && words.size() == 3) {
    // A window by its name, shown or hidden, with what it keeps in hidden controls.
    const std::shared_ptr<forms::Form> form = ScriptForm(words[2]);
    if (!form->IsLoaded()) throw ScriptError("\"" + words[2] + "\" is not loaded");
    runner.Print(DescribeWindow(*form, true));
  } else if (what == "window") {
    RequireWords(words, 2, "print window [FORM]");
    runner.Print(DescribeWindow(FrontForm()));
  } else if (what == "clipboard") {
    RequireWords(words, 2, "print clipboard");
    win::Clipboard& clipboard = machine.Clipboard();
    unsigned html = clipboard.RegisterFormat("HTML Format");
    std::string out = "clipboard text: \"" + clipboard.GetText() + "\"";
    if (clipboard.HasFormat(html)) out += "\nclipboard HTML Format:\n" + clipboard.GetData(html);
    runner.Print(out);
  } else if (what == "file") {
    RequireWords(words, 3, "print file \"C:\\path\"");
    runner.Print("file " + words[2] + ":\n" + machine.Files().ReadAllText(words[2]));
  } else if (what == "setting") {
    // The add-in's own application and section unless the line names them.
    if (words.size() < 3 || words.size() > 5) {
      throw ScriptError("usage: print setting [[\"application\"] \"section\"] \"key\"");
    }
    std::string application = words.size() == 5 ? words[2] : kSettingsApplication;
    std::string section = words.size() >= 4 ? words[words.size() - 2] : kSettingsSection;
    const std::string& key = words.back();
    runner.Print("setting " + section + "\\" + key + " = \"" +
                 machine.Settings().GetSetting(application, section, key, "") + "\"");
  } else {
    throw ScriptError("print knows window, clipboard, file and setting");
  }
}

// A person's action on the notification-area icon, by the mouse code that ends it (what the
// icon's window is told).
const std::map<std::string, std::uint32_t> kTrayActions = {{"click", win::WM_LBUTTONUP},
                                                           {"double-click", win::WM_LBUTTONDBLCLK},
                                                           {"right-click", win::WM_RBUTTONUP}};

// The icon shown last in the notification area: the one a script means.
void ActOnTrayIcon(const Words& words) {
  RequireWords(words, 2, "tray click | double-click | right-click");
  const auto action = kTrayActions.find(Lower(words[1]));
  if (action == kTrayActions.end()) {
    throw ScriptError("tray knows click, double-click and right-click, not \"" + words[1] + "\"");
  }
  win::NotificationArea& area = win::CurrentMachine().NotificationArea();
  if (area.Icons().empty()) throw ScriptError("the notification area shows no icon");
  const win::NotifyIconData icon = area.Icons().back();
  area.MouseOnIcon(icon.hWnd, icon.uID, action->second);
}

const std::map<std::string, std::string> kPressKeys = {
    {"enter", "{ENTER}"}, {"escape", "{ESC}"}, {"tab", "{TAB}"},    {"shift+tab", "+{TAB}"},
    {"up", "{UP}"},       {"down", "{DOWN}"},  {"delete", "{DEL}"}, {"backspace", "{BS}"}};

}  // namespace

forms::Menu& FindPopupEntry(forms::Menu& popup, const std::vector<std::string>& words) {
  RequireWords(words, 2, "choose \"entry\"");
  std::vector<forms::Control*> entries;
  std::vector<forms::Menu*> pending = {&popup};
  while (!pending.empty()) {
    forms::Menu* menu = pending.back();
    pending.pop_back();
    for (forms::Menu* entry : menu->Entries()) {
      entries.push_back(entry);
      pending.push_back(entry);
    }
  }
  forms::Menu* entry = FindMenu(entries, words[1]);
  if (entry == nullptr) throw ScriptError("the popup menu has no entry \"" + words[1] + "\"");
  return *entry;
}

const std::string& PressedKeys(const std::vector<std::string>& words) {
  RequireWords(words, 2, "press Enter | Escape | Tab | Shift+Tab | Up | Down | Delete | Backspace");
  auto key = kPressKeys.find(Lower(words[1]));
  if (key == kPressKeys.end()) throw ScriptError("no key is called \"" + words[1] + "\"");
  return key->second;
}

const CommandReaches& DesktopCommandReaches() {
  static const CommandReaches reaches = {
      // A person opens the add-in's windows from Outlook's, behind whatever is in front.
      {"show", Reach::kPastTheFront},
      {"type", Reach::kWindowInFront},
      {"clear", Reach::kWindowInFront},
      {"select", Reach::kWindowInFront},
      {"select-text", Reach::kWindowInFront},
      {"click", Reach::kWindowInFront},
      {"mouse-move", Reach::kWindowInFront},
      {"mouse-down", Reach::kWindowInFront},
      {"mouse-up", Reach::kWindowInFront},
      {"right-click", Reach::kWindowInFront},
      {"expand", Reach::kWindowInFront},
      {"double-click", Reach::kWindowInFront},
      {"spin-up", Reach::kWindowInFront},
      {"spin-down", Reach::kWindowInFront},
      {"drop-down", Reach::kWindowInFront},
      {"tick", Reach::kWindowInFront},
      {"untick", Reach::kWindowInFront},
      {"menu", Reach::kWindowInFront},
      {"press", Reach::kWindowInFront},
      {"keys", Reach::kWindowInFront},
      {"close", Reach::kWindowInFront},
      // Written before the box or dialog they answer comes.
      {"answer", Reach::kNothing},
      {"file-dialog", Reach::kNothing},
      {"wait", Reach::kNothing},
      {"tray", Reach::kPastTheFront},
      {"print", Reach::kNothing},
  };
  return reaches;
}

bool RunDesktopCommand(ScriptRunner& runner, const std::vector<std::string>& words) {
  const std::string& verb = words.front();
  forms::Desktop& desktop = forms::TheDesktop();
  if (verb == "show") {
    if (words.size() != 2 && !(words.size() == 3 && words[2] == "modal")) {
      throw ScriptError("usage: show <form> [modal]");
    }
    // Held for the show: a modal one lasts until the window closes.
    const std::shared_ptr<forms::Form> form = ScriptForm(words[1]);
    form->Show(words.size() == 3 ? forms::vbModal : forms::vbModeless);
  } else if (verb == "type") {
    Type(words);
  } else if (verb == "clear") {
    Clear(words);
  } else if (verb == "select") {
    // The word was quoted when it is not a plain number: a row's text.
    Select(words, words.size() == 3 && IsNumber(words[2]));
  } else if (verb == "select-text") {
    Select(words, false);
  } else if (verb == "click") {
    RequireWords(words, 2, "click <control>");
    FrontControl<forms::Control>(words[1], "control").UserClick();
  } else if (verb == "mouse-move" || verb == "mouse-down" || verb == "mouse-up") {
    Mouse(words);
  } else if (verb == "right-click") {
    RightClick(words);
  } else if (verb == "expand") {
    Expand(words);
  } else if (verb == "double-click") {
    RequireWords(words, 3, "double-click <list> <row number or \"row text\">");
    auto& control = FrontControl<forms::Control>(words[1], "list");
    if (auto* view = dynamic_cast<forms::ListView*>(&control)) {
      view->UserDoubleClick(ListViewRow(*view, words[2], IsNumber(words[2])));
    } else {
      auto& list = FrontControl<forms::ListBox>(words[1], "list");
      list.UserDoubleClick(RowOf(&list, nullptr, words[2], IsNumber(words[2])));
    }
  } else if (verb == "spin-up" || verb == "spin-down") {
    RequireWords(words, 2, (verb + " <spin button>").c_str());
    auto& spin = FrontControl<forms::SpinButton>(words[1], "spin button");
    if (verb == "spin-up") {
      spin.UserSpinUp();
    } else {
      spin.UserSpinDown();
    }
  } else if (verb == "drop-down") {
    RequireWords(words, 2, "drop-down <combo>");
    FrontControl<forms::ComboBox>(words[1], "combo box").UserDropDown();
  } else if (verb == "tick") {
    Tick(words, forms::vbChecked);
  } else if (verb == "untick") {
    Tick(words, forms::vbUnchecked);
  } else if (verb == "menu") {
    RequireWords(words, 2, "menu \"entry\"");
    forms::Form& form = FrontForm();
    forms::Menu* menu = FindMenu(form.AllControls(), words[1]);
    if (menu == nullptr)
      throw ScriptError("\"" + form.NameShown() + "\" has no menu \"" + words[1] + "\"");
    menu->UserClick();
  } else if (verb == "press") {
    desktop.SendKeys(PressedKeys(words), true);
  } else if (verb == "keys") {
    RequireWords(words, 2, "keys \"keys as SendKeys writes them\"");
    KeysArgument(words[1]);  // refused here, in the script's words, rather than as error 5
    desktop.SendKeys(words[1], true);
  } else if (verb == "close") {
    RequireWords(words, 1, "close");
    FrontForm().UserClose();
  } else if (verb == "answer") {
    RequireWords(words, 2, "answer Yes | No | OK | Cancel | Abort | Retry | Ignore");
    desktop.QueueAnswer(words[1]);
  } else if (verb == "file-dialog") {
    // Like `answer`: written before the line that opens the dialog.
    if (words.size() == 3 && words[1] == "answer") {
      win::CurrentMachine().FileDialogs().QueueChoice(words[2]);
    } else if (words.size() == 2 && words[1] == "cancel") {
      win::CurrentMachine().FileDialogs().QueueCancel();
    } else {
      throw ScriptError("usage: file-dialog answer \"C:\\path\" | file-dialog cancel");
    }
  } else if (verb == "wait") {
    RequireWords(words, 2, "wait <milliseconds>");
    // As far as the virtual clock can go: to the last date the runtime can show.
    const std::int64_t room =
        std::max<std::int64_t>(0, vb::VirtualClock::kLastMillisecond - vb::Clock().Milliseconds());
    desktop.AdvanceTime(NumberArgument(
        words[1], room, "wait takes milliseconds from 0 to " + std::to_string(room)));
  } else if (verb == "tray") {
    ActOnTrayIcon(words);
  } else if (verb == "print") {
    PrintSomething(runner, words);
  } else {
    return false;
  }
  return true;
}

}  // namespace host
