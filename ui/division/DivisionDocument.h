// SPDX-License-Identifier: GPL-3.0-or-later
// The page of a division, one document for the printer and for a PDF file:
// the title, the date, the entered heirs, the deductions, the table, the
// explanations and the notes, on A4 pages numbered at their foot.
#pragma once

#include "SavedFile.h"

#include <QString>
#include <memory>
#include <optional>

class QDate;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;
class TaksimTableModel;
struct TaksimPage;

inline constexpr const char* taksimTitle = "Harzel Hesâbı — Taksim";
// What the user reads when the printer refuses the pages.
inline constexpr const char* printerProblemText = "Yazıcıya gönderilemedi.";

// The page as a rich-text document, dated `date`.
std::unique_ptr<QTextDocument> taksimDocument(const TaksimPage& page, const TaksimTableModel& table,
                                              const QDate& date);

// A4 with margins of two centimetres, as every page of a division is laid out.
void useTaksimPageLayout(QPagedPaintDevice& device);

// Lays the document out on the device's pages and paints every page with
// "Sayfa n / m" at its foot. Returns false when the device cannot be painted
// on.
bool paintPages(const QTextDocument& document, QPagedPaintDevice& device);

// Writes the document as a PDF file with its fonts embedded, whole or not at
// all (saveFile). Returns the message to show when the file cannot be
// written, or an empty string.
QString writePdf(const QTextDocument& document, const QString& path);

// The same with the PDF's own title, returning why it was not saved.
std::optional<SaveProblem> savePdf(const QTextDocument& document, const QString& path,
                                   const QString& title);
// The message shown when a PDF file was not saved, without its closing period.
QString pdfProblemMessage(const QString& path, const SaveProblem& problem);

// Asks where to save a page as PDF, offering suggestedName; an empty string
// when the user cancels.
QString askPdfPath(QWidget* parent, const QString& suggestedName);
