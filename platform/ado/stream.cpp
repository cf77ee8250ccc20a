#include "ado/stream.h"

#include <algorithm>
#include <utility>

#include "ado/errors.h"
#include "vb/error.h"
#include "win/machine.h"

namespace ado {

void Stream::Open() {
  if (open_) Raise(kObjectOpen, kStreamSource);
  open_ = true;
  bytes_.clear();
  position_ = 0;
}

void Stream::Close() {
  CheckOpen();
  open_ = false;
  bytes_.clear();
  position_ = 0;
}

void Stream::SetType(StreamTypeEnum type) {
  if (type != adTypeBinary && type != adTypeText) Raise(kWrongArguments, kStreamSource);
  type_ = type;
}

void Stream::SetCharset(std::string_view name) {
  const auto charset = CharsetNamed(name);
  if (!charset) Raise(kWrongArguments, kStreamSource);
  charset_ = *charset;
  charsetName_ = name;
}

void Stream::WriteText(std::string_view text) {
  CheckText();
  const std::string encoded = Encode(charset_, text);
  if (bytes_.empty()) {
    bytes_ = ByteOrderMark(charset_);
    position_ = bytes_.size();
  }
  bytes_.replace(position_, std::min(encoded.size(), bytes_.size() - position_), encoded);
  position_ += encoded.size();
}

std::string Stream::ReadText(long count) {
  CheckText();
  if (count < adReadAll) Raise(kWrongArguments, kStreamSource);
  const std::string_view mark = ByteOrderMark(charset_);
  if (position_ == 0 && !mark.empty() && std::string_view(bytes_).starts_with(mark)) {
    position_ = mark.size();
  }
  std::size_t used = 0;
  std::string text = Decode(charset_, std::string_view(bytes_).substr(position_), count, used);
  position_ += used;
  return text;
}

long Stream::Position() const {
  CheckOpen();
  return static_cast<long>(position_);
}

void Stream::SetPosition(long position) {
  CheckOpen();
  if (position < 0 || static_cast<std::size_t>(position) > bytes_.size()) {
    Raise(kWrongArguments, kStreamSource);
  }
  position_ = static_cast<std::size_t>(position);
}

long Stream::Size() const {
  CheckOpen();
  return static_cast<long>(bytes_.size());
}

void Stream::SaveToFile(std::string_view path, SaveOptionsEnum options) {
  CheckOpen();
  if (options != adSaveCreateNotExist && options != adSaveCreateOverWrite) {
    Raise(kWrongArguments, kStreamSource);
  }
  win::FileSystem& files = win::CurrentMachine().Files();
  if (options == adSaveCreateNotExist && files.FileExists(path)) {
    Raise(kWriteToFileFailed, kStreamSource);
  }
  try {
    files.WriteAll(path, bytes_);
  } catch (const vb::Error&) {
    Raise(kWriteToFileFailed, kStreamSource);
  }
}

void Stream::LoadFromFile(std::string_view path) {
  CheckOpen();
  std::string bytes;
  try {
    bytes = win::CurrentMachine().Files().ReadAllBytes(path);
  } catch (const vb::Error&) {
    Raise(kFileCouldNotBeOpened, kStreamSource);
  }
  bytes_ = std::move(bytes);
  position_ = 0;
}

void Stream::CheckOpen() const {
  if (!open_) Raise(kObjectClosed, kStreamSource);
}

void Stream::CheckText() const {
  CheckOpen();
  if (type_ != adTypeText) Raise(kNotAllowedInContext, kStreamSource);
}

}  // namespace ado
