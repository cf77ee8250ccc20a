/*
 * Each recordset holds a RowStore shared with its clones, plus its own view of row pointers, its
 * cursor and its pending edit. Adding, dropping or deleting a row bumps store_->version. Sync
 * compares that version with viewVersion_, and when they differ Rebuild refilters and resorts the
 * view and keeps the cursor on its row. The view a change went through is patched in place and
 * takes the new version, so it skips that rebuild. An edit starts with BeginEdit's copy of the
 * row; moves, Update and the other CommitEdit callers end it by dropping that copy, since the new
 * values are already in the row.
 */
#include "platform/ado/recordset.h"

#include <algorithm>
#include <utility>

#include "platform/ado/errors.h"
#include "platform/ado/field_value.h"
#include "platform/ado/rowset_xml_reader.h"
#include "platform/ado/rowset_xml_writer.h"
#include "platform/ado/stream.h"
#include "platform/vb/error.h"
#include "platform/vb/numbers.h"
#include "platform/win/machine.h"

namespace ado {

Recordset::Recordset() : store_(std::make_shared<RowStore>()) {}

// --- Opening and closing

void Recordset::Open() {
  if (open_) Raise(kObjectOpen, kRecordsetSource);
  if (store_->fields.empty()) Raise(kWrongArguments, kRecordsetSource);
  store_->ClearRows();
  store_->rowsAreInserts = true;
  // The version bump makes clones that share this store rebuild their views.
  ++store_->version;
  open_ = true;
  GoToFirst();
}

void Recordset::Open(Stream& source) {
  if (open_) Raise(kObjectOpen, kRecordsetSource);
  // The rows are read into a local store first, so a throw leaves store_ and open_ untouched.
  auto store = std::make_shared<RowStore>(ReadRowsetXml(source.ReadText()));
  store_ = std::move(store);
  open_ = true;
  GoToFirst();
}

void Recordset::Close() {
  CheckOpen();
  // A new store rather than a cleared one, so the old rows stay with any clones.
  auto fresh = std::make_shared<RowStore>();
  // The names are unique already, so each one is added.
  for (const FieldDefinition& field : store_->fields) static_cast<void>(fresh->AddField(field));
  store_ = std::move(fresh);
  open_ = false;
  filterText_.clear();
  filter_.reset();
  sortText_.clear();
  sortKeys_.clear();
  view_.clear();
  // The view matches the fresh store's version, so Sync has nothing to rebuild.
  viewVersion_ = store_->version;
  position_ = 0;
  onDeletedRow_ = false;
  editMode_ = EditMode::None;
  editedRow_ = nullptr;
  originalValues_.clear();
}

// --- Fields

void Recordset::AppendField(FieldDefinition field) {
  if (open_) Raise(kObjectOpen, kRecordsetSource);
  // Numbers are 1-based: the third field appended gets 3.
  field.number = vb::LongFromSize(store_->fields.size() + 1);
  if (!store_->AddField(std::move(field))) Raise(kAlreadyInCollection, kRecordsetSource);
}

const FieldDefinition& Recordset::Definition(std::size_t index) const {
  return store_->fields[index];
}

std::size_t Recordset::FieldIndex(std::string_view name) const {
  const auto index = store_->FindField(name);
  if (!index) Raise(kItemNotFound, kRecordsetSource);
  return *index;
}

Variant Recordset::FieldValue(std::size_t index) const {
  return CurrentRow().values[index].ToVariant();
}

std::string Recordset::FieldText(std::size_t index) const {
  const StoredValue& value = CurrentRow().values[index];
  if (value.GetKind() == Variant::Kind::Text) return std::string(value.Text());
  return value.ToVariant().ToText();
}

bool Recordset::FieldIsNull(std::size_t index) const {
  return CurrentRow().values[index].IsNull();
}

void Recordset::SetFieldValue(std::size_t index, Variant&& value) {
  Row& row = CurrentRow();
  // The value is converted before BeginEdit, so a refused value raises before the row changes.
  ConvertForField(store_->fields[index], value);
  BeginEdit(row);
  row.values[index] = store_->Keep(value);
}

void Recordset::SetFieldText(std::size_t index, std::string_view text) {
  const FieldDefinition& field = store_->fields[index];
  if (!IsText(field)) return SetFieldValue(index, Variant(text));
  Row& row = CurrentRow();
  CheckTextLength(field, text);
  BeginEdit(row);
  row.values[index] = store_->KeepText(text);
}

// --- Editing

void Recordset::AddNew() {
  CheckOpen();
  CommitEdit();
  // Sync runs first, so the in-place patch below cannot hide changes made through other views.
  Sync();
  Row& row = store_->AddRow();
  ++store_->version;
  positionBeforeAdd_ = position_;
  view_.push_back(&row);
  // Taking the new version spares a rebuild, which could move the new row to its sorted place.
  viewVersion_ = store_->version;
  position_ = static_cast<std::ptrdiff_t>(view_.size()) - 1;
  onDeletedRow_ = false;
  editMode_ = EditMode::Add;
  editedRow_ = &row;
}

void Recordset::AddNew(const std::vector<std::string>& fieldNames,
                       const std::vector<Variant>& values) {
  CheckOpen();
  if (fieldNames.size() != values.size()) Raise(kWrongArguments, kRecordsetSource);
  std::vector<std::size_t> indexes;
  // Names are looked up before AddNew, so an unknown one raises before any row is added.
  for (const std::string& name : fieldNames) indexes.push_back(FieldIndex(name));
  AddNew();
  try {
    for (std::size_t i = 0; i < indexes.size(); ++i) SetFieldValue(indexes[i], Variant(values[i]));
  } catch (const vb::Error&) {
    CancelUpdate();
    throw;
  }
  Update();
}

void Recordset::Update() {
  CheckOpen();
  CommitEdit();
}

void Recordset::CancelUpdate() {
  CheckOpen();
  if (editMode_ == EditMode::Edit) {
    // Puts back the values BeginEdit copied at the first change.
    std::move(originalValues_.begin(), originalValues_.end(), editedRow_->values.begin());
  } else if (editMode_ == EditMode::Add) {
    Sync();
    // The row stays in the store, marked deleted, so other views drop it when they rebuild.
    editedRow_->deleted = true;
    ++store_->version;
    std::erase(view_, editedRow_);
    viewVersion_ = store_->version;
    // The old position may lie past the shrunken view. For example, with position 3 before the add
    // and 2 rows now, the cursor goes to 2, which is EOF.
    position_ = std::clamp<std::ptrdiff_t>(positionBeforeAdd_, -1,
                                           static_cast<std::ptrdiff_t>(view_.size()));
    onDeletedRow_ = false;
  }
  editMode_ = EditMode::None;
  editedRow_ = nullptr;
  originalValues_.clear();
}

void Recordset::Delete() {
  CheckOpen();
  CommitEdit();
  Row& row = CurrentRow();
  row.deleted = true;
  ++store_->version;
  // CurrentRow has checked the position. After the erase, it indexes the row that followed, or
  // equals the size, which is EOF.
  view_.erase(view_.begin() + position_);
  viewVersion_ = store_->version;
  onDeletedRow_ = true;
}

// --- Moving

void Recordset::MoveFirst() {
  CheckOpen();
  CommitEdit();
  Sync();
  if (view_.empty()) Raise(kNoCurrentRecord, kRecordsetSource);
  position_ = 0;
  onDeletedRow_ = false;
}

void Recordset::MoveLast() {
  CheckOpen();
  CommitEdit();
  Sync();
  if (view_.empty()) Raise(kNoCurrentRecord, kRecordsetSource);
  position_ = static_cast<std::ptrdiff_t>(view_.size()) - 1;
  onDeletedRow_ = false;
}

void Recordset::MoveNext() {
  if (Eof()) Raise(kNoCurrentRecord, kRecordsetSource);
  CommitEdit();
  // From a deleted row, the row after it already stands at the position.
  if (!onDeletedRow_) ++position_;
  onDeletedRow_ = false;
}

void Recordset::MovePrevious() {
  if (Bof()) Raise(kNoCurrentRecord, kRecordsetSource);
  CommitEdit();
  // From a deleted row this lands on the row before it, because the position already points past
  // it.
  --position_;
  onDeletedRow_ = false;
}

bool Recordset::Bof() const {
  CheckOpen();
  Sync();
  // On a deleted row neither is true, so MoveNext and MovePrevious still work from it.
  return !onDeletedRow_ && (view_.empty() || position_ < 0);
}

bool Recordset::Eof() const {
  CheckOpen();
  Sync();
  return !onDeletedRow_ &&
         (view_.empty() || position_ >= static_cast<std::ptrdiff_t>(view_.size()));
}

vb::Long Recordset::RecordCount() const {
  CheckOpen();
  Sync();
  return vb::LongFromSize(view_.size());
}

vb::Long Recordset::AbsolutePosition() const {
  CheckOpen();
  Sync();
  if (onDeletedRow_ || view_.empty()) return adPosUnknown;
  if (position_ < 0) return adPosBOF;
  if (position_ >= static_cast<std::ptrdiff_t>(view_.size())) return adPosEOF;
  return vb::LongFromSize(static_cast<std::size_t>(position_) + 1);
}

void Recordset::SetAbsolutePosition(vb::Long position) {
  CheckOpen();
  CommitEdit();
  Sync();
  // Checked before the cast, so a negative position never reaches it.
  if (position < 1 || static_cast<std::size_t>(position) > view_.size()) {
    Raise(kWrongArguments, kRecordsetSource);
  }
  position_ = position - 1;
  onDeletedRow_ = false;
}

// --- Views

std::shared_ptr<Recordset> Recordset::Clone() const {
  CheckOpen();
  auto clone = std::make_shared<Recordset>();
  // Shares the store but not the filter, sort or cursor; GoToFirst builds the view from every
  // undeleted row.
  clone->store_ = store_;
  clone->open_ = true;
  clone->GoToFirst();
  return clone;
}

void Recordset::SetFilter(std::string_view criteria) {
  CheckOpen();
  CommitEdit();
  if (criteria.empty()) {
    filter_.reset();
  } else {
    filter_ = RowFilter(criteria, *store_);  // a malformed text leaves the filter as it was
  }
  // Reached only when the criteria parsed, so Filter() keeps the text of the filter in force.
  filterText_ = criteria;
  GoToFirst();
}

void Recordset::SetFilter(FilterGroupEnum none) {
  if (none != adFilterNone) Raise(kWrongArguments, kRecordsetSource);
  SetFilter(std::string_view());
}

void Recordset::SetSort(std::string_view sort) {
  CheckOpen();
  CommitEdit();
  // ParseSort runs before any member changes, so a malformed sort leaves the old one in place.
  sortKeys_ = ParseSort(sort, *store_);
  sortText_ = sort;
  GoToFirst();
}

void Recordset::Rebuild() const {
  // The current row is kept as a pointer, since its index may change once the view is refiltered
  // and resorted.
  const bool onRow =
      !onDeletedRow_ && position_ >= 0 && position_ < static_cast<std::ptrdiff_t>(view_.size());
  const Row* current = onRow ? view_[static_cast<std::size_t>(position_)] : nullptr;
  const bool atEnd = position_ >= static_cast<std::ptrdiff_t>(view_.size());

  view_.clear();
  view_.reserve(store_->rows.size());
  for (Row& row : store_->rows) {
    if (!row.deleted && (!filter_ || filter_->Matches(row))) view_.push_back(&row);
  }
  SortRows(view_, sortKeys_, *store_);
  viewVersion_ = store_->version;

  const auto size = static_cast<std::ptrdiff_t>(view_.size());
  if (current != nullptr) {
    const auto found = std::find(view_.begin(), view_.end(), current);
    onDeletedRow_ = found == view_.end();  // deleted through another view
    // A row that left the view leaves the cursor at its old index, clamped to the new size, as
    // after Delete. For example, at index 2 with the view shrunk to 2 rows, the position becomes
    // 2, EOF once the cursor moves.
    position_ = onDeletedRow_ ? std::min(position_, size) : found - view_.begin();
  } else if (atEnd) {
    position_ = size;
  } else {
    // This also covers BOF: min keeps -1 as -1.
    position_ = std::min(position_, size);
  }
}

void Recordset::GoToFirst() const {
  Rebuild();
  // Position 0 even on an empty view, where Bof and Eof both report true anyway.
  position_ = 0;
  onDeletedRow_ = false;
}

// --- Saving

std::string Recordset::SaveText(PersistFormatEnum format) {
  CheckOpen();
  if (format != adPersistXML) Raise(kWrongArguments, kRecordsetSource);
  CommitEdit();
  // The edit is committed and the view synced first, so the document holds every committed edit
  // and the other views' changes.
  Sync();
  return WriteRowsetXml(*store_, view_);
}

void Recordset::Save(std::string_view path, PersistFormatEnum format) {
  // The text is built before the file check, so a wrong format raises before the file system is
  // touched.
  const std::string text = SaveText(format);
  win::FileSystem& files = win::CurrentMachine().Files();
  if (files.FileExists(path)) vb::Raise(vb::kFileAlreadyExists);
  files.WriteAll(path, text);
  position_ = 0;
  onDeletedRow_ = false;
}

void Recordset::Save(Stream& destination, PersistFormatEnum format) {
  destination.WriteText(SaveText(format));
  position_ = 0;
  onDeletedRow_ = false;
}

// --- The cursor

void Recordset::RaiseClosed() {
  Raise(kObjectClosed, kRecordsetSource);
}

void Recordset::RaiseNoCurrentRecord() {
  Raise(kNoCurrentRecord, kRecordsetSource);
}

}  // namespace ado
