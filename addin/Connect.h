// Connect: the add-in class that Outlook creates when it loads the add-in, and whose
// connection and disconnection entries it calls.
#pragma once

#include <memory>
#include <string>

#include "addin/OutAddIn.h"
#include "addin/clsInspWrap.h"
#include "platform/office/extensibility.h"
#include "platform/office/ribbon.h"
#include "platform/outlook/folder.h"
#include "shell/connect_automation.h"

class Connect : public office::IDTExtensibility2, public shell::ConnectAutomation {
 public:
  // Takes the title and Outlook; when this build fits the running Outlook, hooks Outlook's
  // events and, with a main window open, wraps it, makes sure of a private templates folder,
  // shows the getting-started wizard (and waits for it), puts the icon into the notification
  // area and opens the Redemption session. A failing step is passed over.
  void OnConnection(std::shared_ptr<outlook::Application> application,
                    office::ext_ConnectMode connectMode,
                    std::shared_ptr<office::COMAddIn> addInInst,
                    office::CustomArguments& custom) override;
  // Releases the Redemption session and the windows, takes the add-in's popup out of the
  // main windows' Tools menus, unhooks and takes the icon away. A failure from the menus on
  // goes back to Outlook. Does nothing on an instance that was never connected (one made
  // through Outlook's CreateObject).
  void OnDisconnection(office::ext_DisconnectMode removeMode,
                       office::CustomArguments& custom) override;
  // Of the connection interface only the two entries above do anything.
  void OnAddInsUpdate(office::CustomArguments& /*custom*/) override {}
  void OnStartupComplete(office::CustomArguments& /*custom*/) override {}
  void OnBeginShutdown(office::CustomArguments& /*custom*/) override {}

  // The hook object, made on first use; one for the add-in, whichever instance asks.
  std::shared_ptr<OutAddIn> gBaseClass();
  void SetgBaseClass(std::shared_ptr<OutAddIn> hooks);

  // Pastes the clipboard at the selection of the active item window's Word editor. Callers
  // reach it on an instance made through gOutlookApp's CreateObject("Scribbet.Connect"), which
  // needs no connection. A failure is reported here; the call returns either way.
  void PasteRangeToEmail() override;

  // --- The default private templates folder, "Corbell Settings\Scribbet" at the root of the
  // default store.
  // Opens the stored private folder; when it does not pass, takes the default one instead.
  // Failures are reported here ("Folder already exists").
  void CreateScribbetFolder();
  // Finds or makes the default folder (a new one gets the sample templates), makes it
  // gTemplateFolder and stores it as the private folder.
  void CreateMapiFolder();
  void ExampleTemplatesCreate(const std::shared_ptr<outlook::Folder>& fldTemplate);
  // One saved plain-text mail with the subject and body, moved into the folder.
  void TemplateExample(const std::string& strBody, const std::string& strSubject,
                       const std::shared_ptr<outlook::Folder>& fldTemplate);

  // --- The Word side's counterparts (addin/connect_word_side.cpp): reached by name on an
  // instance made through Outlook's CreateObject, they run on the connected add-in's globals.
  void WordEditorVariablesGet(std::shared_ptr<outlook::Folder>& NSFolder,
                              std::shared_ptr<outlook::Namespace>& ns,
                              std::shared_ptr<outlook::Application>& olApp) override;
  void WordEditorVariablesSet(std::shared_ptr<outlook::Folder>& NSFolder,
                              std::shared_ptr<outlook::Namespace>& ns,
                              std::shared_ptr<outlook::Application>& olApp) override;
  void CopyRangeToClipBoard(const std::string& strEntryID, const std::string& strStoreID,
                            const std::shared_ptr<redemption::SafeMailItem>& sSelItem = nullptr,
                            vb::Integer intAction = 0, const std::string& strRecipient = "",
                            const std::shared_ptr<redemption::SafeMailItem>& sRitem = nullptr) override;
  void DisplayTemplateSaveMsg() override;
  // --- End of the Word side's counterparts.
  // ======== The ribbon (Outlook 2007 and later) ========
  // Only the deliverable that serves a ribbon hands Office these members, through
  // ConnectWithRibbon (addin/ConnectWithRibbon.h); Office reaches the callbacks by their names.
  using RibbonControl = std::shared_ptr<office::IRibbonControl>;

  // --- Documents and load callbacks (addin/ribbon_documents.cpp).
  // Keeps the item windows' ribbon object; nothing reads it, as nothing asks for a refresh.
  void Ribbon_OnLoad(std::shared_ptr<office::IRibbonUI> ribbon);
  // The document for the ribbon id (an exact, case-sensitive match), or an empty text.
  std::string IRibbonExtensibility_GetCustomUI(const std::string& ribbonId);
  // Item-window documents; the group's label is the application title at the time of the call.
  std::string GetRibbonMailCompose();
  std::string GetRibbonMailRead();
  std::string GetRibbonPostCompose();
  std::string GetRibbonPostRead();
  std::string GetRibbonMeetingRequestSend();
  std::string GetRibbonAppointment();
  // With the process commands; no ribbon id leads here.
  std::string GetRibbonAppointmentPro();
  std::string GetRibbonTask();
  // The main window's document, its group labelled "Scribbet" whatever the title.
  std::string GetRibbonExplorerFolder();
  // Keeps the main window's ribbon object.
  void ERibbon_OnLoad(std::shared_ptr<office::IRibbonUI> ribbon);
  const std::shared_ptr<office::IRibbonUI>& ItemWindowRibbon() const { return itemWindowRibbon_; }
  const std::shared_ptr<office::IRibbonUI>& MainWindowRibbon() const { return mainWindowRibbon_; }

