// ado::Stream: ADO's Stream, in memory, holding bytes. Text goes in and out through the
// stream's Charset ("Unicode" unless set otherwise); Position and Size count bytes, and text
// written into an empty Unicode or UTF-8 stream starts with a byte order mark, which reading
// from position 0 skips. Files are Windows paths on the current machine's file system.
//
// The usual use of a Unicode stream (text written in one go or at the end, then read whole
// from the start) never needs its bytes: the stream keeps such text as it is given and makes
// the bytes only when something asks for them.
#pragma once

#include <string>
#include <string_view>

#include "platform/ado/charset.h"
#include "platform/ado/constants.h"
#include "platform/com/object.h"
#include "platform/vb/integer_types.h"

namespace ado {

class Stream : public com::Object {
 public:
  // An empty stream; 3705 when it is open already.
  void Open();
  void Close();  // drops the content; 3704 when closed, as every other member but the setters
  ObjectStateEnum State() const { return open_ ? adStateOpen : adStateClosed; }

  StreamTypeEnum Type() const { return type_; }
  void SetType(StreamTypeEnum type);
  const std::string& Charset() const { return charsetName_; }
  // 3001 for a character set this stand-in does not know.
  void SetCharset(std::string_view name);

  // Writes at the position, over what lies there, and moves the position past the text.
  // Text members raise 3219 on a binary stream.
  void WriteText(std::string_view text);
  // `count` characters from the position (adReadAll: the rest).
  std::string ReadText(vb::Long count = adReadAll);

  vb::Long Position() const;
  void SetPosition(vb::Long position);  // 3001 outside 0..Size
  vb::Long Size() const;

  // Writes every byte to the file. 3004 when the file exists and the option is
  // adSaveCreateNotExist, or when the file cannot be written.
  void SaveToFile(std::string_view path, SaveOptionsEnum options = adSaveCreateNotExist);
  // Replaces the content with the file's bytes, position 0; 3002 when it cannot be read.
  void LoadFromFile(std::string_view path);

 private:
  void CheckOpen() const;
  void CheckText() const;
  // Whether the content is kept as text; it then is the byte order mark and the text in UTF-16.
  bool KeepsText() const { return textBytes_ > 0; }
  // The content as bytes from now on.
  void MakeBytes();

  bool open_ = false;
  StreamTypeEnum type_ = adTypeText;
  std::string charsetName_ = "Unicode";
  ado::Charset charset_ = ado::Charset::Unicode;
  std::string bytes_;
  std::string text_;           // well-formed UTF-8, while the stream keeps text
  std::size_t textBytes_ = 0;  // the size of that text's bytes, mark included; 0 otherwise
  std::size_t position_ = 0;
};

}  // namespace ado
