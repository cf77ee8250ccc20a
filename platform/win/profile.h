// The user's profile: the user name and the folders Windows gives the add-in, as Windows
// path texts built from the user name until a test sets one of them (an empty text plays a
// folder the platform cannot give).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace win {

class Profile {
 public:
  const std::string& UserName() const { return userName_; }
  void SetUserName(std::string userName) { userName_ = std::move(userName); }

  std::string UserFolder() const;            // C:\Users\<user>
  std::string ApplicationData() const;       // C:\Users\<user>\AppData\Roaming
  std::string LocalApplicationData() const;  // C:\Users\<user>\AppData\Local
  std::string Documents() const;             // C:\Users\<user>\Documents
  // C:\Users\<user>\AppData\Local\Temp\ with the trailing "\" that GetTempPath gives.
  std::string TempFolder() const;
  // The add-in's own folder (App.Path): C:\Program Files\Scribbet.
  std::string AppPath() const;

  void SetApplicationData(std::string path) { applicationData_ = std::move(path); }
  void SetLocalApplicationData(std::string path) { localApplicationData_ = std::move(path); }
  void SetDocuments(std::string path) { documents_ = std::move(path); }
  void SetTempFolder(std::string path) { tempFolder_ = std::move(path); }
  void SetAppPath(std::string path) { appPath_ = std::move(path); }

  // The environment variables USERNAME, USERPROFILE, APPDATA, LOCALAPPDATA, TEMP and TMP
  // (names without letter case; the temporary folder without its trailing "\"); "" for any
  // other name.
  std::string Environ(std::string_view name) const;

 private:
  std::string userName_ = "jsmith";
  std::optional<std::string> applicationData_;
  std::optional<std::string> localApplicationData_;
  std::optional<std::string> documents_;
  std::optional<std::string> tempFolder_;
  std::optional<std::string> appPath_;
};

}  // namespace win
