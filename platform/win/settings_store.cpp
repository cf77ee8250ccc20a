#include "platform/win/settings_store.h"

#include <algorithm>
#include <fstream>
#include <iterator>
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

// Where the JSON reader stopped, in the settings file's own terms: the line and column of
// `position` (the count of bytes read, the faulty one last), and what stands there.
std::string FaultAt(const std::string& text, std::size_t position) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "it is empty";
  // The faulty byte, from 1; past the end when the text stopped too soon.
  const bool cutShort = position > text.size();
  const std::size_t at = cutShort ? text.size() + 1 : std::max<std::size_t>(position, 1);
  const std::size_t lineStart = at == 1 ? 0 : text.rfind('\n', at - 2) + 1;
  const auto line =
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n');
  const std::string place =
      "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart);
  if (cutShort) return "it ends at " + place + " before its JSON is complete";
  const unsigned char c = static_cast<unsigned char>(text[at - 1]);
  std::string shown(1, static_cast<char>(c));
  if (c < 0x20 || c >= 0x7F) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    shown = std::string("the byte 0x") + kHex[c >> 4] + kHex[c & 0xF];
  } else {
    shown = "\"" + shown + "\"";
  }
  return "JSON cannot have " + shown + " where it stands, at " + place;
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
  // A device or a pipe would be read without end, or wait for ever.
  if (const std::string kind = NotARegularFile(file_); !kind.empty()) {
    throw std::runtime_error("the settings file " + file_.string() + " is " + kind +
                             ", not a regular file");
  }
  // A file that is there but cannot be read must not be taken for no settings: the first
  // save would then replace it.
  std::ifstream in(file_, std::ios::binary);
  if (failed || !in) throw std::runtime_error("cannot read the settings file " + file_.string());
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw std::runtime_error("cannot read the settings file " + file_.string());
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
    settings_->json = Json::parse(text, refuseDeepNesting);
  } catch (const Json::parse_error& error) {
    throw std::runtime_error("the settings file " + file_.string() +
                             " is not JSON: " + FaultAt(text, error.byte));
  } catch (const Json::exception&) {
    // What is left is a number too large to be held.
    throw std::runtime_error("the settings file " + file_.string() +
                             " holds a number too large to read");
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
