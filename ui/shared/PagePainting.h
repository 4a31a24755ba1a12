// SPDX-License-Identifier: GPL-3.0-or-later
// Pages painted on a printer or into a PDF file, as every window that prints
// lays them out: A4, the document's font embedded, numbered at their foot.
#pragma once

#include "SavedFile.h"

#include <QString>
#include <optional>

class QFont;
class QPagedPaintDevice;
class QTextDocument;
class QWidget;

// What the user reads when the printer refuses the pages.
inline constexpr const char* printerProblemText = "Yazıcıya gönderilemedi.";

// The font a printed document is written in.
QFont documentFont();

// A4 with margins of two centimetres, as every page of a division is laid out.
void useTaksimPageLayout(QPagedPaintDevice& device);

// Lays the document out on the device's pages and paints every page with
// "Sayfa n / m" at its foot. Returns false when the device cannot be painted
// on.
bool paintPages(const QTextDocument& document, QPagedPaintDevice& device);

// Writes the document as a PDF file with its fonts embedded and its title,
// whole or not at all (saveFile). Returns why it was not saved.
std::optional<SaveProblem> savePdf(const QTextDocument& document, const QString& path,
                                   const QString& title);
// The message shown when a PDF file was not saved, without its closing period.
QString pdfProblemMessage(const QString& path, const SaveProblem& problem);

// Asks where to save a page as PDF, offering suggestedName; an empty string
// when the user cancels.
QString askPdfPath(QWidget* parent, const QString& suggestedName);
