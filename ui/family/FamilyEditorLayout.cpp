// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the family editor: the deceased and the day of the
// division on one line; below it the persons with the actions beside them,
// and the marked person's fields. Each action is a button, an entry of the
// list's context menu and a key of the list.
#include "FamilyEditor.h"
#include "LaidOutControls.h"
#include "PeopleModel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTreeView>
#include <QVBoxLayout>

using harzel::statute::Sex;

namespace {

QLabel* makeCaption(QWidget* parent, const char* name, const char* text, QWidget* buddy) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const char* placeholder = "") {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(QString::fromUtf8(placeholder));
    return edit;
}

QComboBox* makeSexBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItem(QStringLiteral("—"), static_cast<int>(Sex::unknown));
    box->addItem(QStringLiteral("Erkek"), static_cast<int>(Sex::male));
    box->addItem(QStringLiteral("Kadın"), static_cast<int>(Sex::female));
    return box;
}

// An action on the marked person: its key works wherever the keys are in
// the editor (the list or the person's fields), and the menu shows it.
QAction* makeAction(QWidget* editor, const char* text, const QKeySequence& key) {
    auto* action = new QAction(QString::fromUtf8(text), editor);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    editor->addAction(action);
    return action;
}

} // namespace

void FamilyEditor::createControls() {
    setObjectName(QStringLiteral("FamilyEditor"));

    deceasedEdit = makeEdit(this, "deceasedEdit", "adı (isteğe bağlı)");
    deceasedLabel = makeCaption(this, "deceasedLabel", "&Mûris:", deceasedEdit);
    deceasedSexBox = makeSexBox(this, "deceasedSexBox");
    deceasedSexLabel = makeCaption(this, "deceasedSexLabel", "C&insiyeti:", deceasedSexBox);
    deathDateEdit = makeEdit(this, "deathDateEdit", "gg.aa.yyyy");
    deathDateEdit->setToolTip(
        QStringLiteral("Boş bırakılırsa ölüm bugünkü kanunlara göre paylaştırılır."));
    deathDateLabel = makeCaption(this, "deathDateLabel", "V&efat tarihi:", deathDateEdit);
    dividedEdit = makeEdit(this, "dividedEdit", "bugün");
    dividedEdit->setToolTip(QStringLiteral(
        "Terikenin paylaşıldığı gün (gg.aa.yyyy); boş bırakılırsa bugün. Mirasbırakandan sonra, "
        "bu günden önce ölen vârisin payı kendi mirasçılarına geçer."));
    dividedLabel = makeCaption(this, "dividedLabel", "Tak&sim tarihi:", dividedEdit);
    readOnlyLabel = new QLabel(this);
    readOnlyLabel->setObjectName(QStringLiteral("readOnlyLabel"));
    readOnlyLabel->setWordWrap(true);
    readOnlyLabel->setText(QStringLiteral(
        "Bu aile, kişilerle ve evliliklerle gösterilemeyen bir ağaç olarak kaydedilmiş "
        "(paylaşımdan önce ölen vârisin ailesi ayrı bir ağaç, ya da bir kişi iki yerde). Kişiler "
        "burada değiştirilemez; aile açıldığı gibi hesaplanır ve kaydedilir. Değiştirmek için "
        "aileyi \"Yeni\" ile kişi kişi girin: sonradan ölen, ölüm tarihi girilmiş bir kişidir."));
    readOnlyLabel->hide();

    model = new PeopleModel(this);
    personView = new QTreeView(this);
    personView->setObjectName(QStringLiteral("personView"));
    personView->setModel(model);
    personView->setRootIsDecorated(false);
    personView->setUniformRowHeights(true);
    personView->setContextMenuPolicy(Qt::CustomContextMenu);
    personView->setSelectionMode(QAbstractItemView::SingleSelection);
    personView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    personView->setAllColumnsShowFocus(true);
    // Each column as wide as what it shows; what bars a person, the longest
    // and the rarest, takes the room left.
    QHeaderView* header = personView->header();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);

    addChildAction = makeAction(this, "Çocuk ekle", QKeySequence(Qt::Key_Insert));
    addSiblingAction = makeAction(this, "Kardeş ekle", QKeySequence(Qt::CTRL | Qt::Key_K));
    addParentAction = makeAction(this, "Ana/baba ekle", QKeySequence(Qt::CTRL | Qt::Key_B));
    addSpouseAction = makeAction(this, "Eş ekle", QKeySequence(Qt::CTRL | Qt::Key_E));
    // Delete takes a person away only from the list: in a field it deletes text.
    removeAction = makeAction(personView, "Sil", QKeySequence(Qt::Key_Delete));
    removeAction->setShortcutContext(Qt::WidgetShortcut);

    addChildButton = makeButton(this, "addChildButton", "Ç&ocuk ekle");
    addChildButton->setToolTip(
        QStringLiteral("Seçili kişiye son evliliğinden bir çocuk ekler (Insert)."));
    addSiblingButton = makeButton(this, "addSiblingButton", "&Kardeş ekle");
    addSiblingButton->setToolTip(QStringLiteral(
        "Seçili kişinin ana babasından bir çocuk ekler; ana babası girilmemişse bilinmeyen ana "
        "babanın çocukları olarak (Ctrl+K)."));
    addParentButton = makeButton(this, "addParentButton", "A&na/baba ekle");
    addParentButton->setToolTip(
        QStringLiteral("Seçili kişinin babasını, o varsa annesini ekler (Ctrl+B)."));
    addSpouseButton = makeButton(this, "addSpouseButton", "E&ş ekle");
    addSpouseButton->setToolTip(QStringLiteral("Seçili kişiye bir eş ekler (Ctrl+E)."));
    removeButton = makeButton(this, "removeButton", "Si&l");
    removeButton->setToolTip(
        QStringLiteral("Seçili kişiyi aileden çıkarır; çocukları ailede kalır (Delete)."));

    nameEdit = makeEdit(this, "nameEdit");
    nameLabel = makeCaption(this, "nameLabel", "A&dı:", nameEdit);
    sexBox = makeSexBox(this, "sexBox");
    sexLabel = makeCaption(this, "sexLabel", "&Cinsiyeti:", sexBox);
    bornEdit = makeEdit(this, "bornEdit", "gg.aa.yyyy");
    bornLabel = makeCaption(this, "bornLabel", "Do&ğumu:", bornEdit);
    diedEdit = makeEdit(this, "diedEdit", "sağ");
    diedEdit->setToolTip(QStringLiteral(
        "Boş: sağ. Mirasbırakandan sonra, taksimden önce öldüyse kendi eşi ve çocukları da ona "
        "eklenir; yalnız yılı ya da ayı bilinen tarih: aa.yyyy, yyyy; yaklaşık: ~yyyy."));
    diedLabel = makeCaption(this, "diedLabel", "Öl&ümü:", diedEdit);
    deadCheck = new QCheckBox(QStringLiteral("Ölmüş, tarihi bilinmiyor"), this);
    deadCheck->setObjectName(QStringLiteral("deadCheck"));
    deadCheck->setToolTip(
        QStringLiteral("Ölüm tarihi bilinmeyen ölü, ailenin her ölümünden önce ölmüş sayılır."));
    adoptedCheck = new QCheckBox(QStringLiteral("Evlatl&ık"), this);
    adoptedCheck->setObjectName(QStringLiteral("adoptedCheck"));
    adoptedCheck->setToolTip(QStringLiteral("Ana babasının evlat edindiği çocuk."));
    divorcedEdit = makeEdit(this, "divorcedEdit", "evli");
    divorcedEdit->setToolTip(QStringLiteral(
        "Seçili kişinin tek evliliği boşanmayla bittiyse boşanma tarihi (gg.aa.yyyy): boşanan eş "
        "mirasçı olmaz. Birden çok eşi olanın her evliliği, eşinin satırında girilir."));
    divorcedLabel = makeCaption(this, "divorcedLabel", "Boşanması:", divorcedEdit);
    statusBox = new QComboBox(this);
    statusBox->setObjectName(QStringLiteral("statusBox"));
    statusBox->addItem(QStringLiteral("Mirasçı olabilir"));
    statusBox->addItem(QStringLiteral("Mirastan yoksun (TMK 578)"));
    statusBox->addItem(QStringLiteral("Mirasçılıktan çıkarılmış (TMK 510)"));
    statusBox->setToolTip(QStringLiteral("Mirasbırakanın terikesine göre."));
    statusLabel = makeCaption(this, "statusLabel", "D&urumu:", statusBox);
    unbornCheck = new QCheckBox(QStringLiteral("Ana karnında"), this);
    unbornCheck->setObjectName(QStringLiteral("unbornCheck"));
    unbornCheck->setToolTip(QStringLiteral(
        "Ölüm günü ana rahminde olan çocuk (haml): ölenin ya da babasının çocuğu. Doğum ve ölüm "
        "tarihi girilmez; terike her ihtimale göre bölünür, değişebilecek pay doğuma kadar "
        "bekletilir."));
    missingCheck = new QCheckBox(QStringLiteral("Mefkûd"), this);
    missingCheck->setObjectName(QStringLiteral("missingCheck"));
    missingCheck->setToolTip(QStringLiteral(
        "Kaybolmuş, sağ mı ölü mü olduğu bilinmeyen kişi: her vârise iki taksimin (sağ, ölü) "
        "azı verilir, gerisi bekletilir."));
    hermaphroditeCheck = new QCheckBox(QStringLiteral("Hünsâ"), this);
    hermaphroditeCheck->setObjectName(QStringLiteral("hermaphroditeCheck"));
    hermaphroditeCheck->setToolTip(QStringLiteral(
        "Erkek mi kız mı olduğu anlaşılamayan çocuk ya da kardeş (hünsâ-i müşkil): Hanefî "
        "taksiminde iki hâlinden kendisine az olanı alır (Ebû Hanîfe); Medenî Kanun payı "
        "cinsiyete bağlamaz."));
    companionsCheck = new QCheckBox(QStringLiteral("İmâmeyn görüşü"), this);
    companionsCheck->setObjectName(QStringLiteral("companionsCheck"));
    companionsCheck->setToolTip(QStringLiteral(
        "Ebû Yûsuf ile İmam Muhammed'e göre hünsâ iki hâlinin paylarının yarısını alır."));
    eventEdit = makeEdit(this, "eventEdit", "olayın adı, ör. deprem");
    eventEdit->setToolTip(QStringLiteral(
        "Aynı olayda (deprem, boğulma) ölenlere aynı ad girilir: tarihleri ne olursa olsun "
        "birbirlerine mirasçı olmazlar (TMK 29/2), ölüm sırası bilinmiyorsa."));
    eventLabel = makeCaption(this, "eventLabel", "Aynı olayda öldü:", eventEdit);
    // The events the family already has, offered as the name is typed.
    auto* events = new QCompleter(new QStringListModel(eventEdit), eventEdit);
    events->setCaseSensitivity(Qt::CaseInsensitive);
    events->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    eventEdit->setCompleter(events);
    diedAfterBox = new QComboBox(this);
    diedAfterBox->setObjectName(QStringLiteral("diedAfterBox"));
    diedAfterBox->setToolTip(QStringLiteral(
        "Aynı olayda ya da aynı gün ölenlerden hangisinden sonra öldüğü biliniyorsa: ondan "
        "mirasçı olur, o ondan olmaz."));
    diedAfterLabel = makeCaption(this, "diedAfterLabel", "Ondan sonra öldü:", diedAfterBox);

    auto* deceased = new QHBoxLayout;
    deceased->addWidget(deceasedLabel);
    deceased->addWidget(deceasedEdit, 2);
    deceased->addWidget(deceasedSexLabel);
    deceased->addWidget(deceasedSexBox);
    deceased->addWidget(deathDateLabel);
    deceased->addWidget(deathDateEdit, 1);
    deceased->addWidget(dividedLabel);
    deceased->addWidget(dividedEdit, 1);

    // The actions two to a row: the column beside the list stays short
    // enough for a small screen at a large scale.
    auto* actions = new QVBoxLayout;
    auto* buttons = new QGridLayout;
    int at = 0;
    for (QPushButton* button :
         {addSpouseButton, addChildButton, addParentButton, addSiblingButton, removeButton}) {
        buttons->addWidget(button, at / 2, at % 2);
        ++at;
    }
    actions->addLayout(buttons);
    actions->addStretch(1);

    auto* personBox = new QGroupBox(QStringLiteral("Seçili kişi"), this);
    auto* fields = new QFormLayout(personBox);
    fields->addRow(nameLabel, nameEdit);
    fields->addRow(sexLabel, sexBox);
    fields->addRow(bornLabel, bornEdit);
    fields->addRow(diedLabel, diedEdit);
    fields->addRow(deadCheck);
    fields->addRow(adoptedCheck);
    fields->addRow(divorcedLabel, divorcedEdit);
    fields->addRow(statusLabel, statusBox);
    actions->addWidget(personBox);

    // The marked person's heirship not yet known and his death with others,
    // under the list, where the window has room on a small screen.
    auto* marksBox =
        new QGroupBox(QStringLiteral("Seçili kişi: henüz bilinmeyen mirasçı, birlikte ölüm"), this);
    auto* marks = new QGridLayout(marksBox);
    marks->addWidget(unbornCheck, 0, 0);
    marks->addWidget(missingCheck, 0, 1);
    marks->addWidget(hermaphroditeCheck, 0, 2);
    marks->addWidget(companionsCheck, 0, 3);
    marks->addWidget(eventLabel, 1, 0);
    marks->addWidget(eventEdit, 1, 1);
    marks->addWidget(diedAfterLabel, 1, 2);
    marks->addWidget(diedAfterBox, 1, 3);
    marks->setColumnStretch(1, 1);
    marks->setColumnStretch(3, 1);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(personView, 1);
    listColumn->addWidget(marksBox);

    auto* middle = new QHBoxLayout;
    middle->addLayout(listColumn, 1);
    middle->addLayout(actions);

    auto* editor = new QVBoxLayout(this);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addLayout(deceased);
    editor->addWidget(readOnlyLabel);
    editor->addLayout(middle, 1);

    // The keys go as the eye does: the top line, the list, the actions in
    // their rows, the marked person's fields.
    QWidget* order[] = {deceasedEdit,       deceasedSexBox,  deathDateEdit,  dividedEdit,
                        personView,         addSpouseButton, addChildButton, addParentButton,
                        addSiblingButton,   removeButton,    nameEdit,       sexBox,
                        bornEdit,           diedEdit,        deadCheck,      adoptedCheck,
                        divorcedEdit,       statusBox,       unbornCheck,    missingCheck,
                        hermaphroditeCheck, companionsCheck, eventEdit,      diedAfterBox};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}
