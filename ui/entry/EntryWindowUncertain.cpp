// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window's heir not yet known: the widow with child ("Hâmile"),
// and a missing person ("Mefkûd") or a hermaphrodite ("Hünsâ") chosen at his
// class, from the menu of its count's box, or in the list below the pages;
// the outcomes divided and written to the result and division windows.
#include "Controls.h"
#include "DivisionWindow.h"
#include "EntryWindow.h"
#include "ErrorMessage.h"
#include "MemoBuffer.h"
#include "ResultWindow.h"
#include "harzel/HeldReport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <memory>
#include <string_view>

namespace {

constexpr const char* oneUncertainHeir =
    "Bir hesapta yalnız bir bilinmeyen vâris yazılabilir: hâmile zevce, mefkûd ya da hünsâ.";

// Where a hermaphrodite can stand, as the list offers them.
struct HermaphroditePlace {
    harzel::UncertainPlace place;
    const char* caption; // UTF-8
};

constexpr HermaphroditePlace hermaphroditePlaces[] = {
    {harzel::UncertainPlace::child, "Çocuğu"},
    {harzel::UncertainPlace::sonsChild, "Oğlunun çocuğu"},
    {harzel::UncertainPlace::sonsSonsChild, "Oğlunun oğlunun çocuğu"},
    {harzel::UncertainPlace::fullSibling, "Ana-baba bir kardeşi"},
    {harzel::UncertainPlace::paternalSibling, "Baba bir kardeşi"},
};

// The classes whose person may be a hermaphrodite, with the place he stands
// in: a child or a sibling whose sex would change his share. A uterine
// sibling takes the same either way.
struct HermaphroditeClass {
    std::string_view countName;
    harzel::UncertainPlace place;
};

constexpr HermaphroditeClass hermaphroditeClasses[] = {
    {"sons", harzel::UncertainPlace::child},
    {"daughters", harzel::UncertainPlace::child},
    {"sonsSons", harzel::UncertainPlace::sonsChild},
    {"sonsDaughters", harzel::UncertainPlace::sonsChild},
    {"sonsSonsSons", harzel::UncertainPlace::sonsSonsChild},
    {"sonsSonsDaughters", harzel::UncertainPlace::sonsSonsChild},
    {"fullBrothers", harzel::UncertainPlace::fullSibling},
    {"fullSisters", harzel::UncertainPlace::fullSibling},
    {"paternalBrothers", harzel::UncertainPlace::paternalSibling},
    {"paternalSisters", harzel::UncertainPlace::paternalSibling},
};

} // namespace

std::optional<harzel::UncertainPlace> TForm1::hermaphroditePlaceOf(int heirClass) {
    for (const HermaphroditeClass& entry : hermaphroditeClasses) {
        if (harzel::heirClassIndex(entry.countName) == heirClass) {
            return entry.place;
        }
    }
    return std::nullopt;
}

void TForm1::chooseUncertainAt(int heirClass, harzel::UncertainKind kind) {
    int place = heirClass;
    if (kind == harzel::UncertainKind::hermaphrodite) {
        const std::optional<harzel::UncertainPlace> at = hermaphroditePlaceOf(heirClass);
        if (!at) {
            return;
        }
        place = static_cast<int>(*at);
    }
    uncertainKindBox->setCurrentIndex(uncertainKindBox->findData(static_cast<int>(kind)));
    uncertainPlaceBox->setCurrentIndex(uncertainPlaceBox->findData(place));
}

bool TForm1::uncertainChosenAt(int heirClass, harzel::UncertainKind kind) const {
    if (uncertainKindBox->currentIndex() <= 0 ||
        uncertainKindBox->currentData().toInt() != static_cast<int>(kind)) {
        return false;
    }
    const int place = uncertainPlaceBox->currentData().toInt();
    if (kind == harzel::UncertainKind::missing) {
        return place == heirClass;
    }
    const std::optional<harzel::UncertainPlace> at = hermaphroditePlaceOf(heirClass);
    return at && place == static_cast<int>(*at);
}

