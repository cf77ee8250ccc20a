/*
 * Carries out the script's command-bar and main-window lines: clicking a bar entry by its
 * captions, working the context menu of the selected items, printing bars, and opening or closing
 * main windows. operator() dispatches on the first word and returns false for lines it does not
 * own, so other handlers can take them; this includes `print` without `bars`, and `close` when the
 * window in front is not an Explorer. Bars come from whichever Explorer or Inspector is in the
 * foreground. ClickPath then walks the controls caption by caption and presses the final button,
 * and DescribeBar renders a bar and its nested popups as indented text for runner_.Print.
 */
#include "host/script/command_bar_commands.h"

#include "host/script/script_error.h"
#include "host/script/script_runner.h"
#include "platform/forms/desktop.h"
#include "platform/office/memory/command_bars.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/namespace.h"
#include "platform/vb/error.h"

namespace host {

namespace {

using Words = std::vector<std::string>;

// From Outlook 2010 (14) a main window has the ribbon, and the add-in hides its bar there.
constexpr int kFirstRibbonMainWindow = 14;

// The bars of the Outlook window in front: a main window or an item window.
std::shared_ptr<office::memory::BarList> FrontBars() {
  // Only Explorer and Inspector windows carry bars here; a form or any other window in front is
  // refused.
  auto* front = forms::TheDesktop().Foreground();
  if (auto* explorer = dynamic_cast<outlook::memory::Explorer*>(front)) return explorer->Bars();
  if (auto* inspector = dynamic_cast<outlook::memory::Inspector*>(front)) return inspector->Bars();
  throw ScriptError("no Outlook window is in front");
}

// Follows the captions down from the bar's controls, as a person opens popup after popup, and
// presses the button at the end. Office's own lookup matches the captions ("&" may be left out).
void ClickPath(office::CommandBar& bar, const Words& captions, const std::string& barName) {
  // A hidden bar is refused before any caption is looked up.
  if (!bar.Visible()) throw ScriptError("the bar \"" + barName + "\" is hidden");
  std::shared_ptr<office::CommandBarControls> controls = bar.Controls();
  std::string path = barName;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    std::shared_ptr<office::CommandBarControl> control;
    try {
      // Item throws vb::Error for an unknown caption; it becomes a ScriptError that names the path
      // walked so far.
      control = controls->Item(captions[i]);
    } catch (const vb::Error&) {
      throw ScriptError(path + " has no entry \"" + captions[i] + "\"");
    }
    // The path grows with each control's own caption, not the script's word, so messages show the
    // text Office holds, for example "Tools > Save is disabled".
    path += " > " + control->Caption();
    if (!control->Visible()) throw ScriptError(path + " is hidden");
    if (!control->Enabled()) throw ScriptError(path + " is disabled");
    // A popup must lead to a further caption, and a button must come last; a path that ends on a
    // popup or passes through a button is refused.
    const bool last = i + 1 == captions.size();
    if (auto popup = std::dynamic_pointer_cast<office::CommandBarPopup>(control)) {
      if (last) throw ScriptError(path + " is a popup; name the entry in it to click");
      controls = popup->Controls();
    } else if (!last) {
      throw ScriptError(path + " is a button, with no entries beneath it");
    } else {
      std::dynamic_pointer_cast<office::memory::Button>(control)->Press();
    }
  }
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// One line per control: its kind, caption and whatever is not as Office starts a control.
std::string DescribeControl(office::CommandBarControl& control) {
  // msoControlPopup decides the label; every other control type is listed as a button.
  std::string line = std::string(control.Type() == office::msoControlPopup ? "popup " : "button ") +
                     Quoted(control.Caption());
  auto add = [&line](const std::string& part) { line += ", " + part; };
  // Style and face are read only from buttons.
  if (auto* button = dynamic_cast<office::CommandBarButton*>(&control)) {
    if (button->Style() != office::msoButtonAutomatic)
      add("style " + std::to_string(button->Style()));
    if (button->FaceId() != 0) add("face " + std::to_string(button->FaceId()));
  }
  if (!control.Tag().empty()) add("tag " + Quoted(control.Tag()));
  if (!control.Parameter().empty()) add("parameter " + Quoted(control.Parameter()));
  if (!control.TooltipText().empty()) add("tooltip " + Quoted(control.TooltipText()));
  if (!control.OnAction().empty()) add("action " + Quoted(control.OnAction()));
  // Each extra part is added only when it differs from the starting state, so a plain button
  // prints just its kind and caption, for example: button "Send".
  if (control.Priority() != 0) add("priority " + std::to_string(control.Priority()));
  if (control.BeginGroup()) add("begins a group");
  if (!control.Visible()) add("hidden");
  if (!control.Enabled()) add("disabled");
  // Temporary is read through the in-memory ControlFields, not through the CommandBarControl
  // interface.
  if (dynamic_cast<office::memory::ControlFields&>(control).Temporary()) add("temporary");
  return line;
}

void DescribeControls(office::CommandBarControls& controls, const std::string& indent,
                      std::string& out) {
  // Controls count from 1, as Office collections do; a popup recurses with two more spaces of
  // indent, so its entries sit beneath it.
  for (vb::Long i = 1; i <= controls.Count(); ++i) {
    const auto control = controls.Item(i);
    out += "\n" + indent + "[" + std::to_string(i) + "] " + DescribeControl(*control);
    if (auto popup = std::dynamic_pointer_cast<office::CommandBarPopup>(control))
      DescribeControls(*popup->Controls(), indent + "  ", out);
  }
}

std::string DescribeBar(office::memory::Bar& bar) {
  // The bar's line comes first, and its controls start two spaces in.
  std::string out = "bar " + Quoted(bar.Name());
  if (!bar.Visible()) out += ", hidden";
  if (bar.Temporary()) out += ", temporary";
  DescribeControls(*bar.Controls(), "  ", out);
  return out;
}

}  // namespace

const CommandReaches& CommandBarCommands::Reaches() {
  // `bar` needs the Outlook window in front, `print` only reads and is taken while a modal window
  // is open, and `close` acts on whatever window is in front.
  static const CommandReaches reaches = {
      {"bar", Reach::kOutlookWindowInFront},
      // The items selected in Outlook's main window.
      {"context-menu", Reach::kPastTheFront},
      {"print", Reach::kNothing},
      {"new-explorer", Reach::kPastTheFront},
      {"close", Reach::kWindowInFront},
  };
  return reaches;
}

bool CommandBarCommands::operator()(const Words& words) {
  const std::string& verb = words.front();
  if (verb == "bar") {
    ClickBarEntry(words);
  } else if (verb == "context-menu") {
    ContextMenu(words);
  } else if (verb == "print" && words.size() >= 2 && words[1] == "bars") {
    PrintBars(words);
  } else if (verb == "new-explorer") {
    NewExplorer(words);
  } else if (verb == "close" && words.size() == 1 &&
             dynamic_cast<outlook::memory::Explorer*>(forms::TheDesktop().Foreground()) !=
                 nullptr) {
    dynamic_cast<outlook::memory::Explorer&>(*forms::TheDesktop().Foreground()).Close();
  } else {
    return false;
  }
  return true;
}

void CommandBarCommands::ClickBarEntry(const Words& words) {
  // Needs a bar name and at least one caption.
  if (words.size() < 3) throw ScriptError("usage: bar \"bar name\" \"caption\" [\"caption\"]...");
  const auto bars = FrontBars();
  std::shared_ptr<office::CommandBar> bar;
  try {
    bar = bars->Item(words[1]);
  } catch (const vb::Error&) {
    throw ScriptError("the window in front has no bar \"" + words[1] + "\"");
  }
  // From major version 14, a hidden bar gets this longer message pointing to the ribbon commands;
  // below 14, ClickPath refuses it with the plain hidden-bar message.
  if (!bar->Visible() && outlook_->MajorVersion() >= kFirstRibbonMainWindow) {
    // The bar the docs of older Outlooks name: say where its entries went.
    throw ScriptError("the bar \"" + words[1] + "\" is hidden: Outlook " + outlook_->Version() +
                      " shows the add-in's entries on the ribbon (print ribbon lists them, "
                      "ribbon CONTROL_ID clicks one); --outlook-version 12.0.0.6504 plays "
                      "Outlook 2007, which shows the bar");
  }
  // The captions are the words after the bar name.
  ClickPath(*bar, Words(words.begin() + 2, words.end()), words[1]);
}

void CommandBarCommands::ContextMenu(const Words& words) {
  const auto explorer = outlook_->ExplorerWindows()->Active();
  if (!explorer) throw ScriptError("Outlook has no main window open");
  const auto selection = explorer->Selection();
  // An empty selection is refused before any menu is opened.
  if (selection->Count() == 0) throw ScriptError("no item is selected to right-click");
  const auto menu = outlook_->OpenItemContextMenu(selection);
  // Without a path, the script only looks at the menu (and closes it).
  if (words.size() == 1) {
    runner_.Print(DescribeBar(*menu));
    return;
  }
  // The menu's own name heads the path in error messages.
  ClickPath(*menu, Words(words.begin() + 1, words.end()), menu->Name());
}

void CommandBarCommands::PrintBars(const Words& words) {
  if (words.size() > 3) throw ScriptError("usage: print bars [\"bar name\"]");
  const auto bars = FrontBars();
  std::string out;
  for (const auto& bar : bars->All()) {
    // With a bar name given, each bar is compared with the one Item resolves, so the name matches
    // as Office's lookup matches it.
    if (words.size() == 3 && bar->Name() != bars->Item(words[2])->Name()) continue;
    // Bars are joined by newlines, with no leading newline.
    out += (out.empty() ? "" : "\n") + DescribeBar(*bar);
  }
  runner_.Print(out);
}

void CommandBarCommands::NewExplorer(const Words& words) {
  if (words.size() != 1) throw ScriptError("usage: new-explorer");
  // The new window shows what the window in front shows, or the Inbox.
  const auto active = outlook_->ExplorerWindows()->Active();
  // With no active main window, the new one opens on the default Inbox of the MAPI namespace.
  auto folder = active ? active->CurrentFolder()
                       : outlook_->GetNamespace("MAPI")->GetDefaultFolder(outlook::olFolderInbox);
  outlook_->ExplorerWindows()->Open(folder);
}

}  // namespace host
