// Qt's print dialog as the Print Setup dialog: the Print dialog chooses the pages and the copies, and this one the
// printer, its paper and its options.
#pragma once

class QPrintDialog;

namespace solvane::platform::qt {

// Takes away the dialog's range of pages, copies, collation and reverse order, which nothing would read: Qt shows
// them whatever options it is given, and could only offer pages from 1 to 1, not knowing the document. The job
// options of the printer's properties go too, since the printer is kept as its name, paper and options, and the
// margins of the PDF printer's properties are disabled, since a file keeps its fixed border: they show that border,
// `file_border` inches on every side.
void offer_only_printer_settings(QPrintDialog& dialog, double file_border);

} // namespace solvane::platform::qt
