// A compiled HTML Help file (.chm), read as HTML Help reads it: the pages it holds and the one it
// opens at.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct chmFile;

namespace win {

class CompiledHelp {
 public:
  // Nothing when the file cannot be read as a help file.
  static std::optional<CompiledHelp> Open(const std::filesystem::path& file);

  // Whether the file holds a page at that path ("Tutorial/Tutorial.htm", with or without a
  // leading "/"); letter case does not count, as in HTML Help. A folder is no page.
  bool HasPage(std::string_view path) const;
  // The page the file opens at when no topic is asked for (its default topic); empty when it
  // names none.
  std::string StartPage() const;

 private:
  struct Close {
    void operator()(chmFile* file) const;
  };
  explicit CompiledHelp(chmFile* file) : file_(file) {}

  std::unique_ptr<chmFile, Close> file_;
};

}  // namespace win
