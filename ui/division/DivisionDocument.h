// SPDX-License-Identifier: GPL-3.0-or-later
// The page of a division, one document for the printer and for a PDF file:
// the title, the date, the entered heirs, the deductions, the table, the
// explanations and the notes, on A4 pages numbered at their foot.
#pragma once

#include "PagePainting.h"

#include <QString>
#include <memory>

class QDate;
class QTextDocument;
class TaksimTableModel;
struct TaksimPage;

inline constexpr const char* taksimTitle = "Harzel Hesâbı — Taksim";

// The page as a rich-text document, dated `date`.
std::unique_ptr<QTextDocument> taksimDocument(const TaksimPage& page, const TaksimTableModel& table,
                                              const QDate& date);

// Writes the document as a PDF file with its fonts embedded, whole or not at
// all (saveFile). Returns the message to show when the file cannot be
// written, or an empty string.
QString writePdf(const QTextDocument& document, const QString& path);
