#include "engine/append_template_records.h"

#include "engine/template_lists.h"
#include "platform/vb/failure.h"
#include "platform/vb/text.h"

namespace basGlobals {

namespace {

// A shared subject that would overflow the working list's field loses its end, not its marker
// nor the whole list fill.
std::string SharedSubject(const ado::Variant& subject, vb::Long definedSize) {
  std::string text = subject.IsNull() ? std::string() : subject.ToText();
  const vb::Long room = definedSize - vb::Len(kSharedSuffix);
  if (definedSize > 0 && vb::Len(text) > room) text = vb::Left(text, room < 0 ? 0 : room);
  return text + kSharedSuffix;
}

void CopyRow(const ado::Recordset& source, ado::Recordset& target, bool shared) {
  using Quillset::kCategoriesField, Quillset::kEntryIdField, Quillset::kStoreIdField,
      Quillset::kSubjectField;
  const ado::Fields& from = source.Fields();
  ado::Fields& to = target.Fields();
  to(kEntryIdField).SetValue(from(kEntryIdField).Value());
  to(kStoreIdField).SetValue(from(kStoreIdField).Value());
  const ado::Variant subject = from(kSubjectField).Value();
  to(kSubjectField)
      .SetValue(shared ? ado::Variant(SharedSubject(subject, to(kSubjectField).DefinedSize()))
                       : subject);
  to(kCategoriesField).SetValue(from(kCategoriesField).Value());
}

}  // namespace

void AppendTemplateRecords(ado::Recordset& source, ado::Recordset& target, bool shared) {
  if (source.RecordCount() > 0) source.MoveFirst();
  while (!source.Eof()) {
    target.AddNew();
    try {
      CopyRow(source, target, shared);
      target.Update();
    } catch (...) {
      vb::PassOver([&] { target.CancelUpdate(); });
      throw;
    }
    source.MoveNext();
  }
  // MoveFirst on an empty list raises 3021: an empty target simply stays empty.
  if (target.RecordCount() > 0) target.MoveFirst();
}

}  // namespace basGlobals
