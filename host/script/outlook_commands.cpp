/*
 * Carries out the script commands that act on Outlook as a person would: moving its main window to
 * a folder, selecting and opening items, answering and editing the item window in front, and
 * printing what items and folders hold. operator() picks a handler by the first word and returns
 * false for lines it does not take. `keys`, `press` and `close` are taken only while an item
 * window is in front, and `print` only for item, folder or folders. Handlers find their target
 * through the active main window or the foreground item window, and raise ScriptError with a usage
 * or a description when a word or a target is wrong.
 */
#include "host/script/outlook_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "host/script/desktop_commands.h"
#include "host/script/script_error.h"
#include "host/script/script_keys.h"
#include "host/script/script_numbers.h"
#include "host/script/script_runner.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/attachment.h"
#include "platform/outlook/errors.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/editor/visible_characters.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/namespace.h"
#include "platform/outlook/recipient.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

namespace host {

namespace {

using Words = std::vector<std::string>;
using outlook::memory::EditorField;

// The counts include the command word itself, so `go "\\S\\F"` is two words; equal least and most
// demand an exact count.
void RequireWords(const Words& words, std::size_t least, std::size_t most, const char* usage) {
  if (words.size() < least || words.size() > most)
    throw ScriptError(std::string("usage: ") + usage);
}

std::string Lower(std::string text) {
  // The unsigned char cast keeps bytes above 127 from reaching tolower as negative values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The folder by its path text ("\Mailbox - Jane Smith\Inbox"), names compared without letter case.
std::shared_ptr<outlook::Folder> FolderByPath(outlook::Namespace& session,
                                              const std::string& path) {
  // A lone "Inbox" is the commonest slip: say what a path looks like, as a script writes it.
  const char* kPathForm =
      "a folder path starts with \\ and the store's name, written \"\\\\Mailbox - Jane "
      "Smith\\\\Inbox\"";
  if (!path.starts_with("\\")) throw ScriptError(std::string(kPathForm) + ", not \"" + path + "\"");
  // Splitting on backslashes leaves empty pieces for the leading one and for doubled ones, so
  // "\S\Inbox" gives "", "S", "Inbox", and removing the empties leaves S, Inbox; a path of
  // backslashes only leaves nothing.
  std::vector<std::string> names = vb::Split(path, "\\");
  names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
  if (names.empty()) throw ScriptError(kPathForm);
  // The walk starts at the session's top folders, the stores, and each name picks the first child
  // whose name matches without letter case.
  std::shared_ptr<outlook::Folders> level = session.Folders();
  std::shared_ptr<outlook::Folder> found;
  for (const std::string& name : names) {
    found = nullptr;
    for (vb::Long i = 1; level && i <= level->Count(); ++i) {
      auto folder = level->Item(i);
      if (Lower(folder->Name()) == Lower(name)) {
        found = folder;
        break;
      }
    }
    // Comparing addresses tells the first name, the store, from a later name with the same text,
    // so only a miss on the first gets the store message.
    if (!found && &name == &names.front()) {
      throw ScriptError("no store \"" + name + "\": " + kPathForm);
    }
    if (!found) throw ScriptError("no folder \"" + name + "\" in " + path);
    level = found->Folders();
  }
  // Names is never empty here and every miss throws, so found is the last name's folder.
  return found;
}

std::shared_ptr<outlook::memory::Explorer> ActiveExplorer(outlook::memory::Application& outlook) {
  auto explorer = outlook.ExplorerWindows()->Active();
  if (!explorer) throw ScriptError("Outlook has no main window open");
  return explorer;
}

std::shared_ptr<outlook::Item> ItemBySubject(outlook::Folder& folder, const std::string& subject) {
  auto items = folder.Items();
  for (vb::Long i = 1; i <= items->Count(); ++i) {
    auto item = items->Item(i);
    // Subjects compare exactly, with letter case, and the first match in collection order wins; a
    // later item with the same subject cannot be reached by subject.
    if (item->Subject() == subject) return item;
  }
  throw ScriptError("no item \"" + subject + "\" in " + folder.FolderPath());
}

outlook::memory::Inspector& FrontInspector() {
  // Only the foreground window counts: an item window that is open but behind another window gives
  // this error.
  auto* inspector = dynamic_cast<outlook::memory::Inspector*>(forms::TheDesktop().Foreground());
  if (inspector == nullptr) throw ScriptError("no item window is in front");
  return *inspector;
}

EditorField FieldNamed(const std::string& name) {
  static const std::pair<const char*, EditorField> kFields[] = {{"to", EditorField::To},
                                                                {"cc", EditorField::CC},
                                                                {"bcc", EditorField::BCC},
                                                                {"subject", EditorField::Subject},
                                                                {"body", EditorField::Body}};
  for (const auto& [text, field] : kFields) {
    // Letter case is ignored, so "Subject" and "subject" name the same field.
    if (Lower(name) == text) return field;
  }
  throw ScriptError("an item window has the fields To, CC, BCC, Subject and Body");
}

std::string BodyFormatName(outlook::OlBodyFormat format) {
  switch (format) {
    case outlook::olFormatPlain:
      return "plain";
    case outlook::olFormatHTML:
      return "HTML";
    case outlook::olFormatRichText:
      return "rich text";
    default:
      return "unspecified";
  }
}

// When an appointment is: "3/2/2026 09:00 AM - 3/2/2026 09:30 AM", or for an all-day one its
// days, "all day 3/2/2026 - 3/4/2026" (it ends at the midnight after its last day). Its last day
// is shown only when it comes after its first: only then is the day before the end sure to be a
// date, even when the appointment ends at the first date there is.
std::string AppointmentTimes(outlook::Item& item) {
  const vb::Date start = item.Start();
  const vb::Date end = item.End();
  if (item.AllDayEvent()) {
    std::string days = vb::Format(start, "Short Date");
    // An all-day item from 3/2 ending at midnight on 3/5 spans 3 days, so it shows 3/2 - 3/4; a
    // one-day item spans exactly 1 and shows only its first day.
    if (end - start > 1.0) days += " - " + vb::Format(end - 1.0, "Short Date");
    return "all day " + days;
  }
  auto moment = [](vb::Date date) {
    return vb::Format(date, "Short Date") + " " + vb::Format(date, "hh:nn AM/PM");
  };
  return moment(start) + " - " + moment(end);
}

std::string Reminder(outlook::Item& item) {
  if (!item.ReminderSet()) return "none";
  return std::to_string(item.ReminderMinutesBeforeStart()) + " minutes before";
}

// What a person sees of an item when it is opened: its headers, body and attachments.
std::string DescribeItem(outlook::Item& item) {
  std::string out =
      "item " + outlook::memory::KindName(item.Class()) + " \"" + item.Subject() + "\"";
  // An empty value adds no line, so members that are blank or unreadable leave nothing behind.
  auto line = [&out](const std::string& label, const std::string& value) {
    if (!value.empty()) out += "\n  " + label + ": " + value;
  };
  // Turns a vb::Error from a member the item's kind lacks into an empty string, which line then
  // skips.
  auto readable = [](auto read) -> std::string {
    try {
      return read();
    } catch (const vb::Error&) {
      return {};  // the kind of item has no such member
    }
  };
  line("class", readable([&] { return item.MessageClass(); }));
  line("from", readable([&] { return item.SenderName(); }));
  line("to", readable([&] { return item.To(); }));
  line("cc", readable([&] { return item.CC(); }));
  line("bcc", readable([&] { return item.BCC(); }));
  line("categories", readable([&] { return item.Categories(); }));
  line("when", readable([&] { return AppointmentTimes(item); }));
  line("reminder", readable([&] { return Reminder(item); }));
  line("mileage", readable([&] { return item.Mileage(); }));
  std::string format = readable([&] { return BodyFormatName(item.BodyFormat()); });
  line("format", format);
  // The HTML body is read only when the format reads as HTML; when BodyFormat itself raised,
  // format is empty and the plain Body is read.
  std::string body = format == "HTML" ? readable([&] { return item.HTMLBody(); })
                                      : readable([&] { return item.Body(); });
  // Every line of the body is indented four spaces under its label.
  if (!body.empty()) out += "\n  body:\n    " + vb::Replace(body, "\n", "\n    ");
  // Attachments are read outside readable, so an error from them leaves DescribeItem.
  auto attachments = item.Attachments();
  for (vb::Long i = 1; i <= attachments->Count(); ++i)
    line("attachment", attachments->Item(i)->FileName());
  return out;
}

std::string DescribeFolder(outlook::Folder& folder) {
  std::string out = "folder " + folder.FolderPath();
  auto items = folder.Items();
  for (vb::Long i = 1; i <= items->Count(); ++i) {
    auto item = items->Item(i);
    // The number shown is the item's 1-based index in the folder's Items.
    out += "\n  [" + std::to_string(i) + "] " + outlook::memory::KindName(item->Class()) + " \"" +
           item->Subject() + "\"";
    // Appointments show their times and categories but no sender.
    if (item->Class() == outlook::olAppointment) {
      out += " " + AppointmentTimes(*item);
      if (!item->Categories().empty()) out += " (" + item->Categories() + ")";
      continue;
    }
    // One try covers both reads: when SenderName raises, the categories are skipped as well.
    try {
      if (!item->SenderName().empty()) out += " from " + item->SenderName();
      if (!item->Categories().empty()) out += " (" + item->Categories() + ")";
    } catch (const vb::Error&) {
      // kinds without a sender or categories show only their subject
    }
  }
  return out;
}

// The folder and those beneath it, one a line, indented by depth: each with its path as `go`
// and `print folder` take it, and how many items it holds.
void DescribeFolderTree(outlook::Folder& folder, int depth, std::string& out) {
  // Two spaces per depth; Print passes depth 1, so top-level lines are indented two spaces and
  // each level adds two more.
  out += "\n" + std::string(2 * static_cast<std::size_t>(depth), ' ') + folder.FolderPath() + " (" +
         std::to_string(folder.Items()->Count()) + " items)";
  const auto folders = folder.Folders();
  // Depth first: each folder's line is followed by all the lines beneath it before its next
  // sibling.
  for (vb::Long i = 1; i <= folders->Count(); ++i) DescribeFolderTree(*folders->Item(i), depth + 1, out);
}

}  // namespace

const CommandReaches& OutlookCommands::Reaches() {
  static const CommandReaches reaches = {
      // Outlook's main window, behind whatever is in front of it.
      {"go", Reach::kPastTheFront},
      {"select-items", Reach::kPastTheFront},
      {"open", Reach::kPastTheFront},
      {"new-mail", Reach::kPastTheFront},
      // The item window in front.
      {"reply", Reach::kOutlookWindowInFront},
      {"reply-all", Reach::kOutlookWindowInFront},
      {"forward", Reach::kOutlookWindowInFront},
      {"focus", Reach::kOutlookWindowInFront},
      {"caret", Reach::kOutlookWindowInFront},
      {"select-body", Reach::kOutlookWindowInFront},
      {"save", Reach::kOutlookWindowInFront},
      // What another add-in will do: no person's act.
      {"another-addin-cancels", Reach::kNothing},
      {"keys", Reach::kWindowInFront},
      {"press", Reach::kWindowInFront},
      {"close", Reach::kWindowInFront},
      {"print", Reach::kNothing},
  };
  return reaches;
}

// Order matters only for the shared verbs: when no item window is in front, `keys`, `press` and
// `close` fall through to false, and so does `print` with any other second word, leaving them to
// other handlers.
bool OutlookCommands::operator()(const Words& words) {
  const std::string& verb = words.front();
  if (verb == "go") {
    GoToFolder(words);
  } else if (verb == "select-items") {
    SelectItems(words);
  } else if (verb == "open") {
    OpenItem(words);
  } else if (verb == "new-mail") {
    NewMail(words);
  } else if (verb == "reply" || verb == "reply-all" || verb == "forward") {
    Respond(words);
  } else if (verb == "another-addin-cancels") {
    CancelResponses(words);
  } else if (verb == "focus") {
    Focus(words);
  } else if (verb == "caret") {
    Caret(words);
  } else if (verb == "select-body") {
    SelectInBody(words);
  } else if (verb == "save") {
    Save(words);
  } else if ((verb == "keys" || verb == "press") &&
             dynamic_cast<outlook::memory::Inspector*>(forms::TheDesktop().Foreground()) !=
                 nullptr) {
    TypeKeys(words);
  } else if (verb == "close" && dynamic_cast<outlook::memory::Inspector*>(
                                    forms::TheDesktop().Foreground()) != nullptr) {
    Close(words);
  } else if (verb == "print" && words.size() >= 2 &&
             (words[1] == "item" || words[1] == "folder" || words[1] == "folders")) {
    Print(words);
  } else {
    return false;
  }
  return true;
}

void OutlookCommands::GoToFolder(const Words& words) {
  RequireWords(words, 2, 2, "go \"\\\\Store\\\\Folder\"");
  auto explorer = ActiveExplorer(*outlook_);
  // The folder is set before Activate, so the main window comes to the front already showing it.
  explorer->SetCurrentFolder(FolderByPath(*outlook_->GetNamespace("MAPI"), words[1]));
  explorer->Activate();
}

void OutlookCommands::SelectItems(const Words& words) {
  RequireWords(words, 2, 99, "select-items \"subject\" [\"subject\"]...");
  auto explorer = ActiveExplorer(*outlook_);
  auto folder = explorer->CurrentFolder();
  std::vector<std::shared_ptr<outlook::Item>> chosen;
  // Every subject is looked up before the selection changes, so one missing subject throws with
  // the selection left as it was.
  for (std::size_t i = 1; i < words.size(); ++i) chosen.push_back(ItemBySubject(*folder, words[i]));
  explorer->Select(std::move(chosen));
  explorer->Activate();
}

void OutlookCommands::OpenItem(const Words& words) {
  RequireWords(words, 2, 2, "open \"subject\"");
  ItemBySubject(*ActiveExplorer(*outlook_)->CurrentFolder(), words[1])->Display();
}

void OutlookCommands::NewMail(const Words& words) {
  RequireWords(words, 1, 1, "new-mail");
  // Outlook keeps the new item alive while its window is open.
  outlook_->CreateItem(outlook::olMailItem)->Display();
}

void OutlookCommands::Respond(const Words& words) {
  RequireWords(words, 1, 1, "reply | reply-all | forward");
  const std::string& verb = words.front();
  // Throws when no item window is in front, before any answer is made.
  auto item = FrontInspector().CurrentItem();
  std::shared_ptr<outlook::Item> response;
  try {
    response = verb == "reply"       ? item->Reply()
               : verb == "reply-all" ? item->ReplyAll()
                                     : item->Forward();
  } catch (const vb::Error& error) {
    // Cancelled by another add-in: a person sees only the window that add-in may have opened.
    if (error.Number() == outlook::kOperationAborted) return;
    // An item kind without Reply, ReplyAll or Forward becomes a script error that names the kind.
    if (error.Number() == vb::kMemberNotSupported) {
      throw ScriptError("the item in front (" + outlook::memory::KindName(item->Class()) +
                        ") cannot be answered with " + verb);
    }
    // Any other error leaves unchanged.
    throw;
  }
  // Outlook keeps the new item alive while its window is open.
  response->Display();
}

void OutlookCommands::CancelResponses(const Words& words) {
  constexpr const char* kUsage =
      "another-addin-cancels reply | reply-all | forward [opening-its-own] | nothing";
  RequireWords(words, 2, 3, kUsage);
  const std::string action = Lower(words[1]);
  const bool opensItsOwn = words.size() == 3;
  // The optional third word must be "opening-its-own" in any letter case.
  if (opensItsOwn && Lower(words[2]) != "opening-its-own")
    throw ScriptError(std::string("usage: ") + kUsage);
  const char* member = action == "reply"       ? "Reply"
                       : action == "reply-all" ? "ReplyAll"
                       : action == "forward"   ? "Forward"
                                               : nullptr;
  // "nothing" takes no third word, so "another-addin-cancels nothing opening-its-own" is rejected
  // like an unknown action.
  if (member == nullptr && (action != "nothing" || opensItsOwn))
    throw ScriptError(std::string("usage: ") + kUsage);

  // The item of the item window in front, else the items selected in Outlook's main window.
  std::vector<std::shared_ptr<outlook::Item>> items;
  // An item window in front takes precedence over the main window's selection.
  if (dynamic_cast<outlook::memory::Inspector*>(forms::TheDesktop().Foreground()) != nullptr) {
    items.push_back(FrontInspector().CurrentItem());
  } else {
    auto selection = ActiveExplorer(*outlook_)->Selection();
    for (vb::Long i = 1; i <= selection->Count(); ++i) items.push_back(selection->Item(i));
  }
  if (items.empty()) throw ScriptError("no item window is in front and no item is selected");
  for (const auto& each : items) {
    // The cancel switches belong to outlook::memory::Item, so each item is cast to that type.
    auto& item = dynamic_cast<outlook::memory::Item&>(*each);
    if (member == nullptr) {
      // "nothing" undoes earlier cancelling on each item.
      item.StopCancelling();
    } else {
      item.CancelByAnotherAddIn(member, opensItsOwn);
    }
  }
}

void OutlookCommands::Focus(const Words& words) {
  RequireWords(words, 2, 2, "focus To | CC | BCC | Subject | Body");
  FrontInspector().Editor().Focus(FieldNamed(words[1]));
}

void OutlookCommands::Caret(const Words& words) {
  RequireWords(words, 2, 2, "caret <position from 0> | end");
  auto& editor = FrontInspector().Editor();
  if (words[1] == "end") {
    // `end` puts the caret after the last character of the focused field, as vb::Len counts it.
    editor.SetCaret(vb::Len(editor.Text(editor.FocusedField())));
  } else {
    // The bound is long's largest value, so the number keeps its value through the cast to long
    // that SetCaret takes.
    const std::int64_t largest = std::numeric_limits<long>::max();
    editor.SetCaret(static_cast<long>(
        NumberArgument(words[1], largest,
                       "caret takes a position from 0 to " + std::to_string(largest) + " or end")));
  }
}

void OutlookCommands::SelectInBody(const Words& words) {
  RequireWords(words, 2, 2, "select-body \"text\"");
  // An empty text would be found at position 0 of any body.
  if (words[1].empty()) throw ScriptError("select-body takes the text to select, not \"\"");
  auto& editor = FrontInspector().Editor();
  // What the window shows, character by character: positions count what a person sees.
  const std::vector<outlook::memory::VisibleCharacter> seen = outlook::memory::VisibleCharacters(
      editor.Text(EditorField::Body), editor.IsHtml(EditorField::Body));
  std::string shown;
  // The entries only ever grow, so startOf is sorted, which binary_search and lower_bound below
  // need.
  std::vector<std::size_t> startOf;  // where each character starts in `shown`
  for (const auto& character : seen) {
    startOf.push_back(shown.size());
    shown += character.text;
  }
  // A script writes a line break as "\n" (a script's line cannot hold one); the body shows CR LF.
  std::string wanted;
  const std::string& text = words[1];
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a backslash followed by n becomes CR LF; every other backslash is kept, so "a\nb" is
    // sought as a, CR, LF, b.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      wanted += "\r\n";
      ++i;
    } else {
      wanted += text[i];
    }
  }
  std::size_t at = shown.find(wanted);
  // A match must begin where a character begins; a byte match inside a character's text is passed
  // over and the search goes on one byte later.
  while (at != std::string::npos && !std::binary_search(startOf.begin(), startOf.end(), at)) {
    at = shown.find(wanted, at + 1);
  }
  if (at == std::string::npos) {
    constexpr std::size_t kShownAtMost = 200;
    // At most the first 200 bytes of the body are quoted, with "..." when there is more.
    throw ScriptError("the body has no \"" + words[1] + "\"; it reads \"" +
                      shown.substr(0, kShownAtMost) +
                      (shown.size() > kShownAtMost ? "...\"" : "\""));
  }
  // first is the index of the character the match starts on, and end the first character starting
  // at or after the match's end. With one-byte characters a, b, c and "bc" found at 1, first is 1
  // and end is 3, so the selection starts at 1 and is 2 long.
  const auto first = std::lower_bound(startOf.begin(), startOf.end(), at) - startOf.begin();
  const auto end = std::lower_bound(startOf.begin(), startOf.end(), at + wanted.size()) -
                   startOf.begin();
  // The person drags the mouse over the text in the body: the body takes the focus.
  editor.Focus(EditorField::Body);
  editor.Select(static_cast<long>(first), static_cast<long>(end - first));
}

