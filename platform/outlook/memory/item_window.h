// The stand-in's item windows, each with the editor a person types into.
#pragma once

#include <memory>
#include <vector>

#include "platform/forms/top_level_window.h"
#include "platform/office/memory/command_bars.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/memory/editor/editor.h"
#include "platform/outlook/memory/fault_table.h"
#include "platform/vb/numbers.h"
#include "platform/word/memory/document.h"

namespace outlook::memory {

class Application;
class InspectorList;
class Item;

// An item window is also a window of the desktop: displayed, it comes to the front, and keys
// typed while it is in the foreground go into its editor (see item_window_keys.cpp).
class Inspector : public outlook::Inspector,
                  public forms::TopLevelWindow,
                  public std::enable_shared_from_this<Inspector> {
 public:
  Inspector(std::weak_ptr<InspectorList> windows, std::shared_ptr<Item> item,
            std::weak_ptr<Application> application);

  std::shared_ptr<outlook::Item> CurrentItem() const override;
  // Word when the application has Word as the e-mail editor; else the item's body format
  // (rich text for the kinds without one).
  OlEditorType EditorType() const override;
  // Makes it the active inspector; a window not displayed yet is displayed.
  void Activate() override;
  // Shows the window ("item: displayed ..." in the transcript) and makes it the active one.
  void Display() override;
  // olPromptForSave asks "Do you want to save changes?" when something was typed; Cancel
  // keeps the window open.
  void Close(OlInspectorClose saveMode) override;
  // When Word is the editor: a word::Document over this window's body (platform/word), the same
  // one every time until the window closes; nothing otherwise.
  std::shared_ptr<com::Object> WordEditor() const override;
  // The window's own bars; Word's when Word edits the window's mail before Outlook 2007.
  std::shared_ptr<office::CommandBars> CommandBars() const override;
  com::Event<>& CloseEvent() override { return closeEvent_; }
  com::Event<>& ActivateEvent() override { return activateEvent_; }

  // The stand-in's side.
  std::shared_ptr<office::memory::BarList> Bars() const { return bars_; }
  FaultTable& Faults() { return faults_; }
  outlook::memory::Editor& Editor() { return *editor_; }
  bool Visible() const { return visible_; }
  // The window's own Word document, whatever editor the window has.
  word::memory::Document& WordDocument() { return *wordDocument_; }
  // Another object in place of the window's own Word document.
  void SetWordEditor(std::shared_ptr<com::Object> document) { wordEditor_ = std::move(document); }
  std::shared_ptr<Item> Target() const { return item_; }

  // forms::TopLevelWindow: "Subject - Message", and typed keys into the editor.
  std::string Title() const override;
  void DeliverKey(const forms::Key& key) override;
  // Whether DeliverKey does anything with the key (text, Enter, Backspace, Tab, Shift+Tab,
  // Ctrl+V); the others pass unseen, which a script driver may rather refuse.
  static bool Handles(const forms::Key& key);

 private:
  std::weak_ptr<InspectorList> windows_;
  std::shared_ptr<Item> item_;
  std::weak_ptr<Application> application_;
  std::shared_ptr<outlook::memory::Editor> editor_;
  std::shared_ptr<word::memory::Document> wordDocument_;
  std::shared_ptr<com::Object> wordEditor_;
  bool visible_ = false;
  std::shared_ptr<office::memory::BarList> bars_;
  com::Event<> closeEvent_;
  com::Event<> activateEvent_;
  FaultTable faults_;
};

class InspectorList : public outlook::Inspectors,
                      public std::enable_shared_from_this<InspectorList> {
 public:
  explicit InspectorList(std::weak_ptr<Application> application)
      : application_(std::move(application)) {}

  // The windows displayed and not closed yet.
  vb::Long Count() const override { return vb::LongFromSize(inspectors_.size()); }
  std::shared_ptr<outlook::Inspector> Item(vb::Long index) const override;
  com::Event<std::shared_ptr<outlook::Inspector>>& NewInspector() override { return newInspector_; }
  // The stand-in's side: a window is on the screen for the first time (its ribbon loads now).
  com::Event<std::shared_ptr<Inspector>>& FirstDisplayed() { return firstDisplayed_; }

  // The stand-in's side: the item's window; a new one (hidden) fires NewInspector. A window
  // never displayed lives only as long as someone holds it, so an unsaved item whose window
  // was only asked for still vanishes when released.
  std::shared_ptr<Inspector> For(const std::shared_ptr<memory::Item>& item);
  // Display's side: the list now holds the window until it closes.
  void Shown(const std::shared_ptr<Inspector>& inspector);
  // The most recently displayed or activated window still open, or nothing.
  std::shared_ptr<Inspector> Active() const { return active_.lock(); }
  void MakeActive(const std::shared_ptr<Inspector>& inspector) { active_ = inspector; }
  void Remove(const Inspector& inspector);

 private:
  std::weak_ptr<Application> application_;
  std::vector<std::shared_ptr<Inspector>> inspectors_;
  std::vector<std::weak_ptr<Inspector>> hidden_;
  std::weak_ptr<Inspector> active_;
  com::Event<std::shared_ptr<outlook::Inspector>> newInspector_;
  com::Event<std::shared_ptr<Inspector>> firstDisplayed_;
};

}  // namespace outlook::memory
