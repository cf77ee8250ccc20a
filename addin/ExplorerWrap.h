// ExplorerWrap: the add-in's companion of one main window (explorer). It puts the add-in's
// commands into the window twice, as the popup "Scri&bbet" at the end of the "Standard"
// toolbar and as "&Tools" > "Corbell" > "Scri&bbet" on the menu bar, keeps the buttons so that
// their clicks reach it, and takes itself out of the explorer wrapper collection when its
// window closes.
//
// basExplCol::AddExpl makes one per window: it sets the window and the key, puts the wrapper
// into the collection and then calls InitButton.
//
// Every entry is looked up by caption before it is added, so building a window that already
// carries the entries adds nothing and takes the found buttons over.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/com/connection.h"
#include "platform/office/command_bars.h"
#include "platform/outlook/explorer.h"
#include "platform/vb/integer_types.h"

class ExplorerWrap : public std::enable_shared_from_this<ExplorerWrap> {
 public:
  ExplorerWrap() = default;
  ExplorerWrap(const ExplorerWrap&) = delete;
  ExplorerWrap& operator=(const ExplorerWrap&) = delete;

  // Keeps the window and from now on hears its Close event.
  void SetExplorer(std::shared_ptr<outlook::Explorer> explorer);
  std::shared_ptr<outlook::Explorer> Explorer() const;
  // The key under which the wrapper sits in the explorer wrapper collection; the close
  // handler hands it back for the removal.
  void SetKey(vb::Integer key);
  vb::Integer Key() const { return key_; }
  // Builds the window's toolbar popup and Tools menu entries; every failure is passed over.
  void InitButton();

  using Button = std::shared_ptr<office::CommandBarButton>;

  // The toolbar popup's buttons, in the order they stand.
  Button CBB_Templates;
  Button CBB_Expl_CreateTempl;
  Button CBB_NewMail_UsingTempl;
  Button CBB_ReplyUsingTempl;
  Button CBB_ReplyALLUsingTempl;
  Button CBB_ForwardUsingTempl;
  Button CBB_CreateNewActionProc;  // process switch only
  Button CBB_ReplyUsingProc;       // process switch only
  Button CBB_ReplyAllUsingProc;    // process switch only
  Button CBB_ForwardUsingProc;     // process switch only
  Button CBB_Settings;
  Button CBB_Support;
  Button CBB_Help;
  Button CBB_Tutorial;
  Button CBB_About_Scribbet;

  // The Tools menu's buttons, in the order they stand.
  Button gmnuSettings;
  Button gmnuTemplates;
  Button gmnuProcessTemplates;  // process switch only
  Button gcmdSupport;
  Button gmnuHelp;
  Button gmnuTutorial;
  Button gmnuabout;

 private:
  // One entry of the toolbar popup or of the Tools menu.
  struct Entry;

  void AddExplorerButtons(const std::shared_ptr<outlook::Explorer>& explorer);
  // Adds the rows to the popup in order, each into its member, and listens to its clicks.
  void AddEntries(const std::shared_ptr<office::CommandBarPopup>& popup,
                  const std::vector<Entry>& entries);
  void m_objExpl_Close();

  std::shared_ptr<outlook::Explorer> m_objExpl;
  vb::Integer key_ = 0;
  com::Connection closeConnection_;
  // One per button member, so that a member given a new button hears only that one.
  std::map<const Button*, com::Connection> clickConnections_;
};
