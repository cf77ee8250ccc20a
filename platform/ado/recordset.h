// ado::Recordset: ADO's disconnected, client-side recordset, in memory. Built with
// Fields().Append and Open(), or opened from a Stream holding a rowset document; saved to a
// file or a Stream in ADO's XML persistence format (rowset_xml_writer.h).
//
// The cursor works on a view of the rows: those the Filter lets through, in Sort order, else in
// the order they were added. A Clone shares the rows (a row added or deleted through one is
// seen by the other) and keeps its own filter, sort and position; it starts with neither filter
// nor sort, on its first row. A row added with AddNew joins the end of the view it was added
// through; other views take it in, filtered and sorted, when they next look at their rows.
//
// Setting a field's value edits the current row; Update commits the edit, CancelUpdate takes it
// back (or drops the row that AddNew began), and moving to another row commits it.
//
// Errors: 3704 on a closed recordset, 3021 where a current row is needed and there is none,
// 3265 for an unknown field name, 3001 for a malformed Filter or Sort or a position out of
// range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/constants.h"
#include "platform/ado/fields.h"
#include "platform/ado/row_filter.h"
#include "platform/ado/row_store.h"
#include "platform/ado/sort_order.h"
#include "platform/ado/variant.h"
#include "platform/com/object.h"
#include "platform/vb/integer_types.h"

namespace ado {

class Stream;

class Recordset : public com::Object {
 public:
  Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Qualified type name: the member is named after its type.
  ado::Fields& Fields() { return fields_; }
  const ado::Fields& Fields() const { return fields_; }

  // Opens empty, with the appended fields (3001 when there are none); 3705 when open.
  void Open();
  // Opens from the rowset document at the stream's position, with the document's fields and
  // rows. A document that cannot be read raises kInvalidSourceXml and leaves the recordset
  // closed as it was.
  void Open(Stream& source);
  // Drops the rows; the fields stay for the next Open(). Clones keep the rows they share.
  void Close();
  ObjectStateEnum State() const { return open_ ? adStateOpen : adStateClosed; }

  // A new row at the end of the view, as the current row, until Update or CancelUpdate.
  void AddNew();
  // AddNew, the values set in order, Update; when a value is refused the row is dropped.
  void AddNew(const std::vector<std::string>& fieldNames, const std::vector<Variant>& values);
  // Commits the current row's edit; nothing to commit is no fault.
  void Update();
  void CancelUpdate();
  // Deletes the current row. The cursor stays where the row was, on no row (3021 for its
  // fields, BOF and EOF both False) until it moves: MoveNext goes to the row after it.
  void Delete();

  // MoveFirst and MoveLast raise 3021 on an empty view, MoveNext at EOF, MovePrevious at BOF.
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  // BOF and EOF (named so because EOF is a macro of the C library); both True on an empty view.
  bool Bof() const;
  bool Eof() const;
  vb::Long RecordCount() const;
  // 1-based in the view; adPosBOF, adPosEOF, or adPosUnknown on a deleted row or empty view.
  vb::Long AbsolutePosition() const;
  void SetAbsolutePosition(vb::Long position);

  std::shared_ptr<Recordset> Clone() const;

  // The empty text when no filter is set.
  const std::string& Filter() const { return filterText_; }
  // The empty text clears the filter. Either way the cursor goes to the first row of the view.
  void SetFilter(std::string_view criteria);
  void SetFilter(FilterGroupEnum none);  // only adFilterNone
  const std::string& Sort() const { return sortText_; }
  // "Field [ASC|DESC], ..."; the empty text restores the order the rows were added in. The
  // cursor goes to the first row.
  void SetSort(std::string_view sort);

  // Writes the view (the filtered rows, in sort order) as a rowset document; afterwards the
  // cursor stands on the first row. To a file: UTF-8, as ADO writes XML to a file; 58 when
  // the file exists. To a stream: as text, at its position, through its charset.
  void Save(std::string_view path, PersistFormatEnum format = adPersistXML);
  void Save(Stream& destination, PersistFormatEnum format = adPersistXML);

 private:
  friend class ado::Fields;
  friend class Field;

  enum class EditMode { None, Edit, Add };

  const FieldDefinition& Definition(std::size_t index) const;
  std::size_t FieldIndex(std::string_view name) const;
  Variant FieldValue(std::size_t index) const;
  std::string FieldText(std::size_t index) const;
  bool FieldIsNull(std::size_t index) const;
  void SetFieldValue(std::size_t index, Variant&& value);
  void SetFieldText(std::size_t index, std::string_view text);
  // The row as it was before its first change, for CancelUpdate.
  void BeginEdit(Row& row) {
    if (editMode_ != EditMode::None) return;
    editMode_ = EditMode::Edit;
    editedRow_ = &row;
    originalValues_.assign(row.values.begin(), row.values.end());
  }
  void AppendField(FieldDefinition field);

  // These four run on every value read and written: written here, so that they inline.
  void CheckOpen() const {
    if (!open_) RaiseClosed();
  }
  Row& CurrentRow() const {
    CheckOpen();
    Sync();
    if (onDeletedRow_ || position_ < 0 || position_ >= static_cast<std::ptrdiff_t>(view_.size())) {
      RaiseNoCurrentRecord();
    }
    return *view_[static_cast<std::size_t>(position_)];
  }
  // Brings the view up to date with rows that other views added or deleted.
  void Sync() const {
    if (viewVersion_ != store_->version) Rebuild();
  }
  void CommitEdit() {
    editMode_ = EditMode::None;
    editedRow_ = nullptr;
    originalValues_.clear();
  }
  [[noreturn]] static void RaiseClosed();
  [[noreturn]] static void RaiseNoCurrentRecord();
  void Rebuild() const;
  void GoToFirst() const;
  std::string SaveText(PersistFormatEnum format);

  std::shared_ptr<RowStore> store_;
  bool open_ = false;
  ado::Fields fields_{*this};

  std::string filterText_;
  std::optional<RowFilter> filter_;
  std::string sortText_;
  std::vector<SortKey> sortKeys_;

  // The view and the cursor in it: an index from -1 (BOF) to view_.size() (EOF).
  mutable std::vector<Row*> view_;
  mutable std::uint64_t viewVersion_ = 0;
  mutable std::ptrdiff_t position_ = 0;
  mutable bool onDeletedRow_ = false;

  EditMode editMode_ = EditMode::None;
  Row* editedRow_ = nullptr;
  std::vector<StoredValue> originalValues_;  // the edited row as it was
  std::ptrdiff_t positionBeforeAdd_ = 0;
};

}  // namespace ado
