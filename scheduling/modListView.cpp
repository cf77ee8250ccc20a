#include "scheduling/modListView.h"

#include <memory>

#include "platform/vb/error.h"
#include "platform/vb/msgbox.h"
#include "shell/shell_globals.h"

namespace modListView {

void SetListItemColor(forms::ListView& list, std::int32_t index, std::int32_t color) {
  std::shared_ptr<forms::ListItem> row;
  try {
    row = list.ListItems().Item(index);
    row->SetForeColor(color);
  } catch (const vb::Error& error) {
    vb::MsgBox(error.Description(), vb::vbOKOnly, shell::AppTitle());
    return;
  }
  const int columns = list.ColumnHeaders().Count();
  for (int position = 1; position < columns; ++position) {
    try {
      row->ListSubItems().Item(position).SetForeColor(color);
    } catch (const vb::Error&) {
      // A row with fewer sub-items than columns keeps going with the ones it has.
    }
  }
}

}  // namespace modListView
