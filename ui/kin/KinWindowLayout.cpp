// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the distant-kindred window: the greeting, the spouse, the
// table of relatives with the method and "Hesapla" beside it, the path being
// built below it, and the note on a person related by two lines; laid out in
// the desktop's font so that the window grows with its texts.
#include "Controls.h"
#include "KinTableModel.h"
#include "KinWindow.h"
#include "ScreenFit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The greeting as the window shows it; the printed report keeps its own
// spelling.
constexpr const char* greeting = "ZevilErhâm kısmına hoş geldiniz.";

QPushButton* makeButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QRadioButton* makeRadioButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* makeTextLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

void TZEForm::createControls() {
    setObjectName(QStringLiteral("ZEForm"));
    setWindowTitle(QStringLiteral("Zevil Erhâm"));
    move(200, 108);
    // Closing this window only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = makeTextLabel(this, "Label1", greeting);
    showAsNote(*Label1);

    spouseCaption = makeTextLabel(this, "spouseCaption", "Eşi:");
    spouseBox = new QLineEdit(this);
    spouseBox->setObjectName(QStringLiteral("spouseBox"));
    spouseBox->setReadOnly(true);
    spouseBox->setFocusPolicy(Qt::NoFocus);

    // Created in tab order: the path being built first, then the table and
    // what acts on it.
    pathCaption = makeTextLabel(this, "pathCaption", "Yakınlık:");
    pathPhrase = makeTextLabel(this, "pathPhrase", "");
    pathPhrase->setWordWrap(true);
    classCaption = makeTextLabel(this, "classCaption", "Sınıfı:");
    pathClass = makeTextLabel(this, "pathClass", "");
    pathClass->setWordWrap(true);
    linkCaption = makeTextLabel(this, "linkCaption", "S&onraki halka:");
    linkList = new QListWidget(this);
    linkList->setObjectName(QStringLiteral("linkList"));
    linkCaption->setBuddy(linkList);
    backButton = makeButton(this, "backButton", "&Geri");
    countCaption = makeTextLabel(this, "countCaption", "Kişi &sayısı:");
    countBox = makeEntry(this, "countBox", QPoint());
    countBox->setText(QStringLiteral("1"));
    countBox->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    countCaption->setBuddy(countBox);
    addButton = makeButton(this, "addButton", "&Ekle");
    pathHelp = makeTextLabel(this, "pathHelp",
                             "Yakınlığı ölenden başlayarak halka halka seçin: listede çift "
                             "tıklayın ya da Enter'a basın. Geri (veya geri silme tuşu) son "
                             "halkayı kaldırır. Sonra kişi sayısını yazıp Ekle'ye basın.");
    pathHelp->setWordWrap(true);

    kinModel = new KinTableModel(this);
    kinTable = new QTableView(this);
    kinTable->setObjectName(QStringLiteral("kinTable"));
    kinTable->setModel(kinModel);
    kinTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    kinTable->setSelectionMode(QAbstractItemView::SingleSelection);
    kinTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kinTable->setTabKeyNavigation(false);
    kinTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* columns = kinTable->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(KinTableModel::relationColumn, QHeaderView::Stretch);

    deleteButton = makeButton(this, "deleteButton", "S&il");
    muhammadButton = makeRadioButton(this, "muhammadButton", "İmam &Muhammed'e göre (fetvâ)");
    muhammadButton->setChecked(true);
    abuYusufButton = makeRadioButton(this, "abuYusufButton", "İmam Ebû &Yûsuf'a göre");
    hesaplaButton = makeButton(this, "hesaplaButton", "&Hesapla");
    hesaplaButton->setIcon(QIcon(QStringLiteral(":/harzel/hesapla.png")));

    twoLinesNote = makeTextLabel(this, "twoLinesNote",
                                 "Birden fazla yoldan akraba olan kişiyi yalnız bir yolla (en "
                                 "yakın, eşitse en kuvvetli) yazın; birden çok yolun hesabı bu "
                                 "programda yoktur.");
    twoLinesNote->setWordWrap(true);
    showAsNote(*twoLinesNote);

    auto* spouse = new QHBoxLayout;
    spouse->addWidget(spouseCaption);
    spouse->addWidget(spouseBox, 1);

    auto* method = new QVBoxLayout;
    method->addWidget(deleteButton, 0, Qt::AlignLeft);
    method->addWidget(muhammadButton);
    method->addWidget(abuYusufButton);
    method->addWidget(hesaplaButton, 0, Qt::AlignLeft);
    method->addStretch(1);
    auto* relatives = new QHBoxLayout;
    relatives->addWidget(kinTable, 1);
    relatives->addLayout(method);

    auto* path = new QGridLayout;
    path->addWidget(pathCaption, 0, 0, Qt::AlignTop);
    path->addWidget(pathPhrase, 0, 1);
    path->addWidget(classCaption, 1, 0, Qt::AlignTop);
    path->addWidget(pathClass, 1, 1);
    path->setColumnStretch(1, 1);

    auto* count = new QHBoxLayout;
    count->addWidget(countCaption);
    count->addWidget(countBox);
    auto* linkButtons = new QVBoxLayout;
    linkButtons->addWidget(backButton, 0, Qt::AlignLeft);
    linkButtons->addLayout(count);
    linkButtons->addWidget(addButton, 0, Qt::AlignLeft);
    linkButtons->addStretch(1);
    auto* links = new QHBoxLayout;
    links->addWidget(linkList, 1);
    links->addLayout(linkButtons);
    links->addWidget(pathHelp, 1, Qt::AlignTop);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8); // the margin every window keeps
    window->addWidget(Label1);
    window->addLayout(spouse);
    window->addLayout(relatives, 1);
    window->addLayout(path);
    window->addWidget(linkCaption);
    window->addLayout(links, 1);
    window->addWidget(twoLinesNote);
    fitToScreen(*this, sizeHint().expandedTo(QSize(600, 520)));
}