void OutlookCommands::TypeKeys(const Words& words) {
  // The second word becomes the keys for `keys`, or for a `press` line that PressedKeys yields
  // nothing for.
  std::string keys = words.front() == "press" ? PressedKeys(words) : std::string();
  if (keys.empty()) {
    RequireWords(words, 2, 2, "keys \"keys as SendKeys writes them\"");
    keys = words[1];
  }
  // The item window's editor lets a key it does not handle pass unseen; a script stops instead,
  // so that a typing mistake does not go unnoticed.
  RequireItemWindowKeys(KeysArgument(keys));
  forms::TheDesktop().SendKeys(keys, true);
}

void OutlookCommands::Save(const Words& words) {
  RequireWords(words, 1, 1, "save");
  FrontInspector().CurrentItem()->Save();
}

void OutlookCommands::Close(const Words& words) {
  RequireWords(words, 1, 1, "close");
  // olPromptForSave has the item window ask whether to save unsaved changes before it closes.
  FrontInspector().Close(outlook::olPromptForSave);
}

void OutlookCommands::Print(const Words& words) {
  if (words[1] == "item") {
    RequireWords(words, 2, 3, "print item [\"subject\"]");
    // With a subject the item comes from the main window's current folder; without one it is the
    // item of the window in front.
    if (words.size() == 3) {
      runner_.Print(
          DescribeItem(*ItemBySubject(*ActiveExplorer(*outlook_)->CurrentFolder(), words[2])));
    } else {
      runner_.Print(DescribeItem(*FrontInspector().CurrentItem()));
    }
    return;
  }
  if (words[1] == "folders") {
    RequireWords(words, 2, 3, "print folders [\"\\\\Store\\\\Folder\"]");
    std::string out = "folders";
    if (words.size() == 3) {
      DescribeFolderTree(*FolderByPath(*outlook_->GetNamespace("MAPI"), words[2]), 1, out);
    } else {
      const auto stores = outlook_->GetNamespace("MAPI")->Folders();
      // Without a path, every store is listed in turn, each with its whole tree.
      for (vb::Long i = 1; i <= stores->Count(); ++i) DescribeFolderTree(*stores->Item(i), 1, out);
    }
    runner_.Print(out);
    return;
  }
  RequireWords(words, 2, 3, "print folder [\"\\\\Store\\\\Folder\"]");
  // Without a path, the folder is the one the main window currently shows.
  auto folder = words.size() == 3 ? FolderByPath(*outlook_->GetNamespace("MAPI"), words[2])
                                  : ActiveExplorer(*outlook_)->CurrentFolder();
  runner_.Print(DescribeFolder(*folder));
}

}  // namespace host
