#include "platform/win/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>

#include "platform/hashing/keyed_hash.h"
#include "platform/json/ordered_json.h"
#include "platform/json/place_table.h"
#include "platform/vb/error.h"
#include "platform/win/file_lock.h"
#include "platform/win/file_replaceability.h"
#include "platform/win/file_replacement.h"
#include "platform/win/json_fault.h"
#include "platform/win/name_match.h"

namespace win {

namespace {

using Json = json::OrderedJson;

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

// The member when it is an object, made empty under the given name when missing. When the
// file holds something else under that name: nullptr, since a save must not overwrite it;
// or, for this store's own copy, an empty object in its place.
Json* ObjectMemberOrNew(Json& object, std::string_view name, bool replaceOther) {
  Json* member = FindMember(object, name);
  if (member == nullptr) return &(object[std::string(name)] = Json::object());
  if (!member->is_object()) {
    if (!replaceOther) return nullptr;
    *member = Json::object();
  }
  return member;
}

// Erases the member found without letter case, if any.
void EraseMember(Json& object, std::string_view name) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoringCase(it.key(), name)) {
      object.erase(it);
      return;
    }
  }
}

// The file's text. A value that is not well-formed UTF-8 (bytes typed in another code page)
// is written with U+FFFD in place of its bad bytes, as the mailbox is, rather than lost with
// the whole save.
std::string Text(const Json& settings) {
  return settings.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

// The file's bytes, none when there is no file; a file that cannot be read raises
// std::runtime_error naming it.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file) {
  std::error_code failed;
  const auto status = std::filesystem::status(file, failed);
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (status.type() == std::filesystem::file_type::directory) {
    throw std::runtime_error("the settings file " + file.string() + " is a directory");
  }
  // A device or a pipe would be read without end, or wait for ever.
  if (const std::string kind = NotARegularFile(file); !kind.empty()) {
    throw std::runtime_error("the settings file " + file.string() + " is " + kind +
                             ", not a regular file");
  }
  // A file that is there but cannot be read must not be taken for no settings: the first
  // save would then replace it.
  std::ifstream in(file, std::ios::binary);
  if (failed || !in) throw std::runtime_error("cannot read the settings file " + file.string());
  std::string text{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw std::runtime_error("cannot read the settings file " + file.string());
  return text;
}

// The settings the bytes hold, none when there is no file; bytes that cannot be read as
// settings raise std::runtime_error naming the file.
Json ParseSettings(const std::optional<std::string>& text, const std::filesystem::path& file) {
  if (!text) return Json::object();
  const auto refuseDeepNesting = [&file](int depth, Json::parse_event_t event, const Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The depth counts the objects and arrays around the one that opens.
    if (opens && depth >= kMaxDepth) {
      throw std::runtime_error("the settings file " + file.string() + " nests deeper than " +
                               std::to_string(kMaxDepth) + " levels");
    }
    return true;
  };
  Json settings;
  try {
    settings = Json::parse(*text, refuseDeepNesting);
  } catch (const Json::exception&) {
    // A fault of syntax, or a number too large to be held, which the library does not place.
    throw std::runtime_error("the settings file " + file.string() +
                             " is not JSON: " + JsonFaultIn(*text));
  }
  if (!settings.is_object()) {
    throw std::runtime_error("the settings file " + file.string() + " holds no object");
  }
  return settings;
}

// What tells the file at a path from the one read before, for the price of one stat: a save
// puts a new file in place (another inode), and a file written over in place changes its size or
// its times; but not its times when it is written within the same tick of a coarse clock (see
// MayChangeUnseen).
struct FileStamp {
  int error = 0;  // why there is no file to stamp (ENOENT: none at all)
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileStamp& other) const {
    const auto same = [](const timespec& a, const timespec& b) {
      return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return error == other.error && device == other.device && inode == other.inode &&
           size == other.size && same(modified, other.modified) && same(changed, other.changed);
  }
};

bool wholeSecondFileTimes = false;

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat status {};
  FileStamp stamp;
  if (::stat(file.c_str(), &status) != 0) {
    stamp.error = errno;
    return stamp;
  }
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.size = status.st_size;
  stamp.modified = status.st_mtim;
  stamp.changed = status.st_ctim;
  if (wholeSecondFileTimes) stamp.modified.tv_nsec = stamp.changed.tv_nsec = 0;
  return stamp;
}

