// SPDX-License-Identifier: GPL-3.0-or-later
// What the division window shows, as the text it shows: read off the engine's
// division, the settlement of the estate and the explanation, so that the
// window, the printed page and the clipboard render the same words.
#pragma once

#include "harzel/Division.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Explanation.h"
#include "harzel/SchoolDivision.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One row of the table: a line of the division, or the total.
struct TaksimRow {
    QString caption; // the heir class as the windows name it
    QString count;
    QString fraction; // each person's share of the estate
    QString percent;  // each person's share in percent
    QString perPerson;
    QString lineTotal;
    QStringList explanations; // why the line takes what it takes
    // Each person's share over the denominator, for the picture; 0 for the
    // total row.
    std::int64_t share = 0;
    std::int64_t denominator = 0;
    std::int32_t persons = 0;
};

// A caption and what stands beside it: an entered heir and his count, or a
// deduction and its amount.
struct TaksimFigure {
    QString caption;
    QString value;
};

// Whose estate the page divides and who divided it, as the user typed them;
// each may be left empty.
struct TaksimCase {
    QString deceased;    // the name of the deceased (mûris)
    QString dateOfDeath; // as typed, e.g. 03.02.2024
    QString preparer;    // who prepared the division
};

struct TaksimPage {
    TaksimCase names;
    std::vector<TaksimFigure> enteredHeirs;
    std::vector<TaksimFigure> entered; // the estate and what is taken out of it, as entered
    std::vector<TaksimFigure> settled; // what remains and what is paid, in the order of the law
    std::vector<TaksimRow> rows;
    TaksimRow total;
    QString remainder;        // the kuruş that cutting each amount leaves over
    QStringList explanations; // why each entered class takes what it takes, or nothing
    QStringList excluded;     // the entered classes that take nothing, with the reason
    QStringList notes;        // notes on the whole case ('awl, radd, ...)
    QStringList estateNotes;  // why what is paid is not what was entered
    // Successive deaths: the combined table, and a page of its own for each
    // problem, as HTML.
    QString successionTable;
    QStringList stepPages;
    // An heir not yet known: each outcome's division as the report writes
    // it, for the window, and beside what is paid now as HTML, for the page.
    QStringList outcomeLines;
    QString heldOutcomes;
    // A division by a school: "Mezhep: Şâfiî (klasik görüş)"; and the four
    // schools side by side as an HTML table, when they were asked for.
    QString school;
    QString sideBySide;
};

// The texts of a row's figures, as every page writes them: "3/8", "%37,50"
// and the amount in lira.
QString shareFraction(std::int64_t share, std::int64_t denominator);
QString sharePercent(std::int64_t share, std::int64_t denominator);
QString liraAmount(harzel::Kurus amount);

// The estate as entered and as settled (page.entered, page.settled and
// page.estateNotes), as every page shows them.
void setEstateFigures(TaksimPage& page, const harzel::EstateSettlement& settlement);

// The page of a division, its explanation and its settlement in money; the
// settlement's lines stand in the order of the division's lines. A division
// among the distant kindred explains itself, and its explanation is empty.
TaksimPage taksimPage(const harzel::Division& division, const harzel::Explanation& explanation,
                      const harzel::EstateSettlement& settlement);

// The same for a household divided by another school (its settlement
// settleSchoolDivision's): the school's sentence on every line it changes,
// the treasury's part a row of its own, and the school named.
TaksimPage schoolTaksimPage(const harzel::SchoolDivision& school,
                            const harzel::Explanation& explanation,
                            const harzel::EstateSettlement& settlement);
