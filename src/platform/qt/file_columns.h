// The columns of Qt's file picker in its detail view.
#pragma once

class QFileDialog;

namespace solvane::platform::qt {

// Qt sizes the columns after the name for short samples of its own ("128.88 GB", "mp3Folder"), which cuts the sizes,
// types and dates of a real folder. From now on each of those columns is widened to the longest of its texts as they
// come in, and when the first folder has been read the picker is made wide enough to show them all, within the
// screen. Nothing is ever narrowed, so the widths that Qt keeps from the last use still count.
void show_columns_whole(QFileDialog& dialog);

} // namespace solvane::platform::qt
