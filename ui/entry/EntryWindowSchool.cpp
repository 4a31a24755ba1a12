// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window's school: the classical view offered where the school has
// one, and a household divided by another school, or by the four side by
// side, written into the result window as the command line writes it and
// given to the division window, which settles the estate by it.
#include "Controls.h"
#include "DivisionWindow.h"
#include "EntryWindow.h"
#include "ErrorMessage.h"
#include "MemoBuffer.h"
#include "ResultWindow.h"
#include "harzel/Calculation.h"
#include "harzel/SchoolReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <array>
#include <string>
#include <string_view>

namespace {

constexpr const char* kinHanafiOnly =
    "Uzak akrabalar bu pencerelerde yalnız Hanefî mezhebine göre taksim edilir. Öteki mezheplere "
    "göre taksimleri için komut satırında harzel-cli --school ile --kin kullanınız.";

// After the four schools in the result window, past an empty line: what the
// division window shows of them.
constexpr std::string_view divisionWindowFourSchools =
    "Taksim ve Açıklama penceresi terikeyi Hanefî mezhebine göre taksim eder; sayfasında dört "
    "mezhebin tablosu da bulunur.";

constexpr std::string_view memoLineEnd = "\r\n";

// Above the reasons in the memo, where the table is not.
constexpr std::string_view fourSchoolsHeading =
    "Dört mezhep yan yana: paylar aşağıdaki tabloda, her mezhebin ayrıldığı satırlar burada.";

} // namespace

bool TForm1::otherSchoolChosen() const {
    return schoolBox->currentData().toInt() != static_cast<int>(harzel::School::hanafi);
}

void TForm1::offerClassicalView() {
    const int choice = schoolBox->currentData().toInt();
    // The four side by side show the classical view in the Maliki and
    // Shafi'i columns.
    const bool offered = choice == allSchoolsChoice ||
                         harzel::rulesOf(static_cast<harzel::School>(choice)).classicalTreasuryView;
    if (!offered) {
        classicalBox->setChecked(false);
    }
    classicalBox->setEnabled(offered);
}

void TForm1::showSchoolDivision() {
    const harzel::HeirEntries typed = entries();
    const std::string asabeCount = std::to_string(state_.asabeCount);
    harzel::ResiduaryAnswer answer;
    if (state_.asabeCount > 0) {
        answer = {asabeCount, state_.asabeChoice};
    }
    const int chosen = schoolBox->currentData().toInt();
    const bool classical = classicalBox->isChecked();
    std::array<harzel::SchoolDivision, harzel::schoolCount> divisions;
    std::array<harzel::Explanation, harzel::schoolCount> explanations;
    const std::size_t first = chosen == allSchoolsChoice ? 0 : static_cast<std::size_t>(chosen);
    const std::size_t last = chosen == allSchoolsChoice ? harzel::schoolCount - 1 : first;
    for (std::size_t s = first; s <= last; ++s) {
        // Each school on a state of its own: the windows' state keeps the
        // Hanafi division they show.
        harzel::CalculationState state;
        const harzel::CalculationResult calculation = harzel::divideBySchool(
            state, typed, answer, {harzel::allSchools[s], classical}, divisions[s]);
        if (calculation.refusal) {
            std::string message;
            harzel::appendRefusalMessage(message, *calculation.refusal);
            showMessage(this, QMessageBox::Warning, QString::fromStdString(message + "."));
            return;
        }
        if (calculation.outcome == harzel::Outcome::distantKindred) {
            sayKinKeepToTheHanafiSchool();
            return;
        }
        harzel::fillExplanation(state, explanations[s]);
    }
    std::string text;
    if (chosen == allSchoolsChoice) {
        // The table stands below the memo in columns; the memo keeps the
        // reasons of each school that parts from the Hanafi. The division
        // window settles the Hanafi division, and its page carries the table.
        const SchoolColumns columns = schoolColumns(harzel::schoolTable(divisions, typed));
        ResForm_.showSchoolTable(columns);
        TaksimForm_.showSchoolDivision(divisions[0], explanations[0], schoolColumnsHtml(columns));
        text += fourSchoolsHeading;
        text += memoLineEnd;
        harzel::appendSchoolTableSentences(text, divisions, explanations, memoLineEnd);
        text += memoLineEnd;
        text += divisionWindowFourSchools;
        text += memoLineEnd;
    } else {
        harzel::appendSchoolReport(text, divisions[first], explanations[first], true, memoLineEnd);
        TaksimForm_.showSchoolDivision(divisions[first], explanations[first]);
    }
    MemoBuffer memo(*ResForm_.ResMemo);
    memo.setText(memo.text() + text);
    bringToFront(ResForm_);
}

void TForm1::sayKinKeepToTheHanafiSchool() {
    showMessage(this, QMessageBox::Information, QString::fromUtf8(kinHanafiOnly));
}