// The time now by the clock the kernel stamps files with: a write begun after this moment bears
// a time no earlier.
timespec Now() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Nanoseconds by a clock that only goes forward, read as cheaply as the coarse one: what is put
// off by it is not put off further when the wall clock is set back.
std::int64_t SteadyCoarseNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return Nanoseconds(now);
}

// Whether a change made in place after `moment` may bear the very times the file bore then, so
// that its stamp does not tell it: while the file's modification time is not a whole tick of
// the coarsest file clock older than that moment, as a version-control system takes an index
// entry as racily clean. The tick is 2 seconds, the step of FAT's times; file systems that keep
// whole seconds are covered with room to spare.
bool MayChangeUnseen(const FileStamp& stamp, const timespec& moment) {
  constexpr std::int64_t kTickSeconds = 2;
  if (stamp.error != 0) return false;  // no file: one made later is seen
  const std::int64_t tickPast = static_cast<std::int64_t>(stamp.modified.tv_sec) + kTickSeconds;
  return tickPast > moment.tv_sec ||
         (tickPast == moment.tv_sec && stamp.modified.tv_nsec > moment.tv_nsec);
}

// A hash of the name that letter case does not change, computed without a folded copy. Keys
// come from the file, which another program may have written: the hash is keyed, so no one can
// make keys that share one place.
std::size_t FoldedHash(std::string_view name) {
  return static_cast<std::size_t>(hashing::KeyedHashFoldingAsciiCase(name));
}

// A read-only file is refused as Windows refuses it, though renaming over it would work here;
// the mode is what counts, since the superuser may write any file.
bool IsReadOnly(const std::filesystem::path& file) {
  std::error_code status;
  const auto permissions = std::filesystem::status(file, status).permissions();
  if (status) return false;  // no file yet
  return (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none ||
         (::access(file.c_str(), W_OK) != 0 && errno == EACCES);
}

}  // namespace

// One value set, or a key or a whole section deleted, by this store.
struct SettingsStore::Change {
  std::string app;
  std::string section;
  std::optional<std::string> key;    // none: the whole section is deleted
  std::optional<std::string> value;  // none: the key is deleted

  // Whether this change makes the earlier one moot: the same key set or deleted again, or its
  // whole section deleted.
  bool Overrides(const Change& earlier) const {
    if (!EqualsIgnoringCase(app, earlier.app) || !EqualsIgnoringCase(section, earlier.section)) {
      return false;
    }
    if (!key) return true;  // the whole section deleted
    return earlier.key && EqualsIgnoringCase(*key, *earlier.key);
  }

  // Makes the change in the settings; the reason when the settings hold something other than
  // an object where it leads, unless `replaceOther` puts an object there.
  std::string ApplyTo(Json& settings, bool replaceOther) const {
    if (!value) {  // a deletion: there is nothing to do where it is gone already
      Json* application = FindMember(settings, app);
      if (application == nullptr) return {};
      if (!key) {
        EraseMember(*application, section);
      } else if (Json* values = FindMember(*application, section)) {
        EraseMember(*values, *key);
      }
      return {};
    }
    Json* application = ObjectMemberOrNew(settings, app, replaceOther);
    if (application == nullptr) return "the entry \"" + app + "\" is not an object";
    Json* values = ObjectMemberOrNew(*application, section, replaceOther);
    if (values == nullptr) {
      return "the entry \"" + app + "\" / \"" + section + "\" is not an object";
    }
    if (Json* existing = FindMember(*values, *key)) {
      *existing = *value;
    } else {
      (*values)[*key] = *value;
    }
    return {};
  }
};

