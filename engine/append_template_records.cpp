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

// The four fields of a template list, taken once for a whole copy: a copy runs over every
// template of a folder each time the template window refreshes its list.
struct TemplateFields {
  explicit TemplateFields(const ado::Recordset& list)
      : entryId(list.Fields()(Quillset::kEntryIdField)),
        storeId(list.Fields()(Quillset::kStoreIdField)),
        subject(list.Fields()(Quillset::kSubjectField)),
        categories(list.Fields()(Quillset::kCategoriesField)) {}
  ado::Field entryId;
  ado::Field storeId;
  ado::Field subject;
  ado::Field categories;
};

// A text goes across without a Variant in between; Null stays Null.
void CopyField(const ado::Field& from, ado::Field& to) {
  if (from.IsNull()) {
    to.SetValue(ado::Variant());
  } else {
    to.SetText(from.Text());
  }
}

void CopyRow(const TemplateFields& from, TemplateFields& to, bool shared) {
  CopyField(from.entryId, to.entryId);
  CopyField(from.storeId, to.storeId);
  if (shared) {
    to.subject.SetValue(
        ado::Variant(SharedSubject(from.subject.Value(), to.subject.DefinedSize())));
  } else {
    CopyField(from.subject, to.subject);
  }
  CopyField(from.categories, to.categories);
}

}  // namespace

void AppendTemplateRecords(ado::Recordset& source, ado::Recordset& target, bool shared) {
  if (source.RecordCount() > 0) source.MoveFirst();
  const TemplateFields from(source);
  TemplateFields to(target);
  while (!source.Eof()) {
    target.AddNew();
    try {
      CopyRow(from, to, shared);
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
