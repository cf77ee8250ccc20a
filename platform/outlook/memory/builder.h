// Quick set-up of a stand-in Outlook for tests (and, later, the host's sample mailbox): stores
// with their default folders, folders, saved items, and the people of the address book.
//
//   outlook::memory::Builder outlook;
//   auto mailbox = outlook.ExchangeMailbox("Mailbox - Jane Smith");
//   auto templates = outlook.AddFolder(mailbox->RootFolder(), "Templates");
//   auto mail = outlook.AddMail(templates, "Quote", "Dear [FirstName]");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/outlook/memory/address_book.h"
#include "platform/outlook/memory/application.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/folder.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/session.h"
#include "platform/outlook/memory/store.h"

namespace outlook::memory {

class Builder {
 public:
  // The current user is Jane Smith, jane.smith@example.com, in the address book.
  explicit Builder(std::string version = "14.0.0.4760");

  std::shared_ptr<Application> App() const { return application_; }
  std::shared_ptr<Session> Mailbox() const { return application_->Mailbox(); }
  std::shared_ptr<AddressEntry> CurrentUser() const { return Mailbox()->CurrentUserEntry(); }

  // Stores with the usual default folders (Inbox, Drafts, Sent Items, Deleted Items, Outbox,
  // Junk E-mail, Calendar, Contacts, Tasks, Notes, Journal) under a root folder of that name.
  // The first store made is the default store.
  std::shared_ptr<Store> ExchangeMailbox(std::string rootName = "Mailbox - Jane Smith");
  std::shared_ptr<Store> PersonalFolders(std::string rootName, std::string pstPath);
  // A store with its root folder only.
  std::shared_ptr<Store> EmptyStore(std::string rootName, StoreKind kind, std::string pstPath = {});
  std::shared_ptr<Folder> AddDefaultFolder(Store& store, OlDefaultFolders role, std::string name);

  std::shared_ptr<Folder> AddFolder(const std::shared_ptr<Folder>& parent, std::string name,
                                    OlItemType type = olMailItem);

  // Saved items with a plain-text body.
  std::shared_ptr<Item> AddItem(const std::shared_ptr<Folder>& folder, OlObjectClass kind,
                                std::string subject, std::string body = {});
  std::shared_ptr<Item> AddMail(const std::shared_ptr<Folder>& folder, std::string subject,
                                std::string body = {});
  // Sent by the sender to the current user, and received: Sent, unread, with the current
  // user's name as PR_RECEIVED_BY_NAME.
  std::shared_ptr<Item> AddReceivedMail(const std::shared_ptr<Folder>& folder,
                                        std::shared_ptr<AddressEntry> sender, std::string subject,
                                        std::string body = {});
  // Sent by the current user to the people named (resolved against the address book).
  std::shared_ptr<Item> AddSentMail(const std::shared_ptr<Folder>& folder,
                                    const std::vector<std::string>& to, std::string subject,
                                    std::string body = {});

  std::shared_ptr<AddressEntry> SmtpUser(std::string name, std::string address);
  std::shared_ptr<AddressEntry> ExchangeUser(std::string name, std::string x500Address,
                                             std::vector<std::string> proxyAddresses);

  // A main window on the folder, the active one.
  std::shared_ptr<Explorer> OpenExplorer(const std::shared_ptr<Folder>& folder);

 private:
  std::shared_ptr<Store> StoreWithDefaultFolders(std::string rootName, StoreKind kind,
                                                 std::string pstPath);

  std::shared_ptr<Application> application_;
};

}  // namespace outlook::memory
