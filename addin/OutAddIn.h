// OutAddIn: receives Outlook's events for the add-in. Once hooked to the application it gives
// every new main window and every new item window of a mail, post, appointment or task its
// wrapper, extends the context menu of mail and post items with the "Respond" popup (where
// Outlook offers that event), and lets go of Outlook when its last window closes.
//
// Letting go early matters: while the add-in holds Outlook's windows and collections, Outlook
// cannot finish closing. After such a rest it keeps only the application and two listeners for
// a window opening (Outlook running on without a window, or reopened by another program), and
// then hooks itself again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/connection.h"
#include "platform/office/command_bars.h"
#include "platform/outlook/application.h"
#include "platform/outlook/explorer.h"
#include "platform/outlook/item.h"
#include "platform/outlook/item_window.h"
#include "platform/outlook/namespace.h"

class OutAddIn {
 public:
  OutAddIn() = default;
  OutAddIn(const OutAddIn&) = delete;
  OutAddIn& operator=(const OutAddIn&) = delete;

  // Takes the application and its window collections and listens to them; keeps the ProgID
  // for the context-menu buttons. Failures reach the caller.
  void HookOutlook(const std::shared_ptr<outlook::Application>& application,
                   const std::string& progId);
  // Lets go of every Outlook object, the shared references and both wrapper collections, and
  // stops listening altogether (a rest included).
  void UnhookOutlook();

  bool Hooked() const { return objOutlook_ != nullptr; }
  // Unhooked after the last window closed, waiting for a window to open.
  bool Resting() const { return restingApp_ != nullptr; }

  // The item of the most recently opened item window that holds a mail.
  std::shared_ptr<outlook::Item> objCurMailItem() const { return objCurMailItem_; }
  void SetobjCurMailItem(std::shared_ptr<outlook::Item> item) { objCurMailItem_ = std::move(item); }

  // The watched windows (for tests of what is held).
  std::shared_ptr<outlook::Explorer> objExpl() const { return objExpl_; }
  std::shared_ptr<outlook::Inspector> objInsp() const { return objInsp_; }

 private:
  void colExpl_NewExplorer(const std::shared_ptr<outlook::Explorer>& explorer);
  void colInsp_NewInspector(const std::shared_ptr<outlook::Inspector>& inspector);
  void objOutlook_ItemContextMenuDisplay(const std::shared_ptr<office::CommandBar>& menu,
                                         const std::shared_ptr<outlook::Selection>& selection);
  void AddRespondButtons(const std::shared_ptr<office::CommandBar>& menu,
                         const std::shared_ptr<outlook::Item>& firstItem);

  // Every open window's Close is watched, so the hooks go whatever order the windows close in.
  void WatchClose(const std::shared_ptr<outlook::Explorer>& explorer);
  void WatchClose(const std::shared_ptr<outlook::Inspector>& inspector);
  bool Watched(const com::Object* window);
  void WindowClosing(const com::Object* window);
  // Whether a window other than the closing one is still open; false when the windows cannot
  // be counted, so that the hooks are dropped then.
  bool OtherWindowsOpen(const com::Object* closing) const;

  // After the last window: unhooks, then listens for the next window to open.
  void Rest();
  void ListenForAWindow(const std::shared_ptr<outlook::Application>& application);
  void StopResting();
  // Hooks again for the window that opened; false (resting again) when the hook did not take.
  bool WakeUp();

  std::shared_ptr<outlook::Application> objOutlook_;
  std::shared_ptr<outlook::Namespace> objNS_;
  std::shared_ptr<outlook::Explorers> colExpl_;
  std::shared_ptr<outlook::Inspectors> colInsp_;
  std::shared_ptr<outlook::Explorer> objExpl_;
  std::shared_ptr<outlook::Inspector> objInsp_;
  std::shared_ptr<office::CommandBarButton> oExpRightClick_ZBR_;
  std::shared_ptr<office::CommandBarButton> oExpRightClick_ZBRTA_;
  std::shared_ptr<office::CommandBarButton> oExpRightClick_ZBF_;
  std::string progId_;
  std::shared_ptr<outlook::Item> objCurMailItem_;

  com::Connection contextMenuConnection_;
  com::Connection newExplorerConnection_;
  com::Connection newInspectorConnection_;
  com::Connection buttonConnections_[3];
  // Keyed by window; the weak reference tells a closed window's key from a new window that
  // took its address (a window asked for but never shown is never closed).
  struct CloseWatch {
    std::weak_ptr<com::Object> window;
    com::Connection connection;
  };
  std::map<const com::Object*, CloseWatch> closeConnections_;

  // The wrappers released by a rest, kept until the closing window's event has reached them
  // too (as an event source keeps its sinks): the last window's own close handling must run.
  std::vector<std::shared_ptr<void>> closingWrappers_;

  // While resting: the application and the two listeners that wake the hooks again.
  std::shared_ptr<outlook::Application> restingApp_;
  com::Connection restingNewExplorer_;
  com::Connection restingNewInspector_;
};
