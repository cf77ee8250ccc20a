/*
 * Builds the fixed bars a window starts with. An explorer's or an inspector's BarList gets a
 * built-in "Standard" toolbar of buttons followed by a built-in "Menu Bar" of popups, each holding
 * buttons. ItemContextMenu builds one standalone built-in bar mixing buttons and a popup. Every
 * control is added without the temporary flag, so DiscardTemporary leaves all of them in place.
 */
#include "platform/office/memory/outlook_bars.h"

#include <initializer_list>
#include <string>

namespace office::memory {

namespace {

// Each caption becomes a new button appended at the end, so entries keep the order they are listed
// in; Add also enlists each button in the shared clicks.
void AddButtons(ControlList& controls, std::initializer_list<const char*> captions) {
  for (const char* caption : captions) {
    controls.Add(office::msoControlButton)->SetCaption(caption);
  }
}

// A menu of the menu bar, with a few of its usual entries.
void AddMenu(ControlList& menuBar, const char* caption, std::initializer_list<const char*> entries) {
  // The generic control is converted to the popup interface for SetCaption, then downcast to Popup
  // to reach its own bar; setting the caption also names that bar.
  const auto popup = office::AsPopup(menuBar.Add(office::msoControlPopup));
  popup->SetCaption(caption);
  // The popup got the menu bar's SharedClicks, so its entries share clicks with every other button
  // of the application.
  AddButtons(*std::dynamic_pointer_cast<Popup>(popup)->OwnBar()->Entries(), entries);
}

}  // namespace

std::shared_ptr<BarList> ExplorerBars(std::shared_ptr<SharedClicks> clicks) {
  auto bars = std::make_shared<BarList>(std::move(clicks));
  AddButtons(*bars->AddOwn("Standard")->Entries(),
             {"&New", "&Print", "&Delete", "&Reply", "Reply to A&ll", "For&ward",
              "Send/Re&ceive"});
  const auto menuBar = bars->AddOwn("Menu Bar")->Entries();
  AddMenu(*menuBar, "&File", {"&New", "&Open", "&Print...", "E&xit"});
  AddMenu(*menuBar, "&Edit", {"Cu&t", "&Copy", "&Paste", "&Delete"});
  AddMenu(*menuBar, "&View", {"&Reading Pane", "&Toolbars"});
  AddMenu(*menuBar, "&Go", {"&Mail", "&Calendar", "C&ontacts"});
  AddMenu(*menuBar, "&Tools", {"Send/Re&ceive", "Address &Book...", "&Options..."});
  AddMenu(*menuBar, "&Actions", {"&Reply", "Reply to A&ll", "For&ward"});
  AddMenu(*menuBar, "&Help", {"Microsoft Outlook &Help", "&About Microsoft Outlook"});
  return bars;
}

std::shared_ptr<BarList> InspectorBars(std::shared_ptr<SharedClicks> clicks) {
  auto bars = std::make_shared<BarList>(std::move(clicks));
  AddButtons(*bars->AddOwn("Standard")->Entries(), {"&Send", "&Save", "&Print", "&Delete"});
  const auto menuBar = bars->AddOwn("Menu Bar")->Entries();
  AddMenu(*menuBar, "&File", {"&Save", "&Print...", "&Close"});
  AddMenu(*menuBar, "&Edit", {"Cu&t", "&Copy", "&Paste"});
  AddMenu(*menuBar, "&View", {"&Toolbars"});
  AddMenu(*menuBar, "&Insert", {"&File...", "&Signature"});
  AddMenu(*menuBar, "F&ormat", {"&Plain Text", "&HTML"});
  AddMenu(*menuBar, "&Tools", {"&Spelling...", "&Options..."});
  AddMenu(*menuBar, "&Actions", {"&Reply", "Reply to A&ll", "For&ward"});
  AddMenu(*menuBar, "&Help", {"Microsoft Outlook &Help"});
  return bars;
}

std::shared_ptr<Bar> ItemContextMenu(std::shared_ptr<SharedClicks> clicks) {
  // This bar is in no BarList, so it has no owner and its Delete raises; each call builds a fresh
  // bar with fresh controls.
  auto menu = std::make_shared<Bar>("Context Menu", std::move(clicks), true, false);
  menu->SetVisible(true);
  const auto entries = menu->Entries();
  AddButtons(*entries, {"&Open", "&Print", "&Reply", "Reply to A&ll", "For&ward"});
  // The popup comes after five buttons, so "&Delete" ends up seventh.
  AddMenu(*entries, "Categori&ze", {"&All Categories..."});
  AddButtons(*entries, {"&Delete"});
  return menu;
}

}  // namespace office::memory
