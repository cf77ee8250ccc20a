#include "platform/outlook/memory/builder.h"

#include <utility>

#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item_kinds.h"

namespace outlook::memory {

// Mailbox exists only once application_ is made, so the user is added in the body: the entry goes
// into the address book and becomes the current user.
Builder::Builder(std::string version) : application_(Application::Create(std::move(version))) {
  Mailbox()->SetCurrentUser(SmtpUser("Jane Smith", "jane.smith@example.com"));
}

std::shared_ptr<Store> Builder::EmptyStore(std::string rootName, StoreKind kind,
                                           std::string pstPath) {
  return Mailbox()->AddStore(std::move(rootName), kind, std::move(pstPath));
}

std::shared_ptr<Folder> Builder::AddDefaultFolder(Store& store, OlDefaultFolders role,
                                                  std::string name) {
  // The folder's item type follows the role (ItemTypeOfFolder); it is registered afterwards so
  // lookups by role find it.
  auto folder = store.RootFolder()->AddSubFolder(std::move(name), ItemTypeOfFolder(role));
  store.SetDefaultFolder(role, folder);
  return folder;
}

std::shared_ptr<Store> Builder::StoreWithDefaultFolders(std::string rootName, StoreKind kind,
                                                        std::string pstPath) {
  auto store = EmptyStore(std::move(rootName), kind, std::move(pstPath));
  // The folders are added under the root in this order.
  AddDefaultFolder(*store, olFolderDeletedItems, "Deleted Items");
  AddDefaultFolder(*store, olFolderInbox, "Inbox");
  AddDefaultFolder(*store, olFolderOutbox, "Outbox");
  AddDefaultFolder(*store, olFolderSentMail, "Sent Items");
  AddDefaultFolder(*store, olFolderDrafts, "Drafts");
  AddDefaultFolder(*store, olFolderJunk, "Junk E-mail");
  AddDefaultFolder(*store, olFolderCalendar, "Calendar");
  AddDefaultFolder(*store, olFolderContacts, "Contacts");
  AddDefaultFolder(*store, olFolderJournal, "Journal");
  AddDefaultFolder(*store, olFolderNotes, "Notes");
  AddDefaultFolder(*store, olFolderTasks, "Tasks");
  return store;
}

std::shared_ptr<Store> Builder::ExchangeMailbox(std::string rootName) {
  // An Exchange mailbox has no file path.
  return StoreWithDefaultFolders(std::move(rootName), StoreKind::ExchangeMailbox, {});
}

std::shared_ptr<Store> Builder::PersonalFolders(std::string rootName, std::string pstPath) {
  return StoreWithDefaultFolders(std::move(rootName), StoreKind::PersonalFolders,
                                 std::move(pstPath));
}

std::shared_ptr<Folder> Builder::AddFolder(const std::shared_ptr<Folder>& parent, std::string name,
                                           OlItemType type) {
  return parent->AddSubFolder(std::move(name), type);
}

std::shared_ptr<Item> Builder::AddItem(const std::shared_ptr<Folder>& folder, OlObjectClass kind,
                                       std::string subject, std::string body) {
  // Items always start plain, whatever the application's new-mail format, and are saved before any
  // caller sets more on them.
  auto item = std::make_shared<Item>(kind, olFormatPlain, Mailbox(), folder);
  item->SetSubject(subject);
  item->SetBody(body);
  item->Save();
  return item;
}

std::shared_ptr<Item> Builder::AddMail(const std::shared_ptr<Folder>& folder, std::string subject,
                                       std::string body) {
  return AddItem(folder, olMail, std::move(subject), std::move(body));
}

std::shared_ptr<Item> Builder::AddReceivedMail(const std::shared_ptr<Folder>& folder,
                                               std::shared_ptr<AddressEntry> sender,
                                               std::string subject, std::string body) {
  auto item = AddMail(folder, std::move(subject), std::move(body));
  item->SetSender(std::move(sender));
  item->SetSent(true);
  item->SetUnRead(true);
  // The current user's name goes both into PR_RECEIVED_BY_NAME and into To, then the recipients
  // are resolved against the address book.
  item->SetProperty(PR_RECEIVED_BY_NAME, CurrentUser()->Name());
  item->SetTo(CurrentUser()->Name());
  item->Recipients()->ResolveAll();
  item->Save();  // as it arrived: nothing left to save
  return item;
}

std::shared_ptr<Item> Builder::AddSentMail(const std::shared_ptr<Folder>& folder,
                                           const std::vector<std::string>& to, std::string subject,
                                           std::string body) {
  auto item = AddMail(folder, std::move(subject), std::move(body));
  item->SetSender(CurrentUser());
  item->SetSent(true);
  // Each name becomes a recipient in the order given; an empty list leaves none.
  for (const std::string& name : to) item->Recipients()->Add(name);
  item->Recipients()->ResolveAll();
  item->Save();  // as it arrived: nothing left to save
  return item;
}

std::shared_ptr<AddressEntry> Builder::SmtpUser(std::string name, std::string address) {
  return Mailbox()->Addresses().AddSmtpUser(std::move(name), std::move(address));
}

std::shared_ptr<AddressEntry> Builder::ExchangeUser(std::string name, std::string x500Address,
                                                    std::vector<std::string> proxyAddresses) {
  return Mailbox()->Addresses().AddExchangeUser(std::move(name), std::move(x500Address),
                                                std::move(proxyAddresses));
}

std::shared_ptr<Explorer> Builder::OpenExplorer(const std::shared_ptr<Folder>& folder) {
  // The application's window list opens the window on that folder.
  return App()->ExplorerWindows()->Open(folder);
}

}  // namespace outlook::memory