void TForm1::showClassMenu(int heirClass, const QPoint& at) {
    QLineEdit* box = entryBox(heirClass);
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("classMenu"));
    menu->addSeparator();
    const auto offer = [&](const QString& caption, const QString& tip, harzel::UncertainKind kind) {
        QAction* action = menu->addAction(caption);
        action->setCheckable(true);
        action->setChecked(uncertainChosenAt(heirClass, kind));
        action->setStatusTip(tip);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, heirClass, kind](bool checked) {
            if (checked) {
                chooseUncertainAt(heirClass, kind);
            } else {
                uncertainKindBox->setCurrentIndex(0);
            }
        });
    };
    offer(QStringLiteral("Mefkûd"),
          QStringLiteral("Bu sınıfta sayılan kişilerden biri kayıp (mefkûd)."),
          harzel::UncertainKind::missing);
    if (hermaphroditePlaceOf(heirClass)) {
        offer(QStringLiteral("Hünsâ"),
              QStringLiteral("Bu sınıfta erkek mi kadın mı olduğu bilinemeyen bir kişi daha var "
                             "(hünsâ-i müşkil; kutuda sayılmaz)."),
              harzel::UncertainKind::hermaphrodite);
    }
    menu->exec(box->mapToGlobal(at));
}

std::optional<harzel::UncertainHeir> TForm1::uncertainHeir(QString& problem) const {
    std::optional<harzel::UncertainHeir> heir;
    if (pregnantBox->isChecked()) {
        heir = harzel::UncertainHeir{harzel::UncertainKind::unborn, harzel::UncertainPlace::child};
    }
    if (uncertainKindBox->currentIndex() <= 0 || uncertainPlaceBox->currentIndex() < 0) {
        return heir;
    }
    if (heir) {
        problem = QString::fromUtf8(oneUncertainHeir);
        return std::nullopt;
    }
    const auto kind = static_cast<harzel::UncertainKind>(uncertainKindBox->currentData().toInt());
    const int place = uncertainPlaceBox->currentData().toInt();
    harzel::UncertainHeir named{kind};
    if (kind == harzel::UncertainKind::missing) {
        named.missingClass = place;
    } else {
        named.place = static_cast<harzel::UncertainPlace>(place);
    }
    return named;
}

void TForm1::offerUncertainPlaces() {
    uncertainPlaceBox->clear();
    const int kind = uncertainKindBox->currentData().toInt();
    if (uncertainKindBox->currentIndex() <= 0) {
        uncertainPlaceBox->setEnabled(false);
        return;
    }
    uncertainPlaceBox->setEnabled(true);
    if (kind == static_cast<int>(harzel::UncertainKind::missing)) {
        for (std::size_t i = 0; i < harzel::heirClasses.size(); ++i) {
            const std::string_view caption = harzel::heirClasses[i].turkishName;
            uncertainPlaceBox->addItem(
                QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                static_cast<int>(i));
        }
    } else {
        for (const HermaphroditePlace& place : hermaphroditePlaces) {
            uncertainPlaceBox->addItem(QString::fromUtf8(place.caption),
                                       static_cast<int>(place.place));
        }
    }
}

void TForm1::clearUncertainHeir() {
    pregnantBox->setChecked(false);
    uncertainKindBox->setCurrentIndex(0);
}

void TForm1::showHeldDivision(const harzel::UncertainHeir& heir) {
    harzel::UncertainCase uncertainCase;
    uncertainCase.entries = entries();
    const std::string asabeCount = std::to_string(state_.asabeCount);
    if (state_.asabeCount > 0) {
        uncertainCase.residuary = {asabeCount, state_.asabeChoice};
    }
    uncertainCase.heir = heir;
    const harzel::HeldResult result = harzel::divideWithUncertainHeir(uncertainCase);
    if (!result.division) {
        showMessage(this, QMessageBox::Warning,
                    QString::fromStdString(result.refusal.message + "."));
        return;
    }
    MemoBuffer memo(*ResForm_.ResMemo);
    memo.setText(memo.text() + harzel::heldReportText(*result.division));
    // The division window settles what is paid now and what is kept back.
    TaksimForm_.showHeldDivision(*result.division);
    bringToFront(ResForm_);
}
