// Connect: the add-in class that Outlook creates when it loads the add-in, and whose
// connection and disconnection entries it calls.
#pragma once

#include <memory>
#include <string>

#include "addin/OutAddIn.h"
#include "platform/office/extensibility.h"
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
  // goes back to Outlook.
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

 private:
  // Takes the add-in's popup out of every wrapped main window's Tools menu. The path is the
  // maker's popup, "/" and the add-in's popup (or the add-in's popup alone, directly in
  // Tools); a maker's popup left empty goes too. Never fails.
  void RemoveExplMenu(const std::string& path);
};
