// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the heir-entry window: a note, the "Hesapla" button and four
// pages of entries, one page per family of heirs, laid out in the desktop's
// font so that every caption shows whole; below them the way to the distant
// kindred and to a new case, the heir not yet known and the school.
#include "Controls.h"
#include "EntryWindow.h"
#include "ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <string_view>

namespace {

// One heir class on a page: its label, which shows the engine's caption of the
// class, and to the right of it the box that holds its count, in a column of
// the page. Rows stand in tab order.
struct EntryRow {
    QLabel* TForm1::*label;
    const char* labelName;
    QLineEdit* TForm1::*entry;
    const char* entryName;
    int row;
    int column;
    std::string_view countName; // the engine's name of the count the box holds
};

const EntryRow esiRows[] = {
    {&TForm1::Label21, "Label21", &TForm1::Editz, "Editz", 0, 0, "husband"},
    {&TForm1::Label22, "Label22", &TForm1::Editze, "Editze", 1, 0, "wives"},
};

const EntryRow nesliRows[] = {
    {&TForm1::Label1, "Label1", &TForm1::Edito, "Edito", 0, 0, "sons"},
    {&TForm1::Label2, "Label2", &TForm1::Editoo, "Editoo", 1, 0, "sonsSons"},
    {&TForm1::Label3, "Label3", &TForm1::Editooo, "Editooo", 2, 0, "sonsSonsSons"},
    {&TForm1::Label4, "Label4", &TForm1::Editk, "Editk", 0, 1, "daughters"},
    {&TForm1::Label5, "Label5", &TForm1::Editok, "Editok", 1, 1, "sonsDaughters"},
    {&TForm1::Label6, "Label6", &TForm1::Editook, "Editook", 2, 1, "sonsSonsDaughters"},
};

const EntryRow ceddiRows[] = {
    {&TForm1::Label7, "Label7", &TForm1::Editb, "Editb", 0, 0, "father"},
    {&TForm1::Label8, "Label8", &TForm1::Editbb, "Editbb", 0, 1, "fathersFather"},
    {&TForm1::Label9, "Label9", &TForm1::Editbbb, "Editbbb", 0, 2, "fathersFathersFather"},
    {&TForm1::Label10, "Label10", &TForm1::Edita, "Edita", 1, 0, "mother"},
    {&TForm1::Label11, "Label11", &TForm1::Editaa, "Editaa", 1, 1, "mothersMother"},
    {&TForm1::Label12, "Label12", &TForm1::Editaaa, "Editaaa", 1, 2, "mothersMothersMother"},
    {&TForm1::Label13, "Label13", &TForm1::Editba, "Editba", 2, 1, "fathersMother"},
    {&TForm1::Label14, "Label14", &TForm1::Editbba, "Editbba", 2, 2, "fathersFathersMother"},
    {&TForm1::Label15, "Label15", &TForm1::Editbaa, "Editbaa", 3, 2, "fathersMothersMother"},
};

const EntryRow kardesleriRows[] = {
    {&TForm1::Label16, "Label16", &TForm1::Editek, "Editek", 0, 0, "fullBrothers"},
    {&TForm1::Label17, "Label17", &TForm1::Editbek, "Editbek", 1, 0, "paternalBrothers"},
    {&TForm1::Label18, "Label18", &TForm1::Editkk, "Editkk", 0, 1, "fullSisters"},
    {&TForm1::Label19, "Label19", &TForm1::Editbkk, "Editbkk", 1, 1, "paternalSisters"},
    {&TForm1::Label20, "Label20", &TForm1::Editak, "Editak", 2, 0, "maternalSiblings"},
};

// The pages in page order, with the captions their tabs show.
struct Page {
    QWidget* TForm1::*page;
    const char* name;
    const char* caption; // UTF-8, with the letter that Alt opens it by
    std::span<const EntryRow> rows;
};

const Page pages[] = {
    {&TForm1::Esi, "Esi", "&Eşi", esiRows},
    {&TForm1::Nesli, "Nesli", "&Nesli", nesliRows},
    {&TForm1::Ceddi, "Ceddi", "&Ceddi", ceddiRows},
    {&TForm1::Kardesleri, "Kardesleri", "&Kardeşleri", kardesleriRows},
};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

void TForm1::createControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Eshâb-ı Harzel"));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);

