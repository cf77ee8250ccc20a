#include "host/addin_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/com/registry.h"
#include "platform/office/extensibility.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"
#include "platform/win/machine.h"

namespace host {

namespace {
using RegisterServer = long (*)();
constexpr std::uint32_t kLoadAtStartup = 3;
// Unticked in the COM add-ins dialog: registered, not loaded.
constexpr std::uint32_t kLoadOnDemand = 2;

// What an installer puts beside the add-in in its folder: the files that ship with the library
// (its help files, its introduction message, its Word template). They go into the machine's
// add-in folder, where the add-in looks for them; files already there are replaced by the
// shipped ones. They are written as the add-in's own files are, so a link there that leads out
// of the sandbox is refused, and a file that cannot be written stops the start naming it.
void InstallShippedFiles(const std::filesystem::path& library) {
  win::Machine& machine = win::CurrentMachine();
  const std::string addinFolder = machine.Profile().AppPath();
  for (const std::filesystem::path& source : ShippedFiles(library)) {
    const std::string file = addinFolder + "\\" + source.filename().string();
    std::ifstream shipped(source, std::ios::binary);
    if (!shipped) throw std::runtime_error("cannot read the add-in's file " + source.string());
    const std::string bytes{std::istreambuf_iterator<char>(shipped), {}};
    try {
      // A file already as shipped is left alone: a start writes nothing it need not.
      if (machine.Files().FileExists(file) && machine.Files().ReadAllBytes(file) == bytes) continue;
      machine.Files().InstallFile(file, bytes);
    } catch (const vb::Error& failure) {
      throw std::runtime_error("cannot install the add-in's file " + file + ": error " +
                               std::to_string(failure.Number()) + ": " + failure.Description());
    }
  }
}

// The add-in's entry in the host's add-in list.
class AddinEntry : public office::COMAddIn {
 public:
  explicit AddinEntry(std::string progId) : progId_(std::move(progId)) {}
  std::string ProgId() const override { return progId_; }

 private:
  std::string progId_;
};
}  // namespace

std::vector<std::filesystem::path> ShippedFiles(const std::filesystem::path& library) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(library.parent_path(), error)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".msg" && extension != ".chm" && extension != ".dot")) continue;
    files.push_back(entry.path());
  }
  return files;
}

AddinLoader::~AddinLoader() {
  connected_.clear();
  // The libraries stay loaded: objects they made may still be referenced elsewhere, and the
  // process ends soon after.
}

void AddinLoader::Register(const std::filesystem::path& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    throw std::runtime_error("cannot load the add-in " + library.string() + ": " + dlerror());
  }
  libraries_.push_back(handle);
  auto registerServer = reinterpret_cast<RegisterServer>(dlsym(handle, "DllRegisterServer"));
  if (registerServer == nullptr) {
    throw std::runtime_error(library.string() + " is no add-in: it has no DllRegisterServer");
  }
  if (registerServer() != 0) {
    throw std::runtime_error(library.string() + " failed to register itself");
  }
  InstallShippedFiles(library);
}

void AddinLoader::ConnectAll(std::shared_ptr<outlook::Application> application) {
  win::Registry& registry = win::CurrentMachine().Registry();
  for (const std::string& progId : registry.SubKeys(kOutlookAddinsKey)) {
    std::string key = std::string(kOutlookAddinsKey) + "\\" + progId;
    auto loadBehavior = registry.GetValue(key, "LoadBehavior");
    if (!loadBehavior || loadBehavior->number != kLoadAtStartup) continue;
    Connect(progId, application, office::ext_cm_Startup);
  }
}

void AddinLoader::Connect(const std::string& progId,
                          std::shared_ptr<outlook::Application> application, int connectMode) {
  std::shared_ptr<office::IDTExtensibility2> addin;
  try {
    addin = std::dynamic_pointer_cast<office::IDTExtensibility2>(com::CreateObject(progId));
    if (!addin) throw vb::Error(vb::kMemberNotSupported);
    office::CustomArguments custom;
    addin->OnConnection(std::move(application), static_cast<office::ext_ConnectMode>(connectMode),
                        std::make_shared<AddinEntry>(progId), custom);
    connected_.push_back(addin);
    connectedProgIds_.push_back(progId);
    transcript::Record("addin", "connected " + progId);
  } catch (const vb::Error& error) {
    // Outlook reports an add-in that fails to load and goes on without it.
    transcript::Record("addin", "not loaded " + progId + ": error " +
                                    std::to_string(error.Number()) + ": " + error.Description());
  } catch (...) {
    // The person (a script) stopped in what the add-in showed as it connected: it is
    // connected as far as it got, and lets go at the end as a connected one does.
    if (addin) {
      connected_.push_back(addin);
      connectedProgIds_.push_back(progId);
    }
    throw;
  }
}

void AddinLoader::Disconnect(std::size_t index, int removeMode) {
  const auto addin = std::dynamic_pointer_cast<office::IDTExtensibility2>(connected_[index]);
  const std::string progId = connectedProgIds_[index];
  connected_.erase(connected_.begin() + static_cast<std::ptrdiff_t>(index));
  connectedProgIds_.erase(connectedProgIds_.begin() + static_cast<std::ptrdiff_t>(index));
  office::CustomArguments custom;
  try {
    addin->OnDisconnection(static_cast<office::ext_DisconnectMode>(removeMode), custom);
  } catch (const vb::Error& error) {
    transcript::Record("addin", "disconnection of " + progId + " failed: error " +
                                    std::to_string(error.Number()));
  }
  transcript::Record("addin", "disconnected " + progId);
}

void AddinLoader::DisconnectAll() {
  while (!connected_.empty()) Disconnect(connected_.size() - 1, office::ext_dm_HostShutdown);
}

void AddinLoader::SetLoadBehavior(const std::string& progId, std::uint32_t loadBehavior) {
  win::Registry& registry = win::CurrentMachine().Registry();
  registry.SetValue(std::string(kOutlookAddinsKey) + "\\" + progId, "LoadBehavior",
                    win::RegistryValue::Number(loadBehavior));
}

bool AddinLoader::Untick(const std::string& progId) {
  for (std::size_t i = 0; i < connectedProgIds_.size(); ++i) {
    if (connectedProgIds_[i] != progId) continue;
    SetLoadBehavior(progId, kLoadOnDemand);
    Disconnect(i, office::ext_dm_UserClosed);
    return true;
  }
  return false;
}

bool AddinLoader::Tick(const std::string& progId,
                       std::shared_ptr<outlook::Application> application) {
  for (const std::string& connected : connectedProgIds_) {
    if (connected == progId) return false;
  }
  SetLoadBehavior(progId, kLoadAtStartup);
  Connect(progId, std::move(application), office::ext_cm_AfterStartup);
  return true;
}

}  // namespace host