struct SettingsStore::Settings {
  // {application: {section: {key: value}}}, names kept as first saved: the file as this store
  // last read it, with this store's changes that the file does not hold yet.
  Json json = Json::object();
  // This store's changes that the file does not hold yet, in the order they were made.
  std::vector<Change> unwritten;
  // The file this store last read, stamped before it was read: a file replaced between the two
  // is only read once more.
  FileStamp stamp;
  // The bytes last read (or written), kept while the stamp may not tell a change made since
  // (MayChangeUnseen): the file's bytes are then compared with them.
  std::optional<std::string> unsureText;
  // When the bytes may next be compared with unsureText, by the steady coarse clock
  // (SteadyCoarseNanoseconds): a session reading many values in a row compares them at most
  // once a tick of that clock and spends at most a twentieth of its time on it, however large
  // the file; without that, each read would cost the whole file. A change made meanwhile is
  // seen at the next comparison, as unsureText is kept until one finds the file's time a whole
  // tick older.
  std::int64_t nextComparison = 0;
  // Operations open (OneOperation), and whether the file was looked at within them.
  int operations = 0;
  bool lookedAtInOperation = false;

  // The settings as the file stands, read when it bore the stamp, with this store's changes
  // that the file does not hold yet: they count for the session whatever the file holds.
  void TakeFile(Json file, FileStamp read, const timespec& moment,
                std::optional<std::string> text) {
    json = std::move(file);
    for (const Change& change : unwritten) change.ApplyTo(json, true);
    Stamp(read, moment, std::move(text));
    index.reset();
  }

  // The file as it bore the stamp at `moment` held the text.
  void Stamp(FileStamp read, const timespec& moment, std::optional<std::string> text) {
    stamp = read;
    unsureText.reset();
    if (text && MayChangeUnseen(read, moment)) unsureText = std::move(text);
  }

  // Each section's members by their names without letter case, the first of a name winning as
  // a search would: made when first read after a change, so that a read costs no walk.
  struct Section {
    const Json* values = nullptr;  // none when the entry is not an object, which holds no key
    std::vector<std::pair<std::string_view, const Json*>> members;
    json::PlaceTable table;

    const Json* Find(std::string_view name) const {
      const auto named = [&](std::size_t at) {
        return EqualsIgnoringCase(members[at].first, name);
      };
      const std::size_t place = table.Find(FoldedHash(name), named);
      return place == json::PlaceTable::kNowhere ? nullptr : members[place].second;
    }
  };
  // Application and section names come from the file too, so these are keyed as well.
  template <class Value>
  using NamedBy = std::unordered_map<std::string, Value, hashing::KeyedTextHash>;
  using Sections = NamedBy<Section>;
  mutable std::optional<NamedBy<Sections>> index;

  const Section* FindSection(std::string_view app, std::string_view section) const {
    if (!index) index = MakeIndex();
    const auto application = index->find(AsciiLower(app));
    if (application == index->end()) return nullptr;
    const auto found = application->second.find(AsciiLower(section));
    return found == application->second.end() ? nullptr : &found->second;
  }

  NamedBy<Sections> MakeIndex() const {
    NamedBy<Sections> made;
    for (const auto& [appName, application] : json.items()) {
      const auto [sections, newApp] = made.try_emplace(AsciiLower(appName));
      if (!newApp || !application.is_object()) continue;
      for (const auto& [sectionName, values] : application.items()) {
        const auto [section, newSection] = sections->second.try_emplace(AsciiLower(sectionName));
        if (!newSection || !values.is_object()) continue;
        Section& indexed = section->second;
        indexed.values = &values;
        indexed.table.MakeRoomFor(values.size());
        for (const auto& [keyName, value] : values.items()) {
          if (indexed.Find(keyName) != nullptr) continue;
          indexed.members.emplace_back(keyName, &value);
          indexed.table.Put(indexed.members.size() - 1, FoldedHash(keyName));
        }
      }
    }
    return made;
  }
};

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file)), settings_(std::make_unique<Settings>()) {
  const timespec moment = Now();
  const FileStamp stamp = StampOf(file_);
  std::optional<std::string> text = ReadSettingsText(file_);
  Json read = ParseSettings(text, file_);
  settings_->TakeFile(std::move(read), stamp, moment, std::move(text));
}

