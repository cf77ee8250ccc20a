// Outlook's side of the ribbon: which ribbon id each window asks for, and when. From version 12
// (2007) on an item window loads its ribbon when it is first displayed; from version 14 (2010)
// on so does a main window. Windows already open when the add-in connected get theirs at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/com/connection.h"
#include "platform/office/memory/ribbon_host.h"
#include "platform/outlook/item.h"
#include "platform/outlook/memory/application.h"

namespace outlook::memory {

class Explorer;
class Inspector;

class OutlookRibbons {
 public:
  // `addin` implements office::IRibbonExtensibility.
  OutlookRibbons(std::shared_ptr<Application> outlook, std::shared_ptr<com::Object> addin);

  office::memory::RibbonHost& Host() { return host_; }

  // The ribbon id of an item window: "Microsoft.Outlook.Mail.Compose" for a mail not sent yet,
  // "Microsoft.Outlook.Mail.Read" for one sent or received, and so on; empty for a kind of
  // item whose window has no ribbon here (a note).
  static std::string RibbonIdOf(const outlook::Item& item);
  static constexpr const char* kExplorerRibbonId = "Microsoft.Outlook.Explorer";

 private:
  void ShowOn(const std::shared_ptr<Inspector>& inspector);
  void ShowOn(const std::shared_ptr<Explorer>& explorer);

  std::shared_ptr<Application> outlook_;
  office::memory::RibbonHost host_;
  std::vector<com::Connection> connections_;
};

}  // namespace outlook::memory
