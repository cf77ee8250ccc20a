#include "engine/category_cache_files.h"

#include <cstdint>

#include "engine/storage_folders.h"
#include "engine/template_lists.h"
#include "platform/ado/stream.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"
#include "platform/win/ansi.h"
#include "platform/win/machine.h"
#include "shell/create_object.h"
#include "shell/shell_globals.h"

namespace {

constexpr std::string_view kStreamProgId = "ADODB.Stream";
constexpr std::string_view kRecordsetProgId = "ADODB.Recordset";

// Far above any category cache this add-in writes, and as much as the rowset reader takes: a
// larger file is not read into memory at all.
constexpr std::int64_t kMaxCacheFileBytes = 16 * 1024 * 1024;

bool TooLargeToBeACache(const std::string& path) {
  win::FileSystem& files = win::CurrentMachine().Files();
  return files.FileExists(path) && files.FileLen(path) > kMaxCacheFileBytes;
}

// A rowset of other columns is no category list, however well formed.
bool IsCategoryList(const ado::Recordset& list) {
  const ado::Fields& fields = list.Fields();
  for (vb::Long index = 0; index < fields.Count(); ++index) {
    const ado::Field field = fields.Item(index);
    if (vb::StrComp(field.Name(), Quillset::kCategoryField, vb::vbTextCompare) == 0) {
      return field.Type() == ado::adVarChar || field.Type() == ado::adVarWChar;
    }
  }
  return false;
}

}  // namespace

namespace basGlobals {

void SaveRSToFile(const std::shared_ptr<ado::Recordset>& list, const std::string& path) {
  try {
    if (!list) vb::Raise(vb::kObjectNotSet);
    const auto stream = shell::CreateObjectAs<ado::Stream>(kStreamProgId);
    stream->Open();
    list->Save(*stream, ado::adPersistXML);
    stream->SetPosition(0);
    const std::string text = stream->ReadText();
    // Print # writes ANSI; characters beyond it are character references already.
    win::CurrentMachine().Files().WriteAll(path, win::ToAnsi(text + vb::vbCrLf));
  } catch (const vb::Error& error) {
    vb::ReportError(error, "basGlobals.SaveRSToFile", shell::AppTitle());
  }
}

bool LoadRSFromFile(std::shared_ptr<ado::Recordset>& list, const std::string& path) {
  // No path (no application-data folder) is no file.
  if (path.empty() || TooLargeToBeACache(path)) return false;
  const std::string text = ReadFile(path);
  if (text.empty()) return false;

  const auto stream = shell::CreateObjectAs<ado::Stream>(kStreamProgId);
  stream->Open();
  stream->WriteText(text);
  stream->SetPosition(0);

  // Read into a list of its own, so that a failed read leaves the caller's list as it was.
  const auto loaded = shell::CreateObjectAs<ado::Recordset>(kRecordsetProgId);
  try {
    loaded->Open(*stream);
    if (!IsCategoryList(*loaded)) return false;
    loaded->RecordCount();
  } catch (const vb::Error&) {
    return false;
  }
  list = loaded;
  return true;
}

}  // namespace basGlobals

namespace Quillset {

std::string CategoryCachePath(std::string_view fileName) {
  const std::string folder = basGlobals::StorageFolder();
  // Never a path on an empty root.
  if (folder.empty()) return {};
  return folder + "\\" + std::string(fileName);
}

}  // namespace Quillset