SettingsStore::~SettingsStore() = default;

std::filesystem::path SettingsStore::LockFile() const {
  return LinkTarget(file_).string() + ".save-lock";
}

void SettingsStore::CheckCanBeSaved() const {
  const std::filesystem::path target = LinkTarget(file_);
  // Read-only by its mode as the saves refuse it; then whatever else would refuse the new file
  // renamed over it (a mark, a sticky folder, a mount), which the saves would only meet.
  std::string why = IsReadOnly(target) ? "it is read-only" : WhyNotReplaceable(file_, target);
  if (why.empty()) {
    if (const FileLock lock(LockFile(), LockWait::kWait); !lock.Held()) why = lock.Failure();
  }
  if (!why.empty()) {
    throw std::runtime_error("cannot write the settings file " + file_.string() + ": " + why);
  }
}

void SettingsStore::ReadAgainWhenChanged() const {
  Settings& settings = *settings_;
  if (settings.operations > 0) {
    if (settings.lookedAtInOperation) return;
    settings.lookedAtInOperation = true;
  }
  const timespec moment = Now();
  const std::int64_t steadyMoment = SteadyCoarseNanoseconds();
  const FileStamp now = StampOf(file_);
  const bool sameStamp = now == settings.stamp;
  if (sameStamp && !settings.unsureText) return;
  if (sameStamp && steadyMoment < settings.nextComparison) return;
  timespec started{};
  ::clock_gettime(CLOCK_MONOTONIC, &started);
  std::optional<std::string> text;
  try {
    text = ReadSettingsText(file_);
  } catch (const std::runtime_error&) {
    // Another writer's file that cannot be read: the values last read stay until the file
    // changes again.
    settings.Stamp(now, moment, std::nullopt);
    return;
  }
  if (sameStamp && text == settings.unsureText) {
    // Unchanged; and once its time is a tick older than now, the stamp tells from here on.
    settings.Stamp(now, moment, std::move(text));
    timespec ended{};
    ::clock_gettime(CLOCK_MONOTONIC, &ended);
    const std::int64_t cost = Nanoseconds(ended) - Nanoseconds(started);
    settings.nextComparison = steadyMoment + std::max<std::int64_t>(1, 20 * cost);
    return;
  }
  try {
    Json read = ParseSettings(text, file_);
    settings.TakeFile(std::move(read), now, moment, std::move(text));
  } catch (const std::runtime_error&) {
    // Another writer's file that cannot be read as settings: as above.
    settings.Stamp(now, moment, std::move(text));
  }
}

SettingsStore::OneOperation::OneOperation(const SettingsStore& store) : store_(store) {
  if (store_.settings_->operations++ == 0) store_.settings_->lookedAtInOperation = false;
}

SettingsStore::OneOperation::~OneOperation() {
  --store_.settings_->operations;
}

WholeSecondFileTimes::WholeSecondFileTimes() {
  wholeSecondFileTimes = true;
}

WholeSecondFileTimes::~WholeSecondFileTimes() {
  wholeSecondFileTimes = false;
}

std::string SettingsStore::GetSetting(std::string_view app, std::string_view section,
                                      std::string_view key, std::string_view defaultValue) const {
  ReadAgainWhenChanged();
  const Settings::Section* values = settings_->FindSection(app, section);
  const Json* value = values == nullptr ? nullptr : values->Find(key);
  if (value == nullptr || !value->is_string()) return std::string(defaultValue);
  return value->get<std::string>();
}

