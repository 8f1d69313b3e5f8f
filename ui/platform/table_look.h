// How the advisor's tables look and are measured: a header that measures its
// titles once, the common settings of both tables, and columns fitted to their
// contents without laying out every cell.
#pragma once

class QTableView;

namespace platform {

// Rows selected whole, one at a time, not editable, no row numbers; the
// titles centred and measured once per font and style.
void setUpTable(QTableView* view);

// Each column as wide as its title or its widest text, in bold (the
// recommended row is); the first and the last measured text by text, the
// numbers by their longest text.
void fitColumns(QTableView* view);

}  // namespace platform
