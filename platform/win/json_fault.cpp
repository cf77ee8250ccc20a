#include "platform/win/json_fault.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/json/ordered_json.h"

namespace win {

namespace {

// "line 3, column 28" for the byte `at` (from 1); `at` may be one past the end.
std::string PlaceOf(std::string_view text, std::size_t at) {
  const std::size_t lineStart = at == 1 ? 0 : text.rfind('\n', at - 2) + 1;
  const auto line =
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n');
  return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart);
}

// Reads the text through, keeping nothing but where the library refused it and why.
class FaultFinder : public nlohmann::json_sax<json::OrderedJson> {
 public:
  // What the library said of the value it stopped at, when it stopped.
  struct Fault {
    std::size_t position = 0;  // bytes read, the value's last one last
    int id = 0;                // the library's exception number: 406 for a number too large
    std::string token;         // the value's text
  };
  const std::optional<Fault>& Found() const { return fault_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& fault) override {
    fault_ = Fault{position, fault.id, token};
    return false;
  }

 private:
  std::optional<Fault> fault_;
};

// The number's start, so that one of pages makes a message of a line.
std::string NumberQuoted(const std::string& number) {
  constexpr std::size_t kShownDigits = 40;
  if (number.size() <= kShownDigits) return number;
  return number.substr(0, kShownDigits) + "...";
}

}  // namespace

std::string JsonFaultAt(std::string_view text, std::size_t position) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "it is empty";
  // The faulty byte, from 1; past the end when the text stopped too soon.
  const bool cutShort = position > text.size();
  const std::size_t at = cutShort ? text.size() + 1 : std::max<std::size_t>(position, 1);
  const std::string place = PlaceOf(text, at);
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

std::string JsonFaultIn(std::string_view text) {
  FaultFinder finder;
  json::OrderedJson::sax_parse(text, &finder);
  if (!finder.Found()) return "";
  const FaultFinder::Fault& fault = *finder.Found();
  constexpr int kNumberOutOfRange = 406;
  if (fault.id != kNumberOutOfRange) return JsonFaultAt(text, fault.position);
  // The library stops right after the number: its place is where its first byte stands.
  const std::size_t first = fault.position - fault.token.size() + 1;
  return "number overflow parsing '" + NumberQuoted(fault.token) + "' at " + PlaceOf(text, first);
}

}  // namespace win
