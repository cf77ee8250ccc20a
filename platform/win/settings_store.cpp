#include "platform/win/settings_store.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/vb/error.h"
#include "platform/win/file_replacement.h"
#include "platform/win/name_match.h"

namespace win {

namespace {

using Json = nlohmann::ordered_json;

// The store writes an application, a section and a key; a file nested far deeper is refused
// as it is read, since copying and writing the parsed file go as deep as it nests.
constexpr int kMaxDepth = 64;

// The member whose name equals the given one without letter case, or nullptr.
template <typename JsonObject>
auto* FindMember(JsonObject& object, std::string_view name) {
  decltype(&object) found = nullptr;
  if (!object.is_object()) return found;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoringCase(it.key(), name)) return &it.value();
  }
  return found;
}

// The member, made empty under the given name when missing.
Json& MemberOrNew(Json& object, std::string_view name) {
  if (Json* found = FindMember(object, name)) return *found;
  return object[std::string(name)] = Json::object();
}

// The member when it is an object, made empty under the given name when missing; nullptr when
// the file holds something else under that name, which a save must not overwrite.
Json* ObjectMemberOrNew(Json& object, std::string_view name) {
  Json& member = MemberOrNew(object, name);
  return member.is_object() ? &member : nullptr;
}

const Json* FindSection(const Json& settings, std::string_view app, std::string_view section) {
  const Json* application = FindMember(settings, app);
  return application == nullptr ? nullptr : FindMember(*application, section);
}

// Erases the member found without letter case; false when there is none.
bool EraseMember(Json& object, std::string_view name) {
  if (!object.is_object()) return false;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoringCase(it.key(), name)) {
      object.erase(it);
      return true;
    }
  }
  return false;
}

// The file's text. A value that is not well-formed UTF-8 (bytes typed in another code page)
// is written with U+FFFD in place of its bad bytes, as the mailbox is, rather than lost with
// the whole save.
std::string Text(const Json& settings) {
  return settings.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

struct SettingsStore::Settings {
  // {application: {section: {key: value}}}, names kept as first saved.
  Json json = Json::object();
};

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file)), settings_(std::make_unique<Settings>()) {
  std::error_code failed;
  const auto status = std::filesystem::status(file_, failed);
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (status.type() == std::filesystem::file_type::directory) {
    throw std::runtime_error("the settings file " + file_.string() + " is a directory");
  }
  // A file that is there but cannot be read must not be taken for no settings: the first
  // save would then replace it.
  std::ifstream in(file_);
  if (failed || !in) throw std::runtime_error("cannot read the settings file " + file_.string());
  const auto refuseDeepNesting = [this](int depth, Json::parse_event_t event, const Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The depth counts the objects and arrays around the one that opens.
    if (opens && depth >= kMaxDepth) {
      throw std::runtime_error("the settings file " + file_.string() + " nests deeper than " +
                               std::to_string(kMaxDepth) + " levels");
    }
    return true;
  };
  try {
    settings_->json = Json::parse(in, refuseDeepNesting);
  } catch (const Json::exception& error) {
    throw std::runtime_error("cannot read the settings file " + file_.string() + ": " +
                             error.what());
  }
  if (!settings_->json.is_object()) {
    throw std::runtime_error("the settings file " + file_.string() + " holds no object");
  }
}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::GetSetting(std::string_view app, std::string_view section,
                                      std::string_view key, std::string_view defaultValue) const {
  const Json* values = FindSection(settings_->json, app, section);
  const Json* value = values == nullptr ? nullptr : FindMember(*values, key);
  if (value == nullptr || !value->is_string()) return std::string(defaultValue);
  return value->get<std::string>();
}

void SettingsStore::SaveSetting(std::string_view app, std::string_view section,
                                std::string_view key, std::string_view value) {
  if (app.empty() || section.empty() || key.empty()) vb::Raise(vb::kInvalidProcedureCall);
  Settings before = *settings_;
  Json* application = ObjectMemberOrNew(settings_->json, app);
  if (application == nullptr) {
    Fail("the entry \"" + std::string(app) + "\" is not an object");
  }
  Json* values = ObjectMemberOrNew(*application, section);
  if (values == nullptr) {
    Fail("the entry \"" + std::string(app) + "\" / \"" + std::string(section) +
         "\" is not an object");
  }
  if (Json* existing = FindMember(*values, key)) {
    *existing = std::string(value);
  } else {
    (*values)[std::string(key)] = std::string(value);
  }
  WriteOrUndo(std::move(before));
}

void SettingsStore::DeleteSetting(std::string_view app, std::string_view section) {
  Settings before = *settings_;
  Json* application = FindMember(settings_->json, app);
  if (application == nullptr || !EraseMember(*application, section)) {
    vb::Raise(vb::kInvalidProcedureCall);
  }
  WriteOrUndo(std::move(before));
}

void SettingsStore::DeleteSetting(std::string_view app, std::string_view section,
                                  std::string_view key) {
  Settings before = *settings_;
  Json* application = FindMember(settings_->json, app);
  Json* values = application == nullptr ? nullptr : FindMember(*application, section);
  if (values == nullptr || !EraseMember(*values, key)) vb::Raise(vb::kInvalidProcedureCall);
  WriteOrUndo(std::move(before));
}

std::vector<std::pair<std::string, std::string>> SettingsStore::GetAllSettings(
    std::string_view app, std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> all;
  const Json* values = FindSection(settings_->json, app, section);
  if (values == nullptr || !values->is_object()) return all;
  for (auto it = values->begin(); it != values->end(); ++it) {
    if (it.value().is_string()) all.emplace_back(it.key(), it.value().get<std::string>());
  }
  return all;
}

void SettingsStore::WriteOrUndo(Settings before) {
  std::string reason;
  std::error_code status;
  const auto permissions = std::filesystem::status(file_, status).permissions();
  // A read-only file is refused as Windows refuses it, though renaming over it would work here.
  if (!status &&
      (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
    reason = "the file is read-only";
  } else if (std::error_code failed = ReplaceFileContents(file_, Text(settings_->json))) {
    reason = failed.message();
  }
  if (reason.empty()) return;
  // What is kept stays what the file holds.
  *settings_ = std::move(before);
  Fail(reason);
}

void SettingsStore::Fail(const std::string& reason) {
  std::string failure = "could not be saved to " + file_.string() + ": " + reason;
  if (saveFailure_.empty()) saveFailure_ = failure;
  vb::Raise(vb::kInvalidProcedureCall, failure);
}

}  // namespace win
