// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the heir-entry window: a note, the "Hesapla" button and four
// pages of entries, one page per family of heirs.
#include "Controls.h"
#include "EntryWindow.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <span>
#include <string_view>

namespace {

// One heir class on a page: its label, which shows the engine's caption of the
// class, and to the right of it the box that holds its count. Rows stand in
// tab order.
struct EntryRow {
    QLabel* TForm1::*label;
    const char* labelName;
    QPoint labelAt;
    QLineEdit* TForm1::*entry;
    const char* entryName;
    QPoint entryAt;
    std::string_view countName; // the engine's name of the count the box holds
    QSize wrappedSize{};        // for a label that wraps its text within this size
};

const EntryRow esiRows[] = {
    {&TForm1::Label21, "Label21", {8, 24}, &TForm1::Editz, "Editz", {128, 16}, "husband"},
    {&TForm1::Label22, "Label22", {8, 48}, &TForm1::Editze, "Editze", {128, 40}, "wives"},
};

const EntryRow nesliRows[] = {
    {&TForm1::Label1, "Label1", {8, 24}, &TForm1::Edito, "Edito", {128, 16}, "sons"},
    {&TForm1::Label2, "Label2", {8, 48}, &TForm1::Editoo, "Editoo", {128, 40}, "sonsSons"},
    {&TForm1::Label3, "Label3", {8, 72}, &TForm1::Editooo, "Editooo", {128, 64}, "sonsSonsSons"},
    {&TForm1::Label4, "Label4", {192, 24}, &TForm1::Editk, "Editk", {312, 16}, "daughters"},
    {&TForm1::Label5, "Label5", {192, 48}, &TForm1::Editok, "Editok", {312, 40}, "sonsDaughters"},
    {&TForm1::Label6,
     "Label6",
     {192, 72},
     &TForm1::Editook,
     "Editook",
     {312, 64},
     "sonsSonsDaughters"},
};

const EntryRow ceddiRows[] = {
    {&TForm1::Label7, "Label7", {8, 24}, &TForm1::Editb, "Editb", {56, 16}, "father"},
    {&TForm1::Label8, "Label8", {104, 24}, &TForm1::Editbb, "Editbb", {192, 16}, "fathersFather"},
    {&TForm1::Label9,
     "Label9",
     {240, 24},
     &TForm1::Editbbb,
     "Editbbb",
     {376, 16},
     "fathersFathersFather",
     {137, 17}},
    {&TForm1::Label10, "Label10", {8, 48}, &TForm1::Edita, "Edita", {56, 40}, "mother"},
    {&TForm1::Label11, "Label11", {104, 48}, &TForm1::Editaa, "Editaa", {192, 40}, "mothersMother"},
    {&TForm1::Label12,
     "Label12",
     {240, 48},
     &TForm1::Editaaa,
     "Editaaa",
     {376, 40},
     "mothersMothersMother"},
    {&TForm1::Label13, "Label13", {104, 72}, &TForm1::Editba, "Editba", {192, 64}, "fathersMother"},
    {&TForm1::Label14,
     "Label14",
     {240, 72},
     &TForm1::Editbba,
     "Editbba",
     {376, 64},
     "fathersFathersMother"},
    {&TForm1::Label15,
     "Label15",
     {240, 96},
     &TForm1::Editbaa,
     "Editbaa",
     {376, 88},
     "fathersMothersMother"},
};

const EntryRow kardesleriRows[] = {
    {&TForm1::Label16, "Label16", {8, 24}, &TForm1::Editek, "Editek", {128, 16}, "fullBrothers"},
    {&TForm1::Label17,
     "Label17",
     {8, 48},
     &TForm1::Editbek,
     "Editbek",
     {128, 40},
     "paternalBrothers"},
    {&TForm1::Label18, "Label18", {192, 24}, &TForm1::Editkk, "Editkk", {312, 16}, "fullSisters"},
    {&TForm1::Label19,
     "Label19",
     {192, 48},
     &TForm1::Editbkk,
     "Editbkk",
     {312, 40},
     "paternalSisters"},
    {&TForm1::Label20,
     "Label20",
     {8, 72},
     &TForm1::Editak,
     "Editak",
     {128, 64},
     "maternalSiblings"},
};

// The pages in page order.
struct Page {
    QWidget* TForm1::*page;
    const char* name;
    std::span<const EntryRow> rows;
};

const Page pages[] = {
    {&TForm1::Esi, "Esi", esiRows},
    {&TForm1::Nesli, "Nesli", nesliRows},
    {&TForm1::Ceddi, "Ceddi", ceddiRows},
    {&TForm1::Kardesleri, "Kardesleri", kardesleriRows},
};

} // namespace

void TForm1::createControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Eshâb-ı Harzel"));
    move(248, 118);
    // Room for every control with the 8-pixel margin the window keeps.
    resize(508, 209);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);

    Label23 = makeWrappedLabel(this, "Label23",
                               "Lütfen, her sınıftaki kişilerden kaçar tane olduğunu "
                               "karşılarındaki kutuya yazıp, Hesapla düğmesine basınız.",
                               QRect(8, 8, 260, 26));
    showAsNote(*Label23);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 56, 425, 145);
    for (const Page& page : pages) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(page.name));
        this->*page.page = sheet;
        for (const EntryRow& row : page.rows) {
            const auto index = static_cast<std::size_t>(harzel::heirClassIndex(row.countName));
            const std::string_view caption = harzel::heirClasses.at(index).turkishName;
            this->*row.label = row.wrappedSize.isEmpty()
                                   ? makeLabel(sheet, row.labelName, caption, row.labelAt)
                                   : makeWrappedLabel(sheet, row.labelName, caption,
                                                      QRect(row.labelAt, row.wrappedSize));
            QLineEdit* entry = makeEntry(sheet, row.entryName, row.entryAt);
            this->*row.entry = entry;
            entryBoxes_[index] = entry;
        }
        PageControl1->addTab(sheet, QString::fromLatin1(page.name));
    }

    BitBtn1 = new QPushButton(QIcon(QStringLiteral(":/harzel/hesapla.png")),
                              QStringLiteral("Hesapla"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(296, 8, 73, 25);
}