  // --- Item-window callbacks (addin/ribbon_inspector_callbacks.cpp). Every click but help
  // first finds the clicked window's wrapper (else says the window is not supported and stops)
  // and then acts on Outlook's active inspector. Failures go back to Office.
  void cmdScribbet_Click(const RibbonControl& control);
  std::string cmdScribbet_GetSupertip(const RibbonControl& control);
  void cmdCreateEmail_Click(const RibbonControl& control);
  std::string cmdCreateEmail_GetSupertip(const RibbonControl& control);
  void cmdReschedule_Click(const RibbonControl& control);
  std::string cmdReschedule_GetSupertip(const RibbonControl& control);
  bool cmdReschedule_GetEnabled(const RibbonControl& control);
  void cmdRelatedItems_Click(const RibbonControl& control);
  std::string cmdRelatedItems_GetSupertip(const RibbonControl& control);
  bool cmdRelatedItems_GetEnabled(const RibbonControl& control);
  bool cmdCreateEmail_GetEnabled(const RibbonControl& control);
  void cmdReplyUsingTempl_Click(const RibbonControl& control);
  std::string cmdReplyUsingTempl_GetSupertip(const RibbonControl& control);
  void cmdReplyToAllUsingTempl_Click(const RibbonControl& control);
  std::string cmdReplyToAllUsingTempl_GetSupertip(const RibbonControl& control);
  void cmdForwardUsingTempl_Click(const RibbonControl& control);
  std::string cmdForwardUsingTempl_GetSupertip(const RibbonControl& control);
  void cmdReplyUsingProc_Click(const RibbonControl& control);
  std::string cmdReplyUsingProc_GetSupertip(const RibbonControl& control);
  void cmdReplyToAllUsingProc_Click(const RibbonControl& control);
  std::string cmdReplyToAllUsingProc_GetSupertip(const RibbonControl& control);
  void cmdForwardUsingProc_Click(const RibbonControl& control);
  std::string cmdForwardUsingProc_GetSupertip(const RibbonControl& control);
  void cmdSaveText_Click(const RibbonControl& control);
  std::string cmdSaveText_GetSupertip(const RibbonControl& control);
  void cmdSaveSelText_Click(const RibbonControl& control);
  std::string cmdSaveSelText_GetSupertip(const RibbonControl& control);
  void cmdHelp_Click(const RibbonControl& control);
  std::string cmdHelp_GetSupertip(const RibbonControl& control);
  // The wrapper of the window: the one whose Inspector is the window itself, else the last
  // (in collection order) whose item has the window's item's EntryID, when that is not empty.
  // Nothing when none matches.
  std::shared_ptr<clsInspWrap> FindOutlookInspector(const std::shared_ptr<com::Object>& window);
  void FullName_Click(const RibbonControl& control);
  void FirstName_Click(const RibbonControl& control);
  void Date_Click(const RibbonControl& control);

  // --- Main-window callbacks (addin/ribbon_explorer_callbacks.cpp): the same on every tab.
  void cbbETemplates_Click(const RibbonControl& control);
  void cbbECreateTempl_Click(const RibbonControl& control);
  void cbbENewMailUsingTempl_Click(const RibbonControl& control);
  void cbbEReplyUsingTempl_Click(const RibbonControl& control);
  void cbbEReplyALLUsingTempl_Click(const RibbonControl& control);
  void cbbEForwardUsingTempl_Click(const RibbonControl& control);
  void cbbECreateNewActionProc_Click(const RibbonControl& control);
  void cbbEReplyUsingProc_Click(const RibbonControl& control);
  void cbbEReplyAllUsingProc_Click(const RibbonControl& control);
  void cbbEForwardUsingProc_Click(const RibbonControl& control);
  void cbbESettings_Click(const RibbonControl& control);
  void cbbESupport_Click(const RibbonControl& control);
  void cbbEHelp_Click(const RibbonControl& control);
  void cbbETutorial_Click(const RibbonControl& control);
  void cbbEAbout_Click(const RibbonControl& control);

  // --- The callbacks by name, as Office calls them (addin/ribbon_callback_table.cpp).
  bool RibbonCallbackExists(const std::string& name, office::RibbonCallbackKind kind) const;
  void CallRibbonLoad(const std::string& name, std::shared_ptr<office::IRibbonUI> ribbon);
  // Error 438 for a name that is no control callback.
  office::RibbonCallbackResult CallRibbonCallback(const std::string& name,
                                                  const RibbonControl& control);
  // ======== End of the ribbon ========

 private:
  // Set by the connection entry: only the instance Outlook connected may disconnect the
  // add-in, whose state every instance shares.
  bool connected_ = false;
  std::shared_ptr<office::IRibbonUI> itemWindowRibbon_;
  std::shared_ptr<office::IRibbonUI> mainWindowRibbon_;

  // Takes the add-in's popup out of every wrapped main window's Tools menu. The path is the
  // maker's popup, "/" and the add-in's popup (or the add-in's popup alone, directly in
  // Tools); a maker's popup left empty goes too. Never fails.
  void RemoveExplMenu(const std::string& path);
};
