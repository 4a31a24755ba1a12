// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the family window: two pages, the family and the result
// of "Hesapla"; under them the estate with what is taken out of it, and the
// buttons of the file and of the calculation; laid out in the desktop's font.
#include "CaseCaptions.h"
#include "Controls.h"
#include "FamilyComparisonView.h"
#include "FamilyEditor.h"
#include "FamilyTreePicture.h"
#include "FamilyWindow.h"
#include "LaidOutControls.h"
#include "ScreenFit.h"
#include "harzel/Amounts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The narrowest an amount's box may be in this window.
constexpr int amountWidth = 130;

QLabel* makeAmountLabel(QWidget* parent, const char* name, harzel::AmountField field,
                        const char* mnemonic) {
    const std::string_view caption = harzel::amountFieldCaption(field);
    QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    // The letter that Alt reaches the box by.
    text.insert(text.indexOf(QString::fromUtf8(mnemonic)), QLatin1Char('&'));
    auto* label = new QLabel(text + QLatin1Char(':'), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

void TAileForm::createControls() {
    setObjectName(QStringLiteral("AileForm"));
    // Closing this window only hides it; the family stays for the next look.
    setAttribute(Qt::WA_QuitOnClose, false);

    editor = new FamilyEditor(this);
    treePicture = new FamilyTreePicture(this);
    treePicture->setObjectName(QStringLiteral("treePicture"));
    treeScroll = new QScrollArea(this);
    treeScroll->setObjectName(QStringLiteral("treeScroll"));
    treeScroll->setWidget(treePicture);
    treeScroll->setWidgetResizable(false);
    treeScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    treeScroll->setBackgroundRole(QPalette::Base);
    resultPage = new QWidget(this);
    resultPage->setObjectName(QStringLiteral("resultPage"));
    resultLayout = new QVBoxLayout(resultPage);
    comparisonView = new TFamilyComparisonView(resultPage);
    resultLayout->addWidget(comparisonView);
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->addTab(editor, QStringLiteral("Kişiler"));
    pages->addTab(treeScroll, QStringLiteral("Çizim"));
    pages->addTab(resultPage, QStringLiteral("İki kanuna göre paylar"));

    estateLabel = makeAmountLabel(this, "estateLabel", harzel::AmountField::estate, "r");
    estateEdit = makeAmountEdit(this, "estateEdit", estateLabel, amountWidth);
    funeralLabel = makeAmountLabel(this, "funeralLabel", harzel::AmountField::funeral, "T");
    funeralEdit = makeAmountEdit(this, "funeralEdit", funeralLabel, amountWidth);
    debtsLabel = makeAmountLabel(this, "debtsLabel", harzel::AmountField::debts, "B");
    debtsEdit = makeAmountEdit(this, "debtsEdit", debtsLabel, amountWidth);
    bequestLabel = makeAmountLabel(this, "bequestLabel", harzel::AmountField::bequest, "V");
    bequestEdit = makeAmountEdit(this, "bequestEdit", bequestLabel, amountWidth);
    consentCheck = new QCheckBox(QString::fromUtf8(consentCaption), this);
    consentCheck->setObjectName(QStringLiteral("consentCheck"));

    newButton = makeButton(this, "newButton", "&Yeni");
    newButton->setToolTip(QStringLiteral("Boş bir aileyle yeniden başlar (Ctrl+N)."));
    openButton = makeButton(this, "openButton", "A&ç...");
    openButton->setToolTip(QStringLiteral("Kaydedilmiş bir aileyi açar (Ctrl+O)."));
    saveButton = makeButton(this, "saveButton", "K&aydet");
    saveButton->setToolTip(QStringLiteral("Aileyi, terikesi ve masraflarıyla kaydeder (Ctrl+S)."));
    saveAsButton = makeButton(this, "saveAsButton", "&Farklı kaydet...");
    gedcomButton = makeButton(this, "gedcomButton", "&GEDCOM'dan al...");
    gedcomButton->setToolTip(QStringLiteral("Soy ağacı programlarının yazdığı bir GEDCOM "
                                            "dosyasının bütün kişilerini alır; mirasbırakanı "
                                            "siz seçersiniz."));
    reviewButton = makeButton(this, "reviewButton", "G&özden geçir...");
    reviewButton->setToolTip(QStringLiteral("GEDCOM dosyasından alınan, mirasçı olmayan ya da "
                                            "gözden geçirilmesi gereken kişiler."));
    reviewButton->setEnabled(false);
    hesaplaButton = makeButton(this, "hesaplaButton", "&Hesapla");
    hesaplaButton->setIcon(QIcon(QStringLiteral(":/harzel/hesapla.png")));
    printButton = makeButton(this, "printButton", "Ya&zdır...");
    pdfButton = makeButton(this, "pdfButton", "&PDF olarak kaydet...");
    for (QPushButton* page : {printButton, pdfButton}) {
        page->setToolTip(QStringLiteral("Hesaplanan ailenin sayfası: ağaç, iki kanunun tabloları, "
                                        "açıklamalar ve imza yerleri."));
        page->setEnabled(false);
    }

    auto* amounts = new QGridLayout;
    const std::array<std::pair<QLabel*, QLineEdit*>, 4> rows = {{{estateLabel, estateEdit},
                                                                 {funeralLabel, funeralEdit},
                                                                 {debtsLabel, debtsEdit},
                                                                 {bequestLabel, bequestEdit}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        amounts->addWidget(rows[i].first, row, column);
        amounts->addWidget(rows[i].second, row, column + 1);
    }
    amounts->addWidget(consentCheck, 2, 0, 1, 4);
    amounts->setColumnStretch(1, 1);
    amounts->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(openButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(saveAsButton);
    buttons->addWidget(gedcomButton);
    buttons->addWidget(reviewButton);
    buttons->addStretch(1);
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(hesaplaButton);
    buttonRow = buttons;

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8); // the margin every window keeps
    window->addWidget(pages, 1);
    window->addLayout(amounts);
    window->addLayout(buttons);
    move(160, 60);
    fitToScreen(*this, sizeHint().expandedTo(QSize(960, 600)));
}
