// Loads add-ins the way Outlook does. Registering a deliverable loads its library and calls its
// DllRegisterServer, which writes its registration record (the Outlook add-in key with its
// LoadBehavior) and registers its classes with the ProgID factory. Connecting then makes, for
// every add-in whose LoadBehavior asks to be loaded at start-up, an object of its ProgID and
// calls its connection entry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/object.h"
#include "platform/outlook/application.h"

namespace host {

// Outlook's add-in key under the current user.
inline constexpr const char* kOutlookAddinsKey =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Outlook\\Addins";

// The files that ship with the add-in library: those beside it (its help files, its
// introduction message, its Word template) that registering it installs into the add-in's folder.
std::vector<std::filesystem::path> ShippedFiles(const std::filesystem::path& library);

class AddinLoader {
 public:
  AddinLoader() = default;
  ~AddinLoader();
  AddinLoader(const AddinLoader&) = delete;
  AddinLoader& operator=(const AddinLoader&) = delete;

  // Loads the library and registers it; raises std::runtime_error when it cannot be loaded or
  // has no DllRegisterServer.
  void Register(const std::filesystem::path& library);

  // Connects every add-in registered to load at start-up, handing it the application object.
  // A failing connection entry is reported in the transcript; the others still connect. What
  // is not the add-in's failure (a script stopping in a window the add-in shows as it connects)
  // passes through, the add-in counted as connected so that DisconnectAll lets it go.
  void ConnectAll(std::shared_ptr<outlook::Application> application = nullptr);
  // Calls the disconnection entry of every connected add-in, last connected first.
  void DisconnectAll();

  // The COM add-ins dialog: a person unticks a connected add-in, which is disconnected and no
  // longer loads at start-up, or ticks one again, which connects after start-up and loads at
  // start-up again. False when the add-in already was in that state.
  bool Untick(const std::string& progId);
  bool Tick(const std::string& progId, std::shared_ptr<outlook::Application> application);

  const std::vector<std::string>& Connected() const { return connectedProgIds_; }
  // The connected add-in objects, in the order they connected.
  const std::vector<std::shared_ptr<com::Object>>& ConnectedAddins() const { return connected_; }

 private:
  void Connect(const std::string& progId, std::shared_ptr<outlook::Application> application,
               int connectMode);
  void Disconnect(std::size_t index, int removeMode);
  void SetLoadBehavior(const std::string& progId, std::uint32_t loadBehavior);

  std::vector<void*> libraries_;
  std::vector<std::string> connectedProgIds_;
  std::vector<std::shared_ptr<com::Object>> connected_;
};

}  // namespace host
