// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodRules.h"

namespace harzel::statute {
namespace {

Fraction f(std::int64_t n, std::int64_t d) {
    return Fraction(n, d);
}

} // namespace

PeriodRules rulesOf(Period period, SpouseChoice choice) {
    PeriodRules rules;
    rules.period = period;
    const Fraction one = Fraction::whole(1);
    const Fraction none;
    switch (period) {
    case Period::ottomanMiri1913:
        // The spouse's quarter beside children is sourced; beside the second
        // and third degrees and alone it is a reconstruction. Mîrî land knew
        // no reserve.
        rules.spouseOwnership = {one, f(1, 4), f(1, 4), f(1, 2)};
        rules.spouseReserve = {none, none, none, none};
        rules.third = ThirdBesideSpouse::everyone;
        rules.bequeathable = false;
        break;
    case Period::mk743Original:
        // 743 art. 444, 1926 text: beside descendants the usufruct of half
        // or the ownership of a quarter, as the spouse chose; a quarter and
        // the usufruct of half beside the parents' parentela; half and the
        // usufruct of a quarter beside the grandparents' (art. 453/4: the
        // ownership part reserved whole, the usufruct not, half alone).
        rules.spouseOwnership = {one, choice == SpouseChoice::usufruct ? none : f(1, 4), f(1, 4),
                                 f(1, 2)};
        rules.spouseUsufruct = {none, choice == SpouseChoice::usufruct ? f(1, 2) : none, f(1, 2),
                                f(1, 4)};
        rules.spouseReserve = {f(1, 2), one, one, one};
        rules.third = ThirdBesideSpouse::everyone;
        rules.descendantReserve = f(3, 4);
        rules.parentReserve = f(1, 2);
        rules.siblingReserve = f(1, 4);
        break;
    case Period::mk743Amended:
        // 743 art. 444 and 453 as amended by Law 3678.
        rules.spouseOwnership = {one, f(1, 4), f(1, 2), f(3, 4)};
        rules.spouseReserve = {f(1, 2), one, f(1, 2), f(1, 2)};
        rules.third = ThirdBesideSpouse::grandparentsOnly;
        rules.descendantReserve = f(3, 4);
        rules.parentReserve = f(1, 2);
        rules.siblingReserve = f(1, 4);
        break;
    default:
        // TMK 499 and 506: the siblings' eighth until Law 5650.
        rules.spouseOwnership = {one, f(1, 4), f(1, 2), f(3, 4)};
        rules.spouseReserve = {f(3, 4), one, one, f(3, 4)};
        rules.third = ThirdBesideSpouse::theirChildren;
        rules.descendantReserve = f(1, 2);
        rules.parentReserve = f(1, 4);
        rules.siblingReserve = period == Period::tmk2002 ? f(1, 8) : none;
        break;
    }
    return rules;
}

} // namespace harzel::statute
