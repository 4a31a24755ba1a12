// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the distant-kindred window: the greeting, the spouse, the
// table of relatives with the method and "Hesapla" beside it, the path being
// built below it, and the note on a person related by two lines.
#include "Controls.h"
#include "KinTableModel.h"
#include "KinWindow.h"
#include "harzel/Report.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* text, QRect place) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

QRadioButton* makeRadioButton(QWidget* parent, const char* name, const char* text, QPoint at) {
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(QRect(at, QSize(button->sizeHint().width(), 21)));
    return button;
}

// A label whose text changes, given the whole room its longest text needs.
QLabel* makeValueLabel(QWidget* parent, const char* name, QRect place) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

} // namespace

void TZEForm::createControls() {
    setObjectName(QStringLiteral("ZEForm"));
    setWindowTitle(QStringLiteral("Zevil Erhâm"));
    move(200, 108);
    resize(560, 468);
    // Closing this window only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = makeLabel(this, "Label1", harzel::distantKindredGreeting, QPoint(8, 8));
    showAsNote(*Label1);

    spouseCaption = makeLabel(this, "spouseCaption", "Eşi:", QPoint(8, 36));
    spouseBox = new QLineEdit(this);
    spouseBox->setObjectName(QStringLiteral("spouseBox"));
    spouseBox->setGeometry(64, 32, 304, 21);
    spouseBox->setReadOnly(true);
    spouseBox->setFocusPolicy(Qt::NoFocus);

    // Created in tab order: the path being built first, then the table and
    // what acts on it.
    pathCaption = makeLabel(this, "pathCaption", "Yakınlık:", QPoint(8, 224));
    pathPhrase = makeValueLabel(this, "pathPhrase", QRect(80, 224, 472, 13));
    classCaption = makeLabel(this, "classCaption", "Sınıfı:", QPoint(8, 242));
    pathClass = makeValueLabel(this, "pathClass", QRect(80, 242, 472, 13));
    linkCaption = makeLabel(this, "linkCaption", "Sonraki halka:", QPoint(8, 262));
    linkList = new QListWidget(this);
    linkList->setObjectName(QStringLiteral("linkList"));
    linkList->setGeometry(8, 278, 200, 146);
    backButton = makeButton(this, "backButton", "Geri", QRect(216, 278, 65, 25));
    countCaption = makeLabel(this, "countCaption", "Kişi sayısı:", QPoint(216, 318));
    countBox = makeEntry(this, "countBox", QPoint(280, 314));
    countBox->setText(QStringLiteral("1"));
    addButton = makeButton(this, "addButton", "Ekle", QRect(216, 344, 65, 25));
    pathHelp = makeWrappedLabel(this, "pathHelp",
                                "Yakınlığı ölenden başlayarak halka halka seçin: listede çift "
                                "tıklayın ya da Enter'a basın. Geri (veya geri silme tuşu) son "
                                "halkayı kaldırır. Sonra kişi sayısını yazıp Ekle'ye basın.",
                                QRect(328, 278, 224, 78));

    kinModel = new KinTableModel(this);
    kinTable = new QTableView(this);
    kinTable->setObjectName(QStringLiteral("kinTable"));
    kinTable->setGeometry(8, 60, 360, 150);
    kinTable->setModel(kinModel);
    kinTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    kinTable->setSelectionMode(QAbstractItemView::SingleSelection);
    kinTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kinTable->verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* columns = kinTable->horizontalHeader();
    columns->setSectionResizeMode(KinTableModel::relationColumn, QHeaderView::Stretch);
    columns->resizeSection(KinTableModel::classColumn, 96);
    columns->resizeSection(KinTableModel::countColumn, 40);

    deleteButton = makeButton(this, "deleteButton", "Sil", QRect(376, 60, 65, 25));
    muhammadButton =
        makeRadioButton(this, "muhammadButton", "İmam Muhammed'e göre (fetvâ)", QPoint(376, 96));
    muhammadButton->setChecked(true);
    abuYusufButton =
        makeRadioButton(this, "abuYusufButton", "İmam Ebû Yûsuf'a göre", QPoint(376, 118));
    hesaplaButton = makeButton(this, "hesaplaButton", "Hesapla", QRect(376, 152, 73, 25));
    hesaplaButton->setIcon(QIcon(QStringLiteral(":/harzel/hesapla.png")));

    twoLinesNote = makeWrappedLabel(this, "twoLinesNote",
                                    "Birden fazla yoldan akraba olan kişiyi yalnız bir yolla (en "
                                    "yakın, eşitse en kuvvetli) yazın; birden çok yolun hesabı bu "
                                    "programda yoktur.",
                                    QRect(8, 432, 544, 26));
    showAsNote(*twoLinesNote);
}
