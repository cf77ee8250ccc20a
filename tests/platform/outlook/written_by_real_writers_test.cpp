// Mail bodies written by real, independent writers (LibreOffice, AbiWord, pandoc, unrtf; see
// written_by_a_word_processor/regenerate.sh), in every script whose code page the rich-text
// reader knows, with lists, tables, links, footnotes and typographic punctuation: each reads,
// through the stand-in's body conversion, as the text a person reading the mail sees. That text
// is kept by hand beside each document: <name>.txt, or <name>.<ext>.txt where the RTF and the
// HTML of one writer show different text (a list's bullets written as text in one of them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/html/body.h"
#include "platform/html/from_text.h"
#include "platform/html/visible_text.h"
#include "platform/outlook/memory/rtf_text.h"
#include "written_by_real_writers.h"

namespace {

namespace fs = std::filesystem;
using written_by_real_writers::Compared;
using written_by_real_writers::CorpusFolder;
using written_by_real_writers::ExpectedTextOf;
using written_by_real_writers::FileText;

// One document: the writer's folder and the file's name in it.
struct Document {
  std::string writer;
  std::string file;
};

// Shown by its path when a case fails.
void PrintTo(const Document& document, std::ostream* out) {
  *out << document.writer << "/" << document.file;
}

std::vector<Document> Documents() {
  std::vector<Document> documents;
  for (const char* writer : {"abiword", "libreoffice", "pandoc", "unrtf"}) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(CorpusFolder() / writer, error)) {
      const auto extension = entry.path().extension();
      if (extension == ".rtf" || extension == ".html") {
        documents.push_back({writer, entry.path().filename().string()});
      }
    }
  }
  std::sort(documents.begin(), documents.end(), [](const Document& a, const Document& b) {
    return a.writer != b.writer ? a.writer < b.writer : a.file < b.file;
  });
  return documents;
}

class WrittenByRealWriters : public ::testing::TestWithParam<Document> {};

TEST_P(WrittenByRealWriters, ReadsAsThePersonSeesIt) {
  const Document& document = GetParam();
  const fs::path path = CorpusFolder() / document.writer / document.file;
  const fs::path expectedPath = ExpectedTextOf(path);
  ASSERT_TRUE(fs::exists(expectedPath)) << "no expected text beside " << path;

  const std::string body = FileText(path);
  const std::string read = path.extension() == ".rtf" ? outlook::memory::TextFromRtf(body)
                                                      : html::TextFromHtml(body);
  EXPECT_EQ(Compared(read), Compared(FileText(expectedPath))) << path;
}

// Each case is named for its writer and document, e.g. "libreoffice_greek_rtf".
std::string DocumentName(const ::testing::TestParamInfo<Document>& info) {
  std::string name = info.param.writer + "_" + info.param.file;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Documents, WrittenByRealWriters, ::testing::ValuesIn(Documents()),
                         DocumentName);

// The corpus is there and every writer wrote each mail of sources/ into it, in each of its
// formats: an empty list would pass silently, and so would a writer left out when the corpus was
// written again.
TEST(WrittenByRealWritersCorpus, HoldsEachWritersDocumentsOfEveryMail) {
  const std::vector<Document> documents = Documents();
  auto has = [&](const std::string& writer, const std::string& file) {
    return std::any_of(documents.begin(), documents.end(),
                       [&](const Document& d) { return d.writer == writer && d.file == file; });
  };
  int mails = 0;
  for (const auto& entry : fs::directory_iterator(CorpusFolder() / "sources")) {
    const std::string name = entry.path().stem().string();
    ++mails;
    for (const char* writer : {"abiword", "libreoffice", "pandoc"}) {
      EXPECT_TRUE(has(writer, name + ".rtf")) << writer << "/" << name;
      EXPECT_TRUE(has(writer, name + ".html")) << writer << "/" << name;
    }
    // unrtf's HTML of LibreOffice's rich text and of AbiWord's.
    EXPECT_TRUE(has("unrtf", name + ".html")) << name;
    EXPECT_TRUE(has("unrtf", name + ".from_abiword.html")) << name;
  }
  EXPECT_GE(mails, 20);
}

}  // namespace
