/*
 * Keeps a stream's content in one of two forms: bytes_, or Unicode text written at the end, held
 * as text_ with textBytes_ counting the bytes it stands for. MakeBytes switches to bytes whenever
 * a member needs them, so SetCharset, the slow paths of WriteText and ReadText, and SaveToFile all
 * leave the stream in byte form. Position counts bytes in either form, and the members that touch
 * content or position first check that the stream is open.
 */
#include "platform/ado/stream.h"

#include <algorithm>
#include <utility>

#include "platform/ado/errors.h"
#include "platform/vb/error.h"
#include "platform/vb/numbers.h"
#include "platform/vb/utf8.h"
#include "platform/win/machine.h"

namespace ado {

void Stream::Open() {
  if (open_) Raise(kObjectOpen, kStreamSource);
  open_ = true;
  bytes_.clear();
  text_.clear();
  textBytes_ = 0;
  position_ = 0;
}

void Stream::Close() {
  CheckOpen();
  open_ = false;
  bytes_.clear();
  text_.clear();
  textBytes_ = 0;
  position_ = 0;
}

void Stream::SetType(StreamTypeEnum type) {
  if (type != adTypeBinary && type != adTypeText) Raise(kWrongArguments, kStreamSource);
  type_ = type;
}

void Stream::SetCharset(std::string_view name) {
  const auto charset = CharsetNamed(name);
  if (!charset) Raise(kWrongArguments, kStreamSource);
  // Any kept text is encoded with the old charset before charset_ changes; otherwise a later
  // MakeBytes would encode it with the new one.
  MakeBytes();  // the bytes stay; what they mean changes
  charset_ = *charset;
  charsetName_ = name;
}

void Stream::WriteText(std::string_view text) {
  CheckText();
  const bool atEnd = KeepsText() ? position_ == textBytes_ : bytes_.empty();
  if (charset_ == ado::Charset::Unicode && atEnd) {
    // From empty the count starts at the mark's size; each UTF-16 unit adds two bytes, so "abc"
    // gives the mark plus 6.
    if (!KeepsText()) textBytes_ = ByteOrderMark(charset_).size();
    textBytes_ += 2 * vb::AppendWellFormedUtf8(text_, text);
    position_ = textBytes_;
    return;
  }
  MakeBytes();
  const std::string encoded = Encode(charset_, text);
  if (bytes_.empty()) {
    bytes_ = ByteOrderMark(charset_);
    position_ = bytes_.size();
  }
  // Overwrites at most up to the end and appends the rest: with ten bytes, position 6 and eight
  // encoded bytes, four are replaced and the stream grows to 14.
  bytes_.replace(position_, std::min(encoded.size(), bytes_.size() - position_), encoded);
  position_ += encoded.size();
}

std::string Stream::ReadText(vb::Long count) {
  CheckText();
  if (count < adReadAll) Raise(kWrongArguments, kStreamSource);
  if (KeepsText() && count == adReadAll) {
    if (position_ == textBytes_) return {};
    // Reading everything from the start or just past the mark hands back the kept text without
    // encoding it.
    if (position_ == 0 || position_ == ByteOrderMark(charset_).size()) {
      position_ = textBytes_;
      return text_;
    }
  }
  MakeBytes();
  const std::string_view mark = ByteOrderMark(charset_);
  if (position_ == 0 && !mark.empty() && std::string_view(bytes_).starts_with(mark)) {
    position_ = mark.size();
  }
  std::size_t used = 0;
  // Decode stops after count characters and reports in used how many bytes it took.
  std::string text = Decode(charset_, std::string_view(bytes_).substr(position_), count, used);
  position_ += used;
  return text;
}

vb::Long Stream::Position() const {
  CheckOpen();
  return vb::LongFromSize(position_);
}

void Stream::SetPosition(vb::Long position) {
  CheckOpen();
  if (position < 0 || position > Size()) {
    Raise(kWrongArguments, kStreamSource);
  }
  position_ = static_cast<std::size_t>(position);
}

vb::Long Stream::Size() const {
  CheckOpen();
  return vb::LongFromSize(KeepsText() ? textBytes_ : bytes_.size());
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
  MakeBytes();
  // A failed write becomes 3004; the existence check runs before MakeBytes, so a refused save
  // leaves kept text as it was.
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
  // The file is read into a local first, so a failed read leaves content and position untouched.
  bytes_ = std::move(bytes);
  text_.clear();
  textBytes_ = 0;
  position_ = 0;
}

void Stream::MakeBytes() {
  if (!KeepsText()) return;
  bytes_ = ByteOrderMark(charset_);
  bytes_ += Encode(charset_, text_);
  text_.clear();
  textBytes_ = 0;
}

void Stream::CheckOpen() const {
  if (!open_) Raise(kObjectClosed, kStreamSource);
}

void Stream::CheckText() const {
  CheckOpen();
  if (type_ != adTypeText) Raise(kNotAllowedInContext, kStreamSource);
}

}  // namespace ado
