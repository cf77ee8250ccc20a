// modListView: colouring one row of a list view in every column, as the scheduling windows show
// appointments that start in the past in red (255) and, after an edit, black (0) again.
#pragma once

#include <cstdint>

#include "platform/forms/list_view.h"

namespace modListView {

// Row `index` (from 1) and its sub-items 1 to ColumnHeaders.Count - 1 take the colour. A row
// that cannot be reached is reported with the platform's description in a plain message box
// titled with the application title, and nothing is coloured; a missing sub-item is passed over.
void SetListItemColor(forms::ListView& list, std::int32_t index, std::int32_t color);

}  // namespace modListView