    Label23 = new QLabel(QStringLiteral("Lütfen, her sınıftaki kişilerden kaçar tane olduğunu "
                                        "karşılarındaki kutuya yazıp, Hesapla düğmesine basınız."),
                         this);
    Label23->setObjectName(QStringLiteral("Label23"));
    Label23->setWordWrap(true);
    showAsNote(*Label23);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // A count of a few digits, whatever the font.
    const int entryWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    for (const Page& page : pages) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(page.name));
        this->*page.page = sheet;
        auto* grid = new QGridLayout(sheet);
        int columns = 0;
        for (const EntryRow& row : page.rows) {
            const auto index = static_cast<std::size_t>(harzel::heirClassIndex(row.countName));
            const std::string_view caption = harzel::heirClasses.at(index).turkishName;
            QLabel* label = makeLabel(sheet, row.labelName, caption, QPoint());
            this->*row.label = label;
            QLineEdit* entry = makeEntry(sheet, row.entryName, QPoint());
            entry->setFixedWidth(entryWidth);
            label->setBuddy(entry);
            this->*row.entry = entry;
            entryBoxes_[index] = entry;
            // The box's menu chooses a missing person or a hermaphrodite of
            // its class (the right button, or the menu key).
            entry->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(
                entry, &QWidget::customContextMenuRequested, this,
                [this, index](const QPoint& at) { showClassMenu(static_cast<int>(index), at); });
            grid->addWidget(label, row.row, 2 * row.column);
            grid->addWidget(entry, row.row, 2 * row.column + 1);
            columns = std::max(columns, row.column + 1);
        }
        for (int column = 0; column < columns; ++column) {
            // Room between a box and the next column's captions.
            grid->setColumnMinimumWidth(2 * column + 1, entryWidth + 16);
        }
        grid->setColumnStretch(2 * columns, 1);
        grid->setRowStretch(grid->rowCount(), 1);
        PageControl1->addTab(sheet, QString::fromUtf8(page.caption));
    }

    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Hesapla"));
    BitBtn1->setIcon(QIcon(QStringLiteral(":/harzel/hesapla.png")));
    distantKindredButton =
        makeButton(this, "distantKindredButton", QStringLiteral("&Uzak akrabalar..."));
    distantKindredButton->setToolTip(
        QStringLiteral("Hiçbir vâris (eş dışında) yoksa terike uzak akrabalara kalır."));
    newCaseButton = makeButton(this, "newCaseButton", QStringLiteral("&Yeni hesap"));
    newCaseButton->setToolTip(QStringLiteral("Bütün pencereleri yeni bir hesap için boşaltır "
                                             "(Ctrl+N)."));

    familyButton = makeButton(this, "familyButton", QStringLiteral("A&ile..."));
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")), this),
            &QShortcut::activated, familyButton, &QPushButton::click);
    familyButton->setToolTip(QStringLiteral("Mirasbırakanın ailesini ağaç olarak girip Hanefî ve "
                                            "Medenî Kanun paylarını yan yana gösterir "
                                            "(Ctrl+Shift+A)."));

    // The widow with child, beside the wives' box.
    pregnantBox = new QCheckBox(QStringLiteral("Hâ&mile"), Esi);
    pregnantBox->setObjectName(QStringLiteral("pregnantBox"));
    pregnantBox->setToolTip(QStringLiteral("Zevce hâmile: ana rahmindeki çocuğun payı ayrılır, "
                                           "mirasçılara şimdi her ihtimalin en azı verilir."));
    static_cast<QGridLayout*>(Esi->layout())->addWidget(pregnantBox, 1, 2);
    setTabOrder(Editze, pregnantBox);

    uncertainKindBox = new QComboBox(this);
    uncertainKindBox->setObjectName(QStringLiteral("uncertainKindBox"));
    uncertainKindBox->addItem(QStringLiteral("Yok"));
    uncertainKindBox->addItem(QStringLiteral("Mefkûd"),
                              static_cast<int>(harzel::UncertainKind::missing));
    uncertainKindBox->addItem(QStringLiteral("Hünsâ"),
                              static_cast<int>(harzel::UncertainKind::hermaphrodite));
    uncertainPlaceBox = new QComboBox(this);
    uncertainPlaceBox->setObjectName(QStringLiteral("uncertainPlaceBox"));
    uncertainLabel = new QLabel(QStringLiteral("&Bilinmeyen vâris:"), this);
    uncertainLabel->setObjectName(QStringLiteral("uncertainLabel"));
    uncertainLabel->setBuddy(uncertainKindBox);
    uncertainKindBox->setToolTip(
        QStringLiteral("Mefkûd: kutusunda sayılan kişilerden biri kayıp; Hünsâ: erkek mi kadın mı "
                       "olduğu bilinemeyen bir çocuk ya da kardeş (kutularda sayılmaz). İkisi de "
                       "sınıfın kutusunun menüsünden (sağ tık ya da menü tuşu) seçilebilir."));
    connect(uncertainKindBox, &QComboBox::currentIndexChanged, this, &TForm1::offerUncertainPlaces);
    offerUncertainPlaces();
    // After the buttons in the order of Tab, so that Tab from the last box
    // still reaches "Hesapla".
    setTabOrder(familyButton, uncertainKindBox);
    setTabOrder(uncertainKindBox, uncertainPlaceBox);

    // The school: the Hanafi unless another is chosen.
    schoolBox = new QComboBox(this);
    schoolBox->setObjectName(QStringLiteral("schoolBox"));
    for (const harzel::School school : harzel::allSchools) {
        const std::string_view caption = harzel::schoolCaption(school);
        schoolBox->addItem(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
            static_cast<int>(school));
    }
    schoolBox->addItem(QStringLiteral("Dört mezhep yan yana"), allSchoolsChoice);
    schoolBox->setToolTip(
        QStringLiteral("Hanefî dışındaki bir mezhebin taksimi, ya da dört mezhebinki yan yana, "
                       "Terîkenin Taksîmi penceresine yazılır; Taksim ve Açıklama penceresi "
                       "terikeyi seçilen mezhebe göre böler."));
    schoolLabel = new QLabel(QStringLiteral("Me&zhep:"), this);
    schoolLabel->setObjectName(QStringLiteral("schoolLabel"));
    schoolLabel->setBuddy(schoolBox);
    classicalBox = new QCheckBox(QStringLiteral("K&lasik görüş"), this);
    classicalBox->setObjectName(QStringLiteral("classicalBox"));
    classicalBox->setToolTip(QStringLiteral("Mâlikî ve Şâfiî mezheplerinin klasik görüşü: artan "
                                            "pay ve uzak akrabaların payı beytülmâle kalır."));
    // Disabled, its caption still reads on the window's silver, where the
    // style's grey would vanish.
    QPalette readable = classicalBox->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        readable.setColor(QPalette::Disabled, role, QColor(96, 96, 96));
    }
    classicalBox->setPalette(readable);
    connect(schoolBox, &QComboBox::currentIndexChanged, this, &TForm1::offerClassicalView);
    offerClassicalView();
    setTabOrder(uncertainPlaceBox, schoolBox);
    setTabOrder(schoolBox, classicalBox);

    auto* top = new QHBoxLayout;
    top->addWidget(Label23, 1);
    top->addWidget(BitBtn1, 0, Qt::AlignTop);

    auto* uncertain = new QHBoxLayout;
    uncertain->addWidget(uncertainLabel);
    uncertain->addWidget(uncertainKindBox);
    uncertain->addWidget(uncertainPlaceBox);
    uncertain->addStretch(1);

    auto* school = new QHBoxLayout;
    school->addWidget(schoolLabel);
    school->addWidget(schoolBox);
    school->addWidget(classicalBox);
    school->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(newCaseButton);
    bottom->addStretch(1);
    bottom->addWidget(familyButton);
    bottom->addWidget(distantKindredButton);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8); // the margin every window keeps
    window->addLayout(top);
    window->addWidget(PageControl1, 1);
    window->addLayout(uncertain);
    window->addLayout(school);
    window->addLayout(bottom);
    move(248, 118);
    fitToScreen(*this, sizeHint());
}
