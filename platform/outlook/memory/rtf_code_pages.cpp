#include "platform/outlook/memory/rtf_code_pages.h"

#include <cerrno>

#include "platform/vb/utf8.h"
#include "platform/win/ansi.h"

namespace outlook::memory::rtf {

namespace {

// Symbol fonts read as Windows-1252, as they always did.
constexpr struct {
  std::int64_t characterSet;
  std::int64_t codePage;
} kCodePagesOfCharacterSets[] = {
    {0, 1252},   {2, 1252},   {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},
    {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850},
};

// The Windows code pages read here, beside Windows-1252, with the converter's names for them;
// a code page not here reads as Windows-1252, so that a document naming many strange code pages
// costs no search for each of them.
constexpr struct {
  std::int64_t codePage;
  const char* converter;
} kConverterNames[] = {
    {437, "CP437"},   {850, "CP850"},   {852, "CP852"},   {866, "CP866"},       {874, "CP874"},
    {932, "CP932"},   {936, "CP936"},   {949, "CP949"},   {950, "CP950"},       {1250, "CP1250"},
    {1251, "CP1251"}, {1253, "CP1253"}, {1254, "CP1254"}, {1255, "CP1255"},     {1256, "CP1256"},
    {1257, "CP1257"}, {1258, "CP1258"}, {1361, "CP1361"}, {10000, "MACINTOSH"}, {65001, "UTF-8"},
};

const iconv_t kNotOpened = nullptr;
// No converter: the code page is not read here, or it could not be opened (iconv's own value).
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

}  // namespace

std::optional<std::int64_t> CodePageOfCharacterSet(std::int64_t characterSet) {
  for (const auto& each : kCodePagesOfCharacterSets) {
    if (each.characterSet == characterSet) return each.codePage;
  }
  return std::nullopt;
}

CodePageReader::CodePageReader() {
  static_assert(std::size(kConverterNames) == kConverters);
  converters_.fill(kNotOpened);
}

CodePageReader::~CodePageReader() {
  for (const iconv_t converter : converters_) {
    if (converter != kNotOpened && converter != kNoConverter) iconv_close(converter);
  }
}

iconv_t CodePageReader::Converter(std::int64_t codePage) {
  for (std::size_t i = 0; i < kConverters; ++i) {
    if (kConverterNames[i].codePage != codePage) continue;
    if (converters_[i] == kNotOpened) {
      converters_[i] = iconv_open("UTF-8", kConverterNames[i].converter);
    }
    return converters_[i];
  }
  return kNoConverter;
}

void CodePageReader::Append(std::int64_t codePage, std::string_view bytes,
                            std::string& characters) {
  const iconv_t converter = codePage == kWindowsLatin ? kNoConverter : Converter(codePage);
  if (converter == kNoConverter) {
    characters += win::FromAnsi(bytes);
    return;
  }
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a run starts afresh
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[256];
  // What the converter holds back comes out when it is told the run has ended.
  const auto flush = [&] {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    characters.append(buffer, out);
  };
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    const int failure = converted == kFailed ? errno : 0;
    characters.append(buffer, out);
    if (failure == 0 || failure == E2BIG) continue;
    // No character: the bytes the converter holds come first, then U+FFFD for the byte that
    // starts none, and the next byte may start one. A character cut short by the run's end is
    // none either.
    flush();
    vb::AppendUtf8(characters, kReplacement);
    if (failure == EINVAL) break;
    ++in;
    --inLeft;
  }
  flush();
}

}  // namespace outlook::memory::rtf