void SettingsStore::SaveSetting(std::string_view app, std::string_view section,
                                std::string_view key, std::string_view value) {
  if (app.empty() || section.empty() || key.empty()) vb::Raise(vb::kInvalidProcedureCall);
  Change change{std::string(app), std::string(section), std::string(key), std::string(value)};
  // The value the file holds already changes nothing: counted as this store's own, it would be
  // put back over what another host saves later. A change of the key that the file did not take
  // is no value of the file: saved again, the key is tried again.
  ReadAgainWhenChanged();
  const Settings::Section* values = settings_->FindSection(app, section);
  const Json* stored = values == nullptr ? nullptr : values->Find(key);
  const bool inTheFile =
      stored != nullptr && stored->is_string() && stored->get_ref<const std::string&>() == value &&
      std::none_of(settings_->unwritten.begin(), settings_->unwritten.end(),
                   [&](const Change& earlier) { return change.Overrides(earlier); });
  if (!inTheFile) Record(std::move(change));
}

void SettingsStore::DeleteSetting(std::string_view app, std::string_view section) {
  ReadAgainWhenChanged();
  if (settings_->FindSection(app, section) == nullptr) vb::Raise(vb::kInvalidProcedureCall);
  Record({std::string(app), std::string(section), std::nullopt, std::nullopt});
}

void SettingsStore::DeleteSetting(std::string_view app, std::string_view section,
                                  std::string_view key) {
  ReadAgainWhenChanged();
  const Settings::Section* values = settings_->FindSection(app, section);
  if (values == nullptr || values->Find(key) == nullptr) {
    vb::Raise(vb::kInvalidProcedureCall);
  }
  Record({std::string(app), std::string(section), std::string(key), std::nullopt});
}

std::vector<std::pair<std::string, std::string>> SettingsStore::GetAllSettings(
    std::string_view app, std::string_view section) const {
  ReadAgainWhenChanged();
  std::vector<std::pair<std::string, std::string>> all;
  const Settings::Section* values = settings_->FindSection(app, section);
  if (values == nullptr || values->values == nullptr) return all;
  for (const auto& [key, value] : values->values->items()) {
    if (value.is_string()) all.emplace_back(key, value.get<std::string>());
  }
  return all;
}

std::string SettingsStore::SaveFailure() const {
  if (settings_->unwritten.empty()) return {};
  return "could not be saved to " + file_.string() + ": " + lastFailure_;
}

void SettingsStore::Record(Change change) {
  // The value counts for the session whatever the file takes.
  change.ApplyTo(settings_->json, true);
  settings_->index.reset();
  // An earlier change that this one overrides is not tried again: replayed after it, it would
  // put back what this session has since changed or deleted.
  std::erase_if(settings_->unwritten,
                [&](const Change& earlier) { return change.Overrides(earlier); });
  settings_->unwritten.push_back(std::move(change));
  if (std::string reason = WriteChanges(); !reason.empty()) lastFailure_ = std::move(reason);
}

std::string SettingsStore::WriteChanges() {
  if (IsReadOnly(LinkTarget(file_))) return "the file is read-only";
  // Another host's writes between reading the file and replacing it would be lost.
  const FileLock lock(LockFile(), LockWait::kWait);
  if (!lock.Held()) return lock.Failure();
  // No other store replaces the file while the lock is held: the stamp taken before reading is
  // that of the file read, and the one after writing that of the file written.
  timespec moment = Now();
  FileStamp stamp = StampOf(file_);
  std::optional<std::string> text;
  Json current;
  try {
    text = ReadSettingsText(file_);
    current = ParseSettings(text, file_);
  } catch (const std::runtime_error& unreadable) {
    return unreadable.what();
  }
  std::vector<Change> refused;
  std::string reason;
  for (const Change& change : settings_->unwritten) {
    if (std::string why = change.ApplyTo(current, false); !why.empty()) {
      if (reason.empty()) reason = std::move(why);
      refused.push_back(change);
    }
  }
  if (refused.size() < settings_->unwritten.size()) {
    std::string written = Text(current);
    if (const std::error_code failed = ReplaceFileContents(file_, written)) {
      return failed.message();
    }
    moment = Now();
    stamp = StampOf(file_);
    text = std::move(written);
  }
  settings_->unwritten = std::move(refused);
  // What the other stores saved meanwhile is read with it.
  settings_->TakeFile(std::move(current), stamp, moment, std::move(text));
  return reason;
}

}  // namespace win
