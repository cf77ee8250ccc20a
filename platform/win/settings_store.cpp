#include "platform/win/settings_store.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/vb/error.h"
#include "platform/win/name_match.h"

namespace win {

namespace {

using Json = nlohmann::ordered_json;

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

const Json* FindSection(const Json& settings, std::string_view app, std::string_view section) {
  const Json* application = FindMember(settings, app);
  return application == nullptr ? nullptr : FindMember(*application, section);
}

// Erases the member found without letter case; false when there is none.
bool EraseMember(Json& object, std::string_view name) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoringCase(it.key(), name)) {
      object.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace

struct SettingsStore::Settings {
  // {application: {section: {key: value}}}, names kept as first saved.
  Json json = Json::object();
};

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file)), settings_(std::make_unique<Settings>()) {
  std::ifstream in(file_);
  if (!in) return;
  try {
    settings_->json = Json::parse(in);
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
  Json& values = MemberOrNew(MemberOrNew(settings_->json, app), section);
  if (Json* existing = FindMember(values, key)) {
    *existing = std::string(value);
  } else {
    values[std::string(key)] = std::string(value);
  }
  Write();
}

void SettingsStore::DeleteSetting(std::string_view app, std::string_view section) {
  Json* application = FindMember(settings_->json, app);
  if (application == nullptr || !EraseMember(*application, section)) {
    vb::Raise(vb::kInvalidProcedureCall);
  }
  Write();
}

void SettingsStore::DeleteSetting(std::string_view app, std::string_view section,
                                  std::string_view key) {
  Json* application = FindMember(settings_->json, app);
  Json* values = application == nullptr ? nullptr : FindMember(*application, section);
  if (values == nullptr || !EraseMember(*values, key)) vb::Raise(vb::kInvalidProcedureCall);
  Write();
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

void SettingsStore::Write() const {
  std::ofstream out(file_, std::ios::trunc);
  out << settings_->json.dump(2) << '\n';
  if (!out) throw std::runtime_error("cannot write the settings file " + file_.string());
}

}  // namespace win
