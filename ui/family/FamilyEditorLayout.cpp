// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the family editor: the deceased on one line; below it the
// tree with the actions beside it, and the marked person's fields. Each
// action is a button, an entry of the tree's context menu and a key of the
// tree.
#include "FamilyEditor.h"
#include "FamilyTreeModel.h"
#include "LaidOutControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using harzel::statute::HeirStatus;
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
// the editor (the tree or the person's fields), and the menu shows it.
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

    model = new FamilyTreeModel(this);
    treeView = new QTreeView(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setModel(model);
    treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setAllColumnsShowFocus(true);
    treeView->header()->setSectionResizeMode(FamilyTreeModel::personColumn, QHeaderView::Stretch);
    treeView->header()->setStretchLastSection(false);
    treeView->header()->setSectionResizeMode(FamilyTreeModel::sexColumn,
                                             QHeaderView::ResizeToContents);
    treeView->header()->setSectionResizeMode(FamilyTreeModel::statusColumn,
                                             QHeaderView::ResizeToContents);

    addChildAction = makeAction(this, "Çocuk ekle", QKeySequence(Qt::Key_Insert));
    addSiblingAction = makeAction(this, "Kardeş ekle", QKeySequence(Qt::CTRL | Qt::Key_K));
    addParentAction = makeAction(this, "Ana/baba ekle", QKeySequence(Qt::CTRL | Qt::Key_B));
    addSpouseAction = makeAction(this, "Eş ekle", QKeySequence(Qt::CTRL | Qt::Key_E));
    laterDeathAction =
        makeAction(this, "Paylaşımdan önce öldü...", QKeySequence(Qt::CTRL | Qt::Key_L));
    // Delete takes a person away only from the tree: in a field it deletes text.
    removeAction = makeAction(treeView, "Sil", QKeySequence(Qt::Key_Delete));
    removeAction->setShortcutContext(Qt::WidgetShortcut);

    addChildButton = makeButton(this, "addChildButton", "Ç&ocuk ekle");
    addChildButton->setToolTip(QStringLiteral("Seçili kişiye bir çocuk ekler (Insert)."));
    addSiblingButton = makeButton(this, "addSiblingButton", "&Kardeş ekle");
    addSiblingButton->setToolTip(QStringLiteral("Seçili kişiye bir kardeş ekler (Ctrl+K)."));
    addParentButton = makeButton(this, "addParentButton", "A&na/baba ekle");
    addParentButton->setToolTip(
        QStringLiteral("Seçili kişinin babasını, o varsa annesini ekler (Ctrl+B)."));
    addSpouseButton = makeButton(this, "addSpouseButton", "E&ş ekle");
    addSpouseButton->setToolTip(QStringLiteral("Mirasbırakana bir eş ekler (Ctrl+E)."));
    removeButton = makeButton(this, "removeButton", "&Sil");
    removeButton->setToolTip(QStringLiteral("Seçili kişiyi altındakilerle siler (Delete)."));

    nameEdit = makeEdit(this, "nameEdit");
    nameLabel = makeCaption(this, "nameLabel", "A&dı:", nameEdit);
    sexBox = makeSexBox(this, "sexBox");
    sexLabel = makeCaption(this, "sexLabel", "&Cinsiyeti:", sexBox);
    aliveCheck = new QCheckBox(QStringLiteral("Ölüm anında sa&ğ"), this);
    aliveCheck->setObjectName(QStringLiteral("aliveCheck"));
    adoptedCheck = new QCheckBox(QStringLiteral("Evlatl&ık"), this);
    adoptedCheck->setObjectName(QStringLiteral("adoptedCheck"));
    adoptedCheck->setToolTip(QStringLiteral("Üstündeki kişinin evlat edindiği çocuk."));
    statusBox = new QComboBox(this);
    statusBox->setObjectName(QStringLiteral("statusBox"));
    statusBox->addItem(QStringLiteral("Mirasçı olabilir"), static_cast<int>(HeirStatus::none));
    statusBox->addItem(QStringLiteral("Mirastan yoksun (TMK 578)"),
                       static_cast<int>(HeirStatus::unworthy));
    statusBox->addItem(QStringLiteral("Mirasçılıktan çıkarılmış (TMK 510)"),
                       static_cast<int>(HeirStatus::disinherited));
    statusLabel = makeCaption(this, "statusLabel", "D&urumu:", statusBox);
    laterDeathButton = makeButton(this, "laterDeathButton", "Paylaşımdan önce ö&ldü...");
    laterDeathButton->setToolTip(QStringLiteral(
        "Mirasbırakandan sonra, paylaşımdan önce ölen vârisin ölüm tarihi ve ailesi (Ctrl+L)."));

    auto* deceased = new QHBoxLayout;
    deceased->addWidget(deceasedLabel);
    deceased->addWidget(deceasedEdit, 2);
    deceased->addWidget(deceasedSexLabel);
    deceased->addWidget(deceasedSexBox);
    deceased->addWidget(deathDateLabel);
    deceased->addWidget(deathDateEdit, 1);

    // The actions two to a row: the column beside the tree stays short
    // enough for a small screen at a large scale.
    auto* actions = new QVBoxLayout;
    auto* buttons = new QGridLayout;
    int at = 0;
    for (QPushButton* button :
         {addChildButton, addSiblingButton, addParentButton, addSpouseButton, removeButton}) {
        buttons->addWidget(button, at / 2, at % 2);
        ++at;
    }
    actions->addLayout(buttons);
    actions->addStretch(1);

    auto* personBox = new QGroupBox(QStringLiteral("Seçili kişi"), this);
    auto* fields = new QFormLayout(personBox);
    fields->addRow(nameLabel, nameEdit);
    fields->addRow(sexLabel, sexBox);
    fields->addRow(aliveCheck);
    fields->addRow(adoptedCheck);
    fields->addRow(statusLabel, statusBox);
    fields->addRow(laterDeathButton);
    actions->addWidget(personBox);

    auto* middle = new QHBoxLayout;
    middle->addWidget(treeView, 1);
    middle->addLayout(actions);

    auto* editor = new QVBoxLayout(this);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addLayout(deceased);
    editor->addLayout(middle, 1);

    setTabOrder(deathDateEdit, treeView);
    setTabOrder(treeView, addChildButton);
}
