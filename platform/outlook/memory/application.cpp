/*
 * Builds the in-memory Outlook Application and answers its members. Create must be used to build
 * one, since the constructor needs a Key. Create gives the session and the inspector list the
 * application itself, and gives the explorer list the clicks_ record that item context menus are
 * built with too. Every public member first calls faults_.Check with its own name, then hands out
 * the shared session, window lists or new objects.
 */
#include "platform/outlook/memory/application.h"

#include <utility>

#include "platform/com/registry.h"
#include "platform/office/memory/outlook_bars.h"
#include "platform/outlook/memory/explorer.h"
#include "platform/outlook/memory/item.h"
#include "platform/outlook/memory/item_kinds.h"
#include "platform/outlook/memory/item_window.h"
#include "platform/outlook/memory/session.h"
#include "platform/vb/error.h"
#include "platform/vb/text.h"

namespace outlook::memory {

std::shared_ptr<Application> Application::Create(std::string version) {
  auto application = std::make_shared<Application>(Key{}, std::move(version));
  application->session_ = std::make_shared<memory::Session>(application);
  application->explorers_ = std::make_shared<ExplorerList>(application->clicks_);
  application->inspectors_ = std::make_shared<InspectorList>(application);
  return application;
}

Application::Application(Key, std::string version) : version_(std::move(version)) {}

std::string Application::Version() const {
  faults_.Check("Version");
  return version_;
}

// Reads the leading digits of the version: "14.0.0.4760" gives 14, and text starting with a
// non-digit gives 0. Past four digits it returns 0 before int could overflow.
int Application::MajorVersion() const {
  int major = 0;
  for (const char c : version_) {
    if (c < '0' || c > '9') break;
    major = major * 10 + (c - '0');
    if (major > 9999) return 0;  // no Outlook version
  }
  return major;
}

// A new menu is built on each call. Handlers of ItemContextMenuDisplay may add to it before it is
// returned.
std::shared_ptr<office::memory::Bar> Application::OpenItemContextMenu(
    const std::shared_ptr<outlook::Selection>& selection) {
  auto menu = office::memory::ItemContextMenu(clicks_);
  // Outlook 2007 brought the event; earlier versions show their menu untouched.
  if (MajorVersion() >= 12) itemContextMenuDisplay_.Raise(menu, selection);
  return menu;
}

std::shared_ptr<outlook::Namespace> Application::GetNamespace(const std::string& type) const {
  faults_.Check("GetNamespace");
  // Any type other than "MAPI", compared without regard to case, raises error 5.
  if (vb::StrComp(type, "MAPI", vb::vbTextCompare) != 0) vb::Raise(vb::kInvalidProcedureCall);
  return session_;
}

std::shared_ptr<outlook::Namespace> Application::Session() const {
  faults_.Check("Session");
  return session_;
}

std::shared_ptr<outlook::Explorers> Application::Explorers() const {
  faults_.Check("Explorers");
  return explorers_;
}

std::shared_ptr<outlook::Inspectors> Application::Inspectors() const {
  faults_.Check("Inspectors");
  return inspectors_;
}

std::shared_ptr<outlook::Explorer> Application::ActiveExplorer() const {
  faults_.Check("ActiveExplorer");
  return explorers_->Active();
}

std::shared_ptr<outlook::Inspector> Application::ActiveInspector() const {
  faults_.Check("ActiveInspector");
  return inspectors_->Active();
}

// Maps the item type to its object class. It then makes an unsaved item whose first Save goes to
// the default store's default folder that SaveFolderOf picks for that class.
std::shared_ptr<outlook::Item> Application::CreateItem(OlItemType type) {
  faults_.Check("CreateItem");
  const OlObjectClass kind = KindOf(type);
  return session_->NewItem(kind, session_->DefaultStore()->DefaultFolder(SaveFolderOf(kind)));
}

std::shared_ptr<com::Object> Application::CreateObject(const std::string& progId) {
  faults_.Check("CreateObject");
  return com::CreateObject(progId);
}

}  // namespace outlook::memory
