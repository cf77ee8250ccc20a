// Outlook as the template window's refresh reaches it, telling a test each time an item is
// opened through a MAPI namespace it hands out: what lets a test act at the refresh's yield
// after a chosen row.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/outlook/application.h"
#include "platform/outlook/namespace.h"

namespace template_window_test {

// The MAPI namespace as the refresh reaches it: tells the test each time an item is opened.
class WatchedNamespace : public outlook::Namespace {
 public:
  // Wraps a real namespace; every call is passed to it, and only item opening also runs the
  // callback.
  WatchedNamespace(std::shared_ptr<outlook::Namespace> inner, std::function<void()> onOpen)
      : inner_(std::move(inner)), onOpen_(std::move(onOpen)) {}
  std::shared_ptr<outlook::Folder> GetFolderFromID(const std::string& entryId,
                                                   const std::string& storeId) const override {
    return inner_->GetFolderFromID(entryId, storeId);
  }
  std::shared_ptr<outlook::Item> GetItemFromID(const std::string& entryId,
                                               const std::string& storeId) const override {
    // The callback runs before the inner lookup, so whatever the test does there happens before
    // this item is handed back to the caller.
    onOpen_();
    return inner_->GetItemFromID(entryId, storeId);
  }
  std::shared_ptr<outlook::Folder> GetDefaultFolder(
      outlook::OlDefaultFolders folder) const override {
    return inner_->GetDefaultFolder(folder);
  }
  std::shared_ptr<outlook::Folders> Folders() const override { return inner_->Folders(); }
  std::shared_ptr<outlook::Recipient> CurrentUser() const override { return inner_->CurrentUser(); }
  std::shared_ptr<outlook::MapiObject> MAPIOBJECT() const override { return inner_->MAPIOBJECT(); }

 private:
  std::shared_ptr<outlook::Namespace> inner_;
  // Called with no arguments on each GetItemFromID; it must hold a target, since calling an empty
  // std::function throws std::bad_function_call.
  std::function<void()> onOpen_;
};

// Passes every call to the wrapped application unchanged, except GetNamespace, whose result is
// wrapped so that its item openings reach the same callback.
class WatchedApplication : public outlook::Application {
 public:
  WatchedApplication(std::shared_ptr<outlook::Application> inner, std::function<void()> onOpen)
      : inner_(std::move(inner)), onOpen_(std::move(onOpen)) {}
  std::string Version() const override { return inner_->Version(); }
  std::shared_ptr<outlook::Namespace> GetNamespace(const std::string& type) const override {
    // Each call builds a new wrapper around the namespace just obtained, each holding its own copy
    // of the callback.
    return std::make_shared<WatchedNamespace>(inner_->GetNamespace(type), onOpen_);
  }
  // Session hands back the inner namespace directly, so items opened through it do not run the
  // callback.
  std::shared_ptr<outlook::Namespace> Session() const override { return inner_->Session(); }
  std::shared_ptr<outlook::Explorers> Explorers() const override { return inner_->Explorers(); }
  std::shared_ptr<outlook::Inspectors> Inspectors() const override { return inner_->Inspectors(); }
  std::shared_ptr<outlook::Explorer> ActiveExplorer() const override {
    return inner_->ActiveExplorer();
  }
  std::shared_ptr<outlook::Inspector> ActiveInspector() const override {
    return inner_->ActiveInspector();
  }
  std::shared_ptr<outlook::Item> CreateItem(outlook::OlItemType type) override {
    return inner_->CreateItem(type);
  }
  std::shared_ptr<com::Object> CreateObject(const std::string& progId) override {
    return inner_->CreateObject(progId);
  }
  com::Event<std::shared_ptr<office::CommandBar>, std::shared_ptr<outlook::Selection>>&
  ItemContextMenuDisplay() override {
    // The events are the inner application's own objects, returned by reference, so any handler
    // connected through the wrapper is connected to the inner application.
    return inner_->ItemContextMenuDisplay();
  }
  com::Event<std::shared_ptr<outlook::Item>, bool&>& ItemSend() override {
    return inner_->ItemSend();
  }
  com::Event<>& Startup() override { return inner_->Startup(); }

 private:
  std::shared_ptr<outlook::Application> inner_;
  std::function<void()> onOpen_;
};

}  // namespace template_window_test
